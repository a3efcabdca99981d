// Worksheets on paper: the children's sheet (header, pages, Andika, colours) and today's look,
// read back from the PDF the program writes; the preview shows the same pages.
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>

#include "data/syllablelist.h"
#include "support/pdftools.h"
#include "support/testseams.h"
#include "support/testsupport.h"
#include "ui/kit/platform/qtprinter.h"
#include "ui/kit/worksheet/worksheet.h"
#include "ui/kit/worksheet/worksheetactions.h"

using namespace tbx;

namespace {

// Builds sheets from fixed text, writes them as PDFs into a WorkDir and judges them by what is
// read back: extracted text, page count, fonts and rendered pixels. Sheet and Children supply the
// input, and CountInk turns a rendered page into numbers for the colour checks. The last tests
// drive WorksheetActions instead, with ScriptedDialogs and replacement choosers in place of a
// user, so an answer is queued before the action that asks for it. Tests share no members; each
// sets up its own files.
Worksheet Sheet(int lines, const QString& name = QStringLiteral("Anna")) {
  Worksheet sheet;
  sheet.childName = name;
  sheet.date = QDate(2026, 3, 9);
  for (int i = 1; i <= lines; ++i) {
    ListLine line;
    line.prefix = LineNumberPrefix(i);
    line.series = QStringLiteral("Banane Badewanne");
    line.word = QStringLiteral("Ba-na-ne");
    sheet.lines.append(LineSyllables(line));
  }
  return sheet;
}

WorksheetStyle Children(SyllableMarking marking) {
  WorksheetStyle s;
  s.layout = WorksheetLayout::Children;
  s.marking.marking = marking;
  return s;
}

struct InkCount {
  int blue = 0, red = 0, dark = 0;
  int firstBlueX = -1, firstRedX = -1;
};

// Only strong ink counts: white scores nothing, and a half-covered blue edge such as (128, 128,
// 255) is skipped because its red and green are not below 90. No pixel can fall into two classes.
InkCount CountInk(const QImage& image) {
  InkCount n;
  // Columns form the outer loop, so the first match is the leftmost on the page; going row by row
  // would yield the x of the topmost match instead.
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) {
      const QRgb c = image.pixel(x, y);
      const int r = qRed(c), g = qGreen(c), b = qBlue(c);
      if (b > 150 && r < 90 && g < 90) {
        ++n.blue;
        if (n.firstBlueX < 0) n.firstBlueX = x;
      } else if (r > 150 && b < 90 && g < 90) {
        ++n.red;
        if (n.firstRedX < 0) n.firstRedX = x;
      } else if (r < 90 && g < 90 && b < 90) {
        ++n.dark;
      }
    }
  return n;
}

}  // namespace

class WorksheetTest : public QObject {
  Q_OBJECT
 private slots:
  void childrensSheetHasHeaderPagesAndLines_data();
  void childrensSheetHasHeaderPagesAndLines();
  void sheetWithoutNameLeavesALineToWriteOn();
  void coloursReachThePaper_data();
  void coloursReachThePaper();
  void classicLookMatchesThePrintedList();
  void unwritableFileIsRefusedAndNothingIsLeft();
  void previewShowsTheSamePages();
  void actionsSaveInTheChosenLayout();
  void actionsRefuseAndReport();
  void confirmationComesAfterTheFileDialogIsGone();
};

void WorksheetTest::childrensSheetHasHeaderPagesAndLines_data() {
  QTest::addColumn<int>("lines");
  QTest::addColumn<SyllableMarking>("marking");
  QTest::newRow("one line") << 1 << SyllableMarking::Off;
  // By the ten-line rule in the test, 50 lines fill exactly five pages (59 / 10 = 5), while a
  // single line still takes a whole one (10 / 10 = 1).
  QTest::newRow("50 lines, arcs") << 50 << SyllableMarking::Arcs;
  QTest::newRow("50 lines, colours") << 50 << SyllableMarking::Colours;
}

