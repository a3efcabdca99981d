// The word list window: its layout, selecting and typing sequences, adding and deleting words and
// sequences with the files checked byte for byte, printing, closing, and every refusal.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include "data/files.h"
#include "data/settings.h"
#include "data/wordlist.h"
#include "support/testsupport.h"
#include "ui/fonts/fontswindow.h"
#include "ui/kit/twips.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

// Runs the word list window inside a started program and plays the user with clicks and keys on
// its controls. Each test sets up a Form, queues the answers to the boxes it expects, acts, and
// then compares what the views show, what the program data holds and which bytes lie in the files.
// Answers have to be queued before the action, since the boxes are answered while it runs, and the
// recorded boxes are examined afterwards. Controls are looked up by object name, so renaming one
// breaks the tests here. In many tables an empty expected list stands for "unchanged".
const QStringList kWords{"Zie-ge", "Au-to", "Ba-by", "al-le", "a-ber", "O-pa"};
// The same words as the program writes them: in German order.
const QStringList kSortedWords{"a-ber", "al-le", "Au-to", "Ba-by", "O-pa", "Zie-ge"};
// Four different parsing cases: the first gives one learning word, the second gives none, the
// third is in capitals, and the fourth holds an empty and a repeated element. Tests refer to them
// by index, so new entries belong at the end.
const QList<QPair<QString, QString>> kSequences{
    {"ABC", "a-b-e-l-"}, {"Vokale", "a-e-i-o-u-"}, {"Gross", "A-B-E-L-"}, {"Doppelt", "b-a--a-"}};

// Each sequence takes two lines, the name and then its text, so the four above make a file of
// eight lines.
QByteArray IniBytes(const QList<QPair<QString, QString>>& sequences) {
  QStringList lines;
  for (const auto& s : sequences) lines << s.first << s.second;
  return test::Cp1252Lines(lines);
}

// Copies the item texts in row order, including rows scrolled out of view.
QStringList Items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Goes by the selection and not by the current row, because clearSelection leaves the current row
// where it was. Gives -1 when nothing is selected.
int SelectedItem(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

// Reads the model rather than the painted view, so long lists are compared in full. It takes the
// base class and so serves both big lists.
QStringList Rows(const QAbstractItemView* view) {
  QStringList out;
  const QAbstractItemModel* m = view->model();
  for (int i = 0; i < m->rowCount(); ++i) out << m->data(m->index(i, 0)).toString();
  return out;
}

// Nothing selected gives an empty string, which the tables use as the expected value for "no
// selection".
QString SelectedRow(const QAbstractItemView* view) {
  const QModelIndexList rows = view->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? QString() : rows.first().data().toString();
}

// A missing control fails the test here instead of crashing it, but QVERIFY returns from this
// helper and not from its caller.
void Click(QWidget* w) {
  QVERIFY(w);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// An item view receives its mouse events on the viewport, and visualItemRect uses the same
// coordinates. The row must exist and be in view, since nothing is scrolled here.
void ClickItem(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

// A started program with a small vocabulary and four sequences, the word list window open on
// the first sequence.
struct Form {
  // First member and so the last one destroyed. The pointers after it are borrowed from the window
  // and are valid as long as the program lives.
  test::Harness h;
  WordListWindow* w = nullptr;
  QLineEdit* text = nullptr;
  QListWidget* names = nullptr;
  QListWidget* elements = nullptr;
  QListView* learning = nullptr;
  QListView* words = nullptr;
  QLabel* statistics = nullptr;

  explicit Form(const QByteArray& wordFile = test::Cp1252Lines(kWords),
                const QByteArray& iniFile = IniBytes(kSequences), bool open = true) {
    h.dir.Write(QString::fromLatin1(kWordListFile), wordFile);
    h.dir.Write(QString::fromLatin1(kSettingsFile), iniFile);
    // Whatever the start-up reports about these files is not under test here.
    h.dialogs.autoOk = true;
    Program& p = h.Start();
    h.dialogs.Clear();
    h.dialogs.autoOk = false;
    // The lists as the start-up leaves them.
    ProgramData& d = p.data();
    d.sequenceStore.Load();
    QStringList first;
    ParseFirstSequence(d.sequences(), &first);
    d.series.SetElements(first);
    d.wordStore.Load();
    w = p.wordListWindow();
    if (!d.wordListUnreadable() && d.sequences().size() > 0) w->SelectSequence(0);
    text = test::Find<QLineEdit>(w, "Text1");
    names = test::Find<QListWidget>(w, "Liste1");
    elements = test::Find<QListWidget>(w, "Liste2");
    learning = test::Find<QListView>(w, "Liste4");
    words = test::Find<QListView>(w, "Liste3");
    statistics = test::Find<QLabel>(w, "Bezeichnung12");
    if (open) w->OpenFromMainWindow();
    // The printer lock starts locked; these tests print unless they say otherwise.
    if (auto* lock = test::Find<QCheckBox>(p.fontsWindow(), "Kontroll1")) lock->setChecked(false);
  }
  ProgramData& data() { return h.program->data(); }
  QByteArray File(const char* name) { return h.dir.Read(QString::fromLatin1(name)); }
  void SelectWord(const QString& word) {
    const int row = Rows(words).indexOf(word);
    words->selectionModel()->setCurrentIndex(words->model()->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect);
  }
};

}  // namespace

// The slots ending in _data are tables and not tests of their own. As nearly every test makes a
// fresh Form per row, a row may change files and lists freely without disturbing the next.
class WordListWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void layout_data();
  void layout();
  void tilesShowTheirPictures();
  void startUpSelectionBeforeFirstShown();
  void windowBuiltBeforeStartUpShowsItsChoice_data();
  void windowBuiltBeforeStartUpShowsItsChoice();
  void clickingANameParsesTheStoredText_data();
  void clickingANameParsesTheStoredText();
  void clickingTheSelectedNameAgainRestoresItsText();
  void typingRebuildsTheElements_data();
  void typingRebuildsTheElements();
  void doubleClickPutsElementsIntoText();
  void activationDerivesFromTheFirstSequence();
  void reopeningAfterAnotherProgramSavedShowsItsWords();
  void addWord_data();
  void addWord();
  void deleteWord_data();
  void deleteWord();
  void bigListsFollowChangesWithoutReset();
  void saveSequence_data();
  void saveSequence();
  void deleteSequence_data();
  void deleteSequence();
  void deletingTheLastSequenceEmptiesTheFile();
  void closingRefillsPoolsByWholeEntry_data();
  void closingRefillsPoolsByWholeEntry();
  void printing_data();
  void printing();
  void printerLockRefuses();
  void sequenceHelp();
  void writeFailureLeavesMemoryAsOnDisk_data();
  void writeFailureLeavesMemoryAsOnDisk();
  void unreadableSettingsAreNeverRewritten();
  void unreadableWordListIsKeptAside();
  void unreadableWordListWithBackupPresentIsRefused();
};

void WordListWindowTest::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  QTest::addColumn<QString>("text");
  // The rectangle merely carries left, top, width and height in twips. The text is left out for
  // controls that are not captions, and the test then skips the text comparison.
  auto row = [](const char* name, int l, int t, int w, int h, const QString& text = QString()) {
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << text;
  };
  row("Bild1", 120, 120, 495, 495);
  row("Bezeichnung8", 600, 120, 855, 495, "Modul beenden");
  row("Bild4", 1560, 120, 495, 495);
  row("Bezeichnung4", 2040, 120, 855, 495, "Liste sichern");
  row("Bild11", 3000, 120, 495, 495);
  row("Bezeichnung10", 3480, 120, 855, 495, "Liste löschen");
  row("Bild3", 4440, 120, 495, 495);
  row("Bezeichnung11", 4920, 120, 855, 495, "Liste drucken");
  row("Bild10", 5880, 120, 495, 495);
  row("Bezeichnung6", 6360, 120, 855, 495, "Wort eingeben");
  row("Bild2", 7320, 120, 495, 495);
  row("Bezeichnung7", 7800, 120, 855, 495, "Wort löschen");
  row("Bezeichnung1", 120, 840, 2055, 255, "S i l b e n l i s t e");
  row("Bezeichnung2", 2280, 840, 1095, 255, "L a u t e");
  row("Bezeichnung5", 3480, 840, 2535, 255, "L e r n w ö r t e r");
  row("Bezeichnung3", 6120, 840, 2535, 255, "W ö r t e r l i s t e");
  row("Liste1", 120, 1080, 2055, 4350);
  row("Liste2", 2280, 1080, 1095, 4350);
  row("Liste4", 3480, 1080, 2535, 4350);
  row("Liste3", 6120, 1080, 2535, 4350);
  row("Bezeichnung12", 120, 5520, 8535, 615);
  row("Bild5", 120, 6360, 495, 495);
  row("Bezeichnung9", 600, 6360, 855, 495, "Silben eingeben");
  row("Text1", 1560, 6360, 7095, 495);
  // The three frames overlap by 15 twips, one pixel, so that neighbours share a border line: 0 to
  // 735, 720 to 6255 and 6240 to 6975. The last value is also the height of the window, so
  // changing one height means moving the others.
  row("Figur4", 0, 0, 8775, 735);
  row("Figur3", 0, 6240, 8775, 735);
  row("Figur2", 0, 720, 8775, 5535);
}

