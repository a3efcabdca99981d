// The syllable list panel: building, collecting, clearing, copying, printing and saving, through
// the tiles of the main window and the test dialogs and printer.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

#include "data/collation.h"
#include "data/syllablelist.h"
#include "mainwindowtesting.h"
#include "ui/kit/twips.h"

using namespace tbx;
using test::Click;
using test::Control;
using test::SeriesText;

namespace {

// Drives the syllable list by clicking the main window's tiles by object name, then checks the
// list lines, the panel's place, the recorded message boxes and the recorded printer output. Bild2
// builds the list, Bild6 collects the displayed series, and Bild3, Bild4, Bild8 and Bild9 clear,
// copy, print and save. The panel counts as shown at 120 twips from the left and as parked at
// 9720, and several tiles act differently in the two places. A test starts its program first, then
// queues the answer to a question before the click that raises it.
QListWidget* List(test::Harness& h) { return Control<QListWidget>(h, "Liste1"); }
QStringList Lines(test::Harness& h) { return h.program->mainWindow()->SyllableListLines(); }
int ListLeft(test::Harness& h) { return LeftTw(List(h)); }

// The sheet lives in the series store; Liste1 shows it.
void SetLines(test::Harness& h, const QStringList& lines) {
  QList<ListLine> sheet;
  for (const QString& text : lines) sheet.append(ListLine{QString(), text, QString()});
  h.program->data().series.SetSheet(sheet);
  QCOMPARE(List(h)->count(), lines.size());
}

// A started program with the printer unlocked and no box shown so far.
void StartQuiet(test::Harness& h, const QStringList& words = {"Au-to", "Ba-na-ne", "O-pa"}) {
  // The files must be there before Start, because start-up reports files it had to create. Clear
  // comes after both the start and the unlocking, so that a test can count its own boxes from
  // zero.
  test::WriteQuietFiles(h, words);
  h.Start();
  QVERIFY(test::SetPrinterLock(h, false));
  h.dialogs.Clear();
  // Boxes with only an OK button are answered; every question must be scripted.
  h.dialogs.autoOk = true;
}

// The defaults describe a plain notice with an OK button. The yes/no questions pass their buttons,
// icon and default button explicitly.
void ExpectBox(const DialogRecord& r, const QString& text, const QString& title,
               Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
               Answer defaultButton = Answer::Ok) {
  QCOMPARE(r.kind, DialogRecord::Kind::Message);
  QCOMPARE(r.text, text);
  QCOMPARE(r.title, title);
  QCOMPARE(r.buttons, buttons);
  QCOMPARE(r.icon, icon);
  QCOMPARE(r.defaultButton, defaultButton);
}

// Texts are compared exactly, so the carriage returns that break the lines and the one at the end
// belong to the expected value.
const QString kPrintQuestion =
    QStringLiteral("Liste mit Silben ausdrucken?\r(  Pro Zeile 32 Textzeichen  )\r");

}  // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the slot of the same name. A new test must therefore be declared here as well as defined.
class SyllableListTest : public QObject {
  Q_OBJECT
 private slots:
  void lineNumberPrefix_data();
  void lineNumberPrefix();
  void printWidth_data();
  void printWidth();
  void bottomStripStartsAndMirrorsTheScrollBar();
  void buildShowsParksAndReplaces();
  void buildWithNumberingAndCapitals();
  void buildInWordModeWithoutCandidatesKeepsTheList();
  void collectTakesEveryOtherClick();
  void collectNumbersAcrossHundredLines();
  void clearAsksAndKeepsThePlace();
  void copyNeedsTheListShown();
  void clipboardReadableByOtherPrograms();
  void printWidthCasesThroughTheTile_data();
  void printWidthCasesThroughTheTile();
  void printAnEmptyListBuildsOneFirst();
  void printAnsweredNoPrintsNothing();
  void printerFailuresAreReported_data();
  void printerFailuresAreReported();
  void lockedPrinterRefusesEveryPrintPath_data();
  void lockedPrinterRefusesEveryPrintPath();
  void saveWritesTheFileWhole();
  void saveRefusals();
};

