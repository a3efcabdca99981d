// The widget kit: a tile answers the mouse as a button does, the keyboard and screen readers;
// shapes let clicks through; windows centre their frame.
#include <QAccessible>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/kit/programwindow.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"
#include "ui/program.h"

using namespace tbx;
using namespace tbx::widgets;

// Drives the widget kit through synthetic mouse and key events and counts the clicked signals that
// come back, then checks names, icons and window positions. A slot ending in _data fills a table,
// and QTest runs the slot of the same name once for each row, so a new case is usually just a new
// row. Events go to a widget directly where its own handling is under test, and through the window
// handle where Qt has to find the widget under the pointer first. Each test builds its own
// widgets, so none depends on another having run.
class WidgetsTest : public QObject {
  Q_OBJECT
 private slots:
  void mouseClicks_data();
  void mouseClicks();
  void keyboardActivates_data();
  void keyboardActivates();
  void tabReachesTilesButNotPlainLabels();
  void captionIsAccessibleNameAndTooltip();
  void iconIsDrawnOrReportedMissing();
  void shapeLetsClicksThrough();
  void frameIsCentred_data();
  void frameIsCentred();
  void shownWindowHasItsFrameCentred();
};

void WidgetsTest::mouseClicks_data() {
  QTest::addColumn<QString>("gesture");
  QTest::addColumn<int>("clicks");
  QTest::newRow("left click") << "click" << 1;
  QTest::newRow("right click") << "right" << 0;
  QTest::newRow("press inside, release outside") << "dragout" << 0;
  QTest::newRow("release without press") << "release" << 0;
  QTest::newRow("double click through the window system") << "double" << 1;
}

// Each row names one gesture, and exactly one of the branches below plays it. The spy is attached
// after the window is exposed, so only signals from the gesture are counted.
void WidgetsTest::mouseClicks() {
  QFETCH(QString, gesture);
  QFETCH(int, clicks);
  QWidget window;
  window.resize(200, 200);
  Tile tile(&window, QStringLiteral("Bild1"), QStringLiteral("Zurück"));
  tile.setGeometry(10, 10, 33, 33);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QSignalSpy spy(&tile, &Tile::clicked);
  if (gesture == "click") QTest::mouseClick(&tile, Qt::LeftButton);
  if (gesture == "right") QTest::mouseClick(&tile, Qt::RightButton);
  if (gesture == "dragout") {
    QTest::mousePress(&tile, Qt::LeftButton);
    // The point is in tile coordinates. The tile is 33 by 33, so 100, 100 lies well outside it and
    // the press must not become a click.
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(100, 100));
  }
  if (gesture == "release") QTest::mouseRelease(&tile, Qt::LeftButton);
  // Sent to the window, so Qt looks up the tile at 26, 26, the centre of its geometry, and makes
  // the double click event itself. The pair has to count as one click, not two.
  if (gesture == "double")
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, tile.geometry().center());
  QCOMPARE(spy.count(), clicks);
}

void WidgetsTest::keyboardActivates_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("clicks");
  QTest::newRow("space") << int(Qt::Key_Space) << 1;
  QTest::newRow("return") << int(Qt::Key_Return) << 1;
  QTest::newRow("enter") << int(Qt::Key_Enter) << 1;
  QTest::newRow("letter") << int(Qt::Key_A) << 0;
}

// The key event goes straight to the tile, so no window has to be shown or active.
void WidgetsTest::keyboardActivates() {
  QFETCH(int, key);
  QFETCH(int, clicks);
  Tile tile(nullptr, QStringLiteral("Bild3"), QStringLiteral("Silbenfolge starten (ABC)"));
  QSignalSpy spy(&tile, &Tile::clicked);
  QTest::keyClick(&tile, Qt::Key(key));
  QCOMPARE(spy.count(), clicks);
}

void WidgetsTest::tabReachesTilesButNotPlainLabels() {
  QWidget window;
  auto* first = new Tile(&window, QStringLiteral("Bild1"), QStringLiteral("Zurück"));
  // Created between the two tiles and therefore between them in Qt's default tab order. If the
  // label accepted focus, Tab would stop there and the comparison with the second tile would fail.
  MakeLabel(&window, "Bezeichnung1", 600, 120, 600, 255, QStringLiteral("0"));
  auto* second = new Tile(&window, QStringLiteral("Bild2"), QStringLiteral("Anhalten"));
  window.show();
  // Being exposed is not enough here: QApplication::focusWidget reports a widget only while its
  // window is active.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  first->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), first);
  QTest::keyClick(&window, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), second);
  // A mouse click does not take the focus: clicking looks as it always did.
  first->clearFocus();
  QTest::mouseClick(first, Qt::LeftButton);
  QVERIFY(!first->hasFocus());
}