// The checks on the window itself are repeated with each row. Only the control named by the row
// differs.
void WordListWindowTest::layout() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  QFETCH(QString, text);
  Form f;
  QCOMPARE(f.w->objectName(), QStringLiteral("Form2"));
  QCOMPARE(f.w->windowTitle(), QStringLiteral("Tamborix: Auswahl"));
  QCOMPARE(f.w->size(), QSize(Tw(8775), Tw(6975)));
  QWidget* c = f.w->findChild<QWidget*>(name);
  QVERIFY(c);
  // The position is compared in pixels, after the same conversion from twips that the expected
  // values go through.
  QCOMPARE(c->geometry(), TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
  // The cast relies on rows with a text naming a QLabel.
  if (!text.isEmpty()) QCOMPARE(qobject_cast<QLabel*>(c)->text(), text);
  // The hidden sequence texts lie outside the window.
  QWidget* texts = f.w->findChild<QWidget*>("Liste5");
  QVERIFY(texts);
  // The window is 8775 twips wide, so a left edge at 9000 keeps the list out of sight while it
  // still holds its texts.
  QCOMPARE(LeftTw(texts), 9000);
}

void WordListWindowTest::tilesShowTheirPictures() {
  Form f;
  for (const char* name : {"Bild1", "Bild4", "Bild11", "Bild3", "Bild10", "Bild2", "Bild5"}) {
    auto* tile = test::Find<QLabel>(f.w, name);
    QVERIFY2(tile, name);
    const QImage image = tile->pixmap().toImage();
    // Has to come before the loops, which read a fixed 32 by 32 pixels. A missing picture has an
    // empty size and fails here.
    QCOMPARE(image.size(), QSize(32, 32));
    int drawn = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
    // More than 50 of the 1024 pixels must be painted, so a few stray dots do not pass for a
    // picture.
    QVERIFY2(drawn > 50, name);
  }
}

void WordListWindowTest::windowBuiltBeforeStartUpShowsItsChoice_data() {
  QTest::addColumn<bool>("builtFirst");
  QTest::newRow("window built before the start-up") << true;
  QTest::newRow("window built after it") << false;
}

// Form is not used because it selects a sequence itself and would hide whether the start-up did. A
// window built first begins with empty lists and must be brought up to date by the start-up; one
// built later has to fill itself from the data.
void WordListWindowTest::windowBuiltBeforeStartUpShowsItsChoice() {
  QFETCH(bool, builtFirst);
  test::Harness h;
  h.dir.Write("TBXSILBE.LST", test::Cp1252Lines(kWords));
  h.dir.Write("TBXSILBE.INI", IniBytes(kSequences));
  h.dialogs.autoOk = true;
  h.Build();
  // Called for its effect of creating the window; the result is fetched again after the start.
  if (builtFirst) h.program->wordListWindow();
  h.Start();
  WordListWindow* w = h.program->wordListWindow();
  QCOMPARE(SelectedItem(test::Find<QListWidget>(w, "Liste1")), 0);
  QCOMPARE(test::Find<QLineEdit>(w, "Text1")->text(), kSequences.at(0).second);
  QCOMPARE(Rows(test::Find<QListView>(w, "Liste3")), kSortedWords);
  QCOMPARE(Rows(test::Find<QListView>(w, "Liste4")), h.program->data().learning.ToStringList());
  // The hidden list must hold one text per sequence, in both orders of building.
  QCOMPARE(Items(test::Find<QListWidget>(w, "Liste5")).size(), kSequences.size());
}