void SyllableListTest::lineNumberPrefix_data() {
  QTest::addColumn<int>("k");
  QTest::addColumn<QString>("prefix");
  QTest::newRow("first line") << 1 << "01 ";
  QTest::newRow("ninth line") << 9 << "09 ";
  QTest::newRow("tenth line") << 10 << "10 ";
  QTest::newRow("99th line") << 99 << "99 ";
  QTest::newRow("100th line") << 100 << "00 ";
  QTest::newRow("101st line") << 101 << "01 ";
  QTest::newRow("1234th line") << 1234 << "34 ";
}

void SyllableListTest::lineNumberPrefix() {
  QFETCH(int, k);
  QFETCH(QString, prefix);
  QCOMPARE(LineNumberPrefix(k), prefix);
}

// The width is the largest multiple of the first blank's position, counted from 1, that fits into
// 32. "ba ko mi " has its blank at 3, so 10 * 3 = 30; "bak omi " has it at 4, so 8 * 4 = 32;
// "Bakomilatur " has it at 12, so 2 * 12 = 24.
void SyllableListTest::printWidth_data() {
  QTest::addColumn<QString>("firstLine");
  QTest::addColumn<int>("width");
  QTest::newRow("groups of two letters") << "ba ko mi " << 30;
  QTest::newRow("groups of three letters") << "bak omi " << 32;
  QTest::newRow("group of eleven letters") << "Bakomilatur " << 24;
  QTest::newRow("numbered line") << "01 Bako " << 30;
  QTest::newRow("blank at 32") << QString(31, u'x') + u' ' << 32;
  // The blank is at 34 here, and no whole group of 34 fits into 32, which makes the width 0.
  QTest::newRow("blank after 32 prints nothing") << QString(33, u'x') + u' ' << 0;
  // Without a blank there is no group length to count with, so the full 32 applies instead of 0.
  QTest::newRow("no blank prints 32 characters") << "Bananenschale" << 32;
  QTest::newRow("leading blank") << " ba" << 32;
}

void SyllableListTest::printWidth() {
  QFETCH(QString, firstLine);
  QFETCH(int, width);
  QCOMPARE(PrintWidth(firstLine), width);
}

void SyllableListTest::bottomStripStartsAndMirrorsTheScrollBar() {
  test::Harness h;
  StartQuiet(h);
  auto* bar = Control<QScrollBar>(h, "HBildlauf1");
  auto* count = Control<QLabel>(h, "Bezeichnung8");
  QCOMPARE(bar->minimum(), 1);
  QCOMPARE(bar->maximum(), 50);
  // This starting value decides how many lines a build makes: the build test gets 20 lines without
  // touching the bar.
  QCOMPARE(bar->value(), 20);
  QCOMPARE(count->text(), QStringLiteral("20"));
  QCOMPARE(Control<QCheckBox>(h, "Kontroll1")->text(),
           QStringLiteral(" Nummerierung bei Wortliste"));
  QCOMPARE(Control<QCheckBox>(h, "Kontroll2")->text(), QStringLiteral(" Großtext"));
  QCOMPARE(Control<QLabel>(h, "Bezeichnung7")->text(), QStringLiteral("Listeneinträge:"));
  // Without tracking, a Qt slider changes its value only when the thumb is released, and the label
  // would lag behind the drag.
  QVERIFY(bar->hasTracking());
  // Dragging the thumb reports every step.
  bar->setSliderDown(true);
  bar->setSliderPosition(7);
  QCOMPARE(count->text(), QStringLiteral("7"));
  bar->setSliderPosition(50);
  bar->setSliderDown(false);
  QCOMPARE(count->text(), QStringLiteral("50"));
  QTest::keyClick(bar, Qt::Key_Home);
  QCOMPARE(count->text(), QStringLiteral("1"));
  // Each click on a check box shows a new series.
  Click(h, "Option10");
  Click(h, "Option23");
  // Read before the click, as the click replaces the series on display.
  const QString before = SeriesText(h);
  Click(h, "Kontroll1");
  QVERIFY(SeriesText(h) != before);
}