void WorksheetTest::childrensSheetHasHeaderPagesAndLines() {
  QFETCH(int, lines);
  QFETCH(SyllableMarking, marking);
  test::WorkDir dir;
  const QString pdf = dir.path() + "/sheet.pdf";
  const WorksheetWrite w = WriteWorksheetPdf(pdf, Sheet(lines), Children(marking));
  QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
  QCOMPARE(test::PdfPageCount(pdf), w.pages);
  const QStringList pages = test::PdfPages(pdf);
  QCOMPARE(pages.size(), w.pages);
  int found = 0;
  for (int p = 0; p < pages.size(); ++p) {
    QVERIFY2(pages[p].contains("Name: Anna"), qPrintable(pages[p]));
    QVERIFY(pages[p].contains("Datum: 09.03.2026"));
    QVERIFY(pages[p].contains(QStringLiteral("Seite %1 von %2").arg(p + 1).arg(w.pages)));
    // Every line once, in order, its syllables joined again into whole words.
    for (const QString& l : pages[p].split('\n')) {
      if (!l.contains("Banane")) continue;
      ++found;
      // The count runs on across pages, so a line lost, repeated or swapped at a page break fails
      // here. It is padded to two digits: the third line must read "03 Banane Badewanne" once
      // simplified() has collapsed the spacing.
      QCOMPARE(l.simplified(), QStringLiteral("%1 Banane Badewanne").arg(found, 2, 10, QChar('0')));
    }
  }
  QCOMPARE(found, lines);
  // Generous spacing: a page holds about ten lines, not the thirty a page of small type would.
  QCOMPARE(w.pages, (lines + 9) / 10);
  QVERIFY(test::PdfFonts(pdf).contains("Andika"));
}

void WorksheetTest::sheetWithoutNameLeavesALineToWriteOn() {
  test::WorkDir dir;
  const QString pdf = dir.path() + "/sheet.pdf";
  QVERIFY(
      WriteWorksheetPdf(pdf, Sheet(2, QString()), Children(SyllableMarking::Off)).error.isEmpty());
  const QStringList pages = test::PdfPages(pdf);
  QCOMPARE(pages.size(), 1);
  // The null name overrides Sheet's default, so the label has to appear without "Anna" after it.
  QVERIFY(pages[0].contains("Name:"));
  QVERIFY(!pages[0].contains("Name: Anna"));
}

void WorksheetTest::coloursReachThePaper_data() {
  QTest::addColumn<SyllableMarking>("marking");
  QTest::addColumn<bool>("coloured");
  QTest::newRow("colours") << SyllableMarking::Colours << true;
  QTest::newRow("arcs") << SyllableMarking::Arcs << false;
  QTest::newRow("off") << SyllableMarking::Off << false;
}

void WorksheetTest::coloursReachThePaper() {
  QFETCH(SyllableMarking, marking);
  QFETCH(bool, coloured);
  test::WorkDir dir;
  const QString pdf = dir.path() + "/sheet.pdf";
  Worksheet sheet = Sheet(0);
  // One bare word replaces the numbered lines, so the colour counts depend on just three
  // syllables.
  sheet.lines = {SyllableText::FromHyphenated("Ba-na-ne")};
  QVERIFY(WriteWorksheetPdf(pdf, sheet, Children(marking)).error.isEmpty());
  const QImage page = test::PdfPageImage(pdf, 1, 100);
  QVERIFY(!page.isNull());
  const InkCount ink = CountInk(page);
  QVERIFY(ink.dark > 0);  // header and footer stay black
  if (coloured) {
    QVERIFY(ink.blue > 50);
    QVERIFY(ink.red > 30);
    // "Ba" stands left of "na": the first blue column comes before the first red one.
    QVERIFY(ink.firstBlueX < ink.firstRedX);
  } else {
    QCOMPARE(ink.blue, 0);
    QCOMPARE(ink.red, 0);
  }
}