void WordListWindowTest::startUpSelectionBeforeFirstShown() {
  test::Harness h;
  h.dir.Write("TBXSILBE.LST", test::Cp1252Lines(kWords));
  h.dir.Write("TBXSILBE.INI", IniBytes({{"ABC", "l-e-a-b-"}, {"Vokale", "a-e-i-o-u-"}}));
  ProgramData& d = h.Build().data();
  d.sequenceStore.Load();
  d.wordStore.Load();
  WordListWindow* w = h.program->wordListWindow();
  w->SelectSequence(0);
  QVERIFY(!w->isVisible());
  QCOMPARE(SelectedItem(test::Find<QListWidget>(w, "Liste1")), 0);
  QCOMPARE(test::Find<QLineEdit>(w, "Text1")->text(), QStringLiteral("l-e-a-b-"));
  QCOMPARE(Items(test::Find<QListWidget>(w, "Liste2")), (QStringList{"a", "b", "e", "l"}));
  QCOMPARE(d.learning.ToStringList(), QStringList{"al-le"});
  QCOMPARE(Rows(test::Find<QListView>(w, "Liste4")), QStringList{"al-le"});
  QCOMPARE(Rows(test::Find<QListView>(w, "Liste3")), kSortedWords);
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung12")->text(),
           QStringLiteral(" 1 Wörter insgesamt:\n\n 0 mit großem Anfang, 1 mit kleinem Anfang;  0 "
                          "mit Mitlautanfang,  1 mit Selbstlautanfang;"));
  QVERIFY(h.dialogs.records.isEmpty());
}

void WordListWindowTest::clickingANameParsesTheStoredText_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QStringList>("elements");
  QTest::addColumn<QStringList>("learning");
  QTest::newRow("small letters") << 0 << QStringList{"a", "b", "e", "l"} << QStringList{"al-le"};
  // No word in the list is made of vowels alone, so the learning words are empty although the
  // elements are valid.
  QTest::newRow("vowels only") << 1 << QStringList{"a", "e", "i", "o", "u"} << QStringList{};
  // Stored text is parsed differently from typed text. Here each capital yields an empty element,
  // whereas typing the same "A-B-E-L-" gives a, b, e, l.
  QTest::newRow("capitals give empty elements")
      << 2 << QStringList{"", "", "", ""} << QStringList{};
  // "b-a--a-" splits into b, a, nothing and a, which sorts to nothing, a, a, b. Typed text would
  // lose the empty element and the repetition.
  QTest::newRow("empty and repeated elements stay")
      << 3 << QStringList{"", "a", "a", "b"} << QStringList{};
}

void WordListWindowTest::clickingANameParsesTheStoredText() {
  QFETCH(int, row);
  QFETCH(QStringList, elements);
  QFETCH(QStringList, learning);
  Form f;
  // Start from another sequence, so that every row is a change of selection.
  ClickItem(f.names, row == 1 ? 0 : 1);
  ClickItem(f.names, row);
  QCOMPARE(f.names->currentRow(), row);
  QCOMPARE(f.text->text(), kSequences.at(row).second);
  QCOMPARE(Items(f.elements), elements);
  QCOMPARE(f.data().series.elements(), elements);
  QCOMPARE(Rows(f.learning), learning);
  QVERIFY(f.statistics->text().startsWith(
      QStringLiteral(" %1 Wörter insgesamt:").arg(learning.size())));
}

// A list reports no change of current row when the current one is clicked again, so the window
// must also react to the click itself. Otherwise the edited text would stay.
void WordListWindowTest::clickingTheSelectedNameAgainRestoresItsText() {
  Form f;
  ClickItem(f.names, 1);
  const QStringList stored = Items(f.elements);
  const QString statistics = f.statistics->text();
  // Setting the text has the same effect as typing: the elements are rebuilt at once, so the click
  // that follows has something to restore.
  f.text->setText(QStringLiteral("x-y-"));
  QCOMPARE(Items(f.elements), (QStringList{"x", "y"}));
  // The same name again, without another one in between.
  ClickItem(f.names, 1);
  QCOMPARE(f.names->currentRow(), 1);
  QCOMPARE(f.text->text(), kSequences.at(1).second);
  QCOMPARE(Items(f.elements), stored);
  QCOMPARE(f.statistics->text(), statistics);
  // Keys that move the selection still select once, and a later click on that name works.
  QTest::keyClick(f.names, Qt::Key_Down);
  // The Down key moved from row 1 to row 2, and the text must follow without a mouse click.
  QCOMPARE(f.text->text(), kSequences.at(2).second);
  f.text->setText(QStringLiteral("x-"));
  ClickItem(f.names, 2);
  QCOMPARE(f.text->text(), kSequences.at(2).second);
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void WordListWindowTest::typingRebuildsTheElements_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("elements");
  // Elements of several letters stay whole and are sorted as words, so "dr" comes between a and e.
  QTest::newRow("help example") << "a-e-i-o-u-k-l-spr-dr-gl-"
                                << QStringList{"a", "dr", "e", "gl",  "i",
                                               "k", "l",  "o", "spr", "u"};
  // An element counts once a hyphen closes it. The trailing "gl" is still being typed and is
  // therefore absent.
  QTest::newRow("without the final hyphen")
      << "a-e-i-o-u-k-l-spr-dr-gl" << QStringList{"a", "dr", "e", "i", "k", "l", "o", "spr", "u"};
  QTest::newRow("two hyphens add nothing") << "a--b-" << QStringList{"a", "b"};
  // b, a, b becomes a, b: typed elements are sorted and each is kept once.
  QTest::newRow("repeated element once") << "b-a-b-" << QStringList{"a", "b"};
  QTest::newRow("capitals count as small letters") << "A-B-E-L-" << QStringList{"a", "b", "e", "l"};
}

void WordListWindowTest::typingRebuildsTheElements() {
  QFETCH(QString, typed);
  QFETCH(QStringList, elements);
  Form f;
  f.text->clear();
  QTest::keyClicks(f.text, typed);
  QCOMPARE(Items(f.elements), elements);
  LearningWords derived(&f.data().words());
  DeriveLearningWords(elements, &derived);
  QCOMPARE(Rows(f.learning), derived.ToStringList());
  // Clearing the box completely leaves the elements as they were.
  f.text->selectAll();
  QTest::keyClick(f.text, Qt::Key_Delete);
  QCOMPARE(f.text->text(), QString());
  QCOMPARE(Items(f.elements), elements);
  QVERIFY(f.h.dialogs.records.isEmpty());
}

