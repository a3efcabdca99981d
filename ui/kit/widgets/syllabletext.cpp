// Lays out a text with known syllables, wraps it at blanks and paints the marking.
#include "ui/kit/widgets/syllabletext.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tbx {

namespace {

// The words of a text: runs between blanks.
QList<std::pair<int, int>> Words(const QString& text) {
  QList<std::pair<int, int>> words;
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n) {
    while (i < n && text.at(i) == QLatin1Char(' ')) ++i;
    if (i >= n) break;
    const int begin = i;
    while (i < n && text.at(i) != QLatin1Char(' ')) ++i;
    words.append({begin, i});
  }
  return words;
}

// Lines as [begin, end) of the text, without their trailing blanks.
QList<std::pair<int, int>> BreakLines(const QString& text, const QFontMetricsF& fm, qreal width,
                                      bool wrap) {
  const QList<std::pair<int, int>> words = Words(text);
  if (words.isEmpty()) return {{0, 0}};
  if (!wrap) return {{0, words.last().second}};
  QList<std::pair<int, int>> lines;
  int lineBegin = 0;
  int lineEnd = -1;
  for (const auto& [begin, end] : words) {
    if (lineEnd < 0) {
      lineEnd = end;
      continue;
    }
    if (fm.horizontalAdvance(text.mid(lineBegin, end - lineBegin)) <= width) {
      lineEnd = end;
    } else {
      lines.append({lineBegin, lineEnd});
      lineBegin = begin;
      lineEnd = end;
    }
  }
  lines.append({lineBegin, lineEnd});
  return lines;
}

// Where the arc of a syllable lies below the baseline: in the lower half of the descent, deep by
// a fifth of the ascent, so that it grows with the font and stays clear of the letters.
struct ArcMetrics {
  qreal top;    // below the baseline
  qreal depth;  // from top down to the lowest point
  qreal pen;
  qreal below() const { return top + depth + pen; }
};

ArcMetrics ArcFor(const QFontMetricsF& fm) {
  ArcMetrics a;
  a.top = fm.descent() * 0.45;
  a.depth = std::max<qreal>(2.0, fm.ascent() * 0.22);
  a.pen = std::max<qreal>(1.0, fm.height() / 18.0);
  return a;
}

qreal LineHeight(const QFontMetricsF& fm) { return fm.lineSpacing(); }

// The room a marked text needs below its last line beyond the font's own descent.
qreal ExtraBelow(const QFontMetricsF& fm) {
  return std::max<qreal>(0.0, ArcFor(fm).below() - fm.descent());
}

// Which colour each syllable gets: the first of a word (or of the line) the first colour.
QList<int> ColourIndices(const SyllableText& text) {
  QList<int> colourIndex;
  colourIndex.reserve(text.syllables.size());
  for (int i = 0; i < text.syllables.size(); ++i) {
    const bool restart =
        i == 0 || (text.restartEachWord && text.syllables[i - 1].second != text.syllables[i].first);
    colourIndex.append(restart ? 0 : 1 - colourIndex.last());
  }
  return colourIndex;
}

}  // namespace

void PaintSyllableArc(QPainter& painter, const QFontMetricsF& fm, qreal x0, qreal x1,
                      qreal baseline, const QColor& colour) {
  const ArcMetrics arc = ArcFor(fm);
  // Neighbouring arcs keep a visible gap even at the smallest size.
  const qreal inset =
      std::min((x1 - x0) * 0.3, std::max(arc.pen * 1.5, fm.averageCharWidth() * 0.2));
  painter.save();
  QPen pen(colour, arc.pen);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(
      QRectF(x0 + inset, baseline + arc.top - arc.depth, x1 - x0 - 2 * inset, 2 * arc.depth),
      180 * 16, 180 * 16);
  painter.restore();
}

QColor CharacterColour(const SyllableText& text, int i, const MarkingStyle& style,
                       const QColor& textColour) {
  if (style.marking != SyllableMarking::Colours) return textColour;
  const QList<int> colourIndex = ColourIndices(text);
  for (int k = 0; k < text.syllables.size(); ++k) {
    if (i >= text.syllables[k].first && i < text.syllables[k].second) {
      return colourIndex[k] == 0 ? style.first : style.second;
    }
  }
  return textColour;
}

SyllableText SyllableText::Plain(const QString& text) { return SyllableText{text, {}, true}; }

