// Documents painted into a PDF file read back as the lines, columns and pages that were printed.
#include <QTemporaryDir>
#include <QtTest>

#include "support/pdftools.h"
#include "ui/kit/platform/qtprinter.h"

using namespace tbx;

namespace {

// Leading spaces are kept, because Indent later reads a line's column from them. Lines of nothing
// but blanks are dropped, so an empty printed line does not count.
QStringList NonEmptyLines(const QString& page) {
  QStringList out;
  for (const QString& l : page.split(QLatin1Char('\n')))
    if (!l.trimmed().isEmpty()) out << l;
  return out;
}

// Counts spaces alone: "    ba" gives 4 and an empty line gives 0. The size check comes first, so
// at() is not called past the end.
int Indent(const QString& line) {
  int n = 0;
  while (n < line.size() && line.at(n) == QLatin1Char(' ')) ++n;
  return n;
}

}  // namespace

// Each test prints through a QtPrinter for a file in dir_ and reads the file back. The folder is
// shared by the tests and removed with the test object, so file names must differ from test to
// test.
class PdfPrinterTest : public QObject {
  Q_OBJECT
 private slots:
  void linesStandAtTheirColumns();
  void fullPagesContinueOnNewPages_data();
  void fullPagesContinueOnNewPages();
  void unwritableFileIsReported();
  void endingWithoutADocumentFails();
  void fontFamiliesComeOncePerName_data();
  void fontFamiliesComeOncePerName();

 private:
  QTemporaryDir dir_;
};

void PdfPrinterTest::linesStandAtTheirColumns() {
  const QString path = dir_.filePath(QStringLiteral("columns.pdf"));
  auto printer = QtPrinter::ForPdf(path);
  QString reason;
  QVERIFY2(printer->BeginDocument(&reason), qPrintable(reason));
  printer->SetFont(QStringLiteral("Courier New"), 24);
  printer->PrintLine(0, QStringLiteral("0123456789"));
  printer->PrintLine(4, QStringLiteral("ba-ne"));
  // Four lines are printed but three are expected below, since NonEmptyLines drops this one. It
  // must not disturb the line that follows.
  printer->PrintLine(0, QString());
  printer->PrintLine(2, QStringLiteral("Ärger süß"));
  QVERIFY2(printer->EndDocument(&reason), qPrintable(reason));

  const QStringList pages = test::PdfPages(path);
  QCOMPARE(pages.size(), 1);
  const QStringList lines = NonEmptyLines(pages.first());
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[0].trimmed(), QStringLiteral("0123456789"));
  QCOMPARE(lines[1].trimmed(), QStringLiteral("ba-ne"));
  QCOMPARE(lines[2].trimmed(), QStringLiteral("Ärger süß"));
  // The indent is measured in characters of the font: "ba-ne" starts under the "4".
  QCOMPARE(Indent(lines[1]) - Indent(lines[0]), 4);
  QCOMPARE(Indent(lines[2]) - Indent(lines[0]), 2);
}

void PdfPrinterTest::fullPagesContinueOnNewPages_data() {
  QTest::addColumn<int>("extraLines");  // lines beyond whole pages
  QTest::addColumn<int>("wholePages");
  QTest::newRow("one line") << 1 << 0;
  // Guards the moment of the page break: a break made right after the last line that fits, instead
  // of before the next one, would leave an empty second page.
  QTest::newRow("exactly one page, no empty page after it") << 0 << 1;
  QTest::newRow("one line onto the second page") << 1 << 1;
  QTest::newRow("two pages and a few lines") << 5 << 2;
}

