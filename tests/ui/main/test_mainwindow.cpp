// The main window: start-up boxes and order, options and modes, the cover frame, the fonts panel,
// the tile captions, the user name, navigation and quitting, driven through the control names.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include "data/collation.h"
#include "data/programdata.h"
#include "mainwindowtesting.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/info/infowindow.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/twips.h"
#include "ui/main/pictures.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;
using test::Click;
using test::Control;
using test::Find;
using test::SeriesText;

namespace {

// The caption of Befehl1 follows the mode, so the tests compare it with these two texts to tell
// syllable mode from word mode.
const QString kSyllableCaption = QStringLiteral("Weiter zur nächsten Silbenfolge . . .");
const QString kWordCaption = QStringLiteral("Weiter zur nächsten Wörterfolge . . .");

// Reads the first column through the model and not through the widget, so it serves any item view,
// and rows scrolled out of sight are included. The order is that of the model.
QStringList Rows(const QAbstractItemView* view) {
  QStringList out;
  const QAbstractItemModel* m = view->model();
  for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 0).data().toString();
  return out;
}

bool Checked(test::Harness& h, const char* name) {
  return Control<QRadioButton>(h, name)->isChecked();
}

// Options for long series, so that two series in a row differ for certain in practice.
void ChooseLongSeries(test::Harness& h) {
  // Seven sounds in six groups leave so many combinations that an unchanged text can be taken as
  // "no new series was built". With the short default series, two draws could be equal by chance.
  Click(h, "Option10");  // 7 sounds
  Click(h, "Option23");  // 6 groups
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void firstStartInEmptyDirectoryShowsTwoBoxesInOrder();
  void startWithFilesShowsNoBoxAndDerivesLearningWords();
  void startUpFileFailures_data();
  void startUpFileFailures();
  void layoutStandsWhereTheTablesPutIt();
  void optionsStartSelectedAndShapeTheSeries();
  void abcOptionsFillThePools();
  void choicesMadeInTheStoreShowAndShapeTheNextSeries();
  void wordModeCoversAndUncoversTheSoundOptions();
  void wordModeWithoutLearningWordsFallsBackSilently();
  void wordModeWithoutCandidatesKeepsTheDisplay();
  void fontListIsSortedAndFallsBack_data();
  void fontListIsSortedAndFallsBack();
  void fontsPanelAppliesTheFirstFontAndTheSize();
  void fontsPanelNewOpensTheFontsWindow();
  void tileCaptions_data();
  void tileCaptions();
  void captionFollowsNeighboursAndHidesOverBackground();
  void userName_data();
  void userName();
  void quitNeedsYes();
  void windowFrameCloseAsksLikeQuit();
  void tilesOpenTheirWindows_data();
  void tilesOpenTheirWindows();
  void wordListTileParsesTheFirstSequence();
  void infoAndStatisticsTiles();
  void returningBuildsNewSeriesAndReloadsFonts();
  void closingAMessageBoxIsNoActivation();
  void realBoxesOfAFirstStartAndOfQuitting();
};

void MainWindowTest::firstStartInEmptyDirectoryShowsTwoBoxesInOrder() {
  test::Harness h;
  h.dialogs.ExpectAnswer(Answer::Ok);
  h.dialogs.ExpectAnswer(Answer::Ok);
  QList<bool> mainVisible;
  h.Build();
  h.dialogs.whileOpen = [&h, &mainVisible](const DialogRecord&) {
    mainVisible << h.program->mainWindow()->isVisible();
  };
  h.Start();

  QCOMPARE(h.dialogs.records.size(), 2);
  const DialogRecord& ini = h.dialogs.records[0];
  QCOMPARE(ini.text, QStringLiteral("Fehlende INI-Datei wurde erzeugt.\r"));
  QCOMPARE(ini.title, QStringLiteral("TBX-Tamborix"));
  QCOMPARE(ini.buttons, Buttons::Ok);
  QCOMPARE(ini.icon, Icon::None);
  const DialogRecord& words = h.dialogs.records[1];
  QCOMPARE(words.text,
           QStringLiteral("Die Wörterliste enthielt einen\rFehler und wurde neu erstellt.\r\r"));
  QCOMPARE(words.title, QStringLiteral("Wörterliste"));
  QCOMPARE(words.buttons, Buttons::Ok);
  QCOMPARE(words.icon, Icon::None);
  QVERIFY(h.dialogs.unexpected.isEmpty());
  // Both boxes come before the window is shown.
  QCOMPARE(mainVisible, QList<bool>({false, false}));

  QVERIFY(h.program->mainWindow()->isVisible());
  QCOMPARE(
      h.dir.Read("TBXSILBE.INI"),
      test::Cp1252Lines({"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-"}));
  QVERIFY(!h.dir.Exists("TBXSILBE.LST"));
  QVERIFY(!h.dir.Exists("TBXSILBE.OUT"));
  // A syllable series of one capital consonant-vowel group and its blank.
  QVERIFY2(QRegularExpression(QStringLiteral("^[B-DF-HJ-NP-TV-Zß][aeiouäöü] $"))
               .match(SeriesText(h))
               .hasMatch(),
           qPrintable(SeriesText(h)));
  QCOMPARE(Control<QLabel>(h, "Bezeichnung11")->text(), QStringLiteral("Silben"));
  QCOMPARE(Rows(Control<QAbstractItemView>(h, "Liste4")),
           QStringList({"Arial", "Comic Sans MS", "Courier New", "MS Sans Serif", "Verdana"}));
  QCOMPARE(Rows(Control<QAbstractItemView>(h, "Liste2")).size(), 8);
  QCOMPARE(Rows(Control<QAbstractItemView>(h, "Liste3")).size(), 22);
  // After a failed word list load the learning words wait for the word list window.
  QVERIFY(h.program->data().learning.isEmpty());
  QCOMPARE(h.program->data().series.elements().size(), 30);
}

