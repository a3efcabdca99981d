// A read-only list model over one of the program's lists, so a million words need no copy.
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <functional>

namespace tbx::widgets {

// The model keeps the row count it last announced: the list behind it changes first, and the
// model tells its views afterwards, through the calls below.
class ListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  ListModel(std::function<int()> size, std::function<QString(int)> at, QObject* parent);
  // Over a string list that lives elsewhere (the program data) and outlives the model.
  ListModel(const QStringList* list, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // Without the two virtual calls of the base class: a view lays out a million rows through it.
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The list was replaced or recomputed as a whole.
  void Reset();
  // One entry was inserted at / removed from `row`.
  void RowInserted(int row);
  void RowRemoved(int row);

 private:
  std::function<int()> size_;
  std::function<QString(int)> at_;
  int count_ = 0;
};

}  // namespace tbx::widgets
