// Painting of the program's shapes.
#include "ui/kit/widgets/shape.h"

#include <QPainter>

namespace tbx::widgets {

Shape::Shape(QWidget* parent, const QString& name, const QColor& border, const QColor& fill,
             int borderWidth)
    : QWidget(parent), border_(border), fill_(fill), borderWidth_(borderWidth) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The palette tells the colours to whoever asks the widget (tests, style sheets).
  QPalette pal = palette();
  if (fill.isValid()) pal.setColor(QPalette::Window, fill);
  if (border.isValid()) pal.setColor(QPalette::WindowText, border);
  setPalette(pal);
}

void Shape::SetFill(const QColor& fill) {
  fill_ = fill;
  QPalette pal = palette();
  if (fill.isValid()) pal.setColor(QPalette::Window, fill);
  setPalette(pal);
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (fill_.isValid()) p.fillRect(rect(), fill_);
  if (!border_.isValid() || borderWidth_ <= 0) return;
  // The border lies inside the rectangle, as wide as asked, on all four sides.
  const int b = borderWidth_;
  p.fillRect(0, 0, width(), b, border_);
  p.fillRect(0, height() - b, width(), b, border_);
  p.fillRect(0, 0, b, height(), border_);
  p.fillRect(width() - b, 0, b, height(), border_);
}

}  // namespace tbx::widgets
