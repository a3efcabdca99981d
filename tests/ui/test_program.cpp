// The program's windows, the shared activation hook and the navigation between windows.
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/programwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/speech/programspeech.h"
#include "ui/wordlist/loadingwindow.h"

using namespace tbx;

namespace {

// A program window that counts its activations.
class CountingWindow : public ProgramWindow {
 public:
  explicit CountingWindow(Program& p)
      : ProgramWindow(p, QStringLiteral("Probe"), QString(), 3000, 2000) {}
  // Only counts and does not call the base version, so the number is exactly how often the program
  // ran this hook.
  void Activated() override { ++activations; }
  int activations = 0;
};

}  // namespace

// Each test starts a program of its own through a local harness, so no window, setting or word
// list carries over from one test to the next.
class ProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void windowsCarryTheirNames();
  void navigationActivatesEachWindowOnce();
  void closingMessageBoxIsNoActivation();
  void frameCloseOfSecondaryWindowReturnsToMain();
  void everyWindowIsBuiltOnceWhenFirstOpened_data();
  void everyWindowIsBuiltOnceWhenFirstOpened();
  void sharedStateReachesWindowsBuiltLater();
  void programEndsWithEveryWindowOpenAndItsThreadsBusy();
  void startTakesTheEarlyWordList();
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
  // A path beginning with ":/" is looked up in the resources built into the binary, so this fails
  // if the icon was not linked in, whatever lies on the disk.
  QVERIFY(QFile::exists(QStringLiteral(":/icons/tamborix.svg")));
}

void ProgramTest::navigationActivatesEachWindowOnce() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  // Declared after the harness, so it is destroyed before the program it holds a reference to.
  CountingWindow probe(p);
  p.OpenSecondaryWindow(&probe);
  QVERIFY(probe.isVisible());
  QVERIFY(!p.mainWindow()->isVisible());
  QCOMPARE(probe.activations, 1);
  // The outer width, frame included, is centred on the probe's own screen with whole-number
  // halves: a 300 wide frame on a 1920 wide screen starts at 810.
  QCOMPARE(probe.frameGeometry().x(),
           (probe.screen()->geometry().width() - probe.frameGeometry().width()) / 2);
  // The window system reporting the same activation again changes nothing.
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers before it returns, so the count can be checked on the next line without
  // running the event loop.
  QCoreApplication::sendEvent(&probe, &activate);
  QCOMPARE(probe.activations, 1);
  p.ReturnToMainWindow(&probe);
  QVERIFY(!probe.isVisible());
  QCOMPARE(p.activeWindow(), p.mainWindow());
  p.OpenSecondaryWindow(&probe);
  // One more for the second opening and none for the return in between, which activated the main
  // window instead.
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
  real.Message(QStringLiteral("Probe\r"), QStringLiteral("Titel"), Buttons::Ok, Icon::None,
               Answer::Ok);
  // Exactly one box was closed, and the carriage return in its text reached the screen as a line
  // feed.
  QCOMPARE(guard.closed, QStringList{QStringLiteral("Probe\n")});
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&probe, &activate);
  // Activations the closing box left in the queue are delivered here, so a late one would still
  // show up in the count below.
  QCoreApplication::processEvents();
  QCOMPARE(probe.activations, 1);
  p.ReturnToMainWindow(&probe);
}

// ReturnToMainWindow is not called here: closing the window by its frame must lead to the same
// state by itself.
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

// The id travels as an int and is cast back in the test. Only the information window leaves the
// main window visible beneath it, hence its true in the last column.
void ProgramTest::everyWindowIsBuiltOnceWhenFirstOpened_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("overMain");
  QTest::newRow("word list") << int(WindowId::WordList) << "Form2" << false;
  QTest::newRow("search") << int(WindowId::Search) << "Form3" << false;
  QTest::newRow("glance") << int(WindowId::Glance) << "Form4" << false;
  QTest::newRow("separation") << int(WindowId::Separation) << "Form5" << false;
  QTest::newRow("carpet") << int(WindowId::Carpet) << "Form6" << false;
  QTest::newRow("memory") << int(WindowId::Memory) << "memo" << false;
  QTest::newRow("fonts") << int(WindowId::Fonts) << "Form7" << false;
  QTest::newRow("information") << int(WindowId::Info) << "TBXLABEL" << true;
}