void MainWindowTest::startWithFilesShowsNoBoxAndDerivesLearningWords() {
  test::Harness h;
  test::WriteQuietFiles(h, {"a-ber", "Ba-by", "al-le"}, {"L", "a-b-e-l-", "V", "a-e-i-o-u-"});
  h.Start();
  QVERIFY(h.dialogs.records.isEmpty());
  QCOMPARE(h.program->data().series.elements(), QStringList({"a", "b", "e", "l"}));
  QCOMPARE(h.program->data().learning.ToStringList(), QStringList({"al-le"}));
  QVERIFY(!h.program->data().settingsUnreadable());
  QVERIFY(!h.program->data().wordListUnreadable());
}

void MainWindowTest::startUpFileFailures_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("textStart");

  // The length is given because a QByteArray built from a plain literal would end at the NUL byte,
  // and the content would no longer be broken.
  const QByteArray broken("ABC\r\na-b-\0-c-\r\n", 14);
  QTest::newRow("settings with a NUL byte are kept and reported")
      << "TBXSILBE.INI" << broken << "TBX-Tamborix"
      << "Die Silbenfolgen konnten nicht geladen werden.\r";
  // Lines come in pairs of a name and its sequence. "Leer" is a third line without a partner, so
  // the file can be read but is incomplete.
  QTest::newRow("settings with an odd line count")
      << "TBXSILBE.INI" << QByteArray("ABC\r\na-b-\r\nLeer\r\n") << "TBX-Tamborix"
      << "In der Datei TBXSILBE.INI fehlt";
  QTest::newRow("broken word list gets the repair box")
      << "TBXSILBE.LST" << QByteArray("Au-to\r\nO\0pa\r\n", 13) << "Wörterliste"
      << "Die Wörterliste enthielt einen\rFehler und wurde neu erstellt.\r\r";
  QTest::newRow("broken font list falls back and says why")
      << "TBXSILBE.OUT" << QByteArray("Arial\r\nVer\0dana\r\n", 17) << "Silbenschriften"
      << "Die Schriftenliste konnte nicht geladen werden.\r";
}

void MainWindowTest::startUpFileFailures() {
  QFETCH(QString, file);
  QFETCH(QByteArray, content);
  QFETCH(QString, title);
  QFETCH(QString, textStart);
  test::Harness h;
  test::WriteQuietFiles(h);
  h.dir.Write(file, content);
  h.dialogs.autoOk = true;
  h.Start();
  // The font list is read at start-up and again at the first activation.
  const int expected = file == QLatin1String("TBXSILBE.OUT") ? 2 : 1;
  QCOMPARE(h.dialogs.records.size(), expected);
  for (const DialogRecord& r : h.dialogs.records) {
    QCOMPARE(r.title, title);
    QVERIFY2(r.text.startsWith(textStart), qPrintable(r.text));
    QCOMPARE(r.buttons, Buttons::Ok);
    QCOMPARE(r.icon, Icon::None);
  }
  // What is stored stays on disk untouched.
  QCOMPARE(h.dir.Read(file), content);
  const ProgramData& d = h.program->data();
  QCOMPARE(d.settingsUnreadable(), file == QLatin1String("TBXSILBE.INI") && content.contains('\0'));
  QCOMPARE(d.wordListUnreadable(), file == QLatin1String("TBXSILBE.LST"));
  if (file == QLatin1String("TBXSILBE.OUT")) {
    QCOMPARE(Control<QListWidget>(h, "Liste4")->count(), 5);
  }
}

// Pins the start layout in twips, the unit of the layout tables. LeftTw and TopTw give a widget's
// place in twips, while Tw and TwRect turn twips into the pixels that Qt reports.
void MainWindowTest::layoutStandsWhereTheTablesPutIt() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  MainWindow* w = h.program->mainWindow();
  QCOMPARE(w->objectName(), QStringLiteral("Form1"));
  QCOMPARE(w->windowTitle(), QStringLiteral("Tamborix"));
  QCOMPARE(w->size(), QSize(Tw(9375), Tw(7695)));
  QCOMPARE(w->palette().color(QPalette::Window), QColor(224, 224, 224));
  // QFont::family returns the name that was asked for, not the font the system found for it, so
  // this holds on machines without MS Sans Serif.
  QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(w->font().pointSizeF(), 8.25);
  QVERIFY(!w->windowIcon().isNull());

  // The four movable areas start parked beyond the right edge.
  for (const char* area : {"Liste1", "Bild19", "Bild16", "Rahmen7"}) {
    // The window is 9375 twips wide, so a left edge at 9720 lies outside it. Parked areas are
    // moved there, and the other tests read this value as "closed".
    QCOMPARE(LeftTw(Control<QWidget>(h, area)), 9720);
  }
  QCOMPARE(Control<QWidget>(h, "Rahmen7")->size(), Control<QWidget>(h, "Rahmen3")->size());
  QCOMPARE(Control<QWidget>(h, "Bezeichnung1")->geometry(), TwRect(120, 1320, 9135, 3255));
  QCOMPARE(Control<QLabel>(h, "Bezeichnung1")->font().family(), QStringLiteral("Courier New"));
  QCOMPARE(Control<QLabel>(h, "Bezeichnung1")->font().pointSize(), 24);
  QCOMPARE(Control<QPushButton>(h, "Befehl1")->text(), kSyllableCaption);
  QCOMPARE(Control<QPushButton>(h, "Befehl2")->text(), QStringLiteral("Silben"));
  QCOMPARE(Control<QPushButton>(h, "Befehl3")->text(), QStringLiteral("Wörter"));
  QCOMPARE(Control<QLabel>(h, "Bezeichnung10")->text(), QStringLiteral("Freund und Gast"));
  QCOMPARE(h.program->mainWindow()->UserName(), QStringLiteral("Freund und Gast"));
  QVERIFY(!Control<QWidget>(h, "Bezeichnung9")->isVisible());
  QCOMPARE(Control<QLabel>(h, "Bezeichnung9")->text(), QStringLiteral("       "));
  const char* frames[] = {"Rahmen1", "Rahmen2", "Rahmen3", "Rahmen4", "Rahmen5", "Rahmen6"};
  const int lefts[] = {120, 1680, 3600, 5040, 6480, 7800};
  const char* titles[] = {"Textanfang", "Erstbuchstabe", "Laute", "Gruppen", "ABC", "Textreihe"};
  // The three arrays run in parallel: the frame at index i has its left edge and its title at the
  // same index. A missing frame ends the run inside Control.
  for (int i = 0; i < 6; ++i) {
    auto* f = Control<QGroupBox>(h, frames[i]);
    QCOMPARE(LeftTw(f), lefts[i]);
    QCOMPARE(TopTw(f), 5400);
    QCOMPARE(f->title(), QString::fromUtf8(titles[i]));
  }
  // Every tile shows its own icon in a 495-twip box at Top 120.
  int tiles = 0;
  // findChildren searches the whole widget tree, so the count also catches a tile added in a
  // nested area. The 17 tiles match the 17 rows of tileCaptions_data.
  for (Tile* t : w->findChildren<Tile*>()) {
    ++tiles;
    QVERIFY2(t->HasIcon(), qPrintable(t->objectName()));
    QCOMPARE(TopTw(t), 120);
    QCOMPARE(t->size(), QSize(Tw(495), Tw(495)));
  }
  QCOMPARE(tiles, 17);
  // The data lists lie below the visible area.
  for (const char* list : {"Liste2", "Liste3", "Liste5"}) {
    // The window is 7695 twips high, so lists from 8040 downwards cannot be seen. They still hold
    // data that other tests read through Rows.
    QVERIFY(TopTw(Control<QWidget>(h, list)) >= 8040);
  }
}

