// Controls built from table rows.
#include "ui/kit/widgets/controls.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/kit/widgets/keyboardfocus.h"

namespace tbx::widgets {

namespace {

// A slider reached by keys shows the same mark as the tiles; with the mouse it looks as before.
class MarkedSlider : public QScrollBar {
 public:
  MarkedSlider(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QScrollBar::paintEvent(e);
    if (!ShowsFocusMark(this)) return;
    QPainter p(this);
    PaintFocusMark(p, rect());
  }
  void keyPressEvent(QKeyEvent* e) override {
    NoteKeyUsed(this);
    QScrollBar::keyPressEvent(e);
  }
};

}  // namespace

Tile* MakeTile(QWidget* parent, const TileRow& row) {
  auto* tile = new Tile(parent, QString::fromLatin1(row.name),
                        row.caption ? QString::fromUtf8(row.caption) : QString(),
                        row.icon ? QString::fromUtf8(row.icon) : QString());
  PlaceTw(tile, row.left, row.top, row.width, row.height);
  tile->setCursor(Qt::PointingHandCursor);
  return tile;
}

QLabel* MakePicture(QWidget* parent, const TileRow& row) {
  auto* pic = new QLabel(parent);
  pic->setObjectName(QString::fromLatin1(row.name));
  PlaceTw(pic, row.left, row.top, row.width, row.height);
  pic->setAlignment(Qt::AlignCenter);
  pic->setPixmap(IconPixmap(QString::fromUtf8(row.icon)));
  if (row.caption) pic->setAccessibleName(QString::fromUtf8(row.caption));
  return pic;
}

Shape* MakeShape(QWidget* parent, const ShapeRow& row) {
  auto* shape =
      new Shape(parent, QString::fromLatin1(row.name), row.border, row.fill, row.borderWidth);
  PlaceTw(shape, row.left, row.top, row.width, row.height);
  return shape;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  PlaceTw(label, left, top, width, height);
  return label;
}

QScrollBar* MakeSlider(QWidget* parent, const char* name, int left, int top, int width, int height,
                       int minimum, int maximum, int step, int value) {
  auto* bar = new MarkedSlider(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  PlaceTw(bar, left, top, width, height);
  bar->setRange(minimum, maximum);
  bar->setSingleStep(step);
  bar->setPageStep(step);
  bar->setValue(value);
  return bar;
}

void SetColours(QWidget* w, const QColor& text, const QColor& background) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, text);
  if (background.isValid()) {
    pal.setColor(QPalette::Window, background);
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

QFont PointFont(const QString& family, qreal points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace tbx::widgets