void PdfPrinterTest::fullPagesContinueOnNewPages() {
  QFETCH(int, extraLines);
  QFETCH(int, wholePages);
  // Both numbers go into the name, so the data rows do not overwrite each other: "one line" writes
  // pages-0-1.pdf, "exactly one page" writes pages-1-0.pdf.
  const QString path =
      dir_.filePath(QStringLiteral("pages-%1-%2.pdf").arg(wholePages).arg(extraLines));
  auto printer = QtPrinter::ForPdf(path);
  QString reason;
  QVERIFY2(printer->BeginDocument(&reason), qPrintable(reason));
  printer->SetFont(QStringLiteral("Courier New"), 24);
  // Asked after SetFont and inside the open document, because the number depends on the font and
  // the total below is built from it.
  const int perPage = printer->LinesPerPage();
  // A4 less its margins holds between 20 and 35 lines of a 24 pt font.
  QVERIFY2(perPage >= 20 && perPage <= 35, qPrintable(QString::number(perPage)));
  // With 25 lines per page, the row of two pages and 5 extra lines prints 2 * 25 + 5 = 55 lines,
  // expected as pages of 25, 25 and 5.
  const int total = wholePages * perPage + extraLines;
  for (int i = 1; i <= total; ++i) printer->PrintLine(4, QStringLiteral("Zeile %1").arg(i));
  QVERIFY2(printer->EndDocument(&reason), qPrintable(reason));

  const int expectedPages = wholePages + (extraLines > 0 ? 1 : 0);
  QCOMPARE(test::PdfPageCount(path), expectedPages);
  const QStringList pages = test::PdfPages(path);
  QCOMPARE(pages.size(), expectedPages);
  // The number runs on across the pages, so a line lost, doubled or swapped at a page break fails
  // at the first number that does not match.
  int next = 1;
  for (int p = 0; p < pages.size(); ++p) {
    const QStringList lines = NonEmptyLines(pages[p]);
    // Whole pages come first and must be full; what is left over stands on the last page.
    const int expected = p < wholePages ? perPage : extraLines;
    QCOMPARE(lines.size(), expected);
    for (const QString& l : lines) QCOMPARE(l.trimmed(), QStringLiteral("Zeile %1").arg(next++));
  }
  QCOMPARE(next, total + 1);
}

void PdfPrinterTest::unwritableFileIsReported() {
  // The folders missing/folder are not created, so the file cannot be opened for writing.
  const QString path = dir_.filePath(QStringLiteral("missing/folder/list.pdf"));
  auto printer = QtPrinter::ForPdf(path);
  QString reason;
  QVERIFY(!printer->BeginDocument(&reason));
  // The reason has to name the file, so that the user can tell which path failed.
  QVERIFY2(reason.contains(QStringLiteral("list.pdf")), qPrintable(reason));
  // The seam stays usable: lines without a document go nowhere, ending reports it.
  printer->PrintLine(0, QStringLiteral("verloren"));
  QVERIFY(!printer->EndDocument(&reason));
  QVERIFY(!QFile::exists(path));
}

// ForPdf alone opens no document. Ending one that was not begun has to return false and still give
// a reason.
void PdfPrinterTest::endingWithoutADocumentFails() {
  auto printer = QtPrinter::ForPdf(dir_.filePath(QStringLiteral("never.pdf")));
  QString reason;
  QVERIFY(!printer->EndDocument(&reason));
  QVERIFY(!reason.isEmpty());
}

void PdfPrinterTest::fontFamiliesComeOncePerName_data() {
  QTest::addColumn<QStringList>("families");
  QTest::addColumn<QStringList>("expected");
  // The bracketed tag at the end is cut off before names are compared, so the two Nimbus entries
  // become one. The expected list also fixes the order: a family keeps the place of its first
  // entry.
  QTest::newRow("foundry variants fold into the family")
      << QStringList{"Arial", "Nimbus Mono PS [urw]", "Nimbus Mono PS [UKWN]", "Verdana"}
      << QStringList{"Arial", "Nimbus Mono PS", "Verdana"};
  QTest::newRow("plain name and tagged name")
      << QStringList{"DejaVu Sans", "DejaVu Sans [PfEd]"} << QStringList{"DejaVu Sans"};
  QTest::newRow("brackets inside a name stay")
      << QStringList{"Foo [x] Bar"} << QStringList{"Foo [x] Bar"};
}

void PdfPrinterTest::fontFamiliesComeOncePerName() {
  QFETCH(QStringList, families);
  QFETCH(QStringList, expected);
  QCOMPARE(QtPrinter::WithoutFoundryDuplicates(families), expected);
  // The installed fonts differ between machines, so this checks just that there are some and that
  // no name still ends in a bracketed tag.
  const QStringList installed = QtPrinter().FontNames();
  QVERIFY(!installed.isEmpty());
  for (const QString& f : installed) QVERIFY2(!f.endsWith(QLatin1Char(']')), qPrintable(f));
}

QTEST_MAIN(PdfPrinterTest)
#include "test_pdfprinter.moc"