void ProgramTest::everyWindowIsBuiltOnceWhenFirstOpened() {
  QFETCH(int, id);
  QFETCH(QString, name);
  QFETCH(bool, overMain);
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  const WindowId window = WindowId(id);
  // Only the main window is there for the first series.
  QVERIFY(p.builtWindow(WindowId::Main));
  // builtWindow only looks and never builds, so it can prove that the window did not exist before
  // Open.
  QVERIFY(!p.builtWindow(window));
  p.Open(window);
  ProgramWindow* w = p.builtWindow(window);
  QVERIFY(w);
  QCOMPARE(w->objectName(), name);
  QVERIFY(w->isVisible());
  QCOMPARE(p.activeWindow(), w);
  QCOMPARE(p.mainWindow()->isVisible(), overMain);
  p.Return(w);
  QVERIFY(!w->isVisible());
  QCOMPARE(p.activeWindow(), p.mainWindow());
  p.Open(window);
  // The same pointer as before: returning only hid the window, and the second opening shows it
  // again instead of building another.
  QCOMPARE(p.builtWindow(window), w);
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void ProgramTest::sharedStateReachesWindowsBuiltLater() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  p.state().SetUserName(QStringLiteral("Mia"));
  p.state().SetPrinterLocked(false);
  p.ApplySyllableFont(QStringLiteral("Verdana"));
  QCOMPARE(test::Find<QLabel>(p.mainWindow(), "Bezeichnung10")->text(), QStringLiteral("Mia"));
  // Windows built now show what was set before them, and follow what changes after.
  auto* lock = test::Find<QCheckBox>(p.window(WindowId::Fonts), "Kontroll1");
  // The fonts window did not exist when the lock was lifted, so the box can only have got its
  // state while being built.
  QVERIFY(!lock->isChecked());
  lock->setChecked(true);
  // The other direction: ticking the box writes through to the shared state at once.
  QVERIFY(p.state().printerLocked());
  QVERIFY(p.PrinterLockCheck());
  QCOMPARE(test::Find<QLabel>(p.window(WindowId::Search), "Bezeichnung11")->font().family(),
           QStringLiteral("Verdana"));
  p.Open(WindowId::Memory);
  QCOMPARE(test::Find<QLabel>(p.window(WindowId::Memory), "Bezeichnung19")->text(),
           QStringLiteral("Mia"));
}

// The teacher quits right after opening everything: the voice's thread, the records' writer and
// the patterns read ahead for the word list are all still at work, and the end must neither wait
// for ever nor crash.
void ProgramTest::programEndsWithEveryWindowOpenAndItsThreadsBusy() {
  test::FakeAudioOutput output;  // outlives the program, as a device would
  test::Harness h;
  h.dialogs.autoOk = true;
  h.dir.Write(QStringLiteral("tamborix.conf"),
              "[speech]\nenabled=true\nmemoryCards=true\n[records]\nenabled=true\n");
  Program& p = h.Build();
  p.speech().UseOutput(&output);
  h.Start();
  QVERIFY(p.recorder() != nullptr);
  for (WindowId id : {WindowId::WordList, WindowId::Search, WindowId::Glance, WindowId::Separation,
                      WindowId::Carpet, WindowId::Memory, WindowId::Fonts, WindowId::Info,
                      WindowId::Progress, WindowId::Settings}) {
    p.Open(id);
  }
  p.speech().speaker().Speak(QStringLiteral("Ba-na-ne Zu-cker Fens-ter Haus-tür"));
  p.Quit();
  h.program.reset();
}

void ProgramTest::startTakesTheEarlyWordList() {
  test::Harness h;
  h.dialogs.autoOk = true;
  h.dir.Write(QStringLiteral("TBXSILBE.LST"), test::Cp1252Lines({"Zug", "Au-to", "O-pa"}));
  auto early = std::make_unique<EarlyWordListLoad>();
  Program& p = h.Build();
  p.data().wordStore.TakeEarlyLoad(std::move(early));
  p.Start();
  QVERIFY(!p.data().wordStore.earlyLoad());
  QCOMPARE(p.data().words().ToStringList(), QStringList({"Au-to", "O-pa", "Zug"}));
  QVERIFY(p.mainWindow()->isVisible());
  // Whether it was needed or not, the loading window is gone once the main window stands.
  for (QWidget* w : QApplication::topLevelWidgets())
    QVERIFY(!qobject_cast<WordListLoadingWindow*>(w));
}

QTEST_MAIN(ProgramTest)
#include "test_program.moc"