void MainWindowTest::optionsStartSelectedAndShapeTheSeries() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  // These defaults together give the series of a first start: one group of a capital consonant and
  // a vowel.
  for (const char* o : {"Option1", "Option3", "Option5", "Option11", "Option15", "Option17"}) {
    QVERIFY2(Checked(h, o), o);
  }
  QVERIFY(!Control<QCheckBox>(h, "Kontroll1")->isChecked());
  QVERIFY(!Control<QCheckBox>(h, "Kontroll2")->isChecked());

  // "klein", "Mitlaut", three sounds, two groups: two small consonant-vowel-consonant groups.
  Click(h, "Option2");
  Click(h, "Option6");
  Click(h, "Option12");
  // Each group carries its own blank, the last one too, so the pattern repeats the group with its
  // blank twice. "bam tol " would match.
  const QRegularExpression small(
      QStringLiteral("^([b-df-hj-np-tv-zß][aeiouäöü][b-df-hj-np-tv-zß] ){2}$"));
  QVERIFY2(small.match(SeriesText(h)).hasMatch(), qPrintable(SeriesText(h)));

  // "groß", "Selbstlaut", "aufbauen": six growing groups starting with a capital vowel.
  Click(h, "Option1");
  Click(h, "Option4");
  Click(h, "Option18");
  const QStringList groups = SeriesText(h).split(u' ');
  // split keeps empty parts, so exactly six also means that this form of the series has no blank
  // at its end, unlike the plain one above.
  QCOMPARE(groups.size(), 6);
  for (int i = 0; i < 6; ++i) {
    // The groups grow by one letter, from two at index 0 to seven at index 5. Counting letters
    // works because the pool here holds single letters only.
    QCOMPARE(groups[i].size(), i + 2);
    QVERIFY2(QStringLiteral("AEIOUÄÖÜ").contains(groups[i].at(0)), qPrintable(SeriesText(h)));
  }
  // "abbauen" shrinks them; " Großtext" puts every letter in capitals.
  Click(h, "Option19");
  // Shrinking starts with the longest group, so the seven letters now come first.
  QCOMPARE(SeriesText(h).split(u' ').first().size(), 7);
  Click(h, "Kontroll2");
  // The letters are random, so the text is compared with its own capital form; a small letter left
  // anywhere makes the two differ.
  QCOMPARE(SeriesText(h), ToUpperSimple(SeriesText(h)));
  QVERIFY(h.dialogs.records.isEmpty());
}

void MainWindowTest::abcOptionsFillThePools() {
  test::Harness h;
  test::WriteQuietFiles(h, {"Au-to"}, {"V", "a-e-b-sch-", "W", "o-"});
  h.Start();
  const Pools& pools = h.program->data().series.pools();
  auto* vowels = Control<QAbstractItemView>(h, "Liste2");
  auto* consonants = Control<QAbstractItemView>(h, "Liste3");

  Click(h, "Option16");  // "Reihe": the elements of the first sequence
  QCOMPARE(pools.vowels, QStringList({"a", "e"}));
  QCOMPARE(pools.consonants, QStringList({"b", "sch"}));
  QCOMPARE(Rows(vowels), pools.vowels);
  QCOMPARE(Rows(consonants), pools.consonants);
  QVERIFY(QRegularExpression(QStringLiteral("^(B|Sch)[ae] $")).match(SeriesText(h)).hasMatch());

  Click(h, "Option24");  // "Zufall"
  QVERIFY(pools.vowels.size() >= 3);
  QVERIFY(pools.consonants.size() >= 5);
  QCOMPARE(Rows(vowels), pools.vowels);
  QCOMPARE(Rows(consonants), pools.consonants);

  Click(h, "Option15");  // "A l l e"
  QCOMPARE(Rows(vowels).join(QString()), QStringLiteral("aeiouäöü"));
  QCOMPARE(Rows(consonants).join(QString()), QStringLiteral("bcdfghjklmnpqrsßtvwxyz"));
}

