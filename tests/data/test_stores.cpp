// The stores of the word list, the sequences and the font list: a write either reaches the file
// and then memory, announced once, or changes neither and says why.
#include <QSignalSpy>
#include <QtTest>

#include "data/files.h"
#include "data/programdata.h"
#include "support/testsupport.h"

using namespace tbx;

namespace {

// Runs writes against the stores of a ProgramData, with real files in a test::WorkDir, and
// compares memory, files and signals afterwards. Write numbers the writes so that data rows can
// carry them as ints; Run performs one, FileOf names the file it goes to and Memory flattens what
// the stores hold. The tests load the stores first and attach spies or connections only then, so
// loading is not counted as an announcement. These words are in the list's own order, and the row
// numbers below rest on it: row 1 is "Ba-na-ne", and "Dach" goes in at row 2.
const QStringList kWords{"Au-to", "Ba-na-ne", "O-pa"};

// The order carries meaning: FileOf compares with <=, the names in writeReachesFileThenMemory_data
// are indexed by these values, and the loop there ends at ReplaceFonts. A new write belongs among
// those of its own file, with its name at the same place in that array.
enum class Write {
  AddWord,
  RemoveWord,
  ReplaceWords,
  AddSequence,
  ReplaceSequence,
  RemoveSequence,
  ReplaceFonts
};

// Runs one write on a program's data loaded from the files of `dir`.
WriteResult Run(Write write, ProgramData& d) {
  int row = -1;
  switch (write) {
    case Write::AddWord: return d.wordStore.Add(QStringLiteral("Dach"), &row);
    // With kWords loaded, row 1 is "Ba-na-ne", a word in the middle, so a removal at the wrong end
    // would show.
    case Write::RemoveWord: return d.wordStore.Remove(1);
    case Write::ReplaceWords: return d.wordStore.Replace({QStringLiteral("Zug")});
    case Write::AddSequence:
      return d.sequenceStore.Add(QStringLiteral("Neu"), QStringLiteral("a-"));
    // Row 0 is "ABC" with "a-b-" in the test that calls this; only its text changes, which Memory
    // shows through sequences.strings.
    case Write::ReplaceSequence: return d.sequenceStore.Replace(0, QStringLiteral("o-"));
    case Write::RemoveSequence: return d.sequenceStore.Remove(0);
    case Write::ReplaceFonts: return d.fonts.Replace({QStringLiteral("Verdana")});
  }
  // Each enumerator returns above; this line serves only an int cast to a value outside the enum.
  return {};
}

// Picks the file by the place of the write in the enum. RemoveSequence is 5: it is above
// ReplaceWords (2) and not above itself, so the settings file comes back; ReplaceFonts (6) falls
// through to the font list.
QString FileOf(Write write) {
  if (write <= Write::ReplaceWords) return QString::fromLatin1(kWordListFile);
  if (write <= Write::RemoveSequence) return QString::fromLatin1(kSettingsFile);
  return QString::fromLatin1(kFontListFile);
}

// What the store holds, in one comparable list.
QStringList Memory(ProgramData& d) {
  return d.words().ToStringList() + d.sequences().names + d.sequences().strings + d.fonts.names();
}

}  // namespace

class StoresTest : public QObject {
  Q_OBJECT
 private slots:
  void writeReachesFileThenMemory_data();
  void writeReachesFileThenMemory();
  void wordChangesAreAnnouncedByRow();
  void wordWritesHandTheirFileWorkToTheRunner_data();
  void wordWritesHandTheirFileWorkToTheRunner();
  void unstorableTextIsRefusedWithItsReason_data();
  void unstorableTextIsRefusedWithItsReason();
  void listLoadedOutOfOrderIsWrittenWordByWord();
};

