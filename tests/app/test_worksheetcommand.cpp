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

// A folder with the sequence "Mali" (m, a, l, i, o) and words of which six can be read with it.
void WriteMali(const test::WorkDir& dir) {
  dir.Write(
      "TBXSILBE.INI",
      test::Cp1252Lines({"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-",
                         "Mali", "m-a-l-i-o-"}));
  dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Ball", "Li-mo", "Lo-la", "Lo-li-ma", "Ma-li",
                                               "Ma-ma", "Mo-la", "So-fa"}));
}

const QStringList kMaliWords{"Li-mo", "Lo-la", "Lo-li-ma", "Ma-li", "Ma-ma", "Mo-la"};

// The words of the task, without the header, the footer and the title.
QList<test::PdfWord> Body(const QList<test::PdfWord>& words) {
  QList<test::PdfWord> body;
  const double footer = 780;  // the page number stands in the last centimetres of A4
  for (const test::PdfWord& w : words) {
    if (w.yMin < 75 || w.yMin > footer) continue;  // name and date above, page number below
    body.append(w);
  }
  return body;
}

QStringList TextsOf(const QList<test::PdfWord>& words, int page = 0) {
  QStringList t;
  for (const test::PdfWord& w : words)
    if (page == 0 || w.page == page) t << w.text;
  return t;
}

// Pixels of one colour class inside a box given in points, on a page rendered at `dpi`.
int Ink(const QImage& image, const QRectF& points, int dpi, bool (*is)(QRgb)) {
  const double k = dpi / 72.0;
  const QRect box = QRectF(points.x() * k, points.y() * k, points.width() * k, points.height() * k)
                        .toAlignedRect()
                        .intersected(image.rect());
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += is(image.pixel(x, y));
  return n;
}
bool IsBlue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 90 && qGreen(c) < 90; }
bool IsRed(QRgb c) { return qRed(c) > 150 && qBlue(c) < 90 && qGreen(c) < 90; }
bool IsDark(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }

}  // namespace