void MainWindowTest::choicesMadeInTheStoreShowAndShapeTheNextSeries() {
  test::Harness h;
  test::WriteQuietFiles(h, {"Au-to", "ba-den"});
  h.Start();
  SeriesStore& series = h.program->data().series;
  // Another window choosing: the buttons follow, and the next series is built from the choice.
  SeriesOptions o = series.options();
  o.textCase = TextCase::Small;
  o.groups = 3;
  o.capitals = true;
  o.numbering = true;
  o.sheetLines = 7;
  series.SetOptions(o);
  QVERIFY(Checked(h, "Option2") && !Checked(h, "Option1"));
  QVERIFY(Checked(h, "Option13") && !Checked(h, "Option11"));
  QVERIFY(Control<QCheckBox>(h, "Kontroll1")->isChecked());
  QVERIFY(Control<QCheckBox>(h, "Kontroll2")->isChecked());
  QCOMPARE(Control<QScrollBar>(h, "HBildlauf1")->value(), 7);
  QCOMPARE(Control<QLabel>(h, "Bezeichnung8")->text(), QStringLiteral("7"));
  Click(h, "Befehl1");
  QCOMPARE(SeriesText(h).count(u' '), 3);
  QCOMPARE(SeriesText(h), ToUpperSimple(SeriesText(h)));

  // The mode as well; the display and the mode label show the store's series.
  series.SetMode(SeriesMode::Words);
  QCOMPARE(Control<QPushButton>(h, "Befehl1")->text(), kWordCaption);
  QCOMPARE(LeftTw(Control<QGroupBox>(h, "Rahmen7")), 3600);
  Click(h, "Befehl1");
  QCOMPARE(series.current().word, QStringLiteral("ba-den"));
  QCOMPARE(SeriesText(h), series.current().series);
  QCOMPARE(Control<QLabel>(h, "Bezeichnung11")->text(), QStringLiteral(" 1 Wort"));

  // The slider writes into the store.
  Control<QScrollBar>(h, "HBildlauf1")->setValue(12);
  QCOMPARE(series.options().sheetLines, 12);
}

// Follows the switch to word mode and back. Rahmen7 is the cover: it moves exactly onto Rahmen3,
// the frame of the sound options, and returns to its parking place. The options below are disabled
// in the meantime but keep their selection.
void MainWindowTest::wordModeCoversAndUncoversTheSoundOptions() {
  test::Harness h;
  test::WriteQuietFiles(h, {"Au-to", "Ba-na-ne", "Ti-ger", "al-le"});
  h.Start();
  Click(h, "Option8");  // five sounds, which word mode must leave alone
  Click(h, "Befehl3");
  QCOMPARE(Control<QPushButton>(h, "Befehl1")->text(), kWordCaption);
  QVERIFY(h.program->mainWindow()->IsWordMode());
  QCOMPARE(LeftTw(Control<QWidget>(h, "Rahmen7")), 3600);
  QCOMPARE(Control<QWidget>(h, "Rahmen7")->geometry(), Control<QWidget>(h, "Rahmen3")->geometry());
  // The cover lies over the options: a click at an option's place reaches the cover.
  auto* option6 = Control<QRadioButton>(h, "Option6");
  // The centre of the option in window coordinates. It is worked out once and used again after
  // each change of mode, so the three checks with childAt ask about the same spot.
  const QPoint atOption = option6->mapTo(h.program->mainWindow(), option6->rect().center());
  // childAt returns the topmost visible child at a point, so this tests the stacking order and not
  // just the position.
  QCOMPARE(h.program->mainWindow()->childAt(atOption), Control<QWidget>(h, "Rahmen7"));
  QVERIFY(!option6->isEnabled());
  // "groß" and "Mitlaut": the capital consonant words.
  QCOMPARE(Control<QLabel>(h, "Bezeichnung11")->text(), QStringLiteral(" 2 Wörter"));
  QVERIFY2(SeriesText(h) == QLatin1String("Banane") || SeriesText(h) == QLatin1String("Tiger"),
           qPrintable(SeriesText(h)));
  // The candidate list keeps the syllable hyphens, while the display shows the word joined:
  // "Ba-na-ne" becomes "Banane".
  QCOMPARE(Rows(Control<QAbstractItemView>(h, "Liste5")), QStringList({"Ba-na-ne", "Ti-ger"}));
  Click(h, "Option4");  // "Selbstlaut"
  // "Auto" is the one capital word that starts with a vowel; "alle" starts with one too but is
  // small. A count of one takes the singular "Wort".
  QCOMPARE(Control<QLabel>(h, "Bezeichnung11")->text(), QStringLiteral(" 1 Wort"));
  QCOMPARE(SeriesText(h), QStringLiteral("Auto"));

  Click(h, "Befehl2");
  QCOMPARE(Control<QPushButton>(h, "Befehl1")->text(), kSyllableCaption);
  QCOMPARE(Control<QLabel>(h, "Bezeichnung11")->text(), QStringLiteral("Silben"));
  QCOMPARE(LeftTw(Control<QWidget>(h, "Rahmen7")), 9720);
  QVERIFY(Checked(h, "Option8"));
  QCOMPARE(h.program->mainWindow()->childAt(atOption), static_cast<QWidget*>(option6));
  QVERIFY(option6->isEnabled());

  // A shown syllable list stays over the cover when the mode changes from the keyboard.
  Click(h, "Bild2");
  // click() works the button without a mouse position, so it does not matter what lies over it.
  Control<QPushButton>(h, "Befehl3")->click();
  auto* list = Control<QWidget>(h, "Liste1");
  // At that spot childAt may return a part inside the list, such as its viewport, so the list is
  // tested as an ancestor and not for equality.
  QVERIFY(list->isAncestorOf(h.program->mainWindow()->childAt(atOption)));
  h.program->mainWindow()->SwitchToSyllableMode();
  QVERIFY(h.dialogs.records.isEmpty());
}

// Without learning words the switch is given up: caption, mode label and cover end as in syllable
// mode, and no box appears. That differs from word mode with learning words but no match, which
// does show a box.
void MainWindowTest::wordModeWithoutLearningWordsFallsBackSilently() {
  test::Harness h;
  // The sequence spells none of the words.
  test::WriteQuietFiles(h, {"Ti-ger"}, {"A", "a-"});
  h.Start();
  QVERIFY(h.program->data().learning.isEmpty());
  Click(h, "Befehl3");
  QCOMPARE(Control<QPushButton>(h, "Befehl1")->text(), kSyllableCaption);
  QCOMPARE(Control<QLabel>(h, "Bezeichnung11")->text(), QStringLiteral("Silben"));
  QCOMPARE(LeftTw(Control<QWidget>(h, "Rahmen7")), 9720);
  QVERIFY(h.dialogs.records.isEmpty());
}

