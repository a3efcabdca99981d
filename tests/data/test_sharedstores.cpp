// The stores of two programs on one folder (two stores over the same files here): each write
// takes over what the other saved and applies only its own change; a lock held elsewhere for
// too long refuses the write with the reason and changes nothing.
#include <QSignalSpy>
#include <QtTest>

#include "data/files.h"
#include "data/fontlist.h"
#include "data/settings.h"
#include "data/sharedfile.h"
#include "data/stores.h"
#include "data/wordlist.h"
#include "support/datasupport.h"

using namespace tbx;

namespace {

// One program's word list and its store.
struct Words {
  WordListStore store;
  const WordList& list = store.words();
};

struct Seqs {
  SequenceStore store;
  const Sequences& sequences = store.sequences();
};

QByteArray Lines(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) out += l.toLatin1() + "\r\n";
  return out;
}

}  // namespace

class SharedStoresTest : public QObject {
  Q_OBJECT
 private slots:
  void addTakesOverTheOtherProgramsWords();
  void importedWordsJoinTheOtherProgramsWords();
  void deleteOfWordDeletedElsewhereIsNoError();
  void sameWordsInOtherLineEndsAreNoNews();
  void lockHeldTooLongRefusesAndKeepsEverything();
  void sequencesMergeByName();
  void fontListKeepsWhatTheOtherProgramAdded();
};

void SharedStoresTest::addTakesOverTheOtherProgramsWords() {
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kWordListFile), Lines({"Au-to", "Zie-ge"}));
  Words a;
  Words b;
  QVERIFY(a.store.Load().ok);
  QVERIFY(b.store.Load().ok);
  QSignalSpy elsewhereA(&a.store, &WordListStore::changedElsewhere);
  QSignalSpy elsewhereB(&b.store, &WordListStore::changedElsewhere);
  QSignalSpy resetB(&b.store, &WordListStore::reset);
  int row = -1;
  QVERIFY(a.store.Add(QStringLiteral("Ba-na-ne"), &row).ok);
  QCOMPARE(elsewhereA.count(), 0);
  QVERIFY(b.store.Add(QStringLiteral("Ro-se"), &row).ok);
  QCOMPARE(elsewhereB.count(), 1);
  QCOMPARE(resetB.count(), 1);
  const QStringList all = {"Au-to", "Ba-na-ne", "Ro-se", "Zie-ge"};
  QCOMPARE(b.list.ToStringList(), all);
  QCOMPARE(row, 2);
  WordList onDisk;
  QVERIFY(LoadWordList(QString::fromLatin1(kWordListFile), &onDisk).ok);
  QCOMPARE(onDisk.ToStringList(), all);
  // A word the other program added meanwhile is there already.
  QVERIFY(a.store.Add(QStringLiteral("Ro-se"), &row)
              .reason.startsWith(QStringLiteral("Das Wort ist schon vorhanden!")));
  QCOMPARE(a.list.ToStringList(), all);
  QCOMPARE(row, 2);
  QVERIFY(!QFile::exists(SaveLockPath(QString::fromLatin1(kWordListFile))));
}

void SharedStoresTest::importedWordsJoinTheOtherProgramsWords() {
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kWordListFile), Lines({"Au-to", "Zie-ge"}));
  Words a;
  Words b;
  QVERIFY(a.store.Load().ok);
  QVERIFY(b.store.Load().ok);
  QSignalSpy elsewhereB(&b.store, &WordListStore::changedElsewhere);
  int row = -1;
  QVERIFY(a.store.Add(QStringLiteral("Nel-ke"), &row).ok);
  QVERIFY(a.store.Add(QStringLiteral("Ro-se"), &row).ok);
  // b imports, among others, a word a added meanwhile: a's words stay, and that one is there once.
  const WriteResult imported = b.store.AddMany({"Ba-na-ne", "Ro-se", "Tul-pe"});
  QVERIFY2(imported.ok, qPrintable(imported.reason));
  QCOMPARE(elsewhereB.count(), 1);
  const QStringList all = {"Au-to", "Ba-na-ne", "Nel-ke", "Ro-se", "Tul-pe", "Zie-ge"};
  QCOMPARE(b.list.ToStringList(), all);
  WordList onDisk;
  QVERIFY(LoadWordList(QString::fromLatin1(kWordListFile), &onDisk).ok);
  QCOMPARE(onDisk.ToStringList(), all);
  // b's stamp is that of its own import: its next add sees no news, a's takes the import over.
  QVERIFY(b.store.Add(QStringLiteral("Li-lie"), &row).ok);
  QCOMPARE(elsewhereB.count(), 1);
  QVERIFY(a.store.Add(QStringLiteral("Mohn"), &row).ok);
  QCOMPARE(a.list.size(), 8);
  QVERIFY(!QFile::exists(SaveLockPath(QString::fromLatin1(kWordListFile))));
}