// Shows that filling the box from the list and typing in it follow different rules for the same
// elements.
void WordListWindowTest::doubleClickPutsElementsIntoText() {
  Form f;
  ClickItem(f.names, 3);  // "b-a--a-": an empty and a repeated element
  const QStringList before = Items(f.elements);
  QCOMPARE(before, (QStringList{"", "a", "a", "b"}));
  const QPoint at = f.elements->visualItemRect(f.elements->item(1)).center();
  // A real double click begins with an ordinary click, so the list gets one first and selects the
  // row.
  QTest::mouseClick(f.elements->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(f.elements->viewport(), Qt::LeftButton, {}, at);
  // Each element is written with a hyphen after it, so nothing, a, a, b becomes "-", "a-", "a-",
  // "b-" joined together.
  QCOMPARE(f.text->text(), QStringLiteral("-a-a-b-"));
  // Writing this text must not rebuild the elements, or the empty and the repeated one would
  // vanish.
  QCOMPARE(Items(f.elements), before);
  // The text is a sequence the user can go on typing in.
  f.text->end(false);
  // The first real key puts the whole text under the typing rules: "-a-a-b-sch-" gives a, b, sch.
  QTest::keyClicks(f.text, "sch-");
  QCOMPARE(Items(f.elements), (QStringList{"a", "b", "sch"}));
}

void WordListWindowTest::activationDerivesFromTheFirstSequence() {
  Form f;
  ClickItem(f.names, 1);  // vowels: no learning words
  QCOMPARE(Rows(f.learning), QStringList{});
  Click(test::Find<QWidget>(f.w, "Bild1"));
  QVERIFY(!f.w->isVisible());
  f.w->OpenFromMainWindow();
  QVERIFY(f.w->isVisible());
  QCOMPARE(f.h.program->activeWindow(), f.w);
  // The tile of the main window parses the first sequence; the activation derives from it.
  QCOMPARE(Items(f.elements), (QStringList{"a", "b", "e", "l"}));
  QCOMPARE(Rows(f.learning), QStringList{"al-le"});
  QVERIFY(f.statistics->text().startsWith(" 1 Wörter insgesamt:"));

  // The same when the main window parses and navigates by itself.
  ClickItem(f.names, 1);
  f.w->CloseWordListWindow();
  QStringList first;
  ParseFirstSequence(f.data().sequences(), &first);
  f.data().series.SetElements(first);
  f.h.program->OpenSecondaryWindow(f.w);
  QCOMPARE(Items(f.elements), (QStringList{"a", "b", "e", "l"}));
  QCOMPARE(Rows(f.learning), QStringList{"al-le"});
}

void WordListWindowTest::reopeningAfterAnotherProgramSavedShowsItsWords() {
  // The elements stay the same; only the words changed, written by another program while the
  // main window was shown.
  Form f;
  QCOMPARE(Rows(f.learning), QStringList{"al-le"});
  Click(test::Find<QWidget>(f.w, "Bild1"));
  QVERIFY(!f.w->isVisible());
  // Written straight to disk, bypassing the program data. The new word stands last, out of order,
  // so the expected order below also shows that loading sorts.
  f.h.dir.Write(QString::fromLatin1(kWordListFile),
                test::Cp1252Lines(QStringList(kSortedWords) << QStringLiteral("Bal-le")));
  f.w->OpenFromMainWindow();
  QCOMPARE(Items(f.elements), (QStringList{"a", "b", "e", "l"}));
  // "Bal-le" needs b, a, l and e, and its capital B is matched by the element b. That makes two
  // learning words.
  QCOMPARE(Rows(f.learning), (QStringList{"al-le", "Bal-le"}));
  QVERIFY(f.statistics->text().startsWith(" 2 Wörter insgesamt:"));
}

void WordListWindowTest::addWord_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("after");  // the word list afterwards; empty = unchanged
  QTest::addColumn<QString>("message");    // the box after the input box, if any
  QTest::addColumn<QString>("selected");
  // "lab-bel" is made of l, a, b and e, so it becomes a learning word too and the statistics must
  // grow with it.
  QTest::newRow("new word in its sorted place")
      << "lab-bel" << QStringList{"a-ber", "al-le", "Au-to", "Ba-by", "lab-bel", "O-pa", "Zie-ge"}
      << ""
      << "lab-bel";
  // Duplicates are compared with case. In sorted order the small spelling follows the capital one.
  QTest::newRow("same word in other case is accepted")
      << "au-to" << QStringList{"a-ber", "al-le", "Au-to", "au-to", "Ba-by", "O-pa", "Zie-ge"} << ""
      << "au-to";
  // An exact duplicate leaves the file alone and moves the selection to the existing entry, so
  // that the user sees it.
  QTest::newRow("duplicate is refused and selected")
      << "Au-to" << QStringList{} << "Das Wort ist schon vorhanden!\r\r"
      << "Au-to";
  // An empty input is treated as a cancelled one and ends without a further box.
  QTest::newRow("cancelled input") << "" << QStringList{} << ""
                                   << "";
  // Both Ł and ź are absent from the code page of the file. The message names the first one found.
  QTest::newRow("character outside the code page")
      << "Łó-dź" << QStringList{}
      << "Das Wort enthält das Zeichen \"Ł\", das nicht gespeichert werden kann.\rBitte ohne "
         "dieses Zeichen eingeben.\r\r"
      << "";
  // The file holds one word per line, so a line break would turn one entry into two.
  QTest::newRow("line break") << "a-\nber" << QStringList{}
                              << "Das Wort darf keinen Zeilenumbruch enthalten.\r\r"
                              << "";
  // 5000 characters are above the limit of 4096 for one line.
  QTest::newRow("longer than a file line")
      << QString(5000, u'a') << QStringList{}
      << "Das Wort kann nicht gespeichert werden: ein Eintrag ist länger als 4096 Zeichen.\r\r"
      << "";
}

