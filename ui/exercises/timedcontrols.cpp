// Clickable labels, tiles and shapes of the timed exercise windows.
#include "ui/exercises/timedcontrols.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "ui/twips.h"

namespace tbx {

// Supplies the small widgets of the timed windows and the helpers that build them at twip
// positions. ClickLabel remembers a left press and turns it into a click on release, while
// ShapeBox paints a plain rectangle that lets the mouse through.
void ClickLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  // Dragging off the label before releasing cancels the click.
  const bool click =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  // Emitted last, when the press is cleared and QLabel has finished with the event.
  if (click) emit clicked();
}

ShapeBox::ShapeBox(QWidget* parent, const QColor& fill, const QColor& border)
    : QWidget(parent), fill_(fill), border_(border) {
  // Shapes lie on the window's background: clicks go to what is underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // An invalid colour leaves out the fill or the border.
  if (fill_.isValid()) p.fillRect(rect(), fill_);
  if (border_.isValid()) {
    p.setPen(border_);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel past the rectangle's size, so a 100 pixel wide box uses 99
    // to keep its right edge inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

ClickLabel* MakeTile(QWidget* parent, const char* name, const QString& iconPath, int left,
                     int top) {
  auto* tile = Named(new ClickLabel(parent), name);
  PlaceTw(tile, left, top, 495, 495);
  tile->setAlignment(Qt::AlignCenter);
  tile->setPixmap(QIcon(iconPath).pixmap(32, 32));
  tile->setCursor(Qt::PointingHandCursor);
  return tile;
}

QLabel* MakePicture(QWidget* parent, const char* name, const QString& iconPath, int left, int top) {
  auto* pic = Named(new QLabel(parent), name);
  PlaceTw(pic, left, top, 495, 495);
  pic->setAlignment(Qt::AlignCenter);
  pic->setPixmap(QIcon(iconPath).pixmap(32, 32));
  return pic;
}

QScrollBar* MakeSlider(QWidget* parent, const char* name, int left, int top, int width, int height,
                       int minimum, int maximum, int step, int value) {
  auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
  PlaceTw(bar, left, top, width, height);
  bar->setRange(minimum, maximum);
  bar->setSingleStep(step);
  bar->setPageStep(step);
  // Set after the range, because Qt's default of 0 to 99 would cut a larger value.
  bar->setValue(value);
  return bar;
}

void Colour(QLabel* label, const QColor& text, const QColor& background) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, text);
  // Without a valid background the label keeps its present one.
  if (background.isValid()) {
    pal.setColor(QPalette::Window, background);
    label->setAutoFillBackground(true);
  }
  label->setPalette(pal);
}

QFont PointFont(const QString& family, double points) {
  QFont f(family);
  f.setPointSizeF(points);
  return f;
}

}  // namespace tbx
