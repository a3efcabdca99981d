// Lays out the designed sheet's task in blocks and spreads the blocks over pages, each page under
// the layout's header and above its page number.
#include "ui/kit/worksheet/taskpages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "ui/kit/platform/fontsubstitutes.h"
#include "ui/kit/worksheet/worksheet.h"

namespace tbx {

namespace {

constexpr int kDefaultPointSize = 24;
constexpr int kHeaderPointSize = 14;
constexpr int kFooterPointSize = 11;
constexpr int kMemoryColumns = 4;

// A piece of the page's body: its height and how to paint it at a given top.
struct Block {
  qreal height = 0;
  std::function<void(QPainter&, qreal top)> paint;
  bool newPage = false;  // the answer key starts on a page of its own
};

QColor SyllableColour(const MarkingStyle& style, int k, const QColor& ink) {
  if (style.marking != SyllableMarking::Colours) return ink;
  return k % 2 == 0 ? style.first : style.second;
}

class TaskLayout {
 public:
  TaskLayout(QPainter& painter, QPagedPaintDevice& device, const Worksheet& sheet,
             const WorksheetStyle& style)
      : painter_(painter),
        device_(device),
        sheet_(sheet),
        content_(*sheet.designed),
        style_(style),
        marking_(style.marking.On(Qt::white)),
        font_(TaskFont(style)),
        fm_(font_, &device),
        width_(device.width()),
        rule_(std::max<qreal>(1.0, device.logicalDpiY() / 150.0)) {}

  int Paint() {
    switch (content_.task) {
      case SheetTask::Reading: Reading(); break;
      case SheetTask::Splitting: Splitting(); break;
      case SheetTask::Carpet: Carpet(); break;
      case SheetTask::Memory: Memory(); break;
      case SheetTask::Gaps: Gaps(); break;
    }
    return Paginate();
  }

 private:
  bool children() const { return style_.layout == WorksheetLayout::Children; }
  qreal gap() const { return fm_.lineSpacing() * 0.6; }

  void Add(qreal height, std::function<void(QPainter&, qreal)> paint, bool newPage = false) {
    blocks_.push_back({height, std::move(paint), newPage});
  }

