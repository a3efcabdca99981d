// The windows' saves failing once in each way a file can fail: the user is told, in a message box
// with the reason, and the lists in memory, the lists on screen and the files on disk agree.
#include <QAbstractItemView>
#include <QDir>
#include <QListWidget>
#include <QtTest>
#include <sys/stat.h>

#include "data/files.h"
#include "data/fontlist.h"
#include "data/settings.h"
#include "data/wordlist.h"
#include "support/testsupport.h"
#include "tests/robust/faultinjection.h"
#include "ui/fonts/fontswindow.h"
#include "ui/main/mainwindow.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

// Each test starts the whole program on files with known content, breaks one file with Break, and
// then compares the recorded message boxes, the lists in memory, the lists on screen and the disk.
// The start-up test breaks the file before the start; the save tests break it afterwards and call
// the window's method directly. The order of Way matters, as the tests compare with >=: the first
// three put something else in the file's place, from Vanish on a fault is armed whose hits are
// counted, and from NoSpace on the old file must survive the failed save.
enum class Way { Folder, Pipe, DeviceLink, Vanish, ReadError, NoSpace, SyncError, RenameError };
// The first two write the word list file, the last two the settings file; the test derives the
// file to break from this.
enum class Operation { AddWord, DeleteWord, SaveSequence, DeleteSequence };

const QStringList kWords = {"Au-to", "Ba-na-ne", "Zie-ge"};
// Names and strings alternate, so these four lines are two sequences, with their names at
// positions 0 and 2.
const QStringList kSettings = {"ABC", "a-b-c-", "Vokale", "a-e-i-o-u-"};
const QStringList kFonts = {"Arial", "Verdana"};

// The ways a save can fail, for the rows of the save tests.
struct WayName {
  const char* name;
  Way way;
};
// Holds write failures only. The ways that concern reading (DeviceLink, Vanish, ReadError) have
// their own table in startUpReadFails_data.
const WayName kSaveFailures[] = {
    {"folder in its place", Way::Folder}, {"named pipe in its place", Way::Pipe},
    {"disk full", Way::NoSpace},          {"sync fails", Way::SyncError},
    {"rename fails", Way::RenameError},
};

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// Puts the failure in place of, or armed for, the file the operation writes.
void Break(const QString& file, Way way) {
  // The first three cases remove the file first, because a folder, pipe or link cannot be made
  // under a name that is taken. The others leave the disk alone and take effect only when the
  // program next uses the file.
  switch (way) {
    case Way::Folder:
      QFile::remove(file);
      QDir().mkdir(file);
      break;
    case Way::Pipe:
      QFile::remove(file);
      // A plain open of a pipe with nobody at the other end waits for ever, so code that opened it
      // without checking would hang the test instead of failing it.
      mkfifo(file.toLocal8Bit().constData(), 0644);
      break;
    case Way::DeviceLink:
      QFile::remove(file);
      // Reading /dev/full yields zero bytes without end, so a reader that waits for the end of the
      // file would never finish.
      QFile::link(QStringLiteral("/dev/full"), file);
      break;
    case Way::Vanish: fault::Arm(fault::Kind::VanishOnOpen, file.toLatin1()); break;
    case Way::ReadError: fault::Arm(fault::Kind::ReadError, file.toLatin1()); break;
    case Way::NoSpace: fault::Arm(fault::Kind::NoSpace, file.toLatin1()); break;
    case Way::SyncError: fault::Arm(fault::Kind::SyncError, file.toLatin1()); break;
    case Way::RenameError: fault::Arm(fault::Kind::RenameError, file.toLatin1()); break;
  }
}

// Liste3 is held as a plain item view, so its texts are taken from the model, counted below the
// view's root index.
QStringList Rows(const QAbstractItemView* view) {
  QStringList rows;
  const QAbstractItemModel* m = view->model();
  for (int r = 0; r < m->rowCount(view->rootIndex()); ++r)
    rows << m->data(m->index(r, 0, view->rootIndex())).toString();
  return rows;
}

}  // namespace