SyllableText SyllableText::FromHyphenated(const QString& word) {
  SyllableText t;
  int begin = 0;
  for (const QChar c : word) {
    if (c == QLatin1Char('-')) {
      if (t.text.size() > begin) t.syllables.append({begin, static_cast<int>(t.text.size())});
      begin = static_cast<int>(t.text.size());
    } else {
      t.text += c;
    }
  }
  if (t.text.size() > begin) t.syllables.append({begin, static_cast<int>(t.text.size())});
  return t;
}

SyllableText SyllableText::AroundHyphens(const QString& word) {
  SyllableText t{word, {}, true};
  int begin = 0;
  const int n = static_cast<int>(word.size());
  for (int i = 0; i <= n; ++i) {
    if (i == n || word.at(i) == QLatin1Char('-')) {
      if (i > begin) t.syllables.append({begin, i});
      begin = i + 1;
    }
  }
  // Hyphens between the syllables of one word do not start a new word's colours.
  t.restartEachWord = false;
  return t;
}

SyllableText SyllableText::FromGroups(const QString& series) {
  SyllableText t{series, Words(series), false};
  return t;
}

SyllableText SyllableText::FromWordSeries(const QString& series, const QString& hyphenatedWord) {
  QList<int> breaks;  // positions in the word without hyphens where a new syllable starts
  int length = 0;
  for (const QChar c : hyphenatedWord) {
    if (c == QLatin1Char('-')) {
      if (length > 0 && (breaks.isEmpty() || breaks.last() != length)) breaks.append(length);
    } else {
      ++length;
    }
  }
  SyllableText t{series, {}, true};
  for (const auto& [begin, end] : Words(series)) {
    int from = begin;
    for (const int b : breaks) {
      if (begin + b >= end) break;
      t.syllables.append({from, begin + b});
      from = begin + b;
    }
    t.syllables.append({from, end});
  }
  return t;
}

SyllableText SyllableText::WithPrefix(const QString& prefix) const {
  SyllableText t{prefix + text, {}, restartEachWord};
  const int shift = static_cast<int>(prefix.size());
  for (const auto& [b, e] : syllables) t.syllables.append({b + shift, e + shift});
  return t;
}

QStringList SyllableText::SyllableStrings() const {
  QStringList out;
  for (const auto& [b, e] : syllables) out << text.mid(b, e - b);
  return out;
}

MarkingStyle MarkingStyle::FromPreferences(const Preferences& preferences) {
  MarkingStyle s;
  s.marking = preferences.Marking();
  s.first = QColor(preferences.FirstColour());
  s.second = QColor(preferences.SecondColour());
  return s;
}

qreal SyllableTextHeight(QPainter& painter, qreal width, bool wrap, const SyllableText& text) {
  const QFontMetricsF fm(painter.font(), painter.device());
  const qsizetype lines = BreakLines(text.text, fm, width, wrap).size();
  return lines * LineHeight(fm) - fm.leading() + ExtraBelow(fm);
}

QList<SyllableBox> PaintSyllableText(QPainter& painter, const QRectF& rect, Qt::Alignment alignment,
                                     bool wrap, const SyllableText& text, const MarkingStyle& style,
                                     const QColor& textColour) {
  const QFontMetricsF fm(painter.font(), painter.device());
  const QList<std::pair<int, int>> lines = BreakLines(text.text, fm, rect.width(), wrap);
  const bool marked = style.marking != SyllableMarking::Off && !text.syllables.isEmpty();
  const qreal lineHeight = LineHeight(fm);
  qreal blockHeight = lines.size() * lineHeight - fm.leading();
  if (marked && style.marking == SyllableMarking::Arcs) blockHeight += ExtraBelow(fm);
  qreal y = rect.top();
  if (alignment & Qt::AlignBottom) {
    y = rect.bottom() - blockHeight;
  } else if (alignment & Qt::AlignVCenter) {
    y = rect.top() + (rect.height() - blockHeight) / 2.0;
  }

  const QList<int> colourIndex = ColourIndices(text);

  QList<SyllableBox> boxes;
  painter.save();
  for (const auto& [lineBegin, lineEnd] : lines) {
    const QString line = text.text.mid(lineBegin, lineEnd - lineBegin);
    const qreal lineWidth = fm.horizontalAdvance(line);
    qreal x = rect.left();
    if (alignment & Qt::AlignRight) {
      x = rect.right() - lineWidth;
    } else if (alignment & Qt::AlignHCenter) {
      x = rect.left() + (rect.width() - lineWidth) / 2.0;
    }
    const qreal baseline = y + fm.ascent();
    const auto xAt = [&](int i) {
      return x + fm.horizontalAdvance(text.text.mid(lineBegin, i - lineBegin));
    };
    if (!marked) {
      painter.setPen(textColour);
      painter.drawText(QPointF(x, baseline), line);
      y += lineHeight;
      continue;
    }
    // Text outside syllables first, then each syllable of this line on its own.
    int cursor = lineBegin;
    for (int i = 0; i < text.syllables.size(); ++i) {
      auto [b, e] = text.syllables[i];
      b = std::max(b, lineBegin);
      e = std::min(e, lineEnd);
      if (b >= e) continue;
      painter.setPen(textColour);
      if (b > cursor)
        painter.drawText(QPointF(xAt(cursor), baseline), text.text.mid(cursor, b - cursor));
      const qreal x0 = xAt(b);
      const qreal x1 = xAt(e);
      if (style.marking == SyllableMarking::Colours) {
        painter.setPen(colourIndex[i] == 0 ? style.first : style.second);
        painter.drawText(QPointF(x0, baseline), text.text.mid(b, e - b));
      } else {
        painter.drawText(QPointF(x0, baseline), text.text.mid(b, e - b));
        PaintSyllableArc(painter, fm, x0, x1, baseline, textColour);
      }
      boxes.append({QRectF(x0, y, x1 - x0, lineHeight), i});
      cursor = e;
    }
    if (cursor < lineEnd) {
      painter.setPen(textColour);
      painter.drawText(QPointF(xAt(cursor), baseline), text.text.mid(cursor, lineEnd - cursor));
    }
    y += lineHeight;
  }
  painter.restore();
  return boxes;
}

