// The list that places its rows from the height of one: a million rows are found, shown,
// scrolled to and walked with the keys as a few are.
#include <QAbstractListModel>
#include <QScrollBar>
#include <QtTest>

#include "ui/kit/widgets/uniformlistview.h"

using tbx::widgets::UniformListView;

namespace {

// Enough rows that handling them one by one would be felt. Pixel positions still fit an int: rows
// 18 high put the last one at 999999 * 18 = 17999982.
constexpr int kMillion = 1000000;

// Rows "Zeile 0" … without storing them.
class CountingModel : public QAbstractListModel {
 public:
  explicit CountingModel(int rows) : rows_(rows) {}
  // A row has no children, so a valid parent gets 0; otherwise the list would look like a tree
  // that repeats itself endlessly.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  QVariant data(const QModelIndex& index, int role) const override {
    // Roles such as font or size hint get an empty value, which leaves the view to its defaults
    // and gives each row the same height.
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    return QStringLiteral("Zeile %1").arg(index.row());
  }
  void Append() {
    // The change is announced before the count moves, as the model rules demand. The new row's
    // number equals the old count, so it goes in behind the last one.
    beginInsertRows(QModelIndex(), rows_, rows_);
    ++rows_;
    endInsertRows();
  }
  void RemoveFirst() {
    // Takes row 0 away, so every remaining row moves up by one, and its text with it, since the
    // text is made from the row number.
    beginRemoveRows(QModelIndex(), 0, 0);
    --rows_;
    endRemoveRows();
  }

 private:
  int rows_;
};

// The model is declared before the view and so is destroyed after it; setModel does not take
// ownership, and the view must not outlive what it shows.
struct View {
  explicit View(int rows) : model(rows) {
    view.resize(200, 205);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setModel(&model);
    view.show();
    view.setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Read once the window is on screen. The tests work out all their pixel positions from this
    // height.
    h = view.RowHeight();
  }
  // Gives the row at the upper edge even if only part of it is in sight, or -1 when there is none.
  int Top() const { return view.indexAt(QPoint(5, 0)).row(); }
  // Rows wholly inside the viewport.
  int Page() const { return view.viewport()->height() / h; }
  CountingModel model;
  UniformListView view;
  int h = 0;
};

// Something besides the background is drawn in the row's place: its text.
bool ShowsTextOfRow(UniformListView& view, int row) {
  const QRect r = view.visualRect(view.model()->index(row, 0));
  const QImage shot = view.viewport()->grab(r).toImage();
  QImage expected(shot.size(), shot.format());
  expected.fill(view.palette().color(QPalette::Base));
  // Any pixel that differs counts, including a highlight, so callers have to use this before they
  // select the row.
  return shot != expected;
}

}  // namespace

// Expected positions are worked out from the row height rather than written as fixed pixels, so
// the tests hold with whatever font the platform supplies.
class UniformListViewTest : public QObject {
  Q_OBJECT
 private slots:
  void placesRowsFromOneHeight();
  void scrollToEachHint_data();
  void scrollToEachHint();
  void paintsTheVisibleRowsWithSelection();
  void keysMoveTheCurrentRow_data();
  void keysMoveTheCurrentRow();
  void clickSelectsTheRowUnderTheMouse();
  void followsInsertedAndRemovedRows();
};

void UniformListViewTest::placesRowsFromOneHeight() {
  View f(kMillion);
  QVERIFY(f.h > 0);
  QScrollBar* bar = f.view.verticalScrollBar();
  // One row per step of the bar; the last page ends with the last row.
  QCOMPARE(bar->maximum(), kMillion - f.Page());
  const QModelIndex last = f.model.index(kMillion - 1, 0);
  // The position is known without scrolling there: visualRect simply reaches far below the
  // viewport.
  QCOMPARE(f.view.visualRect(last).top(), (kMillion - 1) * f.h);
  // The second pixel of row 3, because rows 0 to 2 take up the first 3 * h pixels.
  QCOMPARE(f.view.indexAt(QPoint(5, 3 * f.h + 1)).row(), 3);
  QCOMPARE(f.view.indexAt(QPoint(5, -1)), QModelIndex());
  bar->setValue(bar->maximum());
  // Scrolled to the end, the two directions must agree: from row to rectangle and from a point in
  // it back to the row.
  QCOMPARE(f.view.indexAt(f.view.visualRect(last).center()), last);
  QVERIFY(f.view.viewport()->rect().contains(f.view.visualRect(last)));
  // bottom() is the last pixel still inside the row, so two further down is clearly past the end
  // of the list.
  QCOMPARE(f.view.indexAt(QPoint(5, f.view.visualRect(last).bottom() + 2)), QModelIndex());
  // Rows fill the width of the viewport.
  QCOMPARE(f.view.visualRect(last).width(), f.view.viewport()->width());
}

