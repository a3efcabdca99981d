// Clickable labels, icon tiles and outline frames of the exercise windows.
#include "ui/exercises/boards/boardcontrols.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tbx::boards {

// Builds the small controls of the exercise windows and turns a left press and release on a label
// into one clicked() signal. BoardTile draws its icon once, in the constructor, and inherits
// colours, border and clicks from BoardLabel. BoardOutline only draws a frame and takes no mouse
// input.
QColor WindowGrey() { return QColor(224, 224, 224); }

QString FormFontFamily() { return QStringLiteral("MS Sans Serif"); }

BoardLabel::BoardLabel(const QString& name, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  SetColours(Qt::black, WindowGrey());
}

void BoardLabel::SetColours(const QColor& text, const QColor& background) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Window, background);
  setPalette(pal);
}

void BoardLabel::SetFont(const QString& family, qreal points, bool bold) {
  QFont f = font();
  f.setFamily(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  setFont(f);
}

void BoardLabel::SetBorder(bool single) {
  border_ = single;
  setContentsMargins(single ? QMargins(1, 1, 1, 1) : QMargins());
  update();
}

void BoardLabel::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!border_) return;
  // The frame of a label would take the text colour; the border stays black.
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1));
  // A 1 pixel pen reaches one pixel past the given width and height. For a 100 x 20 label the
  // shrunk rectangle covers 0 to 99 and 0 to 19; the full one would lose its right and bottom
  // edges.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BoardLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(e);
}

void BoardLabel::mouseReleaseEvent(QMouseEvent* e) {
  // The press is read before it is cleared below, so dragging off the label cancels the click. The
  // signal comes last, when the label's own state is settled.
  const bool click =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  if (click) emit clicked();
}

BoardTile::BoardTile(const QString& name, const QString& iconPath, QWidget* parent)
    : BoardLabel(name, parent), iconPath_(iconPath) {
  // An icon that fails to load leaves this transparent square, and the tile shows just its
  // background.
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QSvgRenderer renderer(iconPath);
  if (renderer.isValid()) {
    QPainter painter(&pm);
    renderer.render(&painter, QRectF(0, 0, 32, 32));
  }
  setPixmap(pm);
}

BoardOutline::BoardOutline(const QString& name, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace tbx::boards