class WorksheetCommandTest : public QObject {
  Q_OBJECT
 private slots:
  void writesSheetAndReportsLinesAndPages_data();
  void writesSheetAndReportsLinesAndPages();
  void wordModeUsesTheLearningWords();
  void markingComesFromTheSettingsUnlessGiven();
  void everyTaskReportsItsLinesAndPages_data();
  void everyTaskReportsItsLinesAndPages();
  void carpetHoldsTheChosenSoundsInRowsAndColumns();
  void splittingKeyMatchesTheWords();
  void gapsAndCardsComeFromTheWords();
  void sameSeedSameSheet();
  void syllablesKeepTheirColoursAndArcs();
  void fontSizeAndTitleReachThePaper();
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
  const int pages = test::PdfPageCount("blatt.pdf");
  QVERIFY(pages >= 1);
  QCOMPARE(r.out, QStringLiteral("blatt.pdf: %1 %2, %3 %4\n")
                      .arg(lines)
                      .arg(lines == 1 ? "Zeile" : "Zeilen")
                      .arg(pages)
                      .arg(pages == 1 ? "Seite" : "Seiten"));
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
  QVERIFY2(r.out.startsWith("w.pdf: 12 Zeilen, "), qPrintable(r.out));
  int words = 0;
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

void WorksheetCommandTest::everyTaskReportsItsLinesAndPages_data() {
  QTest::addColumn<QString>("task");
  QTest::addColumn<QStringList>("more");
  QTest::addColumn<int>("lines");
  QTest::newRow("lesen, words") << "lesen" << QStringList{"--words"} << 20;
  QTest::newRow("trennen") << "trennen" << QStringList{"--words"} << 20;
  QTest::newRow("teppich, open and closed")
      << "teppich" << QStringList{"--marking", "colours"} << 4;
  QTest::newRow("memory") << "memory" << QStringList{"--words"} << 8;
  QTest::newRow("luecken, 50 pseudo-words")
      << "luecken" << QStringList{"--lines", "50", "--groups", "3"} << 50;
}

void WorksheetCommandTest::everyTaskReportsItsLinesAndPages() {
  QFETCH(QString, task);
  QFETCH(QStringList, more);
  QFETCH(int, lines);
  test::WorkDir dir;
  WriteMali(dir);
  const Run r = Tamborix(
      QStringList{"--worksheet", "t.pdf", "--task", task, "--sequence", "Mali", "--seed", "7"} +
      more);
  QCOMPARE(r.exitCode, 0);
  QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
  const int pages = test::PdfPageCount("t.pdf");
  QVERIFY(pages >= 1);
  QCOMPARE(r.out, QStringLiteral("t.pdf: %1 Zeilen, %2 %3\n")
                      .arg(lines)
                      .arg(pages)
                      .arg(pages == 1 ? "Seite" : "Seiten"));
  const QStringList text = test::PdfPages("t.pdf");
  QCOMPARE(text.size(), pages);
  QVERIFY(text.last().contains(QStringLiteral("Seite %1 von %1").arg(pages)));
  // Only the letters of the sequence, in every task (header and footer aside).
  QStringList body = TextsOf(Body(test::PdfWords("t.pdf")));
  for (const char* heading : {"Lösung", "Diese", "Silben", "fehlen:"}) body.removeAll(heading);
  const QString letters = body.join("").toLower();
  QVERIFY(!letters.isEmpty());
  for (QChar c : letters)
    if (c.isLetter()) QVERIFY2(QStringLiteral("malio").contains(c), qPrintable(letters));
}

void WorksheetCommandTest::carpetHoldsTheChosenSoundsInRowsAndColumns() {
  test::WorkDir dir;
  WriteMali(dir);
  QCOMPARE(Tamborix({"--worksheet", "t.pdf", "--task", "teppich", "--sequence", "Mali"}).exitCode,
           0);
  QMap<QString, test::PdfWord> at;
  for (const test::PdfWord& w : Body(test::PdfWords("t.pdf"))) at.insert(w.text, w);
  QCOMPARE(QSet<QString>(at.keyBegin(), at.keyEnd()),
           (QSet<QString>{"a", "i", "o", "m", "l", "Ma", "Mi", "Mo", "La", "Li", "Lo"}));
  // A consonant's syllables stand in its row, a vowel's in its column.
  for (const auto& [a, b] : {std::pair{"Ma", "Mo"}, {"La", "Li"}, {"m", "Mi"}})
    QVERIFY2(std::abs(at[a].yMin - at[b].yMin) < 1, qPrintable(QString(a) + b));
  for (const auto& [a, b] : {std::pair{"Ma", "La"}, {"Mi", "Li"}, {"o", "Lo"}}) {
    const double ca = (at[a].xMin + at[a].xMax) / 2, cb = (at[b].xMin + at[b].xMax) / 2;
    QVERIFY2(std::abs(ca - cb) < 2, qPrintable(QString(a) + b));
  }
  QVERIFY(at["La"].yMin < at["Ma"].yMin);  // l before m, as the sequence's elements stand
  QVERIFY(at["a"].yMin < at["Ma"].yMin);
}

void WorksheetCommandTest::splittingKeyMatchesTheWords() {
  test::WorkDir dir;
  WriteMali(dir);
  const Run r = Tamborix({"--worksheet", "t.pdf", "--task", "trennen", "--sequence", "Mali",
                          "--words", "--lines", "12"});
  QCOMPARE(r.exitCode, 0);
  const int pages = test::PdfPageCount("t.pdf");
  QVERIFY2(r.out.endsWith(QStringLiteral(": 12 Zeilen, %1 Seiten\n").arg(pages)),
           qPrintable(r.out));
  const QList<test::PdfWord> words = Body(test::PdfWords("t.pdf"));
  QStringList task;
  for (int p = 1; p < pages; ++p) task += TextsOf(words, p);
  QStringList key = TextsOf(words, pages);
  // The key has a page of its own, headed, with the words in the order of the task.
  QCOMPARE(key.takeFirst(), QStringLiteral("Lösung"));
  QCOMPARE(key.size(), 12);
  QStringList joined;
  for (const QString& k : key) {
    QVERIFY2(kMaliWords.contains(k), qPrintable(k));
    joined << QString(k).remove('-');
  }
  QCOMPARE(task, joined);
  // Each word has its line to write on, below it and before the next word.
  const QImage page = test::PdfPageImage("t.pdf", 1, 72);
  const test::PdfWord first = words.first();
  QVERIFY(Ink(page, QRectF(first.xMin, first.yMax + 2, 300, 40), 72, IsDark) > 200);
}

void WorksheetCommandTest::gapsAndCardsComeFromTheWords() {
  test::WorkDir dir;
  WriteMali(dir);
  QCOMPARE(Tamborix({"--worksheet", "g.pdf", "--task", "luecken", "--sequence", "Mali", "--words",
                     "--lines", "6"})
               .exitCode,
           0);
  const QList<test::PdfWord> body = Body(test::PdfWords("g.pdf"));
  const QStringList gaps = TextsOf(body);
  const int heading = int(gaps.indexOf("Diese"));
  QVERIFY(heading > 0);
  const QStringList choices = gaps.mid(heading + 3);  // after "Diese Silben fehlen:"
  QCOMPARE(choices.size(), 6);
  // Every word lacks exactly one of the syllables offered: its rest and the choice make a word.
  // A gap inside a word parts it in two pieces of text on one line.
  QStringList shown;
  double lineTop = -100;
  for (int i = 0; i < heading; ++i) {
    if (std::abs(body[i].yMin - lineTop) > 2) shown.append(QString());
    lineTop = body[i].yMin;
    shown.last() += body[i].text;
  }
  QCOMPARE(shown.size(), 6);
  for (const QString& w : shown) {
    bool found = false;
    for (const QString& hyphenated : kMaliWords) {
      const QStringList parts = hyphenated.split('-');
      for (int k = 0; k < parts.size() && !found; ++k) {
        QStringList rest = parts;
        const QString missing = rest.takeAt(k);
        found = rest.join("") == w && choices.contains(missing);
      }
    }
    QVERIFY2(found, qPrintable(w));
  }

  QCOMPARE(Tamborix({"--worksheet", "m.pdf", "--task", "memory", "--sequence", "Mali", "--words",
                     "--lines", "5"})
               .exitCode,
           0);
  QMap<QString, int> cards;
  for (const QString& c : TextsOf(Body(test::PdfWords("m.pdf")))) ++cards[c];
  QCOMPARE(cards.size(), 5);
  for (int n : cards) QCOMPARE(n, 2);
}

void WorksheetCommandTest::sameSeedSameSheet() {
  test::WorkDir dir;
  WriteMali(dir);
  const QStringList args{"--task", "lesen", "--words", "--groups", "4", "--sequence", "Mali"};
  QCOMPARE(Tamborix(QStringList{"--worksheet", "a.pdf", "--seed", "5"} + args).exitCode, 0);
  QCOMPARE(Tamborix(QStringList{"--worksheet", "b.pdf", "--seed", "5"} + args).exitCode, 0);
  QCOMPARE(Tamborix(QStringList{"--worksheet", "c.pdf", "--seed", "6"} + args).exitCode, 0);
  QCOMPARE(test::PdfPages("b.pdf"), test::PdfPages("a.pdf"));
  QVERIFY(test::PdfPages("c.pdf") != test::PdfPages("a.pdf"));
}

void WorksheetCommandTest::syllablesKeepTheirColoursAndArcs() {
  test::WorkDir dir;
  dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Ma-li"}));
  // One word of two syllables on every line: "Ma" blue, "li" red.
  for (const char* marking : {"colours", "arcs", "off"}) {
    const QString pdf = QString(marking) + ".pdf";
    QCOMPARE(
        Tamborix({"--worksheet", pdf, "--words", "--lines", "3", "--marking", marking}).exitCode,
        0);
    const QList<test::PdfWord> words = Body(test::PdfWords(pdf));
    QCOMPARE(TextsOf(words), (QStringList{"Mali", "Mali", "Mali"}));
    const QImage page = test::PdfPageImage(pdf, 1, 144);
    for (const test::PdfWord& w : words) {
      // "Ma" takes about three quarters of the word: its M, and the last stroke of "li".
      const double width = w.xMax - w.xMin, height = w.yMax - w.yMin;
      const QRectF first(w.xMin, w.yMin, width * 0.35, height);
      const QRectF second(w.xMax - width * 0.12, w.yMin, width * 0.12, height);
      const QRectF below(w.xMin, w.yMax, w.xMax - w.xMin, (w.yMax - w.yMin) * 0.5);
      if (QString(marking) == "colours") {
        QVERIFY(Ink(page, first, 144, IsBlue) > 50);
        QCOMPARE(Ink(page, first, 144, IsRed), 0);
        QVERIFY(Ink(page, second, 144, IsRed) > 20);
        QCOMPARE(Ink(page, second, 144, IsBlue), 0);
      } else {
        QCOMPARE(Ink(page, first, 144, IsBlue) + Ink(page, second, 144, IsRed), 0);
      }
      // Arcs stand under the ink of the word; nothing is drawn there otherwise.
      if (QString(marking) == "arcs")
        QVERIFY(Ink(page, below, 144, IsDark) > 30);
      else
        QCOMPARE(Ink(page, below, 144, IsDark), 0);
    }
  }
}

void WorksheetCommandTest::fontSizeAndTitleReachThePaper() {
  test::WorkDir dir;
  const Run r = Tamborix({"--worksheet", "f.pdf", "--font", "courier new", "--size", "48",
                          "--title", "Meine Silben", "--lines", "2", "--seed", "1"});
  QCOMPARE(r.exitCode, 0);
  QVERIFY(test::PdfFonts("f.pdf").contains("LiberationMono"));
  const QList<test::PdfWord> words = Body(test::PdfWords("f.pdf"));
  QCOMPARE(TextsOf(words).mid(0, 2), (QStringList{"Meine", "Silben"}));
  // 48 points: a capital and its vowel stand about 40 points high.
  const test::PdfWord syllable = words.at(2);
  QVERIFY2(syllable.yMax - syllable.yMin > 40, qPrintable(syllable.text));
  QVERIFY(words.at(0).yMax <= syllable.yMin);
}

void WorksheetCommandTest::refusesWithGermanMessage_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("message");
  QTest::newRow("unwritable path")
      << QStringList{"--worksheet", "fehlt/blatt.pdf"} << "lässt sich nicht anlegen";
  QTest::newRow("unknown option") << QStringList{"--worksheet", "b.pdf", "--farbe"}
                                  << "Unbekannte Option";
  QTest::newRow("no lines") << QStringList{"--worksheet", "b.pdf", "--lines", "0"} << "--lines";
  QTest::newRow("too many lines") << QStringList{"--worksheet", "b.pdf", "--lines", "51"}
                                  << "--lines";
  QTest::newRow("lines not a number")
      << QStringList{"--worksheet", "b.pdf", "--lines", "viele"} << "--lines";
  QTest::newRow("unknown marking")
      << QStringList{"--worksheet", "b.pdf", "--marking", "bunt"} << "--marking";
  QTest::newRow("options without sheet") << QStringList{"--lines", "5"} << "--worksheet";
  QTest::newRow("task without sheet") << QStringList{"--task", "memory"} << "--worksheet";
  QTest::newRow("unknown task") << QStringList{"--worksheet", "b.pdf", "--task", "rechnen"}
                                << "--task erwartet lesen, trennen";
  QTest::newRow("unknown sequence")
      << QStringList{"--worksheet", "b.pdf", "--sequence", "Mali"} << "„Mali“ gibt es nicht";
  QTest::newRow("too many sounds") << QStringList{"--worksheet", "b.pdf", "--sounds", "8"}
                                   << "--sounds erwartet eine Zahl von 2 bis 7";
  QTest::newRow("no groups") << QStringList{"--worksheet", "b.pdf", "--groups", "0"}
                             << "--groups erwartet";
  QTest::newRow("unknown font") << QStringList{"--worksheet", "b.pdf", "--font", "Wingdings"}
                                << "--font erwartet eine dieser Schriften: Andika";
  QTest::newRow("size too small") << QStringList{"--worksheet", "b.pdf", "--size", "12"}
                                  << "--size erwartet eine Zahl von 16 bis 48";
  QTest::newRow("seed not a number")
      << QStringList{"--worksheet", "b.pdf", "--seed", "-1"} << "--seed erwartet";
  QTest::newRow("words to split without a word list")
      << QStringList{"--worksheet", "b.pdf", "--task", "trennen", "--words"}
      << "kein passendes Wort";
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
  for (const char* option :
       {"--worksheet", "--lines", "--words", "--marking", "--task", "--sequence", "--sounds",
        "--groups", "--font", "--size", "--title", "--seed"})
    QVERIFY2(r.out.contains(QLatin1String(option)), option);
  QCOMPARE(Files(), QStringList{});
}

QTEST_GUILESS_MAIN(WorksheetCommandTest)
#include "test_worksheetcommand.moc"