void SyllableListTest::buildShowsParksAndReplaces() {
  test::Harness h;
  StartQuiet(h);
  // The list starts out parked to the right, and the first click on a list tile brings it in.
  QCOMPARE(ListLeft(h), 9720);
  QVERIFY(Lines(h).isEmpty());
  Click(h, "Bild6");  // one collected line, replaced by the build below
  // This second click parks the list again. Bild2 builds only from the parked state; on a shown
  // list it would just park it.
  Click(h, "Bild6");
  QCOMPARE(Lines(h).size(), 1);

  Click(h, "Bild2");
  QCOMPARE(ListLeft(h), 120);
  QCOMPARE(TopTw(List(h)), 960);
  QCOMPARE(List(h)->size(), QSize(Tw(9135), Tw(6645)));
  const QStringList lines = Lines(h);
  // The collected line is gone: 20 lines, not 21, so a build replaces the list instead of adding
  // to it.
  QCOMPARE(lines.size(), 20);
  // Each line is a series as the display showed it; the last one is still on display.
  const QRegularExpression series(QStringLiteral("^[B-DF-HJ-NP-TV-Zß][aeiouäöü] $"));
  for (const QString& l : lines) QVERIFY2(series.match(l).hasMatch(), qPrintable(l));
  QCOMPARE(lines.last(), SeriesText(h));
  // Rows count from 0, so 19 is the twentieth line: the build leaves its last line selected.
  QCOMPARE(List(h)->currentRow(), 19);
  // The progress box wrote its last line and went back out of sight.
  auto* progress = Control<QLabel>(h, "Bild19");
  QCOMPARE(LeftTw(progress), 9720);
  QCOMPARE(progress->text(), QStringLiteral("\n Geduld, die Liste wird jetzt erstellt: Zeile 20"));

  // A second click parks the list and keeps its lines.
  Click(h, "Bild2");
  QCOMPARE(ListLeft(h), 9720);
  QCOMPARE(Lines(h), lines);

  // The list is parked at this point, so the next click builds anew with the changed count and
  // leaves 3 lines, not 23.
  Control<QScrollBar>(h, "HBildlauf1")->setValue(3);
  Click(h, "Bild2");
  QCOMPARE(Lines(h).size(), 3);
  QVERIFY(h.dialogs.records.isEmpty());
}

void SyllableListTest::buildWithNumberingAndCapitals() {
  test::Harness h;
  StartQuiet(h);
  Click(h, "Option2");   // small letters, which the capitals box overrides
  Click(h, "Option12");  // two groups
  Click(h, "Kontroll1");
  Click(h, "Kontroll2");
  // Twelve lines take the numbering from one digit to two, from "09 " to "10 ".
  Control<QScrollBar>(h, "HBildlauf1")->setValue(12);
  Click(h, "Bild2");
  const QStringList lines = Lines(h);
  QCOMPARE(lines.size(), 12);
  for (int k = 1; k <= 12; ++k) {
    const QString& l = lines[k - 1];
    QVERIFY2(l.startsWith(LineNumberPrefix(k)), qPrintable(l));
    // Capitalising again must change nothing. The pattern below admits ß as a single letter, so a
    // line with ß passes both checks only if ToUpperSimple leaves ß alone.
    QCOMPARE(l, ToUpperSimple(l));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d ([B-DF-HJ-NP-TV-Zß][AEIOUÄÖÜ] ){2}$"))
                 .match(l)
                 .hasMatch(),
             qPrintable(l));
  }
}

