#include "ui/kit/widgets/uniformlistview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace tbx::widgets {

UniformListView::UniformListView(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setWrapping(false);
  setFlow(TopToBottom);
  setViewMode(ListMode);
}

void UniformListView::setModel(QAbstractItemModel* model) {
  disconnect(removed_);
  itemSize_ = QSize();
  QListView::setModel(model);
  if (model != nullptr) {
    removed_ = connect(model, &QAbstractItemModel::rowsRemoved, this,
                       [this](const QModelIndex& parent) { AfterRowsRemoved(parent); });
  }
}

int UniformListView::Rows() const {
  return model() == nullptr ? 0 : model()->rowCount(rootIndex());
}

QModelIndex UniformListView::Row(int row) const {
  return model() == nullptr ? QModelIndex() : model()->index(row, modelColumn(), rootIndex());
}

QSize UniformListView::ItemSize() const {
  if (!itemSize_.isValid()) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = Row(0);
    QSize size = first.isValid() ? itemDelegateForIndex(first)->sizeHint(option, first)
                                 : QSize(0, fontMetrics().height());
    size.setHeight(std::max(1, size.height()));
    itemSize_ = size;
  }
  return itemSize_;
}

int UniformListView::RowHeight() const { return ItemSize().height(); }

int UniformListView::RowsPerPage() const { return std::max(1, viewport()->height() / RowHeight()); }

int UniformListView::ValueForOffset(qint64 pixels, bool roundUp) const {
  if (verticalScrollMode() == ScrollPerPixel) return int(pixels);
  const qint64 h = RowHeight();
  if (pixels <= 0) return int(pixels / h);
  return int(roundUp ? (pixels + h - 1) / h : pixels / h);
}

void UniformListView::doItemsLayout() {
  // Nothing to place row by row: the size of one row says where every row is.
  itemSize_ = QSize();
  QAbstractItemView::doItemsLayout();
}

void UniformListView::UpdateScrollRanges() {
  const qint64 rows = Rows();
  const int h = RowHeight();
  const int viewHeight = viewport()->height();
  QScrollBar* vertical = verticalScrollBar();
  if (verticalScrollMode() == ScrollPerPixel) {
    vertical->setSingleStep(h);
    vertical->setPageStep(viewHeight);
    vertical->setRange(0, int(std::max<qint64>(0, rows * h - viewHeight)));
  } else {
    vertical->setSingleStep(1);
    vertical->setPageStep(RowsPerPage());
    vertical->setRange(0, int(std::max<qint64>(0, rows - viewHeight / h)));
  }
  // The rows are as wide as the first one says, or as the viewport where that is wider.
  QScrollBar* horizontal = horizontalScrollBar();
  const int width = rows > 0 ? ItemSize().width() : 0;
  horizontal->setSingleStep(std::max(1, h));
  horizontal->setPageStep(viewport()->width());
  horizontal->setRange(0, std::max(0, width - viewport()->width()));
}

void UniformListView::updateGeometries() {
  UpdateScrollRanges();
  QAbstractItemView::updateGeometries();
}

void UniformListView::resizeEvent(QResizeEvent* event) { QAbstractItemView::resizeEvent(event); }

void UniformListView::scrollContentsBy(int dx, int dy) {
  stopAutoScroll();
  viewport()->scroll(dx, dy);
}

int UniformListView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int UniformListView::verticalOffset() const {
  const int value = verticalScrollBar()->value();
  return verticalScrollMode() == ScrollPerPixel ? value : value * RowHeight();
}

bool UniformListView::isIndexHidden(const QModelIndex&) const { return false; }

QRect UniformListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn() ||
      index.model() != model()) {
    return QRect();
  }
  const QSize size = ItemSize();
  const qint64 top = qint64(index.row()) * size.height() - verticalOffset();
  if (top < INT_MIN / 2 || top > INT_MAX / 2) return QRect();
  return QRect(-horizontalOffset(), int(top), std::max(size.width(), viewport()->width()),
               size.height());
}

QModelIndex UniformListView::indexAt(const QPoint& point) const {
  const qint64 y = qint64(point.y()) + verticalOffset();
  const int x = point.x() + horizontalOffset();
  if (y < 0 || x < 0 || x >= std::max(ItemSize().width(), viewport()->width())) {
    return QModelIndex();
  }
  const qint64 row = y / RowHeight();
  return row < Rows() ? Row(int(row)) : QModelIndex();
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) {
    return;
  }
  UpdateScrollRanges();
  const int h = RowHeight();
  const qint64 top = qint64(index.row()) * h;
  const qint64 shown = verticalOffset();
  const int viewHeight = viewport()->height();
  const qint64 bottom = top + h - viewHeight;  // offset that puts the row on the bottom edge
  int value = verticalScrollBar()->value();
  switch (hint) {
    case PositionAtTop: value = ValueForOffset(top, false); break;
    case PositionAtBottom: value = ValueForOffset(bottom, true); break;
    case PositionAtCenter: value = ValueForOffset(top - (viewHeight - h) / 2, false); break;
    case EnsureVisible:
      if (top < shown) {
        value = ValueForOffset(top, false);
      } else if (top + h > shown + viewHeight) {
        value = ValueForOffset(bottom, true);
      } else {
        viewport()->update(visualRect(index));
        return;
      }
      break;
  }
  verticalScrollBar()->setValue(value);
}