void WordListWindowTest::addWord() {
  QFETCH(QString, typed);
  QFETCH(QStringList, after);
  QFETCH(QString, message);
  QFETCH(QString, selected);
  Form f;
  const QByteArray before = f.File(kWordListFile);
  f.h.dialogs.ExpectInput(typed);
  if (!message.isEmpty()) f.h.dialogs.ExpectAnswer(Answer::Ok);
  Click(test::Find<QWidget>(f.w, "Bild10"));

  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QVERIFY(f.h.dialogs.AllAnswersUsed());
  const DialogRecord input = f.h.dialogs.records.at(0);
  QCOMPARE(input.kind, DialogRecord::Kind::Input);
  QCOMPARE(input.text, QStringLiteral("Neues Wort eingeben:\r\r(speichert automatisch)"));
  QCOMPARE(input.title, QStringLiteral("Wörterliste: Eingabe"));
  QCOMPARE(input.defaultText, QString());
  QCOMPARE(f.h.dialogs.records.size(), message.isEmpty() ? 1 : 2);
  if (!message.isEmpty()) {
    const DialogRecord box = f.h.dialogs.records.at(1);
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, typed);
    QCOMPARE(box.buttons, Buttons::Ok);
    QCOMPARE(box.icon, Icon::None);
  }
  if (after.isEmpty()) {
    QCOMPARE(f.File(kWordListFile), before);
    QCOMPARE(Rows(f.words), kSortedWords);
  } else {
    QCOMPARE(f.File(kWordListFile), test::Cp1252Lines(after));
    QCOMPARE(Rows(f.words), after);
    QCOMPARE(f.data().words().ToStringList(), after);
  }
  QCOMPARE(SelectedRow(f.words), selected);
  // The learning words follow the word list.
  LearningWords derived(&f.data().words());
  DeriveLearningWords(f.data().series.elements(), &derived);
  QCOMPARE(Rows(f.learning), derived.ToStringList());
  QVERIFY(f.statistics->text().startsWith(QStringLiteral(" %1 Wörter").arg(derived.size())));
}

void WordListWindowTest::deleteWord_data() {
  QTest::addColumn<QString>("selected");
  QTest::addColumn<int>("answer");  // -1: no box expected
  QTest::addColumn<QStringList>("after");
  QTest::newRow("confirmed") << "al-le" << int(Answer::Ok)
                             << QStringList{"a-ber", "Au-to", "Ba-by", "O-pa", "Zie-ge"};
  QTest::newRow("cancelled") << "al-le" << int(Answer::Cancel) << QStringList{};
  QTest::newRow("nothing selected") << "" << -1 << QStringList{};
}

// Goes through the caption, while adding a word is tested on the tile, so both kinds of control
// are exercised.
void WordListWindowTest::deleteWord() {
  QFETCH(QString, selected);
  QFETCH(int, answer);
  QFETCH(QStringList, after);
  Form f;
  const QByteArray before = f.File(kWordListFile);
  // Without a selection the click must do nothing at all, not even ask.
  if (!selected.isEmpty()) f.SelectWord(selected);
  if (answer >= 0) f.h.dialogs.ExpectAnswer(Answer(answer));
  Click(test::Find<QWidget>(f.w, "Bezeichnung7"));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QCOMPARE(f.h.dialogs.records.size(), answer >= 0 ? 1 : 0);
  if (answer >= 0) {
    const DialogRecord box = f.h.dialogs.records.at(0);
    QCOMPARE(box.text, QStringLiteral("Das Wort aus der Liste löschen?\r\r"));
    QCOMPARE(box.title, selected);
    QCOMPARE(box.buttons, Buttons::OkCancel);
    QCOMPARE(box.icon, Icon::Information);
  }
  if (after.isEmpty()) {
    QCOMPARE(f.File(kWordListFile), before);
    // Cancelling must leave the view as complete as the file.
    QCOMPARE(Rows(f.words), kSortedWords);
    QCOMPARE(Rows(f.learning), QStringList{"al-le"});
  } else {
    QCOMPARE(f.File(kWordListFile), test::Cp1252Lines(after));
    QCOMPARE(Rows(f.words), after);
    // After the deletion no neighbouring word is selected, so a second click cannot delete one by
    // accident.
    QCOMPARE(SelectedRow(f.words), QString());
    // "al-le" was the only learning word, so its removal leaves that list empty and the total at
    // 0.
    QCOMPARE(Rows(f.learning), QStringList{});
    QVERIFY(f.statistics->text().startsWith(" 0 Wörter insgesamt:"));
  }
}

