// Paints the separation attempt and follows the mouse with the cutting cursor.
#include "ui/exercises/separation/wordbox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/kit/twips.h"
#include "ui/kit/widgets/palette.h"

namespace tbx {

namespace {

int ToTwips(qreal px) { return qRound(px * 15.0); }

}  // namespace

WordBox::WordBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Bild2"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, palette::kPaperYellow);
  pal.setColor(QPalette::WindowText, palette::kWordBlue);
  setPalette(pal);
  QFont f(QStringLiteral("Courier New"));
  f.setBold(true);
  f.setPointSize(32);
  setFont(f);
  // The cursor has to follow the pointer without a button held.
  setMouseTracking(true);

  // A shape: clicks right on the line belong to the word box.
  Linie1 = new widgets::Shape(this, QStringLiteral("Linie1"), QColor(), palette::kRed);
  Linie1->setGeometry(0, 0, 2, Tw(1080));
}

void WordBox::ShowLetters(const QString& text, const std::vector<int>& xTw) {
  text_ = text;
  x_ = xTw;
  marking_.marking = SyllableMarking::Off;
  arcs_.clear();
  update();
}

void WordBox::ShowMarked(const MarkingStyle& style) {
  marking_ = style;
  update();
}

void WordBox::MoveCursor(int xTw) {
  cursorX_ = xTw;
  Linie1->move(Tw(xTw), 0);
}

void WordBox::SetCursorVisible(bool visible) { Linie1->setVisible(visible); }

void WordBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  const QColor ink = palette().color(QPalette::WindowText);
  p.setPen(ink);
  const int n = std::min(static_cast<int>(text_.size()), static_cast<int>(x_.size()));
  const SyllableText syllables = SyllableText::AroundHyphens(text_.left(n));
  const QFontMetricsF fm(font(), this);
  const bool arcs = marking_.marking == SyllableMarking::Arcs;
  // Letters stand where the exercise placed them; a solved word with arcs rises as far as its
  // arcs need to stay inside the box, never above the box's top.
  qreal top = Tw(100);
  if (arcs) {
    qreal lowest = 0;
    qreal highest = 0;
    for (const auto& [b, e] : syllables.syllables) {
      const QRectF inkRect = SyllableInk(p, text_.mid(b, e - b));
      lowest = std::max(lowest, std::max<qreal>(0.0, inkRect.bottom()) + ArcReach(fm));
      highest = std::min(highest, inkRect.top());
    }
    const qreal over = top + fm.ascent() + lowest - (height() - 1);
    const qreal room = top + fm.ascent() + highest - 1;
    if (over > 0) top -= std::clamp<qreal>(over, 0.0, std::max<qreal>(0.0, room));
  }
  const MarkingStyle style = marking_.On(palette().color(QPalette::Window));
  for (int i = 0; i < n; ++i) {
    const QRectF r(Tw(x_[static_cast<std::size_t>(i)]), top, width(), height());
    p.setPen(CharacterColour(syllables, i, style, ink));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString(text_.at(i)));
  }
  if (!arcs) return;
  p.setRenderHint(QPainter::Antialiasing);
  arcs_.clear();
  for (const auto& [b, e] : syllables.syllables) {
    const qreal x0 = Tw(x_[static_cast<std::size_t>(b)]);
    const qreal x1 =
        Tw(x_[static_cast<std::size_t>(e - 1)]) + fm.horizontalAdvance(text_.at(e - 1));
    arcs_.append(PaintSyllableArc(p, fm, x0, x1, top + fm.ascent(), ink, text_.mid(b, e - b)));
  }
}

void WordBox::mousePressEvent(QMouseEvent* e) {
  emit pressedAt(ToTwips(e->position().x()));
  e->accept();
}

void WordBox::mouseMoveEvent(QMouseEvent* e) {
  emit movedTo(ToTwips(e->position().x()));
  e->accept();
}

}  // namespace tbx