void MainWindowTest::wordModeWithoutCandidatesKeepsTheDisplay() {
  test::Harness h;
  // Both words start with a capital vowel. Under the default "Mitlaut" neither would be a
  // candidate, and entering word mode would already bring the box that is expected further down.
  test::WriteQuietFiles(h, {"Au-to", "O-pa"});
  h.Start();
  Click(h, "Option4");  // "Selbstlaut" before word mode, so both words are candidates
  Click(h, "Befehl3");
  QVERIFY(h.dialogs.records.isEmpty());
  const QString shown = SeriesText(h);
  h.dialogs.ExpectAnswer(Answer::Ok);
  Click(h, "Option2");  // "klein": no learning word starts small
  QCOMPARE(h.dialogs.records.size(), 1);
  const DialogRecord& r = h.dialogs.records.first();
  QCOMPARE(r.text, QStringLiteral("Es sind keine Wörter mit solchen Merkmalen vorhanden,\r"
                                  "ändern Sie die Merkmale oder laden Sie eine neue Liste!\r\r"));
  QCOMPARE(r.title, QStringLiteral("Wörterliste"));
  QCOMPARE(r.buttons, Buttons::Ok);
  QCOMPARE(r.icon, Icon::None);
  // The old word stays on display although the count now says 0, and the window stays in word
  // mode. The user can change the options without starting over.
  QCOMPARE(SeriesText(h), shown);
  QCOMPARE(Control<QLabel>(h, "Bezeichnung11")->text(), QStringLiteral(" 0 Wörter"));
  QVERIFY(h.program->mainWindow()->IsWordMode());
}

void MainWindowTest::fontListIsSortedAndFallsBack_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QStringList>("expected");
  // The order ignores case and sorts Ä with A: "arial black" comes before "Ärzteschrift" because i
  // precedes z. A plain comparison of character codes would put "Comic Sans MS" first and
  // "Ärzteschrift" last.
  QTest::newRow("file order is sorted, blanks kept")
      << test::Cp1252Lines({"Verdana", "arial black", "Comic Sans MS", "Ärzteschrift"})
      << QStringList({"arial black", "Ärzteschrift", "Comic Sans MS", "Verdana"});
  // An empty list counts as no list and falls back without a box, whereas a broken one falls back
  // with a message.
  QTest::newRow("empty file gives the five built-in names")
      << QByteArray()
      << QStringList({"Arial", "Comic Sans MS", "Courier New", "MS Sans Serif", "Verdana"});
}

void MainWindowTest::fontListIsSortedAndFallsBack() {
  QFETCH(QByteArray, file);
  QFETCH(QStringList, expected);
  test::Harness h;
  test::WriteQuietFiles(h);
  h.dir.Write("TBXSILBE.OUT", file);
  h.Start();
  QCOMPARE(Rows(Control<QAbstractItemView>(h, "Liste4")), expected);
  // The panel's list and the program's own font list must agree, since both are expected to carry
  // the sorted names.
  QCOMPARE(h.program->ProgramFonts(), expected);
  QVERIFY(h.dialogs.records.isEmpty());
  // The program never writes the font list itself.
  QCOMPARE(h.dir.Read("TBXSILBE.OUT"), file);
}

// Walks through the panel: Bild10 opens it, Befehl5 closes it, and Bild10 also closes it when it
// is open. Display and sample must change together.
void MainWindowTest::fontsPanelAppliesTheFirstFontAndTheSize() {
  test::Harness h;
  test::WriteQuietFiles(h);
  // Deliberately not in order. Sorted, the list reads Arial, Courier New, Verdana, so the first
  // font is Arial and index 2 is Verdana.
  h.dir.Write("TBXSILBE.OUT", test::Cp1252Lines({"Verdana", "Arial", "Courier New"}));
  h.Start();
  auto* panel = Control<QWidget>(h, "Bild16");
  auto* fonts = Control<QListWidget>(h, "Liste4");
  auto* display = Control<QLabel>(h, "Bezeichnung1");
  auto* sample = Control<QLabel>(h, "Bezeichnung12");
  QCOMPARE(sample->text(), QStringLiteral("ABC"));
  QCOMPARE(Control<QScrollBar>(h, "HBildlauf2")->minimum(), 10);
  QCOMPARE(Control<QScrollBar>(h, "HBildlauf2")->maximum(), 48);
  QCOMPARE(Control<QScrollBar>(h, "HBildlauf2")->value(), 24);

  Click(h, "Bild10");
  QCOMPARE(LeftTw(panel), 3960);
  QCOMPARE(TopTw(panel), 600);
  QCOMPARE(display->font().family(), QStringLiteral("Arial"));
  QCOMPARE(sample->font().family(), QStringLiteral("Arial"));

  // An item view takes its mouse events on the viewport, and visualItemRect is in viewport
  // coordinates too. A click sent to the list widget itself would not select the row.
  QTest::mouseClick(fonts->viewport(), Qt::LeftButton, {},
                    fonts->visualItemRect(fonts->item(2)).center());
  QCOMPARE(display->font().family(), QStringLiteral("Verdana"));
  QCOMPARE(sample->font().family(), QStringLiteral("Verdana"));
  QCOMPARE(display->font().pointSize(), 24);

  // Changing the value in code emits the same valueChanged signal as dragging the bar. The size
  // must follow in both labels without resetting the chosen family.
  Control<QScrollBar>(h, "HBildlauf2")->setValue(30);
  QCOMPARE(display->font().pointSize(), 30);
  QCOMPARE(sample->font().pointSize(), 30);
  QCOMPARE(display->font().family(), QStringLiteral("Verdana"));

  Click(h, "Befehl5");
  QCOMPARE(LeftTw(panel), 9720);
  // Closing the panel keeps the chosen font; it is the next opening that goes back to the first
  // one.
  QCOMPARE(display->font().family(), QStringLiteral("Verdana"));
  // Opening again applies the first font of the list, whatever was chosen before.
  Click(h, "Bild10");
  QCOMPARE(display->font().family(), QStringLiteral("Arial"));
  Click(h, "Bild10");
  QCOMPARE(LeftTw(panel), 9720);
  QVERIFY(h.dialogs.records.isEmpty());
}

void MainWindowTest::fontsPanelNewOpensTheFontsWindow() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.dialogs.autoOk = true;
  h.Start();
  Click(h, "Bild10");
  Click(h, "Befehl4");
  // The panel has to be parked before the main window goes, or it would still stand open when the
  // user comes back.
  QCOMPARE(LeftTw(Control<QWidget>(h, "Bild16")), 9720);
  QVERIFY(!h.program->mainWindow()->isVisible());
  QVERIFY(h.program->fontsWindow()->isVisible());
  QCOMPARE(h.program->activeWindow(), static_cast<ProgramWindow*>(h.program->fontsWindow()));
}