void UniformListViewTest::scrollToEachHint_data() {
  QTest::addColumn<int>("hint");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("where");  // top, bottom, middle: where the row ends up
  using H = QAbstractItemView;
  // The view starts at row 0, so the row comes in from below and scrolling stops as soon as it is
  // wholly visible.
  QTest::newRow("visible: far row comes to the bottom")
      << int(H::EnsureVisible) << 500000 << "bottom";
  QTest::newRow("top") << int(H::PositionAtTop) << 500000 << "top";
  QTest::newRow("bottom") << int(H::PositionAtBottom) << 500000 << "bottom";
  QTest::newRow("center") << int(H::PositionAtCenter) << 500000 << "middle";
  // The bar cannot go past its maximum, so the last row stays at the bottom although the top was
  // asked for.
  QTest::newRow("last row at top stops at the end")
      << int(H::PositionAtTop) << kMillion - 1 << "bottom";
  // The same limit at the other end: nothing lies above row 0, so it stays at the top.
  QTest::newRow("first row") << int(H::PositionAtBottom) << 0 << "top";
}

void UniformListViewTest::scrollToEachHint() {
  QFETCH(int, hint);
  QFETCH(int, row);
  QFETCH(QString, where);
  View f(kMillion);
  const QModelIndex index = f.model.index(row, 0);
  f.view.scrollTo(index, QAbstractItemView::ScrollHint(hint));
  const QRect r = f.view.visualRect(index);
  const QRect area = f.view.viewport()->rect();
  QVERIFY2(area.contains(r), qPrintable(QStringLiteral("row at %1").arg(r.top())));
  if (where == "top") QCOMPARE(r.top(), 0);
  // The bar moves by whole rows, so a gap smaller than one row may remain. In an area 200 high
  // with rows of 18, eleven rows end at pixel 197, and 197 > 199 - 18 holds.
  if (where == "bottom") QVERIFY(r.bottom() > area.bottom() - f.h);
  // Whole-row steps can miss the exact middle, hence the tolerance of one row height.
  if (where == "middle") QVERIFY(qAbs(r.center().y() - area.center().y()) <= f.h);
  // Once in sight, EnsureVisible leaves the view where it is.
  const int top = f.Top();
  f.view.scrollTo(index, QAbstractItemView::EnsureVisible);
  QCOMPARE(f.Top(), top);
}

void UniformListViewTest::paintsTheVisibleRowsWithSelection() {
  View f(kMillion);
  f.view.scrollTo(f.model.index(700000, 0), QAbstractItemView::PositionAtTop);
  const int top = f.Top();
  QCOMPARE(top, 700000);
  // Only rows that fit completely are looked at; one cut off at the lower edge may show too little
  // of its text.
  for (int row = top; row < top + f.Page(); ++row)
    QVERIFY2(ShowsTextOfRow(f.view, row), qPrintable(QString::number(row)));
  // A row past the end shows nothing: only background under the last row on a short list.
  View small(2);
  // Two rows end at pixel 2 * h - 1, so this strip begins a little below them, where a third row
  // would be.
  const QRect below(0, 2 * small.h + 2, small.view.viewport()->width(), small.h);
  QImage empty = small.view.viewport()->grab(below).toImage();
  QImage background(empty.size(), empty.format());
  background.fill(small.view.palette().color(QPalette::Base));
  QCOMPARE(empty, background);
  // The selected row is drawn in the highlight colour.
  const QModelIndex selected = f.model.index(top + 1, 0);
  f.view.selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
  const QRect r = f.view.visualRect(selected);
  const QImage shot = f.view.viewport()->grab(r).toImage();
  const QColor highlight = f.view.palette().color(QPalette::Active, QPalette::Highlight);
  // Taken near the right edge at half height, where the short text does not reach and the bare
  // highlight is visible.
  QCOMPARE(shot.pixelColor(r.width() - 3, r.height() / 2).rgb(), highlight.rgb());
}

