// The fonts window: its lists, the font file round trip through the main window, the printer lock.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/fonts/fontswindow.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

// The tests compare a refusal with this whole text, carriage returns included. Both the lock test
// and the print path test use it, so a change in wording is made once here.
const QString kRefusal =
    QStringLiteral("Der Drucker ist deaktiviert.\rUmstellung im Schriftmenü.\r\r");
// Kept in sorted order, because it is compared with the rows of the list box as well as with the
// program's own list.
const QStringList kBuiltIn{"Arial", "Comic Sans MS", "Courier New", "MS Sans Serif", "Verdana"};

// Reads the rows from top to bottom, so comparing the result also checks the sort order and finds
// doubled names.
QStringList Items(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Makes the named row current, which is what the add and remove buttons and the samples react to.
// The check stands before first(), since first() needs a list that is not empty. On failure
// QVERIFY2 leaves this helper, not the test that called it.
void Select(QListWidget* list, const QString& name) {
  const auto found = list->findItems(name, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(name));
  list->setCurrentItem(found.first());
}

// The tiles are plain widgets without a click() method, so a real mouse press and release is sent
// to the middle.
void ClickTile(QWidget* tile) {
  QVERIFY(tile);
  QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
}

// A started program with the fonts window open and its system fonts listed.
struct Fixture {
  // Holds the running program. The three pointers below are borrowed from its window and are valid
  // as long as the harness lives.
  test::Harness h;
  FontsWindow* fonts = nullptr;
  QListWidget* liste1 = nullptr;
  QListWidget* liste2 = nullptr;

  // Without a font file the program starts with its built-in names. A given file is written before
  // Start, so that the program finds it. Tests that go on using the file's bytes keep their own
  // copy for comparison.
  explicit Fixture(const QByteArray* fontFile = nullptr) {
    if (fontFile) h.dir.Write(QStringLiteral("TBXSILBE.OUT"), *fontFile);
    // Six names that give five rows: the two Nimbus Mono PS entries differ in the bracketed tag
    // alone and become one. Äquator Sans tests the place of an umlaut in the order.
    h.printer.fontNames = {"Verdana",      "Nimbus Mono PS [urw]", "Arial", "Nimbus Mono PS [UKWN]",
                           "Äquator Sans", "Zapf Chancery"};
    h.dialogs.autoOk = true;  // the start-up's messages about missing files
    h.Start();
    // Drops what the start-up recorded, so a test can count boxes from zero. With autoOk off
    // again, a test has to announce each box with ExpectAnswer before the step that shows it.
    h.dialogs.Clear();
    h.dialogs.autoOk = false;
    fonts = h.program->fontsWindow();
    liste1 = test::Find<QListWidget>(fonts, "Liste1");
    liste2 = test::Find<QListWidget>(fonts, "Liste2");
  }
  void Open() {
    h.program->OpenSecondaryWindow(fonts);
    // Called directly, this also stops Zeit1, so the list is filled at once and no second reading
    // follows in the middle of a test.
    fonts->ReadSystemFonts();  // what Zeit1 does 100 ms later
  }
  void Exit() { ClickTile(test::Find<QWidget>(fonts, "Bild1")); }
  void Save() { ClickTile(test::Find<QWidget>(fonts, "Bild2")); }
};

}  // namespace

class FontsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void printerIsLockedFromProgramStart();
  void lockRefusesEveryPrintPath_data();
  void lockRefusesEveryPrintPath();
  void activationCopiesTheProgramFontsThenListsSystemFonts();
  void addingAndRemovingEditOnlyTheProgramFonts();
  void sampleShowsTheSelectedFont();
  void savedListReachesTheMainWindow();
  void unsavedChangesAreLostOnExit();
  void savingAnEmptyListLeavesTheBuiltInNames();
  void failedSaveKeepsListAndFile_data();
  void failedSaveKeepsListAndFile();
};

