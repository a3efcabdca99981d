// Painting and input of the main window's tiles and shapes.
#include "ui/main/pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace tbx {

namespace {
const QColor kTileGrey(192, 192, 192);
constexpr int kIconSize = 32;
}  // namespace

Tile::Tile(QWidget* parent, const QString& name, const QString& caption, CaptionPlacement placement,
           const QString& iconPath)
    : QWidget(parent),
      caption_(caption),
      placement_(placement),
      iconPath_(iconPath),
      renderer_(std::make_unique<QSvgRenderer>(iconPath)) {
  setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(caption);
}

Tile::~Tile() = default;

bool Tile::HasIcon() const { return renderer_->isValid(); }

void Tile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kTileGrey);
  // Drawn as vectors at the device's own resolution, so the icon stays sharp on dense screens.
  if (renderer_->isValid()) renderer_->render(&p, QRectF(0, 0, kIconSize, kIconSize));
}

void Tile::mouseMoveEvent(QMouseEvent* e) {
  emit hovered();
  e->accept();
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

Figure::Figure(QWidget* parent, const QString& name, const QColor& border, const QColor& fill,
               int borderWidth)
    : QWidget(parent), border_(border), fill_(fill), borderWidth_(borderWidth) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Figure::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (fill_.isValid()) p.fillRect(rect(), fill_);
  p.setPen(Qt::NoPen);
  p.setBrush(border_);
  const int b = borderWidth_;
  p.drawRect(0, 0, width(), b);
  p.drawRect(0, height() - b, width(), b);
  p.drawRect(0, 0, b, height());
  p.drawRect(width() - b, 0, b, height());
}

LiveListModel::LiveListModel(QObject* parent, const QStringList* list)
    : QAbstractListModel(parent), list_(list) {}

int LiveListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(list_->size());
}

QVariant LiveListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= list_->size() || role != Qt::DisplayRole) return {};
  return list_->at(index.row());
}

void LiveListModel::Refresh() {
  beginResetModel();
  endResetModel();
}

}  // namespace tbx