// The class keeps no data: every row builds its own harness, so an armed fault is the one thing
// that could carry over from row to row.
class FailingWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each row, even one that a failed check ended early, so a fault that
  // never fired cannot hit the next row.
  void cleanup() { fault::Disarm(); }
  void startUpReadFails_data();
  void startUpReadFails();
  void wordListWindowSaveFails_data();
  void wordListWindowSaveFails();
  void fontsWindowSaveFails_data();
  void fontsWindowSaveFails();
  void syllableListSaveFails_data();
  void syllableListSaveFails();
};

void FailingWindowsTest::wordListWindowSaveFails_data() {
  QTest::addColumn<int>("operation");
  QTest::addColumn<int>("way");
  const struct {
    const char* name;
    Operation op;
  } operations[] = {
      {"add word", Operation::AddWord},
      {"delete word", Operation::DeleteWord},
      {"save sequence", Operation::SaveSequence},
      {"delete sequence", Operation::DeleteSequence},
  };
  // Four operations by five failures give 20 rows, such as "add word, disk full". The enums travel
  // as int, which needs no metatype registration.
  for (const auto& o : operations)
    for (const auto& w : kSaveFailures)
      QTest::addRow("%s, %s", o.name, w.name) << int(o.op) << int(w.way);
}

void FailingWindowsTest::wordListWindowSaveFails() {
  QFETCH(int, operation);
  QFETCH(int, way);
  const Operation op = Operation(operation);
  test::Harness h;
  h.dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines(kWords));
  h.dir.Write(QString::fromLatin1(kSettingsFile), test::Cp1252Lines(kSettings));
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  WordListWindow* w = p.wordListWindow();
  ProgramData& d = p.data();
  QCOMPARE(d.words().ToStringList(), kWords);
  w->OpenFromMainWindow();
  QVERIFY(w->isVisible());
  auto* liste1 = test::Find<QListWidget>(w, "Liste1");
  auto* liste3 = test::Find<QAbstractItemView>(w, "Liste3");
  QVERIFY(liste1 && liste3);
  QCOMPARE(Rows(liste3), kWords);

  const bool words = op == Operation::AddWord || op == Operation::DeleteWord;
  const QString file = QString::fromLatin1(words ? kWordListFile : kSettingsFile);
  if (op == Operation::DeleteWord) {
    liste3->selectionModel()->setCurrentIndex(liste3->model()->index(1, 0),
                                              QItemSelectionModel::ClearAndSelect);
  } else if (!words) {
    w->SelectSequence(1);
  }
  const QStringList wordsBefore = d.words().ToStringList();
  const QStringList namesBefore = d.sequences().names;
  const QStringList stringsBefore = d.sequences().strings;

  h.dialogs.Clear();
  switch (op) {
    case Operation::AddWord: h.dialogs.ExpectInput(QStringLiteral("Neu-es")); break;
    case Operation::DeleteWord:
    case Operation::DeleteSequence: h.dialogs.ExpectAnswer(Answer::Ok); break;
    case Operation::SaveSequence: h.dialogs.ExpectInput(QStringLiteral("Neue Folge")); break;
  }
  Break(file, Way(way));
  switch (op) {
    case Operation::AddWord: w->AddWord(); break;
    case Operation::DeleteWord: w->DeleteWord(); break;
    case Operation::SaveSequence: w->SaveSequence(); break;
    case Operation::DeleteSequence: w->DeleteSequence(); break;
  }
  QVERIFY(h.dialogs.AllAnswersUsed());
  if (Way(way) >= Way::NoSpace) QCOMPARE(fault::Hits(), 1);

  // The last box tells the user, with the reason naming the file.
  QVERIFY(!h.dialogs.records.isEmpty());
  const DialogRecord told = h.dialogs.records.last();
  QVERIFY2(told.text.contains(file), qPrintable(told.text));
  QCOMPARE(int(told.buttons), int(Buttons::Ok));

  // Memory and screen still hold what they held, and so does the disk.
  QCOMPARE(d.words().ToStringList(), wordsBefore);
  QCOMPARE(Rows(liste3), wordsBefore);
  QCOMPARE(d.sequences().names, namesBefore);
  QCOMPARE(d.sequences().strings, stringsBefore);
  QStringList shownNames;
  for (int i = 0; i < liste1->count(); ++i) shownNames << liste1->item(i)->text();
  QCOMPARE(shownNames, namesBefore);
  if (Way(way) >= Way::NoSpace) {
    WordList onDisk;
    QVERIFY(LoadWordList(QString::fromLatin1(kWordListFile), &onDisk).ok);
    QCOMPARE(onDisk.ToStringList(), wordsBefore);
    Sequences seq;
    QCOMPARE(int(LoadSettings(QString::fromLatin1(kSettingsFile), &seq).status),
             int(SettingsLoad::Status::Loaded));
    QCOMPARE(seq.names, namesBefore);
    QCOMPARE(seq.strings, stringsBefore);
  } else {
    QVERIFY(!QFileInfo(file).isFile());
  }
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void FailingWindowsTest::startUpReadFails_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("way");
  const WayName ways[] = {
      {"folder in its place", Way::Folder},   {"named pipe in its place", Way::Pipe},
      {"link to /dev/full", Way::DeviceLink}, {"vanishes before it is opened", Way::Vanish},
      {"read error", Way::ReadError},
  };
  for (const char* file : {kWordListFile, kSettingsFile, kFontListFile})
    for (const auto& w : ways)
      QTest::addRow("%s, %s", file, w.name) << QString::fromLatin1(file) << int(w.way);
}