SyllableLabel::SyllableLabel(QWidget* parent) : QLabel(parent) {}

void SyllableLabel::SetSyllables(const SyllableText& text) {
  syllables_ = text;
  setText(text.text);
  update();
}

void SyllableLabel::SetMarking(const MarkingStyle& style) {
  style_ = style;
  update();
}

void SyllableLabel::paintEvent(QPaintEvent* event) {
  // Text set by setText() alone has no known syllables: it is shown as the label always did.
  if (style_.marking == SyllableMarking::Off || syllables_.syllables.isEmpty() ||
      syllables_.text != text()) {
    QLabel::paintEvent(event);
    return;
  }
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setFont(font());
  painter.setRenderHint(QPainter::Antialiasing);
  const int m = margin();
  const QRectF area = QRectF(contentsRect()).adjusted(m, m, -m, -m);
  PaintSyllableText(painter, area, alignment(), wordWrap(), syllables_, style_,
                    palette().color(foregroundRole()));
}

SyllableArcOverlay::SyllableArcOverlay(QLabel* label, Preferences& preferences)
    : QWidget(label), label_(label), preferences_(preferences) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(label->rect());
  label->installEventFilter(this);
  connect(&preferences, &Preferences::changed, this, [this](const QString& key) {
    if (key == Preferences::kMarking) update();
  });
}

bool SyllableArcOverlay::eventFilter(QObject* watched, QEvent* event) {
  // A new text repaints the label and with it this child, which lies on top of it.
  if (watched == label_ && event->type() == QEvent::Resize) setGeometry(label_->rect());
  return QWidget::eventFilter(watched, event);
}

void SyllableArcOverlay::paintEvent(QPaintEvent*) {
  const QString text = label_->text();
  if (text.isEmpty() || preferences_.Marking() != SyllableMarking::Arcs) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF fm(label_->font(), this);
  const QRectF area = label_->contentsRect();
  const qreal width = fm.horizontalAdvance(text);
  qreal x = area.left();
  const Qt::Alignment align = label_->alignment();
  if (align & Qt::AlignRight) {
    x = area.right() - width;
  } else if (align & Qt::AlignHCenter) {
    x = area.left() + (area.width() - width) / 2.0;
  }
  qreal top = area.top();
  if (align & Qt::AlignBottom) {
    top = area.bottom() - fm.height();
  } else if (align & Qt::AlignVCenter) {
    top = area.top() + (area.height() - fm.height()) / 2.0;
  }
  PaintSyllableArc(painter, fm, x, x + width, top + fm.ascent(),
                   label_->palette().color(label_->foregroundRole()));
}

void FollowMarking(Preferences& preferences, SyllableLabel* label) {
  label->SetMarking(MarkingStyle::FromPreferences(preferences));
  QObject::connect(&preferences, &Preferences::changed, label,
                   [&preferences, label](const QString& key) {
                     if (key == Preferences::kMarking || key == Preferences::kFirstColour ||
                         key == Preferences::kSecondColour) {
                       label->SetMarking(MarkingStyle::FromPreferences(preferences));
                     }
                   });
}

}  // namespace tbx