void WorksheetTest::classicLookMatchesThePrintedList() {
  test::WorkDir dir;
  // Enough lines for a second page; a long first group cuts every line at 24 characters.
  QStringList lines;
  // Each text has 28 characters; the cut at 24 keeps "Baknaletomu Rafenolisuma" (11 + 1 + 12) and
  // drops " Tok".
  for (int i = 0; i < 40; ++i) lines << QStringLiteral("Baknaletomu Rafenolisuma Tok");
  const QString printed = dir.path() + "/printed.pdf";
  // This print, driven by hand, is the reference, and EndDocument has to come before its file is
  // read. One blank line opens it and each entry adds a blank and a text line, so PrintLine is
  // called 1 + 2 * 40 = 81 times.
  auto printer = QtPrinter::ForPdf(printed);
  QString reason;
  QVERIFY(printer->BeginDocument(&reason));
  printer->SetFont("Courier New", 24);
  printer->PrintLine(0, QString());
  for (const QString& l : lines) {
    printer->PrintLine(0, QString());
    printer->PrintLine(4, l.left(PrintWidth(l)));
  }
  QVERIFY(printer->EndDocument(&reason));

  Worksheet sheet;
  // The name is set so that its absence from the PDF means something; without it the last check
  // would pass even if a header were printed.
  sheet.childName = "Anna";
  for (const QString& l : lines) sheet.lines.append(LineSyllables(l));
  const QString pdf = dir.path() + "/sheet.pdf";
  const WorksheetWrite w = WriteWorksheetPdf(pdf, sheet, WorksheetStyle{});
  QVERIFY(w.error.isEmpty());
  QVERIFY(w.pages > 1);
  QCOMPARE(w.pages, test::PdfPageCount(printed));
  QCOMPARE(test::PdfPages(pdf), test::PdfPages(printed));
  QVERIFY(!test::PdfPages(pdf).join("").contains("Anna"));  // no header in today's look
}

void WorksheetTest::unwritableFileIsRefusedAndNothingIsLeft() {
  test::WorkDir dir;
  // "blocked" is a file, so no path below it can be opened, whatever rights the user has.
  dir.Write("blocked", "x");
  const WorksheetWrite w = WriteWorksheetPdf(dir.path() + "/blocked/sheet.pdf", Sheet(3),
                                             Children(SyllableMarking::Off));
  QCOMPARE(w.pages, 0);
  QVERIFY2(w.error.startsWith("Die Datei"), qPrintable(w.error));
  // AllEntries lists folders as well, so a visible leftover of either kind would show up beside
  // "blocked".
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
           QStringList{"blocked"});
  // An earlier sheet is replaced whole or kept.
  dir.Write("old.pdf", "old");
  QVERIFY(WriteWorksheetPdf(dir.path() + "/old.pdf", Sheet(3), Children(SyllableMarking::Off))
              .error.isEmpty());
  QVERIFY(dir.Read("old.pdf").startsWith("%PDF"));
}

void WorksheetTest::previewShowsTheSamePages() {
  test::WorkDir dir;
  const Worksheet sheet = Sheet(25);
  const WorksheetStyle style = Children(SyllableMarking::Colours);
  const WorksheetWrite w = WriteWorksheetPdf(dir.path() + "/sheet.pdf", sheet, style);
  // QPointer turns null when the dialog is destroyed, which lets the last line check that closing
  // also deletes it; a plain pointer would be left dangling.
  QPointer<QPrintPreviewDialog> preview = CreateWorksheetPreview(nullptr, sheet, style);
  QCOMPARE(preview->windowTitle(), QStringLiteral("Druckvorschau"));
  preview->show();
  auto* view = preview->findChild<QPrintPreviewWidget*>();
  QVERIFY(view);
  // The preview lays out its pages while events run, so the count is polled until it matches.
  QTRY_COMPARE(view->pageCount(), w.pages);
  preview->close();
  QTRY_VERIFY(preview.isNull());
}

void WorksheetTest::actionsSaveInTheChosenLayout() {
  test::WorkDir dir;
  Preferences prefs;
  QVERIFY(!prefs.SetLayout(WorksheetLayout::Children));
  ScriptedDialogs dialogs;
  dialogs.ExpectAnswer(Answer::Ok);
  WorksheetActions actions(
      prefs, dialogs, [] { return Sheet(12); }, nullptr);
  QString suggested;
  actions.SetPathChooser([&](const QString& s, std::function<void(const QString&)> chosen) {
    suggested = s;
    chosen(dir.path() + "/Blatt");  // the ending is added
  });
  actions.SavePdf();
  QCOMPARE(suggested, QDir(dir.path()).filePath("Silbenliste.pdf"));
  QCOMPARE(dialogs.records.size(), 1);
  // 12 lines need (12 + 9) / 10 = 2 pages, and the message must name the file with its added
  // ending.
  QVERIFY2(dialogs.records[0].text.contains("Blatt.pdf' gespeichert (2 Seiten)"),
           qPrintable(dialogs.records[0].text));
  QVERIFY(test::PdfPages(dir.path() + "/Blatt.pdf").join("").contains("Name: Anna"));

  QWidget* shown = nullptr;
  actions.SetPreviewRunner([&](QWidget* preview) {
    shown = preview;
    preview->close();
  });
  actions.Preview();
  // The pointer starts as null, so this also fails if the runner was not called.
  QVERIFY(qobject_cast<QPrintPreviewDialog*>(shown));
}

