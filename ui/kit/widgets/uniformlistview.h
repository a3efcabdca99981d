// A one-column list whose rows all have the height of the first: its scroll range is rows times
// row height, and only the rows in sight are ever measured or painted. A QListView lays out every
// row before it knows its scroll range, which costs a frame and more at a million words.
#pragma once

#include <QListView>

namespace tbx::widgets {

class UniformListView : public QListView {
  Q_OBJECT
 public:
  explicit UniformListView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;
  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void doItemsLayout() override;
  // Height of every row, from the delegate's size of the first.
  int RowHeight() const;

 protected:
  void updateGeometries() override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;

 private:
  int Rows() const;
  QSize ItemSize() const;
  int RowsPerPage() const;
  QModelIndex Row(int row) const;
  void UpdateScrollRanges();
  void AfterRowsRemoved(const QModelIndex& parent);
  // Converts an offset in pixels into a scroll bar value, rounding up where the row must end
  // above the bottom edge.
  int ValueForOffset(qint64 pixels, bool roundUp) const;

  mutable QSize itemSize_;  // invalid until measured
  QMetaObject::Connection removed_;
};

}  // namespace tbx::widgets