void MainWindowTest::tileCaptions_data() {
  QTest::addColumn<QString>("tile");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("right");
  // The last column says which edge is held: false puts the caption's left edge at the tile's,
  // true holds the right edge. Names are plain ASCII, but captions such as "Silbenliste löschen"
  // need fromUtf8.
  const struct {
    const char* tile;
    const char* caption;
    bool right;
  } rows[] = {
      {"Bild1", "Beenden", false},          {"Bild18", "Silbenteppich", false},
      {"Bild17", "Silbenmemory", false},    {"Bild11", "Silbenblick", false},
      {"Bild12", "Silbensuche", false},     {"Bild15", "Silbentrennung", false},
      {"Bild7", "Silbenwahl", false},       {"Bild10", "Silbenschriften", false},
      {"Bild9", "Silben speichern", false}, {"Bild8", "Silben drucken", false},
      {"Bild6", "Silbensammlung", false},   {"Bild2", "Silbenliste", false},
      {"Bild4", "Silbenablage", false},     {"Bild3", "Silbenliste löschen", false},
      {"Bild13", "Benutzernamen", true},    {"Bild5", "Programm-Info", true},
      {"Bild14", "Wortlisten-Info", true},
  };
  for (const auto& r : rows) {
    QTest::newRow(r.tile) << QString::fromLatin1(r.tile) << QString::fromUtf8(r.caption) << r.right;
  }
}

void MainWindowTest::tileCaptions() {
  QFETCH(QString, tile);
  QFETCH(QString, caption);
  QFETCH(bool, right);
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  // The temporary byte array lives until the end of the full expression, so the pointer from
  // constData stays valid for the whole call.
  auto* t = Find<QWidget>(h.program->mainWindow(), tile.toLatin1().constData());
  QVERIFY(t);
  auto* label = Control<QLabel>(h, "Bezeichnung9");
  QTest::mouseMove(t, QPoint(10, 10));
  QVERIFY(label->isVisible());
  QCOMPARE(label->text(), caption);
  // A tile begins at 120 twips and is 495 high, so it ends at 615 and the caption stands just
  // below it.
  QCOMPARE(label->y(), Tw(620));
  // The label has to be fitted to each new text; with a left-over width the right-aligned captions
  // would also end up in the wrong place.
  QCOMPARE(label->width(), label->sizeHint().width());
  if (right) {
    // The right edge stays at the tile's Left + 500, so a longer text grows to the left.
    QCOMPARE(label->x() + label->width(), Tw(LeftTw(t) + 500));
    QVERIFY(label->x() < t->x());
  } else {
    QCOMPARE(label->x(), t->x());
  }
}

void MainWindowTest::captionFollowsNeighboursAndHidesOverBackground() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  MainWindow* w = h.program->mainWindow();
  auto* label = Control<QLabel>(h, "Bezeichnung9");
  auto* bild11 = Control<QWidget>(h, "Bild11");
  auto* bild12 = Control<QWidget>(h, "Bild12");
  // Near the right edge of Bild11, where its neighbour begins; the next move enters Bild12 at its
  // left edge.
  QTest::mouseMove(bild11, QPoint(30, 15));
  QCOMPARE(label->text(), QStringLiteral("Silbenblick"));
  // Into the overlapping neighbour: replaced, never hidden in between.
  QTest::mouseMove(bild12, QPoint(1, 15));
  QVERIFY(label->isVisible());
  QCOMPARE(label->text(), QStringLiteral("Silbensuche"));
  QCOMPARE(label->x(), bild12->x());

  // The gap between the groups shows the band: the window background hides the caption.
  auto* bild15 = Control<QWidget>(h, "Bild15");
  // right() is the last pixel inside the tile, so five more lie beyond it. The check below makes
  // sure that no control is there, otherwise the move would not test the bare background.
  const QPoint gap(bild15->geometry().right() + 5, bild15->geometry().center().y());
  QVERIFY(w->childAt(gap) == nullptr);
  QTest::mouseMove(w, gap);
  QVERIFY(!label->isVisible());

  // Over a control that is not a tile the caption stays as it is.
  QTest::mouseMove(bild15, QPoint(5, 5));
  QVERIFY(label->isVisible());
  QTest::mouseMove(Control<QWidget>(h, "Bezeichnung1"), QPoint(20, 20));
  QVERIFY(label->isVisible());
  QCOMPARE(label->text(), QStringLiteral("Silbentrennung"));

  // A press on the caption empties it but leaves it in place.
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(3, 3));
  QVERIFY(label->isVisible());
  QCOMPARE(label->text(), QString());

  // The background of the fonts panel hides it too, its list does not.
  QTest::mouseMove(Control<QWidget>(h, "Bild10"), QPoint(5, 5));
  Click(h, "Bild10");
  QVERIFY(label->isVisible());
  auto* panel = Control<QWidget>(h, "Bild16");
  QTest::mouseMove(Control<QWidget>(h, "Liste4"), QPoint(10, 10));
  QVERIFY(label->isVisible());
  // Four pixels in from the lower right corner. As with the gap above, childAt confirms that the
  // spot is bare panel and not one of its controls.
  const QPoint panelBackground(panel->width() - 4, panel->height() - 4);
  QVERIFY(panel->childAt(panelBackground) == nullptr);
  QTest::mouseMove(panel, panelBackground);
  QVERIFY(!label->isVisible());
}

void MainWindowTest::userName_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("expected");
  // A null string stands for Cancel and "" for OK with an empty field. Both keep the old name, but
  // blanks count as a name, and nothing is trimmed.
  QTest::newRow("cancel keeps the name") << QString() << "Freund und Gast";
  QTest::newRow("empty text keeps the name") << ""
                                             << "Freund und Gast";
  QTest::newRow("blanks replace it") << "   "
                                     << "   ";
  QTest::newRow("a name exactly as typed") << " Lena Müller "
                                           << " Lena Müller ";
}

