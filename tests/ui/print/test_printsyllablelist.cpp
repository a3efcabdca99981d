// The program's printed documents, through the Qt printer into a PDF file: the main window's
// syllable list with its print width and pages, and the word list window's learning words.
#include <QCheckBox>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/fonts/fontswindow.h"
#include "ui/kit/platform/qtprinter.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

// Reads the text of each page through pdftotext. The -layout option keeps horizontal positions as
// spaces, which the indent checks rely on, and "-" sends the text to standard output. A failed run
// gives an empty list, which then fails the callers' page count.
QStringList PdfPages(const QString& pdf) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
          {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
           QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
  // pdftotext ends each page with a form feed, so two pages split into three pieces, the last one
  // empty. That piece is no page and is removed.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Measures on a scratch document with the font the tests expect in the printout. It returns 0 when
// the document cannot be begun; the caller must check this before dividing by it.
int LinesPerPageAt24pt(const QString& scratch) {
  auto probe = QtPrinter::ForPdf(scratch);
  QString reason;
  if (!probe->BeginDocument(&reason)) return 0;
  probe->SetFont(QStringLiteral("Courier New"), 24);
  const int n = probe->LinesPerPage();
  probe->EndDocument(&reason);
  return n;
}

}  // namespace

// Both tests run the whole Program on a PDF printer, click the print tile of a window and compare
// the text of the PDF with what the program itself holds.
class PrintSyllableListTest : public QObject {
  Q_OBJECT
 private slots:
  void listComesOutLineByLine_data();
  void listComesOutLineByLine();
  void learningWordsComeOutUnderTheSequenceName();
};

void PrintSyllableListTest::listComesOutLineByLine_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<bool>("numbered");
  QTest::addColumn<int>("expectedWidth");  // 0: from the first group of the first line
  QTest::newRow("forty plain lines over several pages") << 40 << false << 0;
  QTest::newRow("numbered lines keep 30 characters") << 12 << true << 30;
}

void PrintSyllableListTest::listComesOutLineByLine() {
  QFETCH(int, count);
  QFETCH(bool, numbered);
  QFETCH(int, expectedWidth);
  // Checked first, because without the tool PdfPages would return no pages and the failure would
  // look like a printing error.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    QFAIL("pdftotext is missing (Debian package poppler-utils)");

  test::WorkDir dir;
  const QString pdf = dir.path() + QStringLiteral("/liste.pdf");
  // The printer and the dialogs are declared before the Program that uses them, so they are
  // destroyed after it.
  auto printer = QtPrinter::ForPdf(pdf);
  ScriptedDialogs dialogs;
  dialogs.autoOk = true;
  Program program(dialogs, *printer);
  program.onQuit = [] {};
  program.Start();
  MainWindow* main = program.mainWindow();
  auto* lock = test::Find<QCheckBox>(program.fontsWindow(), "Kontroll1");
  auto* lines = test::Find<QScrollBar>(main, "HBildlauf1");
  auto* numbering = test::Find<QCheckBox>(main, "Kontroll1");
  auto* list = test::Find<QListWidget>(main, "Liste1");
  auto* tile = test::Find<QWidget>(main, "Bild8");
  QVERIFY(lock && lines && numbering && list && tile);
  lock->setChecked(false);
  lines->setValue(count);
  numbering->setChecked(numbered);
  // Drops the messages of the start-up, so that the two records counted below are the question and
  // the closing message. autoOk stays on, so just the Yes has to be scripted.
  dialogs.Clear();

  dialogs.ExpectAnswer(Answer::Yes);  // "Liste mit Silben ausdrucken?"
  QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
  QCOMPARE(dialogs.records.size(), 2);
  QCOMPARE(dialogs.records.last().text, QStringLiteral("Liste wird gedruckt ..."));
  QVERIFY(dialogs.unexpected.isEmpty());

  QStringList listed;
  for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
  QCOMPARE(listed.size(), count);
  // The length of the first group including its blank. Without any blank indexOf gives -1 and this
  // becomes 0, which the next check stops before it is used as a divisor.
  const int blank = listed.first().indexOf(QLatin1Char(' ')) + 1;
  QVERIFY(blank > 0);
  // Integer division cuts 32 characters down to whole groups: groups of 5 give 6 * 5 = 30, groups
  // of 7 give 4 * 7 = 28.
  const int width = (32 / blank) * blank;
  if (expectedWidth) QCOMPARE(width, expectedWidth);

  // One empty line, then an empty line before every list line.
  const int printedLines = 1 + 2 * count;
  const int perPage = LinesPerPageAt24pt(dir.path() + QStringLiteral("/probe.pdf"));
  QVERIFY(perPage > 0);
  const QStringList pages = PdfPages(pdf);
  // Rounds up to whole pages: 40 list lines make 81 printed lines, and at 25 per page (81 + 24) /
  // 25 gives 4.
  QCOMPARE(pages.size(), (printedLines + perPage - 1) / perPage);
  QStringList printed;
  for (const QString& page : pages)
    for (const QString& l : page.split(QLatin1Char('\n')))
      if (!l.trimmed().isEmpty()) printed << l;
  QCOMPARE(printed.size(), count);
  // The column of the first visible character. The loop holds every other line to the same one, so
  // no page may shift its lines.
  const int indent = printed.first().indexOf(printed.first().trimmed());
  for (int i = 0; i < count; ++i) {
    // The cut can end on the blank after a group. Both sides are trimmed, so that blank does not
    // matter.
    QCOMPARE(printed[i].trimmed(), listed[i].left(width).trimmed());
    QCOMPARE(printed[i].indexOf(printed[i].trimmed()), indent);
  }
  // Printing leaves the list as it was.
  for (int i = 0; i < count; ++i) QCOMPARE(list->item(i)->text(), listed[i]);
}