void SyllableListTest::buildInWordModeWithoutCandidatesKeepsTheList() {
  test::Harness h;
  // Both words begin with a vowel, so the later choice of words beginning with a consonant leaves
  // none to draw from.
  StartQuiet(h, {"Au-to", "O-pa"});
  Click(h, "Option4");
  Click(h, "Befehl3");
  Click(h, "Bild6");  // one collected word
  Click(h, "Bild6");
  const QStringList kept = Lines(h);
  QCOMPARE(kept.size(), 1);
  Click(h, "Option3");  // "Mitlaut": no word is left
  h.dialogs.Clear();
  QStringList progress;
  // The hook runs while the message is open. That is the only moment to see the progress box in
  // view, as it is parked again by the time the click returns.
  h.dialogs.whileOpen = [&h, &progress](const DialogRecord&) {
    auto* box = Control<QLabel>(h, "Bild19");
    progress << QString::number(LeftTw(box)) << box->text();
  };
  Click(h, "Bild2");
  // The progress box stood in view, on the first line, when the message came.
  QCOMPARE(progress, QStringList({"720", "\n Geduld, die Liste wird jetzt erstellt: Zeile 1"}));
  // One message, not one per line, and the list is neither emptied nor filled with old series.
  QCOMPARE(h.dialogs.records.size(), 1);
  QCOMPARE(h.dialogs.records.first().title, QStringLiteral("Wörterliste"));
  // A build must not empty the old list before it knows that it has something to put in its place.
  QCOMPARE(Lines(h), kept);
  QCOMPARE(ListLeft(h), 9720);
  QCOMPARE(LeftTw(Control<QWidget>(h, "Bild19")), 9720);
}

void SyllableListTest::collectTakesEveryOtherClick() {
  test::Harness h;
  StartQuiet(h);
  Click(h, "Option10");
  Click(h, "Option23");
  const QString first = SeriesText(h);
  // The click puts the displayed series into the list, shows the list and then draws the next
  // series. What is displayed afterwards is not in the list yet.
  Click(h, "Bild6");
  QCOMPARE(ListLeft(h), 120);
  QCOMPARE(Lines(h), QStringList({first}));
  const QString waiting = SeriesText(h);
  QVERIFY(waiting != first);
  // While the list is shown a click only parks it.
  Click(h, "Bild6");
  QCOMPARE(ListLeft(h), 9720);
  QCOMPARE(Lines(h), QStringList({first}));
  QCOMPARE(SeriesText(h), waiting);
  // The list was parked, so this click collects the series that had been waiting on display since
  // the first one.
  Click(h, "Bild6");
  QCOMPARE(Lines(h), QStringList({first, waiting}));

  // Collected lines take the display as it is: capitals only when the display had them.
  Click(h, "Bild6");
  // The capitals box draws a new series, which the next click collects. The lines already in the
  // list keep their letters, as the check on the first line shows.
  Click(h, "Kontroll2");
  const QString capitals = SeriesText(h);
  Click(h, "Bild6");
  QCOMPARE(Lines(h).last(), capitals);
  QCOMPARE(Lines(h).first(), first);
  QVERIFY(h.dialogs.records.isEmpty());
}

void SyllableListTest::collectNumbersAcrossHundredLines() {
  test::Harness h;
  StartQuiet(h);
  Click(h, "Kontroll1");
  QStringList shown;
  for (int i = 0; i < 101; ++i) {
    // The series must be read before the clicks: the first click collects it and draws the next
    // one, and the second only parks the list.
    shown << SeriesText(h);
    Click(h, "Bild6");
    Click(h, "Bild6");
  }
  const QStringList lines = Lines(h);
  // Collecting is not bound by the scroll bar, whose maximum of 50 limits a build.
  QCOMPARE(lines.size(), 101);
  // The number is added on the way into the list; the display shows the series without it.
  QCOMPARE(lines[0], "01 " + shown[0]);
  QCOMPARE(lines[8], "09 " + shown[8]);
  QCOMPARE(lines[9], "10 " + shown[9]);
  QCOMPARE(lines[98], "99 " + shown[98]);
  QCOMPARE(lines[99], "00 " + shown[99]);
  QCOMPARE(lines[100], "01 " + shown[100]);
}