void MainWindowTest::userName() {
  QFETCH(QString, answer);
  QFETCH(QString, expected);
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  h.dialogs.ExpectInput(answer);
  Click(h, "Bild13");
  QCOMPARE(h.dialogs.records.size(), 1);
  const DialogRecord& r = h.dialogs.records.first();
  QCOMPARE(r.kind, DialogRecord::Kind::Input);
  QCOMPARE(r.text, QStringLiteral("Benutzername:"));
  QCOMPARE(r.title, QStringLiteral("TBX-Tamborix"));
  // The field opens empty and does not offer the current name.
  QCOMPARE(r.defaultText, QString());
  QCOMPARE(Control<QLabel>(h, "Bezeichnung10")->text(), expected);
  QCOMPARE(h.program->mainWindow()->UserName(), expected);
}

// Goes through both answers in one run. No must leave everything as it was: both windows, the
// series and the quit count. Yes hides both windows and calls quit once.
void MainWindowTest::quitNeedsYes() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  Click(h, "Bild5");  // the information window stands on top
  const QString shown = SeriesText(h);
  h.dialogs.Clear();
  h.dialogs.ExpectAnswer(Answer::No);
  Click(h, "Bild1");
  QCOMPARE(h.dialogs.records.size(), 1);
  const DialogRecord& r = h.dialogs.records.first();
  QCOMPARE(r.text, QStringLiteral("Bist du dir wirklich sicher?"));
  QCOMPARE(r.title, QStringLiteral("Tamborix beenden"));
  QCOMPARE(r.buttons, Buttons::YesNo);
  QCOMPARE(r.icon, Icon::Question);
  // With No as the default, pressing Enter by habit does not end the program.
  QCOMPARE(r.defaultButton, Answer::No);
  QCOMPARE(h.quitCalls, 0);
  QVERIFY(h.program->mainWindow()->isVisible());
  QVERIFY(h.program->infoWindow()->isVisible());
  // An unchanged series shows that returning from the box was not taken for an activation, which
  // would build a new one.
  QCOMPARE(SeriesText(h), shown);

  h.dialogs.ExpectAnswer(Answer::Yes);
  Click(h, "Bild1");
  QCOMPARE(h.quitCalls, 1);
  QVERIFY(!h.program->mainWindow()->isVisible());
  QVERIFY(!h.program->infoWindow()->isVisible());
  // One record for No and one for Yes: the second round asks once and no further box follows.
  QCOMPARE(h.dialogs.records.size(), 2);
}

void MainWindowTest::windowFrameCloseAsksLikeQuit() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  h.dialogs.ExpectAnswer(Answer::No);
  // QWidget::close returns false when the close event is ignored, so the refusal shows in the
  // result as well as in the window staying visible.
  QVERIFY(!h.program->mainWindow()->close());
  QVERIFY(h.program->mainWindow()->isVisible());
  QCOMPARE(h.dialogs.records.size(), 1);
  QCOMPARE(h.dialogs.records.first().title, QStringLiteral("Tamborix beenden"));
  h.dialogs.ExpectAnswer(Answer::Yes);
  h.program->mainWindow()->close();
  QCOMPARE(h.quitCalls, 1);
  QVERIFY(!h.program->mainWindow()->isVisible());
}

void MainWindowTest::tilesOpenTheirWindows_data() {
  QTest::addColumn<QString>("tile");
  QTest::addColumn<QString>("window");
  QTest::newRow("Silbenteppich") << "Bild18"
                                 << "Form6";
  QTest::newRow("Silbenmemory") << "Bild17"
                                << "memo";
  QTest::newRow("Silbenblick") << "Bild11"
                               << "Form4";
  QTest::newRow("Silbensuche") << "Bild12"
                               << "Form3";
  QTest::newRow("Silbentrennung") << "Bild15"
                                  << "Form5";
  QTest::newRow("Silbenwahl") << "Bild7"
                              << "Form2";
}

void MainWindowTest::tilesOpenTheirWindows() {
  QFETCH(QString, tile);
  QFETCH(QString, window);
  test::Harness h;
  test::WriteQuietFiles(h);
  h.dialogs.autoOk = true;
  h.Start();
  QTest::mouseClick(Find<QWidget>(h.program->mainWindow(), tile.toLatin1().constData()),
                    Qt::LeftButton);
  // The window is fetched from the program and compared by object name, so one test body serves
  // all rows. The pointer is kept because ReturnToMainWindow needs the window that is to give way.
  ProgramWindow* opened = h.program->activeWindow();
  QVERIFY(opened);
  QCOMPARE(opened->objectName(), window);
  QVERIFY(opened->isVisible());
  QVERIFY(!h.program->mainWindow()->isVisible());

  h.program->ReturnToMainWindow(opened);
  QVERIFY(!opened->isVisible());
  QVERIFY(h.program->mainWindow()->isVisible());
  QCOMPARE(h.program->activeWindow(), static_cast<ProgramWindow*>(h.program->mainWindow()));
}

void MainWindowTest::wordListTileParsesTheFirstSequence() {
  test::Harness h;
  test::WriteQuietFiles(h, {"Au-to"}, {"Erste", "a-b-c-", "Zweite", "o-u-"});
  h.dialogs.autoOk = true;
  h.Start();
  h.program->data().series.SetElements(QStringList({"o", "u"}));
  Click(h, "Bild7");
  QCOMPARE(h.program->data().series.elements(), QStringList({"a", "b", "c"}));
  auto* shown = Find<QAbstractItemView>(h.program->wordListWindow(), "Liste2");
  QVERIFY(shown);
  QCOMPARE(Rows(shown), QStringList({"a", "b", "c"}));
  QCOMPARE(h.program->activeWindow(), static_cast<ProgramWindow*>(h.program->wordListWindow()));
}

