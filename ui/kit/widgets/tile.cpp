// Mouse, keyboard and painting of the program's tiles.
#include "ui/kit/widgets/tile.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "ui/kit/widgets/keyboardfocus.h"

namespace tbx::widgets {

namespace {
constexpr int kIconSize = 32;
}  // namespace

Tile::Tile(QWidget* parent, const QString& name, const QString& caption, const QString& iconPath)
    : QLabel(parent) {
  InstallAccessibleFactory();
  setObjectName(name);
  setAlignment(Qt::AlignCenter);
  // Reached with Tab; a mouse click does not move the focus, so clicking looks as it always did.
  setFocusPolicy(Qt::TabFocus);
  // Hover captions of the main window follow the pointer without a button held.
  setMouseTracking(true);
  SetCaption(caption);
  if (!iconPath.isEmpty()) SetIcon(iconPath);
}

void Tile::SetCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  setToolTip(caption);
}

QPixmap IconPixmap(const QString& iconPath, bool* ok) {
  QSvgRenderer renderer(iconPath);
  const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  QPixmap pm(QSize(kIconSize, kIconSize) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  if (renderer.isValid()) {
    QPainter painter(&pm);
    renderer.render(&painter, QRectF(0, 0, kIconSize, kIconSize));
  }
  if (ok) *ok = renderer.isValid();
  return pm;
}

void Tile::SetIcon(const QString& iconPath) {
  iconPath_ = iconPath;
  setPixmap(IconPixmap(iconPath, &hasIcon_));
}

void Tile::SetColours(const QColor& text, const QColor& background) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, text);
  if (background.isValid()) pal.setColor(QPalette::Window, background);
  setAutoFillBackground(background.isValid());
  setPalette(pal);
}

void Tile::SetFontFace(const QString& family, qreal points, bool bold) {
  QFont f = font();
  f.setFamily(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  setFont(f);
}

void Tile::SetBorder(bool single) {
  border_ = single;
  setContentsMargins(single ? QMargins(1, 1, 1, 1) : QMargins());
  update();
}

void Tile::paintEvent(QPaintEvent* e) {
  // The mark goes under the text: an answer field is hardly taller than its letters, and bands
  // drawn over them would hide the lower half of what the child is to read.
  if (ShowsFocusMark(this)) {
    QPainter under(this);
    PaintFocusMark(under, rect());
  }
  QLabel::paintEvent(e);
  if (!border_) return;
  QPainter p(this);
  // A label's frame would take the text colour; the border stays black.
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Tile::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  e->accept();
}

void Tile::mouseReleaseEvent(QMouseEvent* e) {
  const bool click =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  e->accept();
  if (click) emit clicked();
}

void Tile::mouseDoubleClickEvent(QMouseEvent* e) {
  // The first press and release of a double click were the click; the second press adds nothing.
  pressed_ = false;
  e->accept();
}

void Tile::mouseMoveEvent(QMouseEvent* e) {
  emit hovered();
  e->accept();
}

void Tile::keyPressEvent(QKeyEvent* e) {
  NoteKeyUsed(this);
  switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (e->isAutoRepeat()) break;
      e->accept();
      emit clicked();
      return;
    default: break;
  }
  QLabel::keyPressEvent(e);
}

}  // namespace tbx::widgets