// A model reset would make the view drop its selection and scroll position, so an addition and a
// deletion must each arrive as a change of a single row.
void WordListWindowTest::bigListsFollowChangesWithoutReset() {
  Form f;
  // With uniform sizes the view measures one row and uses the result for the rest, which matters
  // for long lists.
  QVERIFY(f.words->uniformItemSizes());
  QVERIFY(f.learning->uniformItemSizes());
  // The spies are attached after the form is ready, so the first filling of the list is not
  // counted.
  QSignalSpy resets(f.words->model(), &QAbstractItemModel::modelReset);
  QSignalSpy inserted(f.words->model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(f.words->model(), &QAbstractItemModel::rowsRemoved);
  f.h.dialogs.ExpectInput("Ei-mer");
  f.w->AddWord();
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  // No word is chosen here: adding a word selects it, so the deletion hits the new "Ei-mer".
  f.w->DeleteWord();
  QCOMPARE(resets.count(), 0);
  QCOMPARE(inserted.count(), 1);
  // Argument 1 of rowsInserted is the first new row, counted from 0.
  QCOMPARE(inserted.at(0).at(1).toInt(), 4);  // after "a-ber", "al-le", "Au-to", "Ba-by"
  QCOMPARE(removed.count(), 1);
  QCOMPARE(Rows(f.words), kSortedWords);
  // The words are those from the beginning, but the file is now sorted because two saves have
  // passed over it.
  QCOMPARE(f.File(kWordListFile), test::Cp1252Lines(kSortedWords));
}

void WordListWindowTest::saveSequence_data() {
  QTest::addColumn<int>("selected");  // -1: none
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("replaceAnswer");     // -1: no question expected
  QTest::addColumn<QStringList>("iniAfter");  // empty: file untouched
  QTest::addColumn<QString>("refusal");
  // Names stand at the even positions and their texts at the odd ones, just as in the file.
  const QStringList ini{"ABC",   "a-b-e-l-", "Vokale",  "a-e-i-o-u-",
                        "Gross", "A-B-E-L-", "Doppelt", "b-a--a-"};
  QStringList replaced = ini;
  // Position 1 is the text of "ABC". The replacement keeps its capital, its double hyphen and its
  // open end, because a sequence is saved as typed and not as parsed.
  replaced[1] = "A-b--x";
  QTest::newRow("replace under the selected name") << 0 << "A-b--x"
                                                   << "ABC" << int(Answer::Yes) << replaced << "";
  QTest::newRow("replace declined") << 0 << "A-b--x"
                                    << "ABC" << int(Answer::No) << QStringList{} << "";
  QTest::newRow("new name appended") << 0 << "k-l-"
                                     << "Neu" << -1 << (ini + QStringList{"Neu", "k-l-"}) << "";
  // The question about replacing depends on the selected name alone. With "Vokale" selected,
  // saving as "ABC" adds a second "ABC" at the end and leaves the first untouched.
  QTest::newRow("name used further up is appended too")
      << 1 << "k-l-"
      << "ABC" << -1 << (ini + QStringList{"ABC", "k-l-"}) << "";
  QTest::newRow("nothing selected") << -1 << "k-l-"
                                    << "Neu" << -1 << (ini + QStringList{"Neu", "k-l-"}) << "";
  // An empty name counts as cancelling, so a sequence without a name cannot be saved this way.
  QTest::newRow("cancelled") << 0 << "k-l-"
                             << "" << -1 << QStringList{} << "";
  QTest::newRow("name outside the code page")
      << 0 << "k-l-"
      << "Łódź" << -1 << QStringList{}
      << "Der Name enthält das Zeichen \"Ł\", das nicht gespeichert werden kann.\rBitte ohne "
         "dieses Zeichen eingeben.\r\r";
  // The name is acceptable here; the sequence is checked separately and has its own message.
  QTest::newRow("sequence outside the code page")
      << 0 << "k-ł-"
      << "Neu" << -1 << QStringList{}
      << "Die Silbenfolge enthält das Zeichen \"ł\", das nicht gespeichert werden kann.\rBitte "
         "ohne dieses Zeichen eingeben.\r\r";
}

void WordListWindowTest::saveSequence() {
  QFETCH(int, selected);
  QFETCH(QString, typed);
  QFETCH(QString, name);
  QFETCH(int, replaceAnswer);
  QFETCH(QStringList, iniAfter);
  QFETCH(QString, refusal);
  Form f;
  const QByteArray before = f.File(kSettingsFile);
  if (selected >= 0) {
    ClickItem(f.names, selected);
  } else {
    f.names->clearSelection();
  }
  f.text->setText(typed);
  f.h.dialogs.ExpectInput(name);
  if (replaceAnswer >= 0) f.h.dialogs.ExpectAnswer(Answer(replaceAnswer));
  if (!refusal.isEmpty()) f.h.dialogs.ExpectAnswer(Answer::Ok);
  Click(test::Find<QWidget>(f.w, "Bild4"));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QVERIFY(f.h.dialogs.AllAnswersUsed());

  const DialogRecord input = f.h.dialogs.records.at(0);
  QCOMPARE(input.text, QStringLiteral("Name für die Liste:"));
  QCOMPARE(input.title, QStringLiteral("Liste sichern"));
  QCOMPARE(input.defaultText, selected >= 0 ? kSequences.at(selected).first : QString());
  if (replaceAnswer >= 0) {
    const DialogRecord q = f.h.dialogs.records.at(1);
    QCOMPARE(q.text, QStringLiteral("Vorhandene Silbenfolge ersetzen?"));
    QCOMPARE(q.title, name);
    QCOMPARE(q.buttons, Buttons::YesNo);
    QCOMPARE(q.icon, Icon::Question);
    QCOMPARE(q.defaultButton, Answer::No);
  }
  if (!refusal.isEmpty()) QCOMPARE(f.h.dialogs.records.last().text, refusal);
  if (iniAfter.isEmpty()) {
    QCOMPARE(f.File(kSettingsFile), before);
    QCOMPARE(f.data().sequences().size(), kSequences.size());
  } else {
    QCOMPARE(f.File(kSettingsFile), test::Cp1252Lines(iniAfter));
  }
  QStringList names;
  for (int i = 0; i < f.data().sequences().size(); ++i) names << f.data().sequences().names.at(i);
  QCOMPARE(Items(f.names), names);
  QCOMPARE(Items(test::Find<QListWidget>(f.w, "Liste5")), f.data().sequences().strings);
  // The selection does not move.
  QCOMPARE(SelectedItem(f.names), selected);
  QCOMPARE(f.text->text(), typed);
}

void WordListWindowTest::deleteSequence_data() {
  QTest::addColumn<int>("selected");
  QTest::addColumn<int>("answer");  // -1: no box expected
  QTest::addColumn<QStringList>("iniAfter");
  QTest::newRow("confirmed") << 1 << int(Answer::Ok)
                             << QStringList{"ABC",      "a-b-e-l-", "Gross",
                                            "A-B-E-L-", "Doppelt",  "b-a--a-"};
  QTest::newRow("cancelled") << 1 << int(Answer::Cancel) << QStringList{};
  QTest::newRow("nothing selected") << -1 << -1 << QStringList{};
}

void WordListWindowTest::deleteSequence() {
  QFETCH(int, selected);
  QFETCH(int, answer);
  QFETCH(QStringList, iniAfter);
  Form f;
  const QByteArray before = f.File(kSettingsFile);
  if (selected >= 0) {
    ClickItem(f.names, selected);
  } else {
    f.names->clearSelection();
  }
  // Taken after the selection, since that is what sets the elements and the text.
  const QStringList elements = Items(f.elements);
  const QString text = f.text->text();
  if (answer >= 0) f.h.dialogs.ExpectAnswer(Answer(answer));
  Click(test::Find<QWidget>(f.w, "Bezeichnung10"));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QCOMPARE(f.h.dialogs.records.size(), answer >= 0 ? 1 : 0);
  if (answer >= 0) {
    const DialogRecord box = f.h.dialogs.records.at(0);
    QCOMPARE(box.text, QStringLiteral("Die markierte Liste löschen?\r\r"));
    // The title names the sequence about to go, so the user can see which one is marked.
    QCOMPARE(box.title, kSequences.at(selected).first);
    QCOMPARE(box.buttons, Buttons::OkCancel);
    QCOMPARE(box.icon, Icon::Information);
  }
  if (iniAfter.isEmpty()) {
    QCOMPARE(f.File(kSettingsFile), before);
    QCOMPARE(f.names->count(), kSequences.size());
  } else {
    QCOMPARE(f.File(kSettingsFile), test::Cp1252Lines(iniAfter));
    // Checked by name and not just by count, to be sure that the marked entry was the one removed.
    QCOMPARE(Items(f.names), (QStringList{"ABC", "Gross", "Doppelt"}));
    // A list widget tends to move on to a neighbour when its current row is removed. Here the
    // result has to be no selection.
    QVERIFY(f.names->selectedItems().isEmpty());
  }
  // The elements and the text box keep what they showed.
  QCOMPARE(Items(f.elements), elements);
  QCOMPARE(f.text->text(), text);
}

void WordListWindowTest::deletingTheLastSequenceEmptiesTheFile() {
  Form f(test::Cp1252Lines(kWords), IniBytes({{"ABC", "a-b-"}}));
  ClickItem(f.names, 0);
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.w->DeleteSequence();
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QVERIFY(f.h.dialogs.AllAnswersUsed());
  QVERIFY(f.h.dir.Exists("TBXSILBE.INI"));
  // The file stays in place with no bytes in it; it is not removed.
  QCOMPARE(f.File(kSettingsFile), QByteArray());
  QCOMPARE(f.names->count(), 0);
}

void WordListWindowTest::closingRefillsPoolsByWholeEntry_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("tile") << "Bild1";
  QTest::newRow("caption") << "Bezeichnung8";
  QTest::newRow("frame close") << "";
}