void FailingWindowsTest::startUpReadFails() {
  QFETCH(QString, file);
  QFETCH(int, way);
  test::Harness h;
  h.dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines(kWords));
  h.dir.Write(QString::fromLatin1(kSettingsFile), test::Cp1252Lines(kSettings));
  h.dir.Write(QString::fromLatin1(kFontListFile), test::Cp1252Lines(kFonts));
  h.dialogs.autoOk = true;
  Break(file, Way(way));
  Program& p = h.Start();
  if (Way(way) >= Way::Vanish) QCOMPARE(fault::Hits(), 1);
  QVERIFY(p.mainWindow()->isVisible());
  ProgramData& d = p.data();

  // A box tells of the file. The font list is read at start-up and again when the main window
  // becomes active right after, so a file that stays broken is told of at each reading.
  QVERIFY(!h.dialogs.records.isEmpty());
  const DialogRecord told = h.dialogs.records.first();
  for (const DialogRecord& r : h.dialogs.records) QCOMPARE(r.text, told.text);
  if (file != QLatin1String(kFontListFile)) QCOMPARE(h.dialogs.records.size(), 1);
  QCOMPARE(int(told.buttons), int(Buttons::Ok));
  if (file == QLatin1String(kWordListFile)) {
    // The word list keeps the message it has always had; the built-in list stands in, whole.
    QCOMPARE(told.text, WordListRepairMessage());
    WordList builtIn;
    builtIn.Assign(BuiltInWords());
    QCOMPARE(d.words().ToStringList(), builtIn.ToStringList());
    QCOMPARE(d.sequences().names, (QStringList{kSettings.at(0), kSettings.at(2)}));
  } else if (file == QLatin1String(kSettingsFile)) {
    QVERIFY2(told.text.contains(file), qPrintable(told.text));
    QVERIFY(d.settingsUnreadable());
    QCOMPARE(d.sequences().size(), 0);
    QCOMPARE(d.words().ToStringList(), kWords);
  } else {
    QVERIFY2(told.text.contains(file), qPrintable(told.text));
    // A read error that passes is gone by the second reading, and a vanished file is simply
    // missing then (no box); the rest stay broken.
    QCOMPARE(p.ProgramFonts(), Way(way) == Way::ReadError ? kFonts : BuiltInFontNames());
    const bool once = Way(way) == Way::ReadError || Way(way) == Way::Vanish;
    QCOMPARE(h.dialogs.records.size(), once ? 1 : 2);
    QCOMPARE(d.words().ToStringList(), kWords);
  }
  // Reading wrote nothing: what stood on disk still stands there.
  if (Way(way) == Way::ReadError) QCOMPARE(ReadTextLines(file).ok(), true);
  if (Way(way) == Way::Folder) QVERIFY(QFileInfo(file).isDir());
  if (Way(way) == Way::DeviceLink) QVERIFY(QFileInfo(file).isSymLink());
  if (Way(way) == Way::Vanish) QVERIFY(!QFileInfo::exists(file));
}

