// Lays out a text with known syllables, wraps it at blanks and paints the marking.
#include "ui/kit/widgets/syllabletext.h"

#include "ui/kit/widgets/markingcolours.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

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

// The arc's size grows with the font; its place follows the ink of its own syllable.
struct ArcMetrics {
  qreal gap;    // free room between the lowest ink and the arc's stroke
  qreal depth;  // from the arc's ends down to its lowest point
  qreal pen;
  // How far below the syllable's lowest ink the arc reaches, stroke included.
  qreal reach() const { return gap + pen + depth; }
};

ArcMetrics ArcFor(const QFontMetricsF& fm) {
  ArcMetrics a;
  a.pen = std::max<qreal>(1.0, fm.height() / 18.0);
  a.depth = std::max<qreal>(2.0, fm.ascent() * 0.22);
  // Glyphs rasterised on a screen may reach a little beyond their outline: a pixel to spare.
  a.gap = std::max<qreal>(a.pen + 1.0, fm.height() * 0.06);
  return a;
}

// The ink's lowest point below the baseline that an arc has to pass under: a syllable standing
// wholly above the line still gets its arc below the line.
qreal ArcLine(qreal inkBottom) { return std::max<qreal>(0.0, inkBottom); }

qreal LineHeight(const QFontMetricsF& fm) { return fm.lineSpacing(); }

QFont Scaled(const QFont& font, qreal scale) {
  QFont f = font;
  if (font.pointSizeF() > 0) {
    f.setPointSizeF(std::max<qreal>(1.0, font.pointSizeF() * scale));
  } else {
    f.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
  }
  return f;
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

// A text laid out in lines with the painter's font, and, with arcs, where each syllable's ink
// ends below its line.
struct LaidOut {
  QList<std::pair<int, int>> lines;
  qreal pitch = 0;   // from one baseline to the next
  qreal inkTop = 0;  // the first line's highest ink above its baseline (negative)
  qreal below = 0;   // the last line's lowest mark (ink or arc) below its baseline
  qreal height = 0;  // from the first line's top to the lowest mark of the last line
};

LaidOut Lay(QPainter& painter, qreal width, bool wrap, const SyllableText& text, bool arcs) {
  const QFontMetricsF fm(painter.font(), painter.device());
  LaidOut l;
  l.lines = BreakLines(text.text, fm, width, wrap);
  l.pitch = LineHeight(fm);
  l.below = fm.descent();
  l.inkTop = -fm.ascent();
  if (arcs) {
    const ArcMetrics arc = ArcFor(fm);
    qreal deepest = fm.descent();
    for (const auto& [b, e] : text.syllables) {
      const qreal ink = ArcLine(SyllableInk(painter, text.text.mid(b, e - b)).bottom());
      deepest = std::max(deepest, ink + arc.reach());
    }
    // Every line keeps the room its arcs need above the next line.
    l.pitch += deepest - fm.descent();
    l.below = deepest;
    const QRectF first = SyllableInk(
        painter,
        text.text.mid(l.lines.first().first, l.lines.first().second - l.lines.first().first));
    if (!first.isEmpty()) l.inkTop = first.top();
  }
  l.height = (l.lines.size() - 1) * l.pitch + fm.ascent() + l.below;
  return l;
}

}  // namespace

QRectF SyllableInk(QPainter& painter, const QString& text) {
  if (text.isEmpty()) return QRectF();
  QTextLayout layout(text, painter.font(), painter.device());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(std::numeric_limits<int>::max() / 4);
  layout.endLayout();
  QRectF ink;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype k = 0; k < glyphs.size(); ++k) {
      const QRectF r = font.pathForGlyph(glyphs.at(k)).boundingRect();
      if (r.isEmpty()) continue;  // a blank has no ink
      ink = ink.united(r.translated(positions.at(k)));
    }
  }
  // Glyph positions stand on the line's baseline, which lies one ascent below the layout's top.
  return ink.translated(0, -line.ascent());
}

qreal ArcReach(const QFontMetricsF& fm) { return ArcFor(fm).reach(); }

