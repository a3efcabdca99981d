// Row counts and texts of the lists, fetched only for the rows a view shows.
#include "ui/kit/widgets/listmodel.h"

namespace tbx::widgets {

ListModel::ListModel(std::function<int()> size, std::function<QString(int)> at, QObject* parent)
    : QAbstractListModel(parent), size_(std::move(size)), at_(std::move(at)), count_(size_()) {}

ListModel::ListModel(const QStringList* list, QObject* parent)
    : ListModel([list] { return int(list->size()); }, [list](int i) { return list->at(i); },
                parent) {}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || row >= count_ || column != 0 || parent.isValid()) return QModelIndex();
  return createIndex(row, 0);
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  // Also guards the moment between a change of the list and the call that announces it.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_ ||
      index.row() >= size_()) {
    return QVariant();
  }
  return at_(index.row());
}

void ListModel::Reset() {
  beginResetModel();
  count_ = size_();
  endResetModel();
}

void ListModel::RowInserted(int row) {
  beginInsertRows(QModelIndex(), row, row);
  ++count_;
  endInsertRows();
}

void ListModel::RowRemoved(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  --count_;
  endRemoveRows();
}

}  // namespace tbx::widgets