void FailingWindowsTest::fontsWindowSaveFails_data() {
  QTest::addColumn<int>("way");
  for (const auto& w : kSaveFailures) QTest::addRow("%s", w.name) << int(w.way);
}

void FailingWindowsTest::fontsWindowSaveFails() {
  QFETCH(int, way);
  test::Harness h;
  const QString file = QString::fromLatin1(kFontListFile);
  h.dir.Write(file, test::Cp1252Lines(kFonts));
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  p.mainWindow()->OpenFontsWindow();
  FontsWindow* f = p.fontsWindow();
  QVERIFY(f->isVisible());
  auto* liste2 = test::Find<QListWidget>(f, "Liste2");
  QVERIFY(liste2);
  QCOMPARE(Items(liste2), kFonts);
  h.dialogs.Clear();
  Break(file, Way(way));
  f->SaveFontList();
  if (Way(way) >= Way::NoSpace) QCOMPARE(fault::Hits(), 1);
  // Saving the font list asks nothing first, so the failure box is the only record.
  QCOMPARE(h.dialogs.records.size(), 1);
  QVERIFY2(h.dialogs.records.first().text.contains(file),
           qPrintable(h.dialogs.records.first().text));
  QCOMPARE(Items(liste2), kFonts);
  // Back in the main window, its font list is what the disk gives.
  h.dialogs.autoOk = true;
  p.ReturnToMainWindow(f);
  // LoadFontList gives the built-in names when it cannot read, so this comparison also holds with
  // a folder or a pipe in the file's place.
  QCOMPARE(p.ProgramFonts(), LoadFontList(file).names);
  if (Way(way) >= Way::NoSpace) QCOMPARE(p.ProgramFonts(), kFonts);
}

void FailingWindowsTest::syllableListSaveFails_data() {
  QTest::addColumn<int>("way");
  for (const auto& w : kSaveFailures) QTest::addRow("%s", w.name) << int(w.way);
}

void FailingWindowsTest::syllableListSaveFails() {
  QFETCH(int, way);
  test::Harness h;
  const QString file = QString::fromLatin1(kSyllableListFile);
  const QStringList old = {"alte Liste"};
  h.dir.Write(file, test::Cp1252Lines(old));
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  p.mainWindow()->BuildSyllableList();
  auto* liste1 = test::Find<QListWidget>(p.mainWindow(), "Liste1");
  // With an empty list the comparison of the shown items at the end would prove nothing.
  QVERIFY(liste1 && liste1->count() > 0);
  const QStringList shown = Items(liste1);
  h.dialogs.Clear();
  // Answers the question that the save asks before it reports its result.
  h.dialogs.ExpectAnswer(Answer::Yes);
  Break(file, Way(way));
  p.mainWindow()->SaveSyllableList();
  if (Way(way) >= Way::NoSpace) QCOMPARE(fault::Hits(), 1);
  QVERIFY(h.dialogs.AllAnswersUsed());
  QVERIFY(!h.dialogs.records.isEmpty());
  const DialogRecord told = h.dialogs.records.last();
  QVERIFY2(told.text.contains(file), qPrintable(told.text));
  // A text with "gespeichert." passes only if it also has "nicht", so "nicht gespeichert." is
  // accepted while a plain message of success is not.
  QVERIFY(!told.text.contains(QLatin1String("gespeichert.")) ||
          told.text.contains(QLatin1String("nicht")));
  QCOMPARE(Items(liste1), shown);
  if (Way(way) >= Way::NoSpace) QCOMPARE(ReadTextLines(file).lines, old);
}

// The windows are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(FailingWindowsTest)
#include "test_failingwindows.moc"