// Gives two rows for each of the seven writes, fourteen in all: one that must succeed and one that
// must fail.
void StoresTest::writeReachesFileThenMemory_data() {
  QTest::addColumn<int>("write");
  QTest::addColumn<bool>("fails");
  // Indexed by the value of Write, so the order here must follow the enum.
  const char* names[] = {"add word",         "remove word",     "replace words", "add sequence",
                         "replace sequence", "remove sequence", "replace fonts"};
  for (int w = 0; w <= int(Write::ReplaceFonts); ++w) {
    QTest::addRow("%s", names[w]) << w << false;
    QTest::addRow("%s, folder in the file's place", names[w]) << w << true;
  }
}

// Loads all three stores, performs one write and checks either side of the outcome. On failure
// memory must equal the snapshot and the spies must be empty; on success memory must have changed
// and must match what a second ProgramData reads back from the files.
void StoresTest::writeReachesFileThenMemory() {
  QFETCH(int, write);
  QFETCH(bool, fails);
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines(kWords));
  dir.Write(QString::fromLatin1(kSettingsFile),
            test::Cp1252Lines({"ABC", "a-b-", "Vokale", "a-e-"}));
  dir.Write(QString::fromLatin1(kFontListFile), test::Cp1252Lines({"Arial"}));
  ProgramData d;
  QVERIFY(d.wordStore.Load().ok);
  d.sequenceStore.Load();
  d.fonts.Load();
  // Taken after the loads, so that only the write can make a difference.
  const QStringList before = Memory(d);
  const QString file = FileOf(Write(write));
  if (fails) {
    // The file goes only after it was loaded, so the store has content that a failed write could
    // damage. It must be gone before mkdir, which cannot create a folder under a name in use.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));
  }
  QSignalSpy words(&d.wordStore, &WordListStore::reset);
  QSignalSpy sequences(&d.sequenceStore, &SequenceStore::changed);
  QSignalSpy fonts(&d.fonts, &FontListStore::changed);
  const WriteResult result = Run(Write(write), d);
  QCOMPARE(result.ok, !fails);
  if (fails) {
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(Memory(d), before);
    // Sizes are never negative, so a sum of 0 means that none of the three signals came.
    QCOMPARE(words.size() + sequences.size() + fonts.size(), 0);
    return;
  }
  // Without this a write that reports success and does nothing would pass, since unchanged memory
  // also matches the unchanged files.
  QVERIFY(Memory(d) != before);
  // Memory is what a fresh load of the written files gives.
  ProgramData fresh;
  fresh.wordStore.Load();
  fresh.sequenceStore.Load();
  fresh.fonts.Load();
  QCOMPARE(Memory(d), Memory(fresh));
}

// Adds "Dach", tries it a second time, then removes row 0, and follows the row signals through it.
// The counts at the end show that the refused second add announced nothing and that neither change
// was announced as a reset of the whole list.
void StoresTest::wordChangesAreAnnouncedByRow() {
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines(kWords));
  ProgramData d;
  d.wordStore.Load();
  QSignalSpy inserted(&d.wordStore, &WordListStore::rowInserted);
  QSignalSpy removed(&d.wordStore, &WordListStore::rowRemoved);
  QSignalSpy reset(&d.wordStore, &WordListStore::reset);
  int row = -1;
  QVERIFY(d.wordStore.Add(QStringLiteral("Dach"), &row).ok);
  QCOMPARE(row, 2);
  QCOMPARE(inserted.size(), 1);
  // The outer first() is the first signal caught, the inner one its first argument: the row.
  QCOMPARE(inserted.first().first().toInt(), 2);
  // A word that is there already is refused with where it stands.
  const WriteResult again = d.wordStore.Add(QStringLiteral("Dach"), &row);
  QVERIFY(!again.ok);
  QCOMPARE(again.reason, QStringLiteral("Das Wort ist schon vorhanden!\r\r"));
  QCOMPARE(row, 2);
  QVERIFY(d.wordStore.Remove(0).ok);
  QCOMPARE(removed.size(), 1);
  QCOMPARE(removed.first().first().toInt(), 0);
  QCOMPARE(reset.size(), 0);
  QCOMPARE(inserted.size(), 1);
  QCOMPARE(dir.Read(QString::fromLatin1(kWordListFile)),
           test::Cp1252Lines({"Ba-na-ne", "Dach", "O-pa"}));
}