void MainWindowTest::infoAndStatisticsTiles() {
  test::Harness h;
  // "zu" is no learning word because the sequence has no z, which leaves Auto, Baby and alle. Auto
  // and Baby are capital and alle is small; Baby starts with a consonant, Auto and alle with a
  // vowel.
  test::WriteQuietFiles(h, {"Au-to", "Ba-by", "al-le", "zu"}, {"ABC", "a-b-l-e-t-u-o-y-"});
  h.Start();
  h.dialogs.ExpectAnswer(Answer::Ok);
  Click(h, "Bild14");
  QCOMPARE(h.dialogs.records.size(), 1);
  const DialogRecord& r = h.dialogs.records.first();
  QCOMPARE(r.title, QStringLiteral("Lernwörterliste"));
  QCOMPARE(r.buttons, Buttons::Ok);
  QCOMPARE(r.icon, Icon::None);
  QCOMPARE(r.text, QStringLiteral(" 3 Wörter insgesamt:     \r\r 2 mit großem Anfang,\r"
                                  " 1 mit kleinem Anfang;\r\r 1 mit Mitlautanfang,\r"
                                  " 2 mit Selbstlautanfang;\r\r"));

  Click(h, "Bild5");
  QVERIFY(h.program->infoWindow()->isVisible());
  QVERIFY(h.program->mainWindow()->isVisible());
}

// Coming back to the main window builds a new series and reads the font file again, but leaves the
// shown syllable list and its lines alone.
void MainWindowTest::returningBuildsNewSeriesAndReloadsFonts() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.dialogs.autoOk = true;
  h.Start();
  ChooseLongSeries(h);
  Click(h, "Bild2");  // a shown list stays shown while the window is away
  const QStringList lines = h.program->mainWindow()->SyllableListLines();
  const QString before = SeriesText(h);
  Click(h, "Bild12");
  QVERIFY(!h.program->mainWindow()->isVisible());
  // Written while the main window is away, so the new names can only get into its list through the
  // reload on return. They appear sorted, not in file order.
  h.dir.Write("TBXSILBE.OUT", test::Cp1252Lines({"Tahoma", "Georgia"}));
  h.program->ReturnToMainWindow(h.program->searchTraining());
  QVERIFY(SeriesText(h) != before);
  QCOMPARE(Rows(Control<QAbstractItemView>(h, "Liste4")), QStringList({"Georgia", "Tahoma"}));
  QCOMPARE(LeftTw(Control<QWidget>(h, "Liste1")), 120);
  QCOMPARE(h.program->mainWindow()->SyllableListLines(), lines);

  // In word mode the new series is a word series.
  Click(h, "Bild2");
  Click(h, "Option21");
  Click(h, "Option20");
  Click(h, "Befehl3");
  Click(h, "Bild11");
  h.program->ReturnToMainWindow(h.program->glanceTraining());
  QVERIFY(h.program->mainWindow()->IsWordMode());
  // Six parts mean six words and no blank at the end, which would make a seventh part.
  QVERIFY(SeriesText(h).split(u' ').size() == 6);
}

// The opposite of the test before: the focus returning from a message box must not count as a
// return to the window, or each box would replace the series the child is reading.
void MainWindowTest::closingAMessageBoxIsNoActivation() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  ChooseLongSeries(h);
  MainWindow* w = h.program->mainWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
  const QString before = SeriesText(h);
  // A real message box of the main window opens and closes again.
  test::ModalGuard guard(50);
  QtDialogs real;
  real.Message(QStringLiteral("Probe"), QStringLiteral("Tamborix"), Buttons::Ok, Icon::None,
               Answer::Ok);
  QCOMPARE(guard.closed, QStringList({"Probe"}));
  // The desktop hands the focus back to the window (the offscreen platform needs a nudge).
  if (QApplication::activeWindow() != w) w->activateWindow();
  QTRY_VERIFY(QApplication::activeWindow() == w);
  // Delivers events still waiting after the activation, so that a series wrongly built by one of
  // them would show in the comparison below.
  QCoreApplication::processEvents();
  QCOMPARE(SeriesText(h), before);
  QCOMPARE(h.program->activeWindow(), static_cast<ProgramWindow*>(w));
}

// The program on the real desktop seams: Qt's own message boxes, answered with their default
// button by a timer that also notes what each box showed.
void MainWindowTest::realBoxesOfAFirstStartAndOfQuitting() {
  test::WorkDir dir;
  QStringList seen;
  // Declared after the list that its handler writes to, so the timer is destroyed first and cannot
  // fire into a dead list.
  QTimer answer;
  answer.setInterval(20);
  connect(&answer, &QTimer::timeout, [&seen] {
    // A message box runs its own event loop, in which the timer keeps firing. Ticks without an
    // open message box find nothing here and return.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    QStringList buttons;
    for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(u'&');
    // The order of buttons depends on the platform, so they are sorted. The ampersands that mark
    // keyboard shortcuts are taken out for the same reason.
    buttons.sort();
    seen << QStringLiteral("%1|%2|%3|%4|%5")
                .arg(box->windowTitle(), box->text(), QString::number(box->icon()),
                     buttons.join(u','), box->defaultButton()->text().remove(u'&'));
    // Noting comes before the click, since the click closes the box. For the quit question the
    // default is "Nein", so this test never ends the program.
    box->defaultButton()->click();
  });
  answer.start();
  int quits = 0;
  {
    // The inner scope ends the program's life before the counter, the timer and the working
    // directory go.
    Program program;
    program.onQuit = [&quits] { ++quits; };
    program.Start();
    // Each entry reads title, text, icon number, buttons, default button. The texts carry \r in
    // the program's own records but \n in the real box, and 0 is QMessageBox::NoIcon.
    QCOMPARE(seen, QStringList({
                       "TBX-Tamborix|Fehlende INI-Datei wurde erzeugt.\n|0|OK|OK",
                       "Wörterliste|Die Wörterliste enthielt einen\nFehler und wurde neu "
                       "erstellt.\n\n|0|OK|OK",
                   }));
    QVERIFY(program.mainWindow()->isVisible());
    // Drops the two start-up boxes, so the next comparison sees the quit question alone.
    seen.clear();
    QTest::mouseClick(Find<QWidget>(program.mainWindow(), "Bild1"), Qt::LeftButton);
    QCOMPARE(seen, QStringList({QStringLiteral("Tamborix beenden|Bist du dir wirklich sicher?|%1|"
                                               "Ja,Nein|Nein")
                                    .arg(int(QMessageBox::Question))}));
    QCOMPARE(quits, 0);
    QVERIFY(program.mainWindow()->isVisible());
  }
}

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
