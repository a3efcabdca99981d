// Without any printer the default-printer seam refuses the document with a reason for the user,
// and every print function of the program shows that reason and prints nothing.
#include <QCheckBox>
#include <QListWidget>
#include <QPrinterInfo>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/fonts/fontswindow.h"
#include "ui/kit/platform/qtprinter.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {
const QString kNoPrinter = QStringLiteral("Es ist kein Drucker eingerichtet.");
}

class NoPrinterTest : public QObject {
  Q_OBJECT
 private slots:
  void noPrinterIsReported();
  void printFunctionsShowTheReason_data();
  void printFunctionsShowTheReason();
};

void NoPrinterTest::noPrinterIsReported() {
  QVERIFY(QPrinterInfo::defaultPrinter().isNull());
  QtPrinter printer;
  QString reason;
  QVERIFY(!printer.BeginDocument(&reason));
  QCOMPARE(reason, kNoPrinter);
  // Nothing was begun, so nothing can be sent.
  printer.PrintLine(4, QStringLiteral("ba"));
  QVERIFY(!printer.EndDocument(&reason));
}

void NoPrinterTest::printFunctionsShowTheReason_data() {
  QTest::addColumn<bool>("wordListWindow");
  QTest::addColumn<int>("questions");  // Yes answers before printing starts
  QTest::newRow("syllable list") << false << 1;
  QTest::newRow("learning words") << true << 0;
}

void NoPrinterTest::printFunctionsShowTheReason() {
  QFETCH(bool, wordListWindow);
  QFETCH(int, questions);
  test::WorkDir dir;
  QtPrinter printer;
  ScriptedDialogs dialogs;
  dialogs.autoOk = true;  // the start-up's messages about missing files
  Program program(dialogs, printer);
  program.onQuit = [] {};
  program.Start();
  ProgramWindow* window = program.mainWindow();
  if (wordListWindow) {
    window = program.wordListWindow();
    program.OpenSecondaryWindow(window);
  }
  test::Find<QCheckBox>(program.fontsWindow(), "Kontroll1")->setChecked(false);
  dialogs.Clear();
  dialogs.autoOk = false;
  for (int i = 0; i < questions; ++i) dialogs.ExpectAnswer(Answer::Yes);
  dialogs.ExpectAnswer(Answer::Ok);
  auto* tile = window->findChild<QWidget*>(wordListWindow ? "Bild3" : "Bild8");
  QVERIFY(tile);
  QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
  QCOMPARE(dialogs.records.size(), questions + 1);
  QVERIFY2(dialogs.records.last().text.contains(kNoPrinter),
           qPrintable(dialogs.records.last().text));
  QVERIFY(dialogs.unexpected.isEmpty());
  QVERIFY(program.activeWindow() == window);
}

int main(int argc, char** argv) {
  // A print service that does not exist: the machine's own printers stay out of this test.
  qputenv("CUPS_SERVER", QByteArray("/nonexistent/tamborix-test/cups.sock"));
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  QApplication app(argc, argv);
  NoPrinterTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_noprinter.moc"