void SyllableListTest::clearAsksAndKeepsThePlace() {
  test::Harness h;
  StartQuiet(h);
  // An empty list gets a notice instead of the question, so no answer needs to be queued.
  Click(h, "Bild3");
  QCOMPARE(h.dialogs.records.size(), 1);
  ExpectBox(h.dialogs.records[0], QStringLiteral("Die Liste ist leer."),
            QStringLiteral("Liste löschen"));

  Click(h, "Bild2");
  const QStringList lines = Lines(h);
  h.dialogs.Clear();
  // Queued before the click, because the question is answered while Click is still running.
  h.dialogs.ExpectAnswer(Answer::No);
  Click(h, "Bild3");
  QCOMPARE(h.dialogs.records.size(), 1);
  ExpectBox(h.dialogs.records[0], QStringLiteral("Liste mit Silben löschen?"),
            QStringLiteral("Tamborix: Löschen"), Buttons::YesNo, Icon::Question, Answer::No);
  QCOMPARE(Lines(h), lines);

  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild3");
  QVERIFY(Lines(h).isEmpty());
  // Clearing empties the list but leaves it in view; it does not park it.
  QCOMPARE(ListLeft(h), 120);
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void SyllableListTest::copyNeedsTheListShown() {
  test::Harness h;
  StartQuiet(h);
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A known text on the clipboard lets the refused copy be told apart from one that put something
  // there.
  clipboard->setText(QStringLiteral("vorher"));
  Click(h, "Bild2");
  Click(h, "Bild2");  // parked, with lines
  Click(h, "Bild4");
  QCOMPARE(h.dialogs.records.size(), 1);
  ExpectBox(h.dialogs.records[0], QStringLiteral("Die Liste muss sichtbar sein!\r\r"),
            QStringLiteral("Silbenablage"));
  QCOMPARE(clipboard->text(), QStringLiteral("vorher"));

  SetLines(h, {"01 Ba ", "02 Kö ", "03 ÜSS "});
  Click(h, "Bild6");  // shows the list, with one more line
  // Read after the click, since the fourth line is a random series that cannot be written down
  // beforehand.
  const QStringList lines = Lines(h);
  QCOMPARE(lines.size(), 4);
  h.dialogs.Clear();
  Click(h, "Bild4");
  // Every line ends with CR LF, the last one too: four lines give four line ends.
  QCOMPARE(clipboard->text(), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  QCOMPARE(h.dialogs.records.size(), 1);
  ExpectBox(h.dialogs.records[0], QStringLiteral("Liste wurde in Ablage kopiert."),
            QStringLiteral("Liste kopieren"));

  // A shown but empty list copies an empty text and still says so.
  h.dialogs.Clear();
  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild3");
  Click(h, "Bild4");
  // No lines means no line ends either, so the text is empty rather than a lone CR LF.
  QCOMPARE(clipboard->text(), QString());
  QCOMPARE(h.dialogs.records.last().text, QStringLiteral("Liste wurde in Ablage kopiert."));
}

// The copied list is on the desktop's clipboard, where another program reads it while Tamborix
// runs. Needs an X display and xclip: run the suite under xvfb-run to include it.
void SyllableListTest::clipboardReadableByOtherPrograms() {
  const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
  // This test plays two parts. On another platform it restarts itself on X and judges the child's
  // output; the child finds itself on xcb, skips this block and does the real check, so it starts
  // no further child.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("no X display; run under xvfb-run to check");
    if (xclip.isEmpty()) QSKIP("xclip is not installed");
    // The suite runs offscreen, whose clipboard stays inside the process: check in a child on X.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    // Merged, so that a failure message shows the child's error output together with its test log.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Naming the test function makes the child run this one test instead of the whole suite.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("clipboardReadableByOtherPrograms")});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray out = child.readAll();
    QVERIFY2(child.exitCode() == 0, out.constData());
    // Exit code 0 alone is not enough, since Qt Test also ends with 0 when a test was skipped.
    QVERIFY2(out.contains("PASS   : SyllableListTest::clipboardReadableByOtherPrograms"),
             out.constData());
    return;
  }
  // On X a missing xclip is a failure, not a reason to skip.
  QVERIFY(!xclip.isEmpty());
  test::Harness h;
  StartQuiet(h);
  SetLines(h, {"01 Ba ", "02 Kö ß"});
  Click(h, "Bild6");  // shows the list and collects one more line
  const QStringList lines = Lines(h);
  Click(h, "Bild4");
  QProcess reader;
  // On X the program that owns the clipboard answers each request itself. A blocking wait here
  // would keep xclip waiting for a text that could not be sent.
  reader.start(xclip,
               {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  // The event loop keeps running so that Tamborix can hand the text over.
  QTRY_COMPARE_WITH_TIMEOUT(reader.state(), QProcess::NotRunning, 20000);
  QCOMPARE(reader.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
           lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void SyllableListTest::printWidthCasesThroughTheTile_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QStringList>("printed");
  // The first line is exactly 32 characters long and would fit, but its blank at 3 sets the width
  // to 30, so "xo" is cut off. "Ab" is shorter than the width and prints unchanged.
  QTest::newRow("two-letter groups print 30")
      << QStringList({"ba ko mi lu se ta no pe ri fa xo", "Ab"})
      << QStringList({"ba ko mi lu se ta no pe ri fa ", "Ab"});
  QTest::newRow("three-letter groups print 32")
      << QStringList({"bak omi lus eta nop eri fax ola kum"})
      << QStringList({"bak omi lus eta nop eri fax ola "});
  QTest::newRow("eleven-letter group prints 24")
      << QStringList({"Bakomilatur Bakomilatur Bakomilatur"})
      << QStringList({"Bakomilatur Bakomilatur "});
  // The first line sets the width for the whole list. Its blank at 34 gives width 0, so "kurz"
  // prints as an empty line too, although it would fit.
  QTest::newRow("first blank after 32 prints empty lines")
      << QStringList({QString(33, u'k') + " ab", "kurz"}) << QStringList({"", ""});
  // Only the first line is searched for a blank; the one in "Ab cd" does not matter.
  QTest::newRow("first line without a blank prints 32 of each")
      << QStringList({"Bananenschalenrutschbahnweltmeisterin", "Ab cd"})
      << QStringList({"Bananenschalenrutschbahnweltmeis", "Ab cd"});
}

void SyllableListTest::printWidthCasesThroughTheTile() {
  QFETCH(QStringList, lines);
  QFETCH(QStringList, printed);
  test::Harness h;
  StartQuiet(h);
  SetLines(h, lines);
  // Only the question needs an answer from the script; autoOk closes the notice that follows.
  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild8");
  QCOMPARE(h.dialogs.records.size(), 2);
  ExpectBox(h.dialogs.records[0], kPrintQuestion, QStringLiteral("Tamborix: Drucken"),
            Buttons::YesNo, Icon::Question, Answer::No);
  ExpectBox(h.dialogs.records[1], QStringLiteral("Liste wird gedruckt ..."),
            QStringLiteral("Liste drucken"));
  QCOMPARE(h.printer.documentsBegun, 1);
  // Two list lines give 1 + 2 * 2 = 5 printer lines: the opening empty line at 0, gaps at 1 and 3,
  // texts at 2 and 4.
  QCOMPARE(h.printer.documentsEnded, 1);
  // One empty line, then an empty line and the cut line at column 5 for every list line.
  QCOMPARE(h.printer.lines.size(), 1 + 2 * printed.size());
  QCOMPARE(h.printer.lines[0].text, QString());
  for (int i = 0; i < printed.size(); ++i) {
    const auto& gap = h.printer.lines[1 + 2 * i];
    const auto& line = h.printer.lines[2 + 2 * i];
    QCOMPARE(gap.text, QString());
    QCOMPARE(line.text, printed[i]);
    // Columns are counted from 0 here, so 4 is the fifth.
    QCOMPARE(line.column, 4);
    QCOMPARE(line.family, QStringLiteral("Courier New"));
    QCOMPARE(line.pointSize, 24);
  }
  // Printing leaves the list as it was, parked.
  QCOMPARE(Lines(h), lines);
  QCOMPARE(ListLeft(h), 9720);
}

void SyllableListTest::printAnEmptyListBuildsOneFirst() {
  test::Harness h;
  StartQuiet(h);
  Click(h, "Kontroll1");
  Control<QScrollBar>(h, "HBildlauf1")->setValue(4);
  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild8");
  QCOMPARE(Lines(h).size(), 4);
  QCOMPARE(ListLeft(h), 120);
  QCOMPARE(h.dialogs.records.first().text, kPrintQuestion);
  // Numbered lines have their first blank at 3: 30 characters.
  QCOMPARE(h.printer.lines.size(), 9);
  QCOMPARE(h.printer.lines[2].text, Lines(h)[0].left(30));
}

void SyllableListTest::printAnsweredNoPrintsNothing() {
  test::Harness h;
  StartQuiet(h);
  SetLines(h, {"ba ko "});
  h.dialogs.ExpectAnswer(Answer::No);
  Click(h, "Bild8");
  // Only the question: the notice about printing must not appear after a No.
  QCOMPARE(h.dialogs.records.size(), 1);
  QCOMPARE(h.printer.documentsBegun, 0);
  QVERIFY(h.printer.lines.isEmpty());
  QCOMPARE(Lines(h), QStringList({"ba ko "}));
}

void SyllableListTest::printerFailuresAreReported_data() {
  QTest::addColumn<bool>("atBegin");
  QTest::newRow("no printer") << true;
  QTest::newRow("printer fails at the end") << false;
}

void SyllableListTest::printerFailuresAreReported() {
  // The row picks the stage that fails. The text set there both triggers the failure and turns up
  // as the reason in the message, so the two stages expect the same box.
  QFETCH(bool, atBegin);
  test::Harness h;
  StartQuiet(h);
  (atBegin ? h.printer.failBegin : h.printer.failEnd) =
      QStringLiteral("Kein Drucker eingerichtet.");
  SetLines(h, {"ba ko ", "mi lu "});
  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild8");
  // The question and the failure, without a notice of success in between. Even a printer that
  // fails only at the end must not be reported as printing first.
  QCOMPARE(h.dialogs.records.size(), 2);
  ExpectBox(h.dialogs.records[1],
            QStringLiteral("Die Liste konnte nicht gedruckt werden.\rKein Drucker eingerichtet.\r"),
            QStringLiteral("Liste drucken"));
  QCOMPARE(h.printer.documentsEnded, 0);
  QCOMPARE(Lines(h), QStringList({"ba ko ", "mi lu "}));
  QCOMPARE(ListLeft(h), 9720);
}

void SyllableListTest::lockedPrinterRefusesEveryPrintPath_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("empty list is not built") << QStringList();
  QTest::newRow("list with lines is not asked about") << QStringList({"ba ko "});
}

void SyllableListTest::lockedPrinterRefusesEveryPrintPath() {
  QFETCH(QStringList, lines);
  test::Harness h;
  // Started by hand because StartQuiet would unlock the printer, while this test needs the lock.
  test::WriteQuietFiles(h);
  h.Start();
  if (!test::SetPrinterLock(h, true)) QSKIP("the fonts window has no printer lock box yet");
  h.dialogs.Clear();
  SetLines(h, lines);
  // Building a list draws new series onto the display. If it still shows the same one at the end,
  // the refusal came before any build.
  const QString shown = SeriesText(h);
  Click(h, "Bild8");
  QCOMPARE(h.dialogs.records.size(), 1);
  ExpectBox(h.dialogs.records[0],
            QStringLiteral("Der Drucker ist deaktiviert.\rUmstellung im Schriftmenü.\r\r"),
            QStringLiteral("Druckerstatus"));
  QCOMPARE(h.printer.documentsBegun, 0);
  QVERIFY(h.printer.lines.isEmpty());
  QCOMPARE(Lines(h), lines);
  QCOMPARE(ListLeft(h), 9720);
  QCOMPARE(SeriesText(h), shown);
}

void SyllableListTest::saveWritesTheFileWhole() {
  test::Harness h;
  StartQuiet(h);
  SetLines(h, {"01 Bä ", "02 SCHÖß  "});
  h.dialogs.ExpectAnswer(Answer::No);
  Click(h, "Bild9");
  ExpectBox(h.dialogs.records[0], QStringLiteral("Liste mit Silben speichern?"),
            QStringLiteral("Tamborix: Speichern"), Buttons::YesNo, Icon::Question, Answer::No);
  // Answering No must not leave even an empty file behind.
  QVERIFY(!h.dir.Exists("TBXSILBE.TXT"));

  h.dialogs.Clear();
  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild9");
  QCOMPARE(h.dialogs.records.size(), 2);
  ExpectBox(h.dialogs.records[1], QStringLiteral("Liste wurde als 'TBXSILBE.TXT' gespeichert."),
            QStringLiteral("Liste speichern"));
  // The file holds one byte per character: ä is E4, Ö is D6 and ß is DF. Trailing blanks are kept,
  // and the last line ends with CR LF as well.
  QCOMPARE(h.dir.Read("TBXSILBE.TXT"), QByteArray("01 B\xe4 \r\n02 SCH\xd6\xdf  \r\n"));

  // Saving again replaces the file.
  SetLines(h, {"ka "});
  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild9");
  // The new content is shorter than the old, so leftovers of an overwrite in place would show up
  // here.
  QCOMPARE(h.dir.Read("TBXSILBE.TXT"), QByteArray("ka \r\n"));
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void SyllableListTest::saveRefusals() {
  test::Harness h;
  StartQuiet(h);
  Click(h, "Bild9");
  QCOMPARE(h.dialogs.records.size(), 1);
  ExpectBox(h.dialogs.records[0], QStringLiteral("Die Liste ist leer."),
            QStringLiteral("Liste speichern"));
  QVERIFY(!h.dir.Exists("TBXSILBE.TXT"));

  // A character the code page cannot hold: refused, the earlier file stays.
  h.dir.Write("TBXSILBE.TXT", "alt\r\n");
  // The first line could be stored and the second cannot. The unchanged file below shows that
  // nothing is written before the whole list has passed; the message counts lines from 1.
  SetLines(h, {"ba ", QStringLiteral("Ďa ")});
  h.dialogs.Clear();
  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild9");
  // The question still comes first; the unsuitable character is reported only after the Yes.
  QCOMPARE(h.dialogs.records.size(), 2);
  ExpectBox(h.dialogs.records[1],
            QStringLiteral("Zeile 2 der Liste enthält ein Zeichen, das in der Datei 'TBXSILBE.TXT' "
                           "nicht gespeichert werden kann.\rDie Datei wurde nicht geschrieben.\r"),
            QStringLiteral("Liste speichern"));
  QCOMPARE(h.dir.Read("TBXSILBE.TXT"), QByteArray("alt\r\n"));
  QCOMPARE(Lines(h).size(), 2);

  // A file that cannot be written: the reason, and no success message.
  QFile::remove(h.dir.path() + "/TBXSILBE.TXT");
  // A directory with the file's name makes writing fail whatever rights the user has. The file
  // must be removed first, because mkdir fails on a name already taken.
  QVERIFY(QDir(h.dir.path()).mkdir("TBXSILBE.TXT"));
  SetLines(h, {"ba "});
  h.dialogs.Clear();
  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild9");
  QCOMPARE(h.dialogs.records.size(), 2);
  // Only the start is compared, which leaves the wording of the reason after the file name open.
  QVERIFY2(h.dialogs.records[1].text.startsWith(QStringLiteral(
               "Die Liste konnte nicht gespeichert werden.\rDie Datei TBXSILBE.TXT")),
           qPrintable(h.dialogs.records[1].text));
  QCOMPARE(h.dialogs.records[1].title, QStringLiteral("Liste speichern"));
  QCOMPARE(Lines(h), QStringList({"ba "}));
}

// QTEST_MAIN supplies main with the application object that widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SyllableListTest)
#include "test_syllablelist.moc"