  void Heading(const QString& text, bool newPage) {
    QFont bold = font_;
    bold.setBold(true);
    const QFontMetricsF fm(bold, &device_);
    Add(
        fm.lineSpacing() * 1.5,
        [this, bold, text, h = fm.lineSpacing()](QPainter& p, qreal top) {
          p.setFont(bold);
          p.setPen(ink_);
          p.drawText(QRectF(0, top, width_, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        },
        newPage);
  }

  void Reading() {
    const qreal indent = fm_.averageCharWidth();
    painter_.setFont(font_);
    for (const SheetText& line : content_.lines) {
      const SyllableText text = ToSyllableText(line);
      const qreal h = SyllableTextHeight(painter_, width_ - 2 * indent, true, text);
      Add(h + gap(), [this, text, indent, h](QPainter& p, qreal top) {
        p.setFont(font_);
        PaintSyllableText(p, QRectF(indent, top, width_ - 2 * indent, h),
                          Qt::AlignLeft | Qt::AlignTop, true, text, marking_, ink_);
      });
    }
  }

  // The words without their breaks, each over a line to write it again with them; the key
  // follows on a page of its own.
  void Splitting() {
    const qreal indent = fm_.averageCharWidth();
    const qreal line = fm_.lineSpacing();
    for (const SheetText& word : content_.lines) {
      Add(line * 2.1, [this, word, indent, line](QPainter& p, qreal top) {
        p.setFont(font_);
        p.setPen(ink_);
        p.drawText(QPointF(indent, top + fm_.ascent()), word.text);
        p.setPen(QPen(ink_, rule_));
        const qreal y = top + line * 1.7;
        p.drawLine(QPointF(indent, y), QPointF(width_ - indent, y));
      });
    }
    Heading(QStringLiteral("Lösung"), true);
    for (const SheetText& word : content_.lines) {
      QStringList parts;
      for (const auto& [b, e] : word.syllables) parts.append(word.text.mid(b, e - b));
      const SyllableText key = SyllableText::AroundHyphens(parts.join(QLatin1Char('-')));
      Add(line + gap() * 0.5, [this, key, indent, line](QPainter& p, qreal top) {
        p.setFont(font_);
        PaintSyllableText(p, QRectF(indent, top, width_ - 2 * indent, line),
                          Qt::AlignLeft | Qt::AlignTop, false, key, marking_, ink_);
      });
    }
  }

  // Syllables one after the other from x, the missing one as a line to write on.
  void Gaps() {
    const qreal indent = fm_.averageCharWidth();
    const qreal line = fm_.lineSpacing();
    const qreal blank = fm_.horizontalAdvance(QStringLiteral("mmm"));
    for (const GapWord& word : content_.gaps) {
      Add(line * 1.6, [this, word, indent, blank](QPainter& p, qreal top) {
        p.setFont(font_);
        qreal x = indent;
        const qreal baseline = top + fm_.ascent();
        for (int k = 0; k < word.syllables.size(); ++k) {
          const QString& s = word.syllables.at(k);
          const qreal w = fm_.horizontalAdvance(s);
          if (k == word.missing) {
            const qreal room = std::max(blank, w * 1.4);
            p.setPen(QPen(ink_, rule_));
            p.drawLine(QPointF(x + rule_ * 2, baseline + rule_ * 2),
                       QPointF(x + room - rule_ * 2, baseline + rule_ * 2));
            x += room;
            continue;
          }
          p.setPen(SyllableColour(marking_, k, ink_));
          p.drawText(QPointF(x, baseline), s);
          if (marking_.marking == SyllableMarking::Arcs)
            PaintSyllableArc(p, fm_, x, x + w, baseline, ink_, s);
          x += w;
        }
      });
    }
    Heading(QStringLiteral("Diese Silben fehlen:"), false);
    // The choices in boxes, as many in a row as fit.
    const qreal pad = fm_.averageCharWidth() * 0.8;
    QList<QStringList> rows(1);
    qreal x = 0;
    for (const QString& s : content_.choices) {
      const qreal w = fm_.horizontalAdvance(s) + 2 * pad;
      if (x > 0 && x + w > width_) {
        rows.append(QStringList());
        x = 0;
      }
      rows.last().append(s);
      x += w + pad;
    }
    for (const QStringList& row : rows) {
      Add(line * 1.5, [this, row, pad, line](QPainter& p, qreal top) {
        p.setFont(font_);
        qreal x = 0;
        for (const QString& s : row) {
          const qreal w = fm_.horizontalAdvance(s) + 2 * pad;
          p.setPen(QPen(ink_, rule_));
          p.drawRect(QRectF(x, top, w, line * 1.2));
          p.setPen(ink_);
          p.drawText(QRectF(x, top, w, line * 1.2), Qt::AlignCenter, s);
          x += w + pad;
        }
      });
    }
  }

  // Consonants down, vowels across; the font shrinks until the table fits the page's width.
  void Carpet() {
    QFont font = font_;
    const auto widest = [&](const QFontMetricsF& fm) {
      qreal w = 0;
      for (const QList<CarpetCell>& row : content_.carpet)
        for (const CarpetCell& c : row) w = std::max(w, fm.horizontalAdvance(c.syllable));
      return w + fm.averageCharWidth() * 2;
    };
    const int columns = int(content_.carpetCols.size()) + 1;
    for (int tries = 0; tries < 20; ++tries) {
      const QFontMetricsF fm(font, &device_);
      if (widest(fm) * columns <= width_ || font.pointSizeF() <= 6) break;
      font.setPointSizeF(font.pointSizeF() * 0.9);
    }
    const QFontMetricsF fm(font, &device_);
    const qreal cell = std::min(widest(fm), width_ / columns);
    const qreal height = fm.lineSpacing() * 1.5;
    const QColor grey(110, 110, 110);
    Add(height, [this, font, cell, height, grey](QPainter& p, qreal top) {
      p.setFont(font);
      p.setPen(grey);
      for (int c = 0; c < content_.carpetCols.size(); ++c)
        p.drawText(QRectF(cell * (c + 1), top, cell, height), Qt::AlignCenter,
                   content_.carpetCols.at(c));
    });
    const int perConsonant = content_.openClosed ? 2 : 1;
    for (int r = 0; r < content_.carpet.size(); ++r) {
      const QList<CarpetCell> row = content_.carpet.at(r);
      const QString head =
          r % perConsonant == 0 ? content_.carpetRows.value(r / perConsonant) : QString();
      Add(height, [this, row, head, font, cell, height, grey](QPainter& p, qreal top) {
        p.setFont(font);
        p.setPen(grey);
        p.drawText(QRectF(0, top, cell, height), Qt::AlignCenter, head);
        for (int c = 0; c < row.size(); ++c) {
          const QRectF box(cell * (c + 1), top, cell, height);
          p.setPen(QPen(ink_, rule_));
          p.drawRect(box);
          QColor colour = ink_;
          if (content_.openClosed)
            colour = row.at(c).open ? marking_.first : marking_.second;
          else if (marking_.marking == SyllableMarking::Colours)
            colour = marking_.first;
          PaintSyllable(p, box.adjusted(rule_, rule_, -rule_, -rule_), row.at(c).syllable, colour);
        }
      });
    }
  }

  // Cards to cut out: dashed edges to cut along and a small cross at every corner.
  void Memory() {
    const qreal cardW = width_ / kMemoryColumns;
    const qreal cardH = cardW * 0.7;
    const QStringList& cards = content_.cards;
    for (int first = 0; first < cards.size(); first += kMemoryColumns) {
      const QStringList row = cards.mid(first, kMemoryColumns);
      Add(cardH, [this, row, cardW, cardH](QPainter& p, qreal top) {
        p.setFont(font_);
        QPen cut(ink_, rule_, Qt::DashLine);
        const qreal mark = cardW * 0.06;
        for (int c = 0; c < row.size(); ++c) {
          const QRectF box(cardW * c, top, cardW, cardH);
          p.setPen(cut);
          p.drawRect(box);
          p.setPen(QPen(ink_, rule_));
          for (const QPointF& corner :
               {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            p.drawLine(corner - QPointF(mark, 0), corner + QPointF(mark, 0));
            p.drawLine(corner - QPointF(0, mark), corner + QPointF(0, mark));
          }
          const QColor colour =
              marking_.marking == SyllableMarking::Colours ? marking_.first : ink_;
          PaintSyllable(p, box.adjusted(rule_, rule_, -rule_, -rule_), row.at(c), colour);
        }
      });
    }
  }

  // One syllable centred in its cell or card; with arcs it rises or shrinks to keep its arc inside.
  void PaintSyllable(QPainter& p, const QRectF& box, const QString& syllable,
                     const QColor& colour) {
    if (marking_.marking != SyllableMarking::Arcs) {
      p.setPen(colour);
      p.drawText(box, Qt::AlignCenter, syllable);
      return;
    }
    MarkingStyle arcs;
    arcs.marking = SyllableMarking::Arcs;
    const SyllableText one{syllable, {{0, static_cast<int>(syllable.size())}}, true};
    PaintSyllableText(p, box, Qt::AlignCenter, false, one, arcs, colour);
  }

  int Paginate() {
    QFont headerFont(QString::fromLatin1(kChildrenFont));
    headerFont.setPointSize(kHeaderPointSize);
    const QFontMetricsF headerFm(headerFont, &device_);
    QFont footerFont(QString::fromLatin1(kChildrenFont));
    footerFont.setPointSize(kFooterPointSize);
    const QFontMetricsF footerFm(footerFont, &device_);
    QFont titleFont = font_;
    titleFont.setBold(true);
    const QFontMetricsF titleFm(titleFont, &device_);

    const qreal pageHeight = device_.height();
    qreal bodyTop = children() ? headerFm.lineSpacing() * 2.0 + fm_.lineSpacing() * 0.3 : 0;
    const qreal titleTop = bodyTop;
    if (!content_.title.isEmpty()) bodyTop += titleFm.lineSpacing() * 1.4;
    const qreal bodyBottom = pageHeight - (children() ? footerFm.lineSpacing() * 2.0 : 0);

    QList<QList<std::pair<int, qreal>>> pages(1);
    qreal y = bodyTop;
    for (int i = 0; i < int(blocks_.size()); ++i) {
      const Block& b = blocks_[size_t(i)];
      if (!pages.last().isEmpty() && (b.newPage || y + b.height > bodyBottom)) {
        pages.append(QList<std::pair<int, qreal>>());
        y = bodyTop;
      }
      pages.last().append({i, y});
      y += b.height;
    }

    for (int p = 0; p < pages.size(); ++p) {
      if (p > 0) device_.newPage();
      if (children()) PaintHeader(headerFont, headerFm);
      if (!content_.title.isEmpty()) {
        painter_.setFont(titleFont);
        painter_.setPen(ink_);
        painter_.drawText(QRectF(0, titleTop, width_, titleFm.lineSpacing()), Qt::AlignHCenter,
                          content_.title);
      }
      for (const auto& [index, top] : pages[p]) blocks_[size_t(index)].paint(painter_, top);
      if (children()) {
        painter_.setFont(footerFont);
        painter_.setPen(ink_);
        painter_.drawText(
            QRectF(0, pageHeight - footerFm.lineSpacing(), width_, footerFm.lineSpacing()),
            Qt::AlignHCenter | Qt::AlignBottom,
            QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages.size()));
      }
    }
    return int(pages.size());
  }

  void PaintHeader(const QFont& font, const QFontMetricsF& fm) {
    painter_.setFont(font);
    PaintChildrenHeader(painter_, width_, fm, sheet_, ink_, rule_);
  }

  QPainter& painter_;
  QPagedPaintDevice& device_;
  const Worksheet& sheet_;
  const SheetContent& content_;
  const WorksheetStyle& style_;
  // The teacher's colours as they are printed on white paper.
  const MarkingStyle marking_;
  const QFont font_;
  const QFontMetricsF fm_;
  const qreal width_;
  const qreal rule_;
  const QColor ink_ = Qt::black;
  std::vector<Block> blocks_;
};

}  // namespace

SyllableText ToSyllableText(const SheetText& text) {
  SyllableText t;
  t.text = text.text;
  t.syllables = text.syllables;
  t.restartEachWord = text.restartEachWord;
  return t;
}

QStringList WorksheetFonts() {
  QStringList fonts{QString::fromLatin1(kChildrenFont)};
  for (const FontSubstitute& s : FontSubstitutes()) fonts.append(s.family);
  return fonts;
}

QFont TaskFont(const WorksheetStyle& style) {
  QString family = style.font;
  if (family.isEmpty())
    family = style.layout == WorksheetLayout::Children ? QString::fromLatin1(kChildrenFont)
                                                       : QStringLiteral("Courier New");
  QFont font(family);
  font.setPointSize(style.pointSize > 0 ? style.pointSize : kDefaultPointSize);
  return font;
}

int PaintTaskPages(QPainter& painter, QPagedPaintDevice& device, const Worksheet& sheet,
                   const WorksheetStyle& style) {
  if (!sheet.designed) return 0;
  return TaskLayout(painter, device, sheet, style).Paint();
}

}  // namespace tbx