void WordListWindowTest::closingRefillsPoolsByWholeEntry() {
  QFETCH(QString, control);
  Form f;
  f.text->clear();
  QTest::keyClicks(f.text, "sch-au-ei-a-");
  if (control.isEmpty()) {
    f.w->close();
  } else {
    Click(f.w->findChild<QWidget*>(control));
  }
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.h.program->mainWindow()->isVisible());
  QCOMPARE(f.h.program->activeWindow(), f.h.program->mainWindow());
  QCOMPARE(f.data().series.pools().vowels, (QStringList{"a", "ei"}));
  QCOMPARE(f.data().series.pools().consonants, (QStringList{"au", "sch"}));
}

void WordListWindowTest::printing_data() {
  QTest::addColumn<int>("selected");
  QTest::addColumn<QString>("failBegin");
  QTest::addColumn<QString>("failEnd");
  QTest::addColumn<QStringList>("lines");  // "column|text"
  QTest::addColumn<QString>("message");
  // The name stands at column 0, then comes an empty line, then the words indented to column 4.
  QTest::newRow("selected name, then the learning words")
      << 0 << ""
      << "" << QStringList{"0|ABC", "0|", "4|al-le"} << "";
  QTest::newRow("the caption label prints too")
      << 0 << ""
      << "" << QStringList{"0|ABC", "0|", "4|al-le"} << "";
  // The first line is printed even without a name, so the words keep their place on the page.
  QTest::newRow("no name selected prints an empty first line")
      << -1 << ""
      << "" << QStringList{"0|", "0|", "4|al-le"} << "";
  // When the document cannot be started, no line may be sent.
  QTest::newRow("printer does not start")
      << 0 << "Kein Drucker eingerichtet."
      << "" << QStringList{}
      << "Die Lernwörter können nicht gedruckt werden:\rKein Drucker eingerichtet.\r\r";
  // The lines have already gone out when the end of the document fails, so they are expected
  // together with the message.
  QTest::newRow("printer fails at the end")
      << 0 << ""
      << "Papierstau." << QStringList{"0|ABC", "0|", "4|al-le"}
      << "Der Druck der Lernwörter ist fehlgeschlagen:\rPapierstau.\r\r";
}

void WordListWindowTest::printing() {
  QFETCH(int, selected);
  QFETCH(QString, failBegin);
  QFETCH(QString, failEnd);
  QFETCH(QStringList, lines);
  QFETCH(QString, message);
  Form f;
  // For the other rows the selection made by the form, row 0, is the right one.
  if (selected < 0) f.names->clearSelection();
  f.h.printer.failBegin = failBegin;
  f.h.printer.failEnd = failEnd;
  if (!message.isEmpty()) f.h.dialogs.ExpectAnswer(Answer::Ok);
  // The row's tag decides between tile and caption, so renaming the caption row would silently
  // turn it into a second tile case.
  Click(test::Find<QWidget>(
      f.w, QByteArray(QTest::currentDataTag()).contains("caption") ? "Bezeichnung11" : "Bild3"));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QStringList printed;
  for (const auto& l : f.h.printer.lines) {
    // The font is checked on each line, as every line is recorded with its own family and size.
    QCOMPARE(l.family, QStringLiteral("Courier New"));
    QCOMPARE(l.pointSize, 24);
    printed << QStringLiteral("%1|%2").arg(l.column).arg(l.text);
  }
  QCOMPARE(printed, lines);
  if (message.isEmpty()) {
    QVERIFY(f.h.dialogs.records.isEmpty());
    // The document has to be finished as well as started, and exactly once.
    QCOMPARE(f.h.printer.documentsEnded, 1);
  } else {
    QCOMPARE(f.h.dialogs.records.size(), 1);
    QCOMPARE(f.h.dialogs.records.at(0).text, message);
    QCOMPARE(f.h.dialogs.records.at(0).title, QStringLiteral("Liste drucken"));
  }
}

void WordListWindowTest::printerLockRefuses() {
  Form f;
  auto* lock = test::Find<QCheckBox>(f.h.program->fontsWindow(), "Kontroll1");
  if (!lock) QSKIP("the fonts window holds no printer lock yet");
  // The form has released the lock, so it is set again here, after the window is already open. The
  // state must be read at the time of printing.
  lock->setChecked(true);
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  Click(test::Find<QWidget>(f.w, "Bild3"));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records.at(0).text,
           QStringLiteral("Der Drucker ist deaktiviert.\rUmstellung im Schriftmenü.\r\r"));
  QCOMPARE(f.h.dialogs.records.at(0).title, QStringLiteral("Druckerstatus"));
  // The refusal comes before the printer is touched, so not even an empty document is started.
  QCOMPARE(f.h.printer.documentsBegun, 0);
  QVERIFY(f.h.printer.lines.isEmpty());
}