void UniformListView::paintEvent(QPaintEvent* event) {
  const int rows = Rows();
  if (rows == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QPainter painter(viewport());
  const QRect area = event->rect();
  const int h = RowHeight();
  const qint64 offset = verticalOffset();
  const int first = int(std::clamp<qint64>((area.top() + offset) / h, 0, rows - 1));
  const int last = int(std::clamp<qint64>((area.bottom() + offset) / h, 0, rows - 1));
  const QModelIndex current = currentIndex();
  const QItemSelectionModel* selection = selectionModel();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const QStyle::State state = option.state;
  const bool enabled = (state & QStyle::State_Enabled) != 0;
  const bool alternate = alternatingRowColors();
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = Row(row);
    option.rect = visualRect(index);
    option.state = state;
    if (selection != nullptr && selection->isSelected(index))
      option.state |= QStyle::State_Selected;
    if (enabled) {
      QPalette::ColorGroup group = QPalette::Normal;
      if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
        option.state &= ~QStyle::State_Enabled;
        group = QPalette::Disabled;
      }
      option.palette.setCurrentColorGroup(group);
    }
    if (focus && index == current) {
      option.state |= QStyle::State_HasFocus;
      if (this->state() == EditingState) option.state |= QStyle::State_Editing;
    }
    option.features.setFlag(QStyleOptionViewItem::Alternate, alternate && row % 2 == 1);
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = Rows();
  if (rows == 0) return QModelIndex();
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return Row(0);
  int row = current.row();
  switch (action) {
    case MoveUp:
    case MovePrevious: row -= 1; break;
    case MoveDown:
    case MoveNext: row += 1; break;
    case MovePageUp: row -= RowsPerPage(); break;
    case MovePageDown: row += RowsPerPage(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = rows - 1; break;
    case MoveLeft:
    case MoveRight: break;
  }
  return Row(std::clamp(row, 0, rows - 1));
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (selectionModel() == nullptr) return;
  QItemSelection selection;
  const int rows = Rows();
  const QRect r = rect.normalized();
  const int width = std::max(ItemSize().width(), viewport()->width());
  const int left = r.left() + horizontalOffset();
  const int right = r.right() + horizontalOffset();
  if (rows > 0 && right >= 0 && left < width) {
    const qint64 h = RowHeight();
    const qint64 top = std::max<qint64>(0, (r.top() + qint64(verticalOffset())) / h);
    const qint64 bottom = std::min<qint64>(rows - 1, (r.bottom() + qint64(verticalOffset())) / h);
    if (r.bottom() + qint64(verticalOffset()) >= 0 && top <= bottom) {
      selection.select(Row(int(top)), Row(int(bottom)));
    }
  }
  selectionModel()->select(selection, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int rows = Rows();
  if (rows == 0) return region;
  const qint64 h = RowHeight();
  const qint64 offset = verticalOffset();
  const int firstShown = int(std::clamp<qint64>(offset / h, 0, rows - 1));
  const int lastShown = int(std::clamp<qint64>((offset + viewport()->height()) / h, 0, rows - 1));
  for (const QItemSelectionRange& range : selection) {
    if (range.parent() != rootIndex() || range.left() > modelColumn() ||
        range.right() < modelColumn()) {
      continue;
    }
    const int top = std::max(range.top(), firstShown);
    const int bottom = std::min(range.bottom(), lastShown);
    if (top > bottom) continue;
    region += visualRect(Row(top)).united(visualRect(Row(bottom)));
  }
  return region;
}

void UniformListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  if (parent != rootIndex()) return;
  if (start == 0) itemSize_ = QSize();
  UpdateScrollRanges();
  viewport()->update();
}

void UniformListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void UniformListView::AfterRowsRemoved(const QModelIndex& parent) {
  if (parent != rootIndex()) return;
  itemSize_ = QSize();
  UpdateScrollRanges();
  viewport()->update();
}

void UniformListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
  if (topLeft.row() == 0) itemSize_ = QSize();
  QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

}  // namespace tbx::widgets