void FontsWindowTest::printerIsLockedFromProgramStart() {
  Fixture f;
  auto* lock = test::Find<QCheckBox>(f.fonts, "Kontroll1");
  QVERIFY(lock);
  QCOMPARE(lock->text(), QStringLiteral(" Den Drucker sperren"));
  QVERIFY(f.fonts->PrinterLocked());
  QVERIFY(!f.fonts->IsLoaded());  // never opened, yet the lock holds

  // The answer is scripted first, because the box is shown and answered inside PrinterLockCheck.
  // That call returns true when printing is refused, so a caller must stop on true.
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  QVERIFY(f.h.program->PrinterLockCheck());
  QCOMPARE(f.h.dialogs.records.size(), 1);
  // This reference is used up before the next box is recorded, since a growing list may move its
  // entries.
  const DialogRecord& r = f.h.dialogs.records.first();
  QCOMPARE(r.text, kRefusal);
  QCOMPARE(r.title, QStringLiteral("Druckerstatus"));
  QCOMPARE(r.buttons, Buttons::Ok);
  QCOMPARE(r.icon, Icon::None);

  f.Open();
  // Clicks near the left edge, where the box itself is drawn. A check box reacts on its indicator
  // and label, and the middle of a wide one may lie beside both.
  QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(6, lock->height() / 2));
  QVERIFY(!f.fonts->PrinterLocked());
  QVERIFY(!f.h.program->PrinterLockCheck());
  f.Exit();
  // The tick lasts after leaving the window, and ticking again locks again.
  QVERIFY(!f.h.program->PrinterLockCheck());
  lock->setChecked(true);
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  QVERIFY(f.h.program->PrinterLockCheck());
  // One refusal before unlocking and one after locking again. The two checks made while unlocked
  // added no box, or the count would be higher.
  QCOMPARE(f.h.dialogs.records.size(), 2);
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

// Each row names a window and the object name of its print tile. A further print path can be
// covered by a new row, but the test below must also learn how to reach its window.
void FontsWindowTest::lockRefusesEveryPrintPath_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("tile");
  QTest::newRow("syllable list of the main window") << "Form1"
                                                    << "Bild8";
  QTest::newRow("learning words of the word list window") << "Form2"
                                                          << "Bild3";
}

