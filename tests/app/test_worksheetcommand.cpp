// tamborix --worksheet: run as a teacher's script runs it, in a data folder, without a window.
#include <QProcess>
#include <QtTest>

#include "support/pdftools.h"
#include "support/testsupport.h"

using namespace tbx;

namespace {

// Runs the program with --worksheet in a work folder and checks the printed report, the files left
// there and the PDF itself. Tamborix starts the process and returns a Run; the tests then read the
// sheet's text or a rendered page through the PDF helpers. A test creates its test::WorkDir before
// calling Tamborix, since the child process, Files and the relative PDF names all go by the
// current folder. The listings from Files make sure that a run adds no file beyond the sheet, and
// a refusal none at all.
struct Run {
  int exitCode = -1;
  QString out;
  QString err;
};

Run Tamborix(const QStringList& args) {
  QProcess p;
  // The child starts in the test's current folder, so that "blatt.pdf" means the same file on both
  // sides.
  p.setWorkingDirectory(QDir::currentPath());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");  // the command needs no display of its own
  env.remove("DISPLAY");
  p.setProcessEnvironment(env);
#ifdef TBX_PROGRAM_PATH
  p.start(QStringLiteral(TBX_PROGRAM_PATH), args);
#else
  p.start(QCoreApplication::applicationDirPath() + "/tamborix", args);
#endif
  Run r;
  // On a timeout or failed start the code stays -1 and both texts empty; a process still running
  // is killed when p is destroyed.
  if (!p.waitForFinished(60000)) return r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  // Qt's own notes about the runtime folder of the environment say nothing about the command.
  QStringList err;
  // Blank lines are dropped and the rest joined without a final line end, so a message of one line
  // contains no '\n'. The refusal test counts on that.
  for (const QString& l : QString::fromUtf8(p.readAllStandardError()).split('\n'))
    if (!l.isEmpty() && !l.startsWith("QStandardPaths:")) err << l;
  r.err = err.join('\n');
  return r;
}

// Folders are listed as well as files, in name order without regard to case, so "TBXSILBE.LST"
// comes before "w.pdf". Hidden entries do not appear.
QStringList Files() { return QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

int BlueInk(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      // White fails on its high red and green, black and grey on the blue or red limit; a pixel
      // such as (0, 0, 200) counts.
      if (qBlue(c) > 150 && qRed(c) < 90 && qGreen(c) < 90) ++n;
    }
  return n;
}

}  // namespace

class WorksheetCommandTest : public QObject {
  Q_OBJECT
 private slots:
  void writesSheetAndReportsLinesAndPages_data();
  void writesSheetAndReportsLinesAndPages();
  void wordModeUsesTheLearningWords();
  void markingComesFromTheSettingsUnlessGiven();
  void refusesWithGermanMessage_data();
  void refusesWithGermanMessage();
  void helpListsTheOptions();
};

void WorksheetCommandTest::writesSheetAndReportsLinesAndPages_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("lines");
  // No --lines is given here, so this row fixes the default of 20.
  QTest::newRow("list tile's 20 lines") << QStringList{"--worksheet", "blatt.pdf"} << 20;
  QTest::newRow("50 lines with arcs")
      << QStringList{"--worksheet", "blatt.pdf", "--lines", "50", "--marking", "arcs"} << 50;
  // The options come before --worksheet here: their order must not matter.
  QTest::newRow("one line") << QStringList{"--lines", "1", "--worksheet", "blatt.pdf"} << 1;
}

void WorksheetCommandTest::writesSheetAndReportsLinesAndPages() {
  QFETCH(QStringList, args);
  QFETCH(int, lines);
  test::WorkDir dir;
  const Run r = Tamborix(args);
  QCOMPARE(r.exitCode, 0);
  QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
  // The page count is read from the PDF, so the printed report is held against the real document.
  const int pages = test::PdfPageCount("blatt.pdf");
  QVERIFY(pages >= 1);
  QCOMPARE(r.out, QStringLiteral("blatt.pdf: %1 lines, %2 pages\n").arg(lines).arg(pages));
  // The sheet and nothing else: no settings or data file appears in the teacher's folder.
  QCOMPARE(Files(), QStringList{"blatt.pdf"});
  const QString text = test::PdfPages("blatt.pdf").join("");
  QVERIFY(text.contains("Datum: " + QDate::currentDate().toString("dd.MM.yyyy")));
  QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(pages)));
  // The list tile's start options: one group of consonant and vowel, a capital first.
  const QRegularExpression syllable("^\\s*[B-DF-HJ-NP-TV-Zß][aeiouäöü]\\s*$");
  int found = 0;
  for (const QString& l : text.split('\n')) found += syllable.match(l).hasMatch();
  QCOMPARE(found, lines);
}