// An empty "elsewhere" means that nobody touched the file after the load. Row 1 is "Ba-na-ne" in
// each of the lists, so the removing rows expect that word to go whichever list is in force.
void StoresTest::wordWritesHandTheirFileWorkToTheRunner_data() {
  QTest::addColumn<bool>("add");
  QTest::addColumn<QStringList>("elsewhere");  // what another program saved since the load
  QTest::addColumn<QStringList>("after");
  const QStringList more = kWords + QStringList{"Zug"};
  // The same number of bytes: only the content tells.
  const QStringList same{"Au-to", "Ba-na-ne", "O-ma"};
  QTest::newRow("add") << true << QStringList() << QStringList{"Au-to", "Ba-na-ne", "Dach", "O-pa"};
  QTest::newRow("remove") << false << QStringList() << QStringList{"Au-to", "O-pa"};
  QTest::newRow("add after a change elsewhere")
      << true << more << QStringList{"Au-to", "Ba-na-ne", "Dach", "O-pa", "Zug"};
  QTest::newRow("remove after a change elsewhere")
      << false << more << QStringList{"Au-to", "O-pa", "Zug"};
  QTest::newRow("add after a change of the same size")
      << true << same << QStringList{"Au-to", "Ba-na-ne", "Dach", "O-ma"};
  QTest::newRow("remove after a change of the same size")
      << false << same << QStringList{"Au-to", "O-ma"};
}

void StoresTest::wordWritesHandTheirFileWorkToTheRunner() {
  QFETCH(bool, add);
  QFETCH(QStringList, elsewhere);
  const bool changedElsewhere = !elsewhere.isEmpty();
  QFETCH(QStringList, after);
  test::WorkDir dir;
  const QString file = QString::fromLatin1(kWordListFile);
  dir.Write(file, test::Cp1252Lines(kWords));
  ProgramData d;
  d.wordStore.Load();
  if (changedElsewhere) dir.Write(file, test::Cp1252Lines(elsewhere));
  int announced = 0;
  for (auto announcement : {&WordListStore::rowInserted, &WordListStore::rowRemoved})
    connect(&d.wordStore, announcement, this, [&] { ++announced; });
  connect(&d.wordStore, &WordListStore::reset, this, [&] { ++announced; });
  int runs = 0;
  bool quiet = true;  // nothing announced and memory as before while the work ran
  d.wordStore.SetWorkRunner([&](const std::function<void()>& work) {
    const int announcedBefore = announced;
    const QStringList memoryBefore = d.words().ToStringList();
    work();
    ++runs;
    // What a window drawn meanwhile may ask for changes nothing until the write is done.
    QVERIFY(!d.wordStore.Refresh());
    quiet = quiet && announced == announcedBefore && d.words().ToStringList() == memoryBefore;
  });
  int row = -1;
  const WriteResult result =
      add ? d.wordStore.Add(QStringLiteral("Dach"), &row) : d.wordStore.Remove(1);
  QVERIFY2(result.ok, qPrintable(result.reason));
  QVERIFY(quiet);
  // The check together with the write; after a change elsewhere, that write is withdrawn, and
  // the check again, the reading of what another program saved and the write follow.
  QCOMPARE(runs, changedElsewhere ? 4 : 1);
  QCOMPARE(dir.Read(file), test::Cp1252Lines(after));
  QCOMPARE(d.words().ToStringList(), after);
  // A withdrawn write leaves nothing behind.
  QCOMPARE(QDir().entryList(QDir::Files), QStringList{file});
  // Outside a write the file is looked at again: nothing new.
  d.wordStore.SetWorkRunner(nullptr);
  QVERIFY(!d.wordStore.Refresh());
}