void UniformListViewTest::keysMoveTheCurrentRow_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("key");
  // The length of a page depends on the row height, which is not known until a view exists, so the
  // table holds markers that the test replaces.
  QTest::addColumn<int>("expected");  // -1: one page on, -2: one page back
  QTest::newRow("down") << 10 << int(Qt::Key_Down) << 11;
  QTest::newRow("up") << 10 << int(Qt::Key_Up) << 9;
  QTest::newRow("up at the top stays") << 0 << int(Qt::Key_Up) << 0;
  QTest::newRow("down at the end stays") << kMillion - 1 << int(Qt::Key_Down) << kMillion - 1;
  QTest::newRow("home") << 500000 << int(Qt::Key_Home) << 0;
  QTest::newRow("end") << 10 << int(Qt::Key_End) << kMillion - 1;
  QTest::newRow("page down") << 500000 << int(Qt::Key_PageDown) << -1;
  QTest::newRow("page up") << 500000 << int(Qt::Key_PageUp) << -2;
  QTest::newRow("left stays") << 10 << int(Qt::Key_Left) << 10;
}

void UniformListViewTest::keysMoveTheCurrentRow() {
  QFETCH(int, start);
  QFETCH(int, key);
  QFETCH(int, expected);
  View f(kMillion);
  f.view.setCurrentIndex(f.model.index(start, 0));
  // With eleven rows to a page, page down leads from 500000 to 500011 and page up to 499989.
  if (expected == -1) expected = start + f.Page();
  if (expected == -2) expected = start - f.Page();
  QTest::keyClick(&f.view, Qt::Key(key));
  QCOMPARE(f.view.currentIndex().row(), expected);
  // The selection moves along with the current row and leaves nothing selected behind.
  QCOMPARE(f.view.selectionModel()->selectedIndexes(), QModelIndexList{f.view.currentIndex()});
  // The current row is scrolled into sight.
  QVERIFY(f.view.viewport()->rect().contains(f.view.visualRect(f.view.currentIndex())));
}

void UniformListViewTest::clickSelectsTheRowUnderTheMouse() {
  View f(kMillion);
  f.view.scrollTo(f.model.index(123456, 0), QAbstractItemView::PositionAtTop);
  // Aims at the middle of the third visible row. With 123456 at the top that is 123458. The click
  // goes to the viewport, which is where a scroll area receives the mouse.
  QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(20, 2 * f.h + f.h / 2));
  QCOMPARE(f.view.selectionModel()->selectedIndexes(), QModelIndexList{f.model.index(123458, 0)});
  QCOMPARE(f.view.currentIndex().row(), 123458);
}

void UniformListViewTest::followsInsertedAndRemovedRows() {
  View f(kMillion);
  QScrollBar* bar = f.view.verticalScrollBar();
  const int before = bar->maximum();
  f.model.Append();
  // The bar's range has grown by the time Append returns, with no event handled in between.
  QCOMPARE(bar->maximum(), before + 1);
  // A new last row can be scrolled to at once, before any event is handled.
  const QModelIndex added = f.model.index(kMillion, 0);
  f.view.scrollTo(added);
  QVERIFY(f.view.viewport()->rect().contains(f.view.visualRect(added)));
  f.model.RemoveFirst();
  f.model.RemoveFirst();
  // One row added and two removed leave one fewer than at the start.
  QCOMPARE(bar->maximum(), before - 1);
  // 999999 rows remain, so the last is number 999998. Its rectangle and the hit test must agree on
  // the new count, wherever the view is scrolled to.
  QCOMPARE(f.view.indexAt(QPoint(5, f.view.visualRect(f.model.index(kMillion - 2, 0)).center().y()))
               .row(),
           kMillion - 2);
}

QTEST_MAIN(UniformListViewTest)
#include "test_uniformlistview.moc"