void WorksheetCommandTest::wordModeUsesTheLearningWords() {
  test::WorkDir dir;
  dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Ba-na-ne", "Ti-ger", "So-fa", "Lö-we"}));
  const Run r = Tamborix({"--worksheet", "w.pdf", "--words", "--lines", "12"});
  QCOMPARE(r.exitCode, 0);
  QVERIFY2(r.out.startsWith("w.pdf: 12 lines, "), qPrintable(r.out));
  int words = 0;
  // Four words must fill twelve lines, so repeats are expected and each line counts. The words are
  // compared without their breaks: "Ba-na-ne" in the list is printed as "Banane".
  for (const QString& l : test::PdfPages("w.pdf").join("").split('\n')) {
    const QString t = l.trimmed();
    if (QStringList{"Banane", "Tiger", "Sofa", "Löwe"}.contains(t)) ++words;
  }
  QCOMPARE(words, 12);
  QCOMPARE(Files(), (QStringList{"TBXSILBE.LST", "w.pdf"}));
}

void WorksheetCommandTest::markingComesFromTheSettingsUnlessGiven() {
  test::WorkDir dir;
  dir.Write("tamborix.conf", "[syllables]\nmarking=colours\n");
  QCOMPARE(Tamborix({"--worksheet", "saved.pdf"}).exitCode, 0);
  QCOMPARE(Tamborix({"--worksheet", "off.pdf", "--marking", "off"}).exitCode, 0);
  // The saved setting alone must colour the first sheet, and the option must beat it on the
  // second. The limit of 50 pixels asks for more than a few stray ones, while off allows none.
  QVERIFY(BlueInk(test::PdfPageImage("saved.pdf", 1, 50)) > 50);
  QCOMPARE(BlueInk(test::PdfPageImage("off.pdf", 1, 50)), 0);
  // An option given for one sheet must not be written back to the settings.
  QCOMPARE(dir.Read("tamborix.conf"), QByteArray("[syllables]\nmarking=colours\n"));
}

void WorksheetCommandTest::refusesWithGermanMessage_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("message");
  QTest::newRow("unwritable path")
      << QStringList{"--worksheet", "fehlt/blatt.pdf"} << "lässt sich nicht anlegen";
  QTest::newRow("unknown option") << QStringList{"--worksheet", "b.pdf", "--farbe"}
                                  << "Unbekannte Option";
  // With the accepted rows for 1 and 50 lines above, 0 and 51 pin both ends of the allowed range.
  QTest::newRow("no lines") << QStringList{"--worksheet", "b.pdf", "--lines", "0"} << "--lines";
  QTest::newRow("too many lines") << QStringList{"--worksheet", "b.pdf", "--lines", "51"}
                                  << "--lines";
  QTest::newRow("lines not a number")
      << QStringList{"--worksheet", "b.pdf", "--lines", "viele"} << "--lines";
  QTest::newRow("unknown marking")
      << QStringList{"--worksheet", "b.pdf", "--marking", "bunt"} << "--marking";
  // The message has to name the option that is missing, not the one that was given.
  QTest::newRow("options without sheet") << QStringList{"--lines", "5"} << "--worksheet";
}

void WorksheetCommandTest::refusesWithGermanMessage() {
  QFETCH(QStringList, args);
  QFETCH(QString, message);
  test::WorkDir dir;
  const Run r = Tamborix(args);
  QCOMPARE(r.exitCode, 2);
  QVERIFY2(r.err.contains(message), qPrintable(r.err));
  QCOMPARE(r.err.count('\n'), 0);  // one line
  QVERIFY(r.out.isEmpty());
  // Arguments are refused before a sheet is left behind, even where the path itself is writable.
  QCOMPARE(Files(), QStringList{});
}

void WorksheetCommandTest::helpListsTheOptions() {
  test::WorkDir dir;
  const Run r = Tamborix({"--help"});
  QCOMPARE(r.exitCode, 0);
  for (const char* option : {"--worksheet", "--lines", "--words", "--marking"})
    QVERIFY2(r.out.contains(QLatin1String(option)), option);
  QCOMPARE(Files(), QStringList{});
}

QTEST_GUILESS_MAIN(WorksheetCommandTest)
#include "test_worksheetcommand.moc"