void PrintSyllableListTest::learningWordsComeOutUnderTheSequenceName() {
  test::WorkDir dir;
  // Both files must exist before Start, so that the program works with this one sequence and these
  // five words.
  dir.Write(QStringLiteral("TBXSILBE.INI"), test::Cp1252Lines({"Erste Laute", "a-i-o-l-m-"}));
  dir.Write(QStringLiteral("TBXSILBE.LST"),
            test::Cp1252Lines({"Ba-na-ne", "Li-la", "Ma-ma", "Mo-tor", "Oma"}));
  const QString pdf = dir.path() + QStringLiteral("/woerter.pdf");
  auto printer = QtPrinter::ForPdf(pdf);
  ScriptedDialogs dialogs;
  dialogs.autoOk = true;
  Program program(dialogs, *printer);
  program.onQuit = [] {};
  program.Start();
  program.OpenSecondaryWindow(program.wordListWindow());
  test::Find<QCheckBox>(program.fontsWindow(), "Kontroll1")->setChecked(false);
  auto* sequences = test::Find<QListWidget>(program.wordListWindow(), "Liste1");
  QVERIFY(sequences && sequences->count() == 1);
  sequences->setCurrentRow(0);  // as a click on the sequence's name
  // The expected words come from the program's own data, so this test checks how they are printed
  // and not how they are chosen.
  const QStringList learning = program.data().learning.ToStringList();
  QVERIFY(!learning.isEmpty());
  dialogs.Clear();
  // Switched off so that a message would not be confirmed silently; this print run is expected to
  // show none.
  dialogs.autoOk = false;
  auto* tile = test::Find<QWidget>(program.wordListWindow(), "Bild3");
  QVERIFY(tile);
  QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
  QVERIFY(dialogs.records.isEmpty());  // no message follows

  const QStringList pages = PdfPages(pdf);
  QCOMPARE(pages.size(), 1);
  const QStringList printed = pages.first().split(QLatin1Char('\n'));
  int first = 0;
  while (first < printed.size() && printed[first].trimmed().isEmpty()) ++first;
  // Keeps the indexes below in range: the name, one empty line, then the words. With the name at
  // index 1 and 3 words, at least 6 lines are needed.
  QVERIFY(first + 2 + learning.size() <= printed.size());
  QCOMPARE(printed[first].trimmed(), QStringLiteral("Erste Laute"));
  QCOMPARE(printed[first + 1].trimmed(), QString());
  // The words are measured from the name's column and not from the edge of the page, so the page
  // margin drops out of the comparison.
  const int nameIndent = printed[first].indexOf(QLatin1Char('E'));
  for (int i = 0; i < learning.size(); ++i) {
    const QString& line = printed[first + 2 + i];
    QCOMPARE(line.trimmed(), learning[i]);
    QCOMPARE(line.indexOf(line.trimmed()) - nameIndent, 4);
  }
}

QTEST_MAIN(PrintSyllableListTest)
#include "test_printsyllablelist.moc"