// The lock is not set here: the test relies on the program starting locked.
void FontsWindowTest::lockRefusesEveryPrintPath() {
  QFETCH(QString, window);
  QFETCH(QString, tile);
  Fixture f;
  // Both branches are cast to the common base, because the conditional operator finds no common
  // type for two different window pointers.
  ProgramWindow* w = window == QLatin1String("Form1")
                         ? static_cast<ProgramWindow*>(f.h.program->mainWindow())
                         : static_cast<ProgramWindow*>(f.h.program->wordListWindow());
  // The main window is already open after the start. Another window may show messages of its own
  // while opening; these are confirmed and cleared so that the count below covers the refusal
  // alone.
  if (w != f.h.program->mainWindow()) {
    f.h.dialogs.autoOk = true;
    f.h.program->OpenSecondaryWindow(w);
    f.h.dialogs.Clear();
    f.h.dialogs.autoOk = false;
  }
  auto* printTile = w->findChild<QWidget*>(tile);
  QVERIFY2(printTile, qPrintable(tile));
  // The only box is the refusal: no question before it, nothing printed after it.
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  ClickTile(printTile);
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records.first().text, kRefusal);
  QCOMPARE(f.h.dialogs.records.first().title, QStringLiteral("Druckerstatus"));
  // Checks the printer as well as the box, since a path could show the refusal and still begin a
  // document.
  QCOMPARE(f.h.printer.documentsBegun, 0);
  QVERIFY(f.h.printer.lines.isEmpty());
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void FontsWindowTest::activationCopiesTheProgramFontsThenListsSystemFonts() {
  const QByteArray file = test::Cp1252Lines({"Verdana", "Arial"});
  Fixture f(&file);
  // Opens the window without Fixture::Open, so the state before the system fonts are read can be
  // checked. No events are processed until the direct call below, so the timer cannot fire in
  // between.
  f.h.program->OpenSecondaryWindow(f.fonts);
  QVERIFY(!f.h.program->mainWindow()->isVisible());
  QCOMPARE(f.h.program->activeWindow(), f.fonts);
  QCOMPARE(f.fonts->windowTitle(), QStringLiteral("Tamborix: Schriften"));
  // The file has Verdana first; the window shows the names sorted.
  QCOMPARE(Items(f.liste2), (QStringList{"Arial", "Verdana"}));
  auto* status = test::Find<QLabel>(f.fonts, "Bezeichnung5");
  auto* timer = test::Find<QTimer>(f.fonts, "Zeit1");
  QVERIFY(timer);
  QCOMPARE(timer->interval(), 100);
  QVERIFY(timer->isActive());
  QCOMPARE(status->text(), QStringLiteral("Geduld, die Windows-Schriften werden eingelesen ..."));
  QVERIFY(f.liste1->count() == 0);

  // Takes the place of the timer's tick. It has to stop the timer and clear the status text
  // itself.
  f.fonts->ReadSystemFonts();
  QVERIFY(!timer->isActive());
  QCOMPARE(status->text(), QString());
  // Sorted in German order (umlauts with their base letter), each family once without its
  // foundry tag.
  QCOMPARE(Items(f.liste1),
           (QStringList{"Äquator Sans", "Arial", "Nimbus Mono PS", "Verdana", "Zapf Chancery"}));

  // Leaving empties the system list; the main window is active again.
  f.Exit();
  QCOMPARE(f.liste1->count(), 0);
  QVERIFY(!f.fonts->isVisible());
  QVERIFY(f.h.program->mainWindow()->isVisible());
  QCOMPARE(f.h.program->activeWindow(), f.h.program->mainWindow());
  // The next visit reads the system's fonts again, once more after 100 ms.
  f.h.program->OpenSecondaryWindow(f.fonts);
  QVERIFY(timer->isActive());
  // Here the real timer is tested: QTRY_COMPARE runs the event loop until Zeit1 has fired and the
  // five families are listed again.
  QTRY_COMPARE(f.liste1->count(), 5);
  QVERIFY(!timer->isActive());
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void FontsWindowTest::addingAndRemovingEditOnlyTheProgramFonts() {
  const QByteArray file = test::Cp1252Lines({"Verdana"});
  Fixture f(&file);
  f.Open();
  auto* add = test::Find<QPushButton>(f.fonts, "Befehl1");
  auto* remove = test::Find<QPushButton>(f.fonts, "Befehl2");
  QCOMPARE(add->text(), QStringLiteral(">>"));
  QCOMPARE(remove->text(), QStringLiteral("<<"));

  QTest::mouseClick(add, Qt::LeftButton);  // nothing selected: nothing happens
  QCOMPARE(Items(f.liste2), QStringList{"Verdana"});
  Select(f.liste1, QStringLiteral("Arial"));
  QTest::mouseClick(add, Qt::LeftButton);
  QTest::mouseClick(add, Qt::LeftButton);  // already there: not twice
  Select(f.liste1, QStringLiteral("Äquator Sans"));
  QTest::mouseClick(add, Qt::LeftButton);
  QCOMPARE(Items(f.liste2), (QStringList{"Äquator Sans", "Arial", "Verdana"}));
  // Adding copies a name. The system list keeps its five rows, so the same font can be picked
  // again.
  QCOMPARE(f.liste1->count(), 5);

  // Selection and current row are separate in Qt, so both are cleared. Otherwise the remove button
  // could still find a row to work on.
  f.liste2->clearSelection();
  f.liste2->setCurrentItem(nullptr);
  QTest::mouseClick(remove, Qt::LeftButton);  // nothing selected: nothing happens
  QCOMPARE(f.liste2->count(), 3);
  Select(f.liste2, QStringLiteral("Äquator Sans"));
  QTest::mouseClick(remove, Qt::LeftButton);
  QCOMPARE(Items(f.liste2), (QStringList{"Arial", "Verdana"}));
  QVERIFY(f.h.dialogs.records.isEmpty());
  // Editing writes nothing by itself: a file that is there still has the bytes from before the
  // start.
  QVERIFY(!f.h.dir.Exists(QStringLiteral("TBXSILBE.OUT")) ||
          f.h.dir.Read(QStringLiteral("TBXSILBE.OUT")) == file);
}

void FontsWindowTest::sampleShowsTheSelectedFont() {
  Fixture f;
  f.Open();
  auto* sample1 = test::Find<QLabel>(f.fonts, "Bezeichnung3");
  auto* sample2 = test::Find<QLabel>(f.fonts, "Bezeichnung4");
  QCOMPARE(sample1->text(), QStringLiteral("Beispieltext"));
  QCOMPARE(sample1->font().pointSize(), 18);
  // Kept to show later that a choice in the left list leaves the right sample alone.
  const QString before2 = sample2->font().family();

  const auto items = f.liste1->findItems(QStringLiteral("Zapf Chancery"), Qt::MatchExactly);
  QVERIFY(!items.isEmpty());
  // The click below is aimed at the row's rectangle in the viewport, so the row must first be
  // scrolled into view.
  f.liste1->scrollToItem(items.first());
  QTest::mouseClick(f.liste1->viewport(), Qt::LeftButton, {},
                    f.liste1->visualItemRect(items.first()).center());
  // family() returns the name that was asked for, not the font Qt finds in its place. The test
  // therefore passes on a machine without Zapf Chancery.
  QCOMPARE(sample1->font().family(), QStringLiteral("Zapf Chancery"));
  QCOMPARE(sample1->font().pointSize(), 18);
  QCOMPARE(sample2->font().family(), before2);

  // This name comes from the built-in list, as the fixture was started without a font file.
  Select(f.liste2, QStringLiteral("Courier New"));
  QCOMPARE(sample2->font().family(), QStringLiteral("Courier New"));
  QCOMPARE(sample2->text(), QStringLiteral("Beispieltext"));
}

void FontsWindowTest::savedListReachesTheMainWindow() {
  const QByteArray file = test::Cp1252Lines({"Verdana"});
  Fixture f(&file);
  f.Open();
  // The two names are added to a list that already has Verdana; the file and both lists are
  // expected in sorted order, not in the order of adding.
  Select(f.liste1, QStringLiteral("Äquator Sans"));
  QTest::mouseClick(test::Find<QPushButton>(f.fonts, "Befehl1"), Qt::LeftButton);
  Select(f.liste1, QStringLiteral("Arial"));
  QTest::mouseClick(test::Find<QPushButton>(f.fonts, "Befehl1"), Qt::LeftButton);

  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.Save();
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records.first().text,
           QStringLiteral("Die Schriften wurden gespeichert.\r\r"));
  QCOMPARE(f.h.dialogs.records.first().title, QStringLiteral("Schriften sichern"));
  QCOMPARE(f.h.dialogs.records.first().buttons, Buttons::Ok);
  const QStringList saved{"Äquator Sans", "Arial", "Verdana"};
  // Compares bytes, so the encoding of the Ä and the line ends are checked along with the names.
  QCOMPARE(f.h.dir.Read(QStringLiteral("TBXSILBE.OUT")), test::Cp1252Lines(saved));

  f.Exit();
  // Two separate results: the program's own list has taken over the saved names, and a new visit
  // copies them back into the window.
  QCOMPARE(f.h.program->ProgramFonts(), saved);
  f.Open();
  QCOMPARE(Items(f.liste2), saved);
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void FontsWindowTest::unsavedChangesAreLostOnExit() {
  const QByteArray file = test::Cp1252Lines({"Verdana"});
  Fixture f(&file);
  f.Open();
  Select(f.liste1, QStringLiteral("Arial"));
  QTest::mouseClick(test::Find<QPushButton>(f.fonts, "Befehl1"), Qt::LeftButton);
  QCOMPARE(f.liste2->count(), 2);
  // Leaving without saving asks nothing. The next visit fills the list from the program's fonts
  // again, so Arial is gone and Verdana remains.
  f.Exit();
  f.Open();
  QCOMPARE(Items(f.liste2), QStringList{"Verdana"});
  QCOMPARE(f.h.dir.Read(QStringLiteral("TBXSILBE.OUT")), file);
}

void FontsWindowTest::savingAnEmptyListLeavesTheBuiltInNames() {
  const QByteArray file = test::Cp1252Lines({"Verdana", "Arial"});
  Fixture f(&file);
  f.Open();
  // Removing a row may leave none selected, so the first row is made current before each click.
  // With Verdana and Arial the loop runs twice.
  while (f.liste2->count() > 0) {
    f.liste2->setCurrentRow(0);
    QTest::mouseClick(test::Find<QPushButton>(f.fonts, "Befehl2"), Qt::LeftButton);
  }
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.Save();
  QCOMPARE(f.h.dialogs.records.size(), 1);
  // Checked apart from the content, so that an empty file is told from a missing one.
  QVERIFY(f.h.dir.Exists(QStringLiteral("TBXSILBE.OUT")));
  QCOMPARE(f.h.dir.Read(QStringLiteral("TBXSILBE.OUT")), QByteArray());
  f.Exit();
  // An empty file does not mean an empty font choice: the program falls back to its five built-in
  // names.
  QCOMPARE(f.h.program->ProgramFonts(), kBuiltIn);
  // The built-in names are offered again, and the file stays empty until saved.
  f.Open();
  QCOMPARE(Items(f.liste2), kBuiltIn);
  QCOMPARE(f.h.dir.Read(QStringLiteral("TBXSILBE.OUT")), QByteArray());
}

// Two ways to fail: the target cannot be opened, or the name has characters that the file's
// encoding lacks. The second message names the font at fault.
void FontsWindowTest::failedSaveKeepsListAndFile_data() {
  QTest::addColumn<bool>("folderInTheWay");
  QTest::addColumn<QString>("font");
  QTest::addColumn<QString>("messageStart");
  QTest::newRow("the file cannot be written")
      << true << "Arial"
      << "Die Schriften konnten nicht gespeichert werden.\r";
  QTest::newRow("a name the file cannot hold")
      << false << QString::fromUtf8("Noto Sans 日本")
      << QString::fromUtf8("Die Schrift \"Noto Sans 日本\"");
}

void FontsWindowTest::failedSaveKeepsListAndFile() {
  QFETCH(bool, folderInTheWay);
  QFETCH(QString, font);
  QFETCH(QString, messageStart);
  const QByteArray file = test::Cp1252Lines({"Verdana"});
  Fixture f(&file);
  // Added after the start but before Open, which is early enough because the names are read when
  // the window lists them. For the first row Arial is there already and stays one entry.
  f.h.printer.fontNames << font;
  f.Open();
  Select(f.liste1, font);
  QTest::mouseClick(test::Find<QPushButton>(f.fonts, "Befehl1"), Qt::LeftButton);
  // Taken before saving, to show that a failed save does not throw away the user's edits. For the
  // first row it is Arial and Verdana.
  const QStringList edited = Items(f.liste2);
  if (folderInTheWay) {
    // A folder of the same name makes writing fail whatever rights the test runs with. The file
    // must go first, since mkdir fails while the name is taken.
    QFile::remove(f.h.dir.path() + QStringLiteral("/TBXSILBE.OUT"));
    QVERIFY(QDir(f.h.dir.path()).mkdir(QStringLiteral("TBXSILBE.OUT")));
  }
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.Save();
  QCOMPARE(f.h.dialogs.records.size(), 1);
  const DialogRecord& r = f.h.dialogs.records.first();
  QVERIFY2(r.text.startsWith(messageStart), qPrintable(r.text));
  // The start of the message and two closing line breaks would not be enough; the text must be
  // longer than that.
  QVERIFY2(r.text.size() > messageStart.size() + 2, qPrintable(r.text));  // a reason follows
  QCOMPARE(r.title, QStringLiteral("Schriften sichern"));
  QCOMPARE(r.buttons, Buttons::Ok);
  QCOMPARE(Items(f.liste2), edited);
  // In the folder case there is no file left to compare. In the other case the old bytes must
  // survive, so the name has to be refused without damage to the file.
  if (!folderInTheWay) QCOMPARE(f.h.dir.Read(QStringLiteral("TBXSILBE.OUT")), file);
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

QTEST_MAIN(FontsWindowTest)
#include "test_fontswindow.moc"
