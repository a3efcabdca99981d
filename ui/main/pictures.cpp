// The list model of the main window's hidden pool lists.
#include "ui/main/pictures.h"

namespace tbx {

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
