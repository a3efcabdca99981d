// The information window: where it stands, what it says, and how it gives way to the main window.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/info/infowindow.h"
#include "ui/kit/twips.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

// The release as the build's project line names it.
QString ProjectVersion() {
  // With TBX_SOURCE_DIR unset the path is just "/CMakeLists.txt". A file that cannot be opened and
  // a project line that does not match both give an empty string, which showsEmblemNameAndCredits
  // rejects before it compares versions.
  QFile cmake(qEnvironmentVariable("TBX_SOURCE_DIR") + QStringLiteral("/CMakeLists.txt"));
  if (!cmake.open(QIODevice::ReadOnly)) return QString();
  // The capture takes digits and dots up to the first other character: "project(Tamborix VERSION
  // 2.1.0 LANGUAGES CXX)" yields "2.1.0".
  const auto m =
      QRegularExpression(QStringLiteral("project\\(\\s*Tamborix\\s+VERSION\\s+([0-9.]+)"))
          .match(QString::fromUtf8(cmake.readAll()));
  return m.captured(1);
}

// The harness gets no settings or word list file here, so start-up brings boxes. autoOk answers
// them, Clear drops their records, and autoOk goes off again, so that a later check on the records
// sees just the boxes of the test itself.
struct Fixture {
  test::Harness h;
  InfoWindow* info = nullptr;
  Fixture() {
    h.dialogs.autoOk = true;
    h.Start();
    h.dialogs.Clear();
    h.dialogs.autoOk = false;
    info = h.program->infoWindow();
  }
};

}  // namespace

class InfoWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void standsCentredOneQuarterDown();
  void showsEmblemNameAndCredits();
  void mainWindowStaysUsableBehindIt();
  void closingReturnsToTheMainWindow_data();
  void closingReturnsToTheMainWindow();
};

void InfoWindowTest::standsCentredOneQuarterDown() {
  Fixture f;
  QCOMPARE(f.info->objectName(), QStringLiteral("TBXLABEL"));
  QCOMPARE(f.info->windowTitle(), QStringLiteral("Programm-Info"));
  QCOMPARE(f.info->size(), QSize(Tw(3495), Tw(3375)));
  f.h.program->ShowOnTop(f.info);
  const QRect s = QGuiApplication::primaryScreen()->geometry();
  // Half of the free width goes to the left, a quarter of the free height above: with 400 pixels
  // free each way the window stands at (200, 100) from the screen's corner.
  const QPoint expected(s.x() + (s.width() - f.info->width()) / 2,
                        s.y() + (s.height() - f.info->height()) / 4);
  QCOMPARE(f.info->pos(), expected);
  // Moved away and shown again, it stays where the user put it: it places itself only once.
  f.info->CloseInfoWindow();
  // The move happens while the window is closed. The offset makes the place differ from the
  // computed one, so a second centring on showing would fail the next check.
  f.info->move(expected + QPoint(40, 30));
  f.h.program->ShowOnTop(f.info);
  QCOMPARE(f.info->pos(), expected + QPoint(40, 30));
}

void InfoWindowTest::showsEmblemNameAndCredits() {
  Fixture f;
  f.h.program->ShowOnTop(f.info);
  auto* emblem = test::Find<QLabel>(f.info, "Bild1");
  QVERIFY(emblem);
  QVERIFY(!emblem->pixmap().isNull());
  QCOMPARE(test::Find<QLabel>(f.info, "Bezeichnung2")->text(), QStringLiteral("T a m b o r i x"));
  QCOMPARE(test::Find<QLabel>(f.info, "Bezeichnung1")->text(), QStringLiteral("O k a y"));
  QCOMPARE(test::Find<QLabel>(f.info, "Bezeichnung1")->font().pointSize(), 24);

  const QStringList credits =
      test::Find<QLabel>(f.info, "Bezeichnung6")->text().split(QLatin1Char('\n'));
  QCOMPARE(credits.size(), 3);  // two lines, each ended
  const QString version = ProjectVersion();
  QVERIFY(!version.isEmpty());
  QCOMPARE(credits[0], QStringLiteral("Tamborix, Version %1").arg(version));
  QVERIFY2(credits[1].startsWith(QLatin1String("http")), qPrintable(credits[1]));
  QCOMPARE(credits[2], QString());
  const QString madeFor = test::Find<QLabel>(f.info, "Bezeichnung7")->text();
  QVERIFY2(madeFor.contains(QStringLiteral("Kinder")) &&
               madeFor.contains(QStringLiteral("lesen")) &&
               madeFor.contains(QStringLiteral("schreiben")),
           qPrintable(madeFor));
}

void InfoWindowTest::mainWindowStaysUsableBehindIt() {
  Fixture f;
  MainWindow* main = f.h.program->mainWindow();
  f.h.program->ShowOnTop(f.info);
  QVERIFY(f.info->isVisible());
  QVERIFY(main->isVisible());
  QVERIFY(!f.info->isModal());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QCOMPARE(f.h.program->activeWindow(), f.info);

  // A click into the main window activates it; the information window stays open behind it.
  QEvent activate(QEvent::WindowActivate);
  // sendEvent runs the handler before it returns, so the program's active window can be checked at
  // once, without waiting for the desktop to move the focus.
  QApplication::sendEvent(main, &activate);
  QCOMPARE(f.h.program->activeWindow(), main);
  QVERIFY(f.info->isVisible());
  // Opened again while open, it only comes to the front.
  f.h.program->ShowOnTop(f.info);
  QCOMPARE(f.h.program->activeWindow(), f.info);
  QVERIFY(main->isVisible());
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void InfoWindowTest::closingReturnsToTheMainWindow_data() {
  QTest::addColumn<QString>("how");
  // The values are object names of labels to click, except "frame", a marker that the test turns
  // into a call of close().
  QTest::newRow("click on the emblem") << "Bild1";
  QTest::newRow("click on O k a y") << "Bezeichnung1";
  QTest::newRow("the frame's close button") << "frame";
}

void InfoWindowTest::closingReturnsToTheMainWindow() {
  QFETCH(QString, how);
  Fixture f;
  MainWindow* main = f.h.program->mainWindow();
  f.h.program->ShowOnTop(f.info);
  if (how == QLatin1String("frame")) {
    f.info->close();
  } else {
    auto* target = f.info->findChild<QWidget*>(how);
    QVERIFY(target);
    // The point is in the label's own coordinates, so its rect() is used and not its geometry(),
    // which is relative to the parent.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
  }
  QVERIFY(!f.info->isVisible());
  QVERIFY(main->isVisible());
  QCOMPARE(f.h.program->activeWindow(), main);
  // Closing by any of the three ways must ask nothing; the fixture has already dropped the
  // start-up boxes.
  QVERIFY(f.h.dialogs.records.isEmpty());
}

QTEST_MAIN(InfoWindowTest)
#include "test_infowindow.moc"