void WordListWindowTest::sequenceHelp() {
  Form f;
  // One answer for each of the two clicks, as the tile and the caption each open the box.
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  Click(test::Find<QWidget>(f.w, "Bild5"));
  Click(test::Find<QWidget>(f.w, "Bezeichnung9"));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QCOMPARE(f.h.dialogs.records.size(), 2);
  for (const DialogRecord& r : f.h.dialogs.records) {
    QCOMPARE(r.text, QStringLiteral("Geben Sie hier Ihre Silbenfolge mit einfachem\rTrennzeichen "
                                    "ein: z.B. a-e-i-o-u-k-l-spr-dr-gl-\r\rAuch am Ende muss ein "
                                    "Trennzeichen stehen!\r\r"));
    QCOMPARE(r.title, QStringLiteral("Silbenfolge"));
    QCOMPARE(r.buttons, Buttons::Ok);
    QCOMPARE(r.icon, Icon::None);
  }
}

void WordListWindowTest::writeFailureLeavesMemoryAsOnDisk_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("messageStart");
  QTest::newRow("add word") << "add"
                            << "Das Wort wurde nicht aufgenommen:\r";
  QTest::newRow("delete word") << "delete"
                               << "Das Wort wurde nicht gelöscht:\r";
  QTest::newRow("save sequence") << "save"
                                 << "Die Silbenfolge wurde nicht gesichert:\r";
  QTest::newRow("delete sequence") << "unsave"
                                   << "Die Silbenfolge wurde nicht gelöscht:\r";
}

void WordListWindowTest::writeFailureLeavesMemoryAsOnDisk() {
  QFETCH(QString, action);
  QFETCH(QString, messageStart);
  Form f;
  // A folder now stands where the files are written.
  const char* file = action == "add" || action == "delete" ? kWordListFile : kSettingsFile;
  QVERIFY(QFile::remove(QString::fromLatin1(file)));
  QVERIFY(QDir(f.h.dir.path()).mkdir(QString::fromLatin1(file)));
  ClickItem(f.names, 1);
  const QStringList elements = Items(f.elements);
  const QStringList learning = Rows(f.learning);
  const auto failureAnswer = [&f] { f.h.dialogs.ExpectAnswer(Answer::Ok); };
  if (action == "add") {
    f.h.dialogs.ExpectInput("Ei-mer");
    failureAnswer();
    f.w->AddWord();
  } else if (action == "delete") {
    f.SelectWord("Au-to");
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    failureAnswer();
    f.w->DeleteWord();
  } else if (action == "save") {
    f.h.dialogs.ExpectInput("Neu");
    failureAnswer();
    f.w->SaveSequence();
  } else {
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    failureAnswer();
    f.w->DeleteSequence();
  }
  QVERIFY(f.h.dialogs.AllAnswersUsed());
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  const DialogRecord box = f.h.dialogs.records.last();
  QVERIFY2(box.text.startsWith(messageStart), qPrintable(box.text));
  QVERIFY2(box.text.contains(QString::fromLatin1(file)), qPrintable(box.text));
  QVERIFY2(box.text.contains("Ordner"), qPrintable(box.text));
  // Memory, views and disk agree: nothing changed.
  QCOMPARE(f.data().words().ToStringList(), kSortedWords);
  QCOMPARE(Rows(f.words), kSortedWords);
  QCOMPARE(f.data().sequences().names, (QStringList{"ABC", "Vokale", "Gross", "Doppelt"}));
  QCOMPARE(Items(f.names), (QStringList{"ABC", "Vokale", "Gross", "Doppelt"}));
  QCOMPARE(SelectedItem(f.names), 1);
  QCOMPARE(Items(f.elements), elements);
  QCOMPARE(Rows(f.learning), learning);
  QVERIFY(QFileInfo(QString::fromLatin1(file)).isDir());
}

void WordListWindowTest::unreadableSettingsAreNeverRewritten() {
  Form f;
  test::StoreSeam::SetUnreadable(f.data().sequenceStore);
  const QByteArray before = f.File(kSettingsFile);
  ClickItem(f.names, 0);
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.w->SaveSequence();
  f.w->DeleteSequence();
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QCOMPARE(f.h.dialogs.records.size(), 2);
  for (const DialogRecord& r : f.h.dialogs.records) {
    QCOMPARE(r.kind, DialogRecord::Kind::Message);
    QVERIFY(r.text.startsWith("Die Datei TBXSILBE.INI konnte beim Start nicht gelesen werden."));
  }
  QCOMPARE(f.File(kSettingsFile), before);
  QCOMPARE(f.names->count(), kSequences.size());
}

void WordListWindowTest::unreadableWordListIsKeptAside() {
  const QByteArray broken("Au-to\r\nkap\0utt\r\n", 16);
  Form f(broken);
  QVERIFY(f.data().wordListUnreadable());
  QCOMPARE(f.data().words().size(), 204);
  f.h.dialogs.ExpectInput("Ei-mer");
  f.w->AddWord();
  f.h.dialogs.ExpectInput("Ei-mer-chen");
  f.w->AddWord();
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QCOMPARE(f.h.dialogs.records.size(), 2);
  QVERIFY(!f.data().wordListUnreadable());
  QCOMPARE(f.File("TBXSILBE.LST.BAK"), broken);
  QCOMPARE(f.File(kWordListFile), f.data().words().ToFileBytes());
  QCOMPARE(f.data().words().size(), 206);
}

void WordListWindowTest::unreadableWordListWithBackupPresentIsRefused() {
  const QByteArray broken("kap\0utt\r\n", 9);
  Form f(broken);
  f.h.dir.Write("TBXSILBE.LST.BAK", "older");
  f.SelectWord("Au-to");
  f.h.dialogs.ExpectAnswer(Answer::Ok);  // delete?
  f.h.dialogs.ExpectAnswer(Answer::Ok);  // refused
  f.w->DeleteWord();
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QCOMPARE(f.h.dialogs.records.size(), 2);
  QVERIFY(f.h.dialogs.records.at(1).text.startsWith("Die Wörterliste wurde nicht gespeichert:\r"));
  QVERIFY(f.h.dialogs.records.at(1).text.contains("TBXSILBE.LST.BAK"));
  QCOMPARE(f.File(kWordListFile), broken);
  QCOMPARE(f.File("TBXSILBE.LST.BAK"), QByteArray("older"));
  QCOMPARE(f.data().words().size(), 204);
  QCOMPARE(f.words->model()->rowCount(), 204);
  QVERIFY(f.data().wordListUnreadable());
}

QTEST_MAIN(WordListWindowTest)
#include "test_wordlistwindow.moc"