void WorksheetTest::actionsRefuseAndReport() {
  test::WorkDir dir;
  Preferences prefs;
  ScriptedDialogs dialogs;
  int sheets = 0;
  // The provider below captures this by reference, so assigning another sheet later changes what
  // the same actions object receives.
  Worksheet sheet = Sheet(0);
  WorksheetActions actions(
      prefs, dialogs,
      [&] {
        ++sheets;
        return sheet;
      },
      nullptr);
  int asked = 0;
  QString answer;
  actions.SetPathChooser([&](const QString&, std::function<void(const QString&)> chosen) {
    ++asked;
    if (!answer.isEmpty()) chosen(answer);  // Cancel answers nothing
  });
  // An empty list is refused before any question.
  dialogs.ExpectAnswer(Answer::Ok);
  // One answer is for SavePdf and one for Preview, as each reports the empty list itself.
  dialogs.ExpectAnswer(Answer::Ok);
  actions.SavePdf();
  actions.Preview();
  QCOMPARE(asked, 0);
  QCOMPARE(dialogs.records.size(), 2);
  QCOMPARE(dialogs.records[0].text, QStringLiteral("Die Liste ist leer."));
  // Cancel writes nothing and says nothing.
  sheet = Sheet(3);
  // The answer is still empty, so the chooser returns without calling back and the record count
  // has to stay at 2.
  actions.SavePdf();
  QCOMPARE(dialogs.records.size(), 2);
  // A folder that cannot be written is reported with the file's name.
  dir.Write("blocked", "x");
  answer = dir.path() + "/blocked/Blatt.pdf";
  dialogs.ExpectAnswer(Answer::Ok);
  actions.SavePdf();
  QCOMPARE(dialogs.records.size(), 3);
  QVERIFY(dialogs.records[2].text.startsWith("Das Arbeitsblatt wurde nicht gespeichert.\r"));
  QVERIFY(dialogs.records[2].text.contains("Blatt.pdf"));
  QVERIFY(dialogs.unexpected.isEmpty());
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"blocked"});
}

void WorksheetTest::confirmationComesAfterTheFileDialogIsGone() {
  test::WorkDir dir;
  Preferences prefs;
  ScriptedDialogs dialogs;
  dialogs.ExpectAnswer(Answer::Ok);
  QWidget parent;
  WorksheetActions actions(
      prefs, dialogs, [] { return Sheet(3); }, &parent);
  QList<bool> fileDialogShown;
  dialogs.whileOpen = [&](const DialogRecord&) {
    bool shown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      shown = shown || (qobject_cast<QFileDialog*>(w) && w->isVisible());
    fileDialogShown << shown;
  };
  actions.SavePdf();
  QFileDialog* chooser = nullptr;
  QTRY_VERIFY((chooser = parent.findChild<QFileDialog*>()) != nullptr);
  chooser->setOption(QFileDialog::DontUseNativeDialog);
  chooser->selectFile(dir.path() + "/Blatt.pdf");
  QMetaObject::invokeMethod(chooser, "accept");
  QCOMPARE(dialogs.records.size(), 1);
  QVERIFY2(dialogs.records[0].text.contains("gespeichert"), qPrintable(dialogs.records[0].text));
  // Enter on the confirmation reaches no file dialog that would save again.
  QCOMPARE(fileDialogShown, QList<bool>{false});
  QVERIFY(QFile::exists(dir.path() + "/Blatt.pdf"));
}

// QTEST_MAIN creates the QApplication the preview widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(WorksheetTest)
#include "test_worksheet.moc"