void WidgetsTest::captionIsAccessibleNameAndTooltip() {
  Tile tile(nullptr, QStringLiteral("Bild4"), QStringLiteral("Wörterfolge starten (TEXT)"));
  QCOMPARE(tile.objectName(), QStringLiteral("Bild4"));
  QCOMPARE(tile.accessibleName(), QStringLiteral("Wörterfolge starten (TEXT)"));
  QCOMPARE(tile.toolTip(), QStringLiteral("Wörterfolge starten (TEXT)"));
  // Asks for the interface that assistive software gets. It may build its name from other sources
  // than the widget property, hence the separate check.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&tile);
  QVERIFY(a);
  QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Wörterfolge starten (TEXT)"));
}

void WidgetsTest::iconIsDrawnOrReportedMissing() {
  Tile good(nullptr, QStringLiteral("Bild1"), QString(), QStringLiteral(":/icons/tamborix.svg"));
  QVERIFY(good.HasIcon());
  QVERIFY(!good.pixmap().isNull());
  // A pixmap that is not null can still be fully transparent, so the image is searched for one
  // pixel with alpha above zero. Both loops stop at the first hit.
  const QImage image = good.pixmap().toImage();
  bool painted = false;
  for (int y = 0; y < image.height() && !painted; ++y)
    for (int x = 0; x < image.width() && !painted; ++x) painted = qAlpha(image.pixel(x, y)) > 0;
  QVERIFY(painted);
  Tile missing(nullptr, QStringLiteral("Bild2"), QString(), QStringLiteral(":/icons/none.svg"));
  QVERIFY(!missing.HasIcon());
}

void WidgetsTest::shapeLetsClicksThrough() {
  QWidget window;
  window.resize(200, 200);
  Tile* tile = MakeTile(&window, {"Bild1", 150, 150, ":/icons/tamborix.svg", "Zurück"});
  // A frame drawn over the tile, as the window tables lay them.
  widgets::Shape* frame = MakeShape(&window, {"Figur1", 0, 0, 1500, 1500, Qt::black});
  // Puts the shape above the tile whatever order the two were created in, so that the pointer
  // meets the shape first.
  frame->raise();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QSignalSpy spy(tile, &Tile::clicked);
  // The click has to enter through the window. Sent to the tile itself it would bypass the lookup
  // and pass even if the shape swallowed clicks.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, tile->geometry().center());
  QCOMPARE(spy.count(), 1);
  // 1500 twips at 15 to the pixel are 100 pixels.
  QCOMPARE(frame->geometry(), QRect(0, 0, 100, 100));
}

void WidgetsTest::frameIsCentred_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QPoint>("topLeft");
  // Half of the free space on each axis, rounded down: (1280 - 608) / 2 = 336 and (1024 - 353) / 2
  // = 335.5, giving 335.
  QTest::newRow("frame as large as the client")
      << QRect(0, 0, 1280, 1024) << QSize(608, 353) << QPoint(336, 335);
  // The same client area with its decoration: 608 + 4 + 4 = 616 wide and 353 + 30 + 4 = 387 high.
  QTest::newRow("title bar of 30, borders of 4")
      << QRect(0, 0, 1280, 1024) << QSize(616, 387) << QPoint(332, 318);
  // The origin of the screen has to be added: 1280 + (1920 - 616) / 2 = 1932. Without it the
  // window would land on the first screen.
  QTest::newRow("second screen") << QRect(1280, 0, 1920, 1080) << QSize(616, 387)
                                 << QPoint(1932, 346);
}

void WidgetsTest::frameIsCentred() {
  QFETCH(QRect, screen);
  QFETCH(QSize, frame);
  QFETCH(QPoint, topLeft);
  QCOMPARE(CentredFrameTopLeft(screen, frame), topLeft);
}

void WidgetsTest::shownWindowHasItsFrameCentred() {
  test::Harness h;
  // Declared after the harness, so the window is destroyed before the program it refers to.
  ProgramWindow w(h.Build(), QStringLiteral("Probe"), QStringLiteral("Probe"), 6000, 4500);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  const QRect screen = w.screen()->geometry();
  // The frame is larger than the client area, or the test would not tell the two apart.
  QTRY_VERIFY(w.frameGeometry().size() != w.size());
  // Retried for a while, because a window manager may add the frame and move the window some time
  // after it is exposed.
  QTRY_COMPARE(w.frameGeometry().center(), screen.center());
  QCOMPARE(w.palette().color(QPalette::Window), QColor(224, 224, 224));
  QCOMPARE(w.font().family(), QStringLiteral("MS Sans Serif"));
}

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
