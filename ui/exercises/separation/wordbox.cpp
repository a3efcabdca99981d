// Paints the separation attempt and follows the mouse with the cutting cursor.
#include "ui/exercises/separation/wordbox.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/twips.h"
#include "ui/widgets/palette.h"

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
  p.setPen(palette().color(QPalette::WindowText));
  const int top = Tw(100);
  for (int i = 0; i < text_.size() && i < static_cast<int>(x_.size()); ++i) {
    const QRect r(Tw(x_[static_cast<std::size_t>(i)]), top, width(), height());
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString(text_.at(i)));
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