QRectF PaintSyllableArc(QPainter& painter, const QFontMetricsF& fm, qreal x0, qreal x1,
                        qreal baseline, const QColor& colour, const QString& syllable) {
  const ArcMetrics arc = ArcFor(fm);
  // Without the syllable's text the arc passes below everything the font can draw.
  const QRectF glyphs = syllable.isEmpty() ? QRectF() : SyllableInk(painter, syllable);
  const qreal ink = syllable.isEmpty() ? fm.descent() : ArcLine(glyphs.bottom());
  // Letter spacing adds its room after the last letter as well; the arc ends where the ink does,
  // with the same margin on the right as the first letter leaves on the left.
  if (!glyphs.isEmpty()) x1 = std::min(x1, x0 + glyphs.right() + std::max<qreal>(0, glyphs.left()));
  // Neighbouring arcs keep a visible gap even at the smallest size.
  const qreal inset =
      std::min((x1 - x0) * 0.3, std::max(arc.pen * 1.5, fm.averageCharWidth() * 0.2));
  // The ends of the lower half-ellipse lie on its middle line; the stroke's upper edge there is
  // the arc's highest point and stays the gap below the ink.
  const qreal middle = baseline + ink + arc.gap + arc.pen / 2.0;
  painter.save();
  QPen pen(colour, arc.pen);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const QRectF ellipse(x0 + inset, middle - arc.depth, x1 - x0 - 2 * inset, 2 * arc.depth);
  painter.drawArc(ellipse, 180 * 16, 180 * 16);
  painter.restore();
  return QRectF(ellipse.left() - arc.pen / 2.0, middle - arc.pen / 2.0, ellipse.width() + arc.pen,
                arc.depth + arc.pen);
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

MarkingStyle MarkingStyle::On(const QColor& background) const {
  if (!background.isValid()) return *this;
  MarkingStyle s = *this;
  std::tie(s.first, s.second) = MarkingPairOn(first, second, background);
  return s;
}

MarkingStyle MarkingStyle::FromPreferences(const Preferences& preferences) {
  MarkingStyle s;
  s.marking = preferences.Marking();
  s.first = QColor(preferences.FirstColour());
  s.second = QColor(preferences.SecondColour());
  return s;
}

qreal SyllableTextHeight(QPainter& painter, qreal width, bool wrap, const SyllableText& text) {
  // The height of the tallest marking, so that a sheet keeps the same lines whatever is chosen.
  return Lay(painter, width, wrap, text, !text.syllables.isEmpty()).height;
}

QList<SyllableBox> PaintSyllableText(QPainter& painter, const QRectF& rect, Qt::Alignment alignment,
                                     bool wrap, const SyllableText& text, const MarkingStyle& style,
                                     const QColor& textColour) {
  const bool marked = style.marking != SyllableMarking::Off && !text.syllables.isEmpty();
  const bool arcs = marked && style.marking == SyllableMarking::Arcs;
  painter.save();
  LaidOut l = Lay(painter, rect.width(), wrap, text, arcs);
  QFontMetricsF fm(painter.font(), painter.device());
  // Arcs that would leave the field: first the text moves up into the empty top of its line box,
  // then it shrinks a little, so that the marks stay inside what the child sees.
  const auto place = [&] {
    qreal y = rect.top();
    if (alignment & Qt::AlignBottom) {
      y = rect.bottom() - l.height;
    } else if (alignment & Qt::AlignVCenter) {
      y = rect.top() + (rect.height() - l.height) / 2.0;
    }
    if (!arcs || y + l.height <= rect.bottom()) return y;
    // From the highest ink to the lowest arc, centred: as much room above the text as below.
    const qreal above = fm.ascent() + l.inkTop;
    const qreal block = l.height - above;
    return std::min(y, rect.top() + (rect.height() - block) / 2.0 - above);
  };
  qreal y = place();
  for (int tries = 0; arcs && tries < 4; ++tries) {
    const qreal needed = l.height - (fm.ascent() + l.inkTop);
    // A pixel of the field stays free above the ink and below the arc.
    const qreal room = rect.height() - 2.0;
    if (y + l.height <= rect.bottom() + 0.01 || needed <= 0 || needed <= room) break;
    const qreal scale = std::max<qreal>(0.6, room / needed * 0.98);
    painter.setFont(Scaled(painter.font(), scale));
    l = Lay(painter, rect.width(), wrap, text, arcs);
    fm = QFontMetricsF(painter.font(), painter.device());
    y = place();
    if (scale <= 0.6) break;
  }

  const QList<int> colourIndex = ColourIndices(text);
  QList<SyllableBox> boxes;
  for (const auto& [lineBegin, lineEnd] : l.lines) {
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
      y += l.pitch;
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
      const QString piece = text.text.mid(b, e - b);
      SyllableBox box{QRectF(x0, y, x1 - x0, l.pitch), i, {}, {}};
      box.ink = SyllableInk(painter, piece).translated(x0, baseline);
      if (style.marking == SyllableMarking::Colours) {
        painter.setPen(colourIndex[i] == 0 ? style.first : style.second);
        painter.drawText(QPointF(x0, baseline), piece);
      } else {
        painter.drawText(QPointF(x0, baseline), piece);
        box.arc = PaintSyllableArc(painter, fm, x0, x1, baseline, textColour, piece);
      }
      boxes.append(box);
      cursor = e;
    }
    if (cursor < lineEnd) {
      painter.setPen(textColour);
      painter.drawText(QPointF(xAt(cursor), baseline), text.text.mid(cursor, lineEnd - cursor));
    }
    y += l.pitch;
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

void SyllableLabel::SetMarkClearance(int pixels) {
  markClearance_ = std::max(0, pixels);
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
  const QRectF area = QRectF(contentsRect()).adjusted(m, m, -m, -m - markClearance_);
  // The colours are chosen for the field they stand on, whatever colour it has been given.
  PaintSyllableText(painter, area, alignment(), wordWrap(), syllables_,
                    style_.On(palette().color(backgroundRole())),
                    palette().color(foregroundRole()));
}

SyllableArcOverlay::SyllableArcOverlay(QLabel* label, Preferences& preferences,
                                       SyllablesOf syllablesOf)
    : QWidget(label),
      label_(label),
      preferences_(preferences),
      syllablesOf_(std::move(syllablesOf)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(label->rect());
  label->installEventFilter(this);
  connect(&preferences, &Preferences::changed, this, [this](const QString& key) {
    if (key == Preferences::kMarking || key == Preferences::kFirstColour ||
        key == Preferences::kSecondColour)
      update();
  });
}

bool SyllableArcOverlay::eventFilter(QObject* watched, QEvent* event) {
  // A new text repaints the label and with it this child, which lies on top of it.
  if (watched == label_ && event->type() == QEvent::Resize) setGeometry(label_->rect());
  return QWidget::eventFilter(watched, event);
}

void SyllableArcOverlay::paintEvent(QPaintEvent*) {
  const QString text = label_->text();
  MarkingStyle style = MarkingStyle::FromPreferences(preferences_);
  if (text.isEmpty() || style.marking == SyllableMarking::Off) return;
  // A card is one syllable and gets arcs only; an answer field has the syllables it is told.
  if (!syllablesOf_ && style.marking != SyllableMarking::Arcs) return;
  const SyllableText syllables =
      syllablesOf_ ? syllablesOf_(text)
                   : SyllableText{text, {{0, static_cast<int>(text.size())}}, true};
  if (syllables.syllables.isEmpty() || syllables.text != text) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(label_->font());
  const QFontMetricsF fm(label_->font(), this);
  const int m = label_->margin();
  const QRectF area = QRectF(label_->contentsRect()).adjusted(m, m, -m, -m);
  // Where the label put its text.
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
  const qreal baseline = top + fm.ascent();
  const QColor ink = label_->palette().color(label_->foregroundRole());
  const QRectF drawn = SyllableInk(painter, text).translated(x, baseline);
  if (drawn.isEmpty()) return;
  const qreal arcBottom = baseline + std::max<qreal>(0.0, drawn.bottom() - baseline) + ArcReach(fm);
  if (style.marking == SyllableMarking::Arcs && syllables.syllables.size() == 1 &&
      arcBottom <= area.bottom()) {
    PaintSyllableArc(painter, fm, x, x + width, baseline, ink, text);
    return;
  }
  // The label's text gives way to the same text marked: in colours at the same place, or with
  // arcs, higher or a little smaller where the arcs would leave the label. Only the text's own
  // spot is covered, so the frame and any focus mark around it stay as the label drew them.
  const QColor field = label_->palette().color(label_->backgroundRole());
  painter.fillRect(drawn.adjusted(-2, -2, 2, 2).intersected(area), field);
  PaintSyllableText(painter, area.adjusted(0, 1, 0, -1), align, false, syllables, style.On(field),
                    ink);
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