void SharedStoresTest::deleteOfWordDeletedElsewhereIsNoError() {
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kWordListFile), Lines({"Au-to", "Ba-na-ne", "Zie-ge"}));
  Words a;
  Words b;
  QVERIFY(a.store.Load().ok);
  QVERIFY(b.store.Load().ok);
  QVERIFY(a.store.Remove(1).ok);
  const WriteResult removed = b.store.Remove(1);
  QVERIFY2(removed.ok, qPrintable(removed.reason));
  QCOMPARE(b.list.ToStringList(), (QStringList{"Au-to", "Zie-ge"}));
  // b's row 1 is now another word; deleting it deletes that word, not a neighbour.
  QVERIFY(a.store.Remove(a.list.IndexOf(QStringLiteral("Zie-ge"))).ok);
  QVERIFY(b.store.Remove(b.list.IndexOf(QStringLiteral("Zie-ge"))).ok);
  QCOMPARE(b.list.ToStringList(), QStringList{"Au-to"});
  QCOMPARE(a.list.ToStringList(), QStringList{"Au-to"});
}

void SharedStoresTest::sameWordsInOtherLineEndsAreNoNews() {
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kWordListFile), QByteArray("Au-to\nZie-ge"));
  Words a;
  QVERIFY(a.store.Load().ok);
  QSignalSpy elsewhere(&a.store, &WordListStore::changedElsewhere);
  // An editor rewrites the file with other line ends: the same words.
  dir.Write(QString::fromLatin1(kWordListFile), QByteArray("Au-to\r\nZie-ge\r\n"));
  int row = -1;
  QVERIFY(a.store.Add(QStringLiteral("Ro-se"), &row).ok);
  QVERIFY(!a.store.Refresh());
  QCOMPARE(elsewhere.count(), 0);
}

void SharedStoresTest::lockHeldTooLongRefusesAndKeepsEverything() {
  test::WorkDir dir;
  const QByteArray before = Lines({"Au-to", "Zie-ge"});
  dir.Write(QString::fromLatin1(kWordListFile), before);
  Words a;
  QVERIFY(a.store.Load().ok);
  SaveLock other(QString::fromLatin1(kWordListFile));
  QCOMPARE(other.Acquire(0), SaveLock::Outcome::Held);
  int row = -1;
  QElapsedTimer t;
  t.start();
  const WriteResult added = a.store.Add(QStringLiteral("Ro-se"), &row);
  QVERIFY(t.elapsed() >= kSaveLockWaitMs - 500);
  QVERIFY(!added.ok);
  QVERIFY2(added.reason.startsWith(QStringLiteral(
               "Das Wort wurde nicht aufgenommen:\rDie Datei TBXSILBE.LST kann nicht gespeichert "
               "werden: ein anderes Programm")),
           qPrintable(added.reason));
  // The message names the time the user really waited.
  const qint64 seconds = t.elapsed() / 1000;
  QVERIFY2(added.reason.contains(QStringLiteral("länger als %1 Sekunde").arg(seconds)),
           qPrintable(added.reason));
  QCOMPARE(a.list.ToStringList(), (QStringList{"Au-to", "Zie-ge"}));
  QCOMPARE(dir.Read(QString::fromLatin1(kWordListFile)), before);
}

void SharedStoresTest::sequencesMergeByName() {
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kSettingsFile), Lines({"ABC", "a-b-c", "Eins", "e-i"}));
  Seqs a;
  Seqs b;
  QCOMPARE(int(a.store.Load().status), int(SettingsLoad::Status::Loaded));
  QCOMPARE(int(b.store.Load().status), int(SettingsLoad::Status::Loaded));
  QSignalSpy elsewhereB(&b.store, &SequenceStore::changedElsewhere);
  QVERIFY(a.store.Add(QStringLiteral("Zwei"), QStringLiteral("z-w")).ok);
  QVERIFY(a.store.Remove(1).ok);  // "Eins"
  // b still shows "Eins" at row 1 and saves a new text for it: stored anew under its name.
  QVERIFY(b.store.Replace(1, QStringLiteral("e-i-n")).ok);
  QCOMPARE(elsewhereB.count(), 1);
  QCOMPARE(b.sequences.names, (QStringList{"ABC", "Zwei", "Eins"}));
  QCOMPARE(b.sequences.strings, (QStringList{"a-b-c", "z-w", "e-i-n"}));
  // a deletes "Zwei", b deletes it too: no error, nothing else goes.
  QVERIFY(a.store.Remove(1).ok);
  QVERIFY(b.store.Remove(1).ok);
  Sequences onDisk;
  QCOMPARE(int(LoadSettings(QString::fromLatin1(kSettingsFile), &onDisk).status),
           int(SettingsLoad::Status::Loaded));
  QCOMPARE(onDisk.names, (QStringList{"ABC", "Eins"}));
  QCOMPARE(b.sequences.names, onDisk.names);
}

void SharedStoresTest::fontListKeepsWhatTheOtherProgramAdded() {
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kFontListFile), Lines({"Arial", "Courier New"}));
  FontListStore a;
  FontListStore b;
  a.Load();
  b.Load();
  QSignalSpy elsewhereB(&b, &FontListStore::changedElsewhere);
  QVERIFY(a.Replace({"Arial", "Courier New", "Verdana"}).ok);
  // b leaves out "Courier New" and adds "Tahoma": "Verdana" stays.
  QVERIFY(b.Replace({"Arial", "Tahoma"}).ok);
  QCOMPARE(elsewhereB.count(), 1);
  QCOMPARE(b.names(), (QStringList{"Arial", "Tahoma", "Verdana"}));
  QCOMPARE(LoadFontList(QString::fromLatin1(kFontListFile)).names, b.names());
}

QTEST_GUILESS_MAIN(SharedStoresTest)
#include "test_sharedstores.moc"