// Ω has no place in code page 1252. The expected reasons are complete texts, with \r as the line
// break, so any change of wording in the stores has to be made here too.
void StoresTest::unstorableTextIsRefusedWithItsReason_data() {
  QTest::addColumn<int>("write");
  QTest::addColumn<QString>("reason");
  QTest::newRow("word outside the code page")
      << int(Write::AddWord)
      << QStringLiteral(
             "Das Wort enthält das Zeichen \"Ω\", das nicht gespeichert werden kann.\r"
             "Bitte ohne dieses Zeichen eingeben.\r\r");
  QTest::newRow("sequence name outside the code page")
      << int(Write::AddSequence)
      << QStringLiteral(
             "Der Name enthält das Zeichen \"Ω\", das nicht gespeichert werden kann.\r"
             "Bitte ohne dieses Zeichen eingeben.\r\r");
  QTest::newRow("font outside the code page")
      << int(Write::ReplaceFonts)
      << QStringLiteral(
             "Die Schrift \"Ω\" enthält Zeichen, die in der Datei TBXSILBE.OUT nicht "
             "gespeichert werden können.\rDie Schriften wurden nicht gespeichert.\r\r");
}

// Starts in a folder where the test has written no files and hands one store a text it must
// refuse. The write is spelled out here instead of going through Run, whose texts can all be
// stored.
void StoresTest::unstorableTextIsRefusedWithItsReason() {
  QFETCH(int, write);
  QFETCH(QString, reason);
  test::WorkDir dir;
  ProgramData d;
  d.wordStore.Load();
  d.sequenceStore.Load();
  d.fonts.Load();
  const QStringList before = Memory(d);
  // Read after the loads, so the comparison at the end covers the refused write alone.
  const QByteArray words = dir.Read(QString::fromLatin1(kWordListFile));
  const QByteArray settings = dir.Read(QString::fromLatin1(kSettingsFile));
  const QString omega = QStringLiteral("Ω");
  int row = -1;
  WriteResult result;
  if (write == int(Write::AddWord)) result = d.wordStore.Add(omega, &row);
  if (write == int(Write::AddSequence)) result = d.sequenceStore.Add(omega, QStringLiteral("a-"));
  if (write == int(Write::ReplaceFonts)) result = d.fonts.Replace({omega});
  QVERIFY(!result.ok);
  QCOMPARE(result.reason, reason);
  QCOMPARE(Memory(d), before);
  QCOMPARE(dir.Read(QString::fromLatin1(kWordListFile)), words);
  QCOMPARE(dir.Read(QString::fromLatin1(kSettingsFile)), settings);
  // Neither loading the fonts nor the refused write may create the font list file.
  QVERIFY(!dir.Exists(QString::fromLatin1(kFontListFile)));
}

void StoresTest::listLoadedOutOfOrderIsWrittenWordByWord() {
  // Out of order and long enough that its words lie all over memory and its file content spans
  // several of the buffers it is gathered through.
  test::WorkDir dir;
  QStringList words;
  for (int i = 0; i < 90000; ++i)
    words << QStringLiteral("Wort-%1-teil").arg((i * 7919) % 90000, 5, 10, QLatin1Char('0'));
  dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines(words));
  WordListStore store;
  QVERIFY(store.Load().ok);
  QSignalSpy elsewhere(&store, &WordListStore::changedElsewhere);
  int row = -1;
  QVERIFY(store.Add(QStringLiteral("Wort-04500-teil-chen"), &row).ok);
  QCOMPARE(store.words().at(row), QStringLiteral("Wort-04500-teil-chen"));
  QCOMPARE(dir.Read(QString::fromLatin1(kWordListFile)), store.words().ToFileBytes());
  QVERIFY(store.Remove(0).ok);
  QVERIFY(store.Remove(store.words().size() - 1).ok);
  QCOMPARE(dir.Read(QString::fromLatin1(kWordListFile)), store.words().ToFileBytes());
  QCOMPARE(store.words().size(), 89999);
  // The stamp of what was written is the file's: no write took it for another program's.
  QVERIFY(!store.Refresh());
  QCOMPARE(elsewhere.count(), 0);
}

QTEST_GUILESS_MAIN(StoresTest)
#include "test_stores.moc"
