// The program's windows, the shared activation hook and the navigation between windows.
#include <QtTest>

#include "support/testsupport.h"
#include "ui/main/mainwindow.h"
#include "ui/platform/dialogs.h"
#include "ui/program.h"
#include "ui/programwindow.h"

using namespace tbx;

namespace {

// A program window that counts its activations.
class CountingWindow : public ProgramWindow {
 public:
  explicit CountingWindow(Program& p) : ProgramWindow(p, QStringLiteral("Probe"), QString(), 3000, 2000) {}
  void Activated() override { ++activations; }
  int activations = 0;
};

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void windowsCarryTheirNames();
  void navigationActivatesEachWindowOnce();
  void closingMessageBoxIsNoActivation();
  void frameCloseOfSecondaryWindowReturnsToMain();
};

void ProgramTest::windowsCarryTheirNames() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  QCOMPARE(p.mainWindow()->objectName(), QStringLiteral("Form1"));
  QCOMPARE(reinterpret_cast<QObject*>(p.wordListWindow())->objectName(), QStringLiteral("Form2"));
  QVERIFY(p.mainWindow()->isVisible());
  QCOMPARE(p.activeWindow(), p.mainWindow());
  QVERIFY(!p.mainWindow()->windowIcon().isNull());
  QVERIFY(QFile::exists(QStringLiteral(":/icons/tamborix.svg")));
}

void ProgramTest::navigationActivatesEachWindowOnce() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  CountingWindow probe(p);
  p.OpenSecondaryWindow(&probe);
  QVERIFY(probe.isVisible());
  QVERIFY(!p.mainWindow()->isVisible());
  QCOMPARE(probe.activations, 1);
  QCOMPARE(probe.frameGeometry().x(),
           (probe.screen()->geometry().width() - probe.frameGeometry().width()) / 2);
  // The window system reporting the same activation again changes nothing.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&probe, &activate);
  QCOMPARE(probe.activations, 1);
  p.ReturnToMainWindow(&probe);
  QVERIFY(!probe.isVisible());
  QCOMPARE(p.activeWindow(), p.mainWindow());
  p.OpenSecondaryWindow(&probe);
  QCOMPARE(probe.activations, 2);
  p.ReturnToMainWindow(&probe);
}

void ProgramTest::closingMessageBoxIsNoActivation() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  CountingWindow probe(p);
  p.OpenSecondaryWindow(&probe);
  QCOMPARE(probe.activations, 1);
  // A real message box over the window: when it closes, the toolkit activates the window again.
  test::ModalGuard guard(200);
  QtDialogs real;
  real.Message(QStringLiteral("Probe\r"), QStringLiteral("Titel"), Buttons::Ok, Icon::None, Answer::Ok);
  QCOMPARE(guard.closed, QStringList{QStringLiteral("Probe\n")});
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&probe, &activate);
  QCoreApplication::processEvents();
  QCOMPARE(probe.activations, 1);
  p.ReturnToMainWindow(&probe);
}

void ProgramTest::frameCloseOfSecondaryWindowReturnsToMain() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  CountingWindow probe(p);
  p.OpenSecondaryWindow(&probe);
  QVERIFY(!probe.close());  // refused: the window only hides
  QVERIFY(!probe.isVisible());
  QVERIFY(p.mainWindow()->isVisible());
  QCOMPARE(p.activeWindow(), p.mainWindow());
}

QTEST_MAIN(ProgramTest)
#include "test_program.moc"
