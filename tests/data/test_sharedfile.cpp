// A folder shared by several programs: the save lock (busy, taken over from a dead program), the
// check for changes another program made, and the clean-up of leftovers of killed saves.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSysInfo>
#include <QtTest>

#include "data/sharedfile.h"
#include "data/textfile.h"
#include "support/datasupport.h"

using namespace tbx;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

// A lock file left by a program on another computer, last touched `ageMs` ago.
void ForeignLock(const QString& path, qint64 ageMs) {
  // The lock's own format: process, program, computer, then one more line.
  WriteFile(SaveLockPath(path), QByteArrayLiteral("4242\ntamborix\nanderer-rechner\n\n"));
  QFile f(SaveLockPath(path));
  QVERIFY(f.open(QIODevice::ReadWrite));
  QVERIFY(f.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs),
                        QFileDevice::FileModificationTime));
}

}  // namespace

class SharedFileTest : public QObject {
  Q_OBJECT
 private slots:
  void lockHeldElsewhereIsBusyWithReason();
  void lockOfDeadProgramIsTakenAtOnce();
  void lockFromAnotherComputerIsTakenWhenStale_data();
  void lockFromAnotherComputerIsTakenWhenStale();
  void lockInWriteProtectedFolderIsUnavailable();
  void lockThatIsNoFileIsRefusedAtOnce_data();
  void lockThatIsNoFileIsRefusedAtOnce();
  void busyMessageNamesTheTimeWaited_data();
  void busyMessageNamesTheTimeWaited();
  void savesAreNamedAsTheCleanUpKnowsThem();
  void changeCheck_data();
  void changeCheck();
  void stampOfPiecesIsStampOfWhole_data();
  void stampOfPiecesIsStampOfWhole();
  void leftoverNames_data();
  void leftoverNames();
  void leftoversAreRemovedOnlyWhenNobodySaves();
  void filesOfTheRecordsDatabaseAreNoLeftovers();
};

void SharedFileTest::lockHeldElsewhereIsBusyWithReason() {
  test::WorkDir dir;
  SaveLock first(QStringLiteral("TBXSILBE.LST"));
  QCOMPARE(first.Acquire(0), SaveLock::Outcome::Held);
  SaveLock second(QStringLiteral("TBXSILBE.LST"));
  QElapsedTimer waited;
  waited.start();
  QCOMPARE(second.Acquire(300), SaveLock::Outcome::Busy);
  QVERIFY(waited.elapsed() >= 250);
  QVERIFY2(second.reason().startsWith(QStringLiteral(
               "Die Datei TBXSILBE.LST kann nicht gespeichert werden: ein anderes Programm")),
           qPrintable(second.reason()));
  QVERIFY(second.reason().contains(QSysInfo::machineHostName()));
  // Another file has its own lock.
  SaveLock other(QStringLiteral("TBXSILBE.INI"));
  QCOMPARE(other.Acquire(0), SaveLock::Outcome::Held);
  first.Release();
  QVERIFY(!QFile::exists(QStringLiteral("TBXSILBE.LST.lock")));
  QCOMPARE(second.Acquire(0), SaveLock::Outcome::Held);
}

void SharedFileTest::lockOfDeadProgramIsTakenAtOnce() {
  test::WorkDir dir;
  const pid_t child = fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    // Dies holding the lock, as a program killed in the middle of a save.
    SaveLock lock(QStringLiteral("TBXSILBE.LST"));
    _exit(lock.Acquire(0) == SaveLock::Outcome::Held ? 0 : 1);
  }
  int status = 0;
  QCOMPARE(waitpid(child, &status, 0), child);
  QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  QVERIFY(QFile::exists(QStringLiteral("TBXSILBE.LST.lock")));
  SaveLock lock(QStringLiteral("TBXSILBE.LST"));
  QElapsedTimer waited;
  waited.start();
  QCOMPARE(lock.Acquire(), SaveLock::Outcome::Held);
  QVERIFY(waited.elapsed() < 1000);
}

void SharedFileTest::lockFromAnotherComputerIsTakenWhenStale_data() {
  QTest::addColumn<qint64>("ageMs");
  QTest::addColumn<int>("waitMs");
  QTest::addColumn<bool>("taken");
  QTest::newRow("older than the stale time") << qint64(kStaleSaveLockMs + 2000) << 0 << true;
  QTest::newRow("fresh, short wait") << qint64(0) << 200 << false;
  // The owner cannot be asked whether it lives; its lock ages out within the wait.
  QTest::newRow("fresh, ages out during the wait")
      << qint64(kStaleSaveLockMs - 700) << 3000 << true;
}

void SharedFileTest::lockFromAnotherComputerIsTakenWhenStale() {
  QFETCH(qint64, ageMs);
  QFETCH(int, waitMs);
  QFETCH(bool, taken);
  test::WorkDir dir;
  ForeignLock(QStringLiteral("TBXSILBE.INI"), ageMs);
  SaveLock lock(QStringLiteral("TBXSILBE.INI"));
  const SaveLock::Outcome got = lock.Acquire(waitMs);
  QCOMPARE(got == SaveLock::Outcome::Held, taken);
  if (!taken) {
    QCOMPARE(got, SaveLock::Outcome::Busy);
    QVERIFY2(lock.reason().contains(QStringLiteral("\"anderer-rechner\"")),
             qPrintable(lock.reason()));
  }
}

void SharedFileTest::lockInWriteProtectedFolderIsUnavailable() {
  test::WorkDir dir;
  // No lock file can be made where the folder is missing, as in a write-protected one.
  SaveLock lock(QStringLiteral("fehlt/TBXSILBE.LST"));
  QCOMPARE(lock.Acquire(200), SaveLock::Outcome::Unavailable);
  QVERIFY(lock.reason().isEmpty());
}

void SharedFileTest::lockThatIsNoFileIsRefusedAtOnce_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("named");
  QTest::newRow("folder") << "folder"
                          << "steht ein Ordner";
  QTest::newRow("pipe") << "pipe"
                        << "steht keine gewöhnliche Datei";
  QTest::newRow("link to a lock elsewhere") << "link"
                                            << "steht keine gewöhnliche Datei";
}

void SharedFileTest::lockThatIsNoFileIsRefusedAtOnce() {
  QFETCH(QString, kind);
  QFETCH(QString, named);
  test::WorkDir dir;
  const QString lock = SaveLockPath(QStringLiteral("TBXSILBE.LST"));
  if (kind == "folder") QVERIFY(QDir().mkdir(lock));
  if (kind == "pipe") QCOMPARE(::mkfifo(qPrintable(lock), 0600), 0);
  if (kind == "link") {
    WriteFile(QStringLiteral("elsewhere"), QByteArray());
    QVERIFY(QFile::link(QStringLiteral("elsewhere"), lock));
  }
  SaveLock save(QStringLiteral("TBXSILBE.LST"));
  // Waiting would outlast the test's time limit: the answer must come at once.
  QCOMPARE(save.Acquire(24 * 3600 * 1000), SaveLock::Outcome::Busy);
  QVERIFY2(save.reason().contains(QStringLiteral("Sperrdatei TBXSILBE.LST.lock ") + named),
           qPrintable(save.reason()));
  QVERIFY(!save.reason().contains(QStringLiteral("anderes Programm")));
  // Left for a person to take away.
  QVERIFY(QFileInfo(lock).isSymLink() || QFileInfo::exists(lock));
}

void SharedFileTest::busyMessageNamesTheTimeWaited_data() {
  QTest::addColumn<qint64>("ms");
  QTest::addColumn<QString>("text");
  QTest::newRow("no wait") << qint64(0) << "kurz";
  QTest::newRow("below a second") << qint64(999) << "kurz";
  QTest::newRow("one second") << qint64(1400) << "länger als 1 Sekunde";
  QTest::newRow("the save's wait")
      << qint64(kSaveLockWaitMs + 30)
      << QStringLiteral("länger als %1 Sekunden").arg(kSaveLockWaitMs / 1000);
  QTest::newRow("twice that") << qint64(12050) << "länger als 12 Sekunden";
}

void SharedFileTest::busyMessageNamesTheTimeWaited() {
  QFETCH(qint64, ms);
  QFETCH(QString, text);
  QCOMPARE(WaitText(ms), text);
}

void SharedFileTest::savesAreNamedAsTheCleanUpKnowsThem() {
  test::WorkDir dir;
  WriteFile(QStringLiteral("TBXSILBE.LST"), QByteArrayLiteral("alt\r\n"));
  // Every name a save gives its new content must be one the next start removes when the save
  // was killed; many saves, since the names are drawn at random.
  QStringList seen;
  for (int i = 0; i < 300; ++i) {
    const WriteResult r =
        WriteFileBytes(QStringLiteral("TBXSILBE.LST"), QByteArrayLiteral("neu\r\n"));
    QVERIFY2(r.ok, qPrintable(r.reason));
    const std::vector<QByteArrayView> pieces = {QByteArrayView("neu\r\n")};
    const WriteResult kept = WriteFilePieces(QStringLiteral("TBXSILBE.LST"), pieces, [&] {
      const QStringList beside =
          QDir().entryList({QStringLiteral("TBXSILBE.LST.*")}, QDir::Files | QDir::Hidden);
      seen << beside;
      return false;
    });
    QVERIFY(kept.withdrawn);
  }
  QCOMPARE(seen.size(), 300);
  for (const QString& name : seen)
    QVERIFY2(IsLeftoverSaveName(name, QStringLiteral("TBXSILBE.LST")), qPrintable(name));
  // A withdrawn save leaves nothing.
  QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"TBXSILBE.LST"});
}

void SharedFileTest::changeCheck_data() {
  QTest::addColumn<QByteArray>("read");  // what the program read; "-" when there was no file
  QTest::addColumn<QByteArray>("now");   // what is on disk now; "-" for no file
  QTest::addColumn<bool>("keepTime");    // the new content carries the old modification time
  QTest::addColumn<bool>("changed");
  QTest::newRow("untouched") << QByteArray("Au-to\r\n") << QByteArray("Au-to\r\n") << true << false;
  QTest::newRow("rewritten with the same bytes")
      << QByteArray("Au-to\r\n") << QByteArray("Au-to\r\n") << false << false;
  QTest::newRow("word added") << QByteArray("Au-to\r\n") << QByteArray("Au-to\r\nBa-na-ne\r\n")
                              << false << true;
  // Coarse times on network shares: same size, same time, other words.
  QTest::newRow("same size and time, other bytes")
      << QByteArray("Au-to\r\n") << QByteArray("Ro-se\r\n") << true << true;
  QTest::newRow("deleted") << QByteArray("Au-to\r\n") << QByteArray("-") << false << true;
  QTest::newRow("created") << QByteArray("-") << QByteArray("Au-to\r\n") << false << true;
  QTest::newRow("still missing") << QByteArray("-") << QByteArray("-") << false << false;
  QTest::newRow("emptied") << QByteArray("Au-to\r\n") << QByteArray() << false << true;
  // A long list is read in parts: a change far behind the first part, in bytes of the same
  // size, at the same time, must still be seen.
  const QByteArray big = QByteArray("Ba-na-ne\r\n").repeated(70000);
  QByteArray late = big;
  late[late.size() - 5] = 'm';
  QByteArray swapped = big;
  std::swap(swapped[300000], swapped[300001]);
  QTest::newRow("long list, one letter near the end") << big << late << true << true;
  QTest::newRow("long list, two letters swapped") << big << swapped << true << true;
  QTest::newRow("long list untouched") << big << big << false << false;
}

void SharedFileTest::changeCheck() {
  QFETCH(QByteArray, read);
  QFETCH(QByteArray, now);
  QFETCH(bool, keepTime);
  QFETCH(bool, changed);
  test::WorkDir dir;
  const QString path = QStringLiteral("TBXSILBE.LST");
  FileStamp stamp;
  if (read != "-") {
    WriteFile(path, read);
    stamp = StampOfFile(path);
    QCOMPARE(stamp, FileStamp::OfBytes(read));
  }
  const QDateTime before = QFileInfo(path).lastModified();
  if (now == "-") {
    QFile::remove(path);
  } else {
    QSaveFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(now);
    QVERIFY(f.commit());
    if (keepTime) {
      QFile g(path);
      QVERIFY(g.open(QIODevice::ReadWrite));
      QVERIFY(g.setFileTime(before, QFileDevice::FileModificationTime));
    }
  }
  const FileCheck check = CheckFile(path, stamp);
  QVERIFY(!check.failed());
  QCOMPARE(check.changed(), changed);
}

void SharedFileTest::stampOfPiecesIsStampOfWhole_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QList<int>>("cuts");  // where the pieces end
  const QByteArray list = QByteArray("Au-to\r\nBa-na-ne\r\nZie-ge\r\n").repeated(5000);
  QTest::newRow("nothing") << QByteArray() << QList<int>{};
  QTest::newRow("whole") << list << QList<int>{};
  QTest::newRow("empty pieces between") << list << QList<int>{0, 0, 7, 7, int(list.size())};
  QTest::newRow("byte by byte at the start") << list << QList<int>{1, 2, 3, 4, 5, 6, 7};
  QTest::newRow("long and short") << list << QList<int>{70001, 70002, 100000};
}

void SharedFileTest::stampOfPiecesIsStampOfWhole() {
  QFETCH(QByteArray, bytes);
  QFETCH(QList<int>, cuts);
  StampBuilder builder;
  int from = 0;
  for (int cut : cuts) {
    builder.Add(QByteArrayView(bytes).sliced(from, cut - from));
    from = cut;
  }
  builder.Add(QByteArrayView(bytes).sliced(from));
  const FileStamp stamp = builder.Finish();
  QCOMPARE(stamp, FileStamp::OfBytes(bytes));
  QCOMPARE(stamp.size, qint64(bytes.size()));
  // What a check reads from disk is the same stamp.
  test::WorkDir dir;
  WriteFile(QStringLiteral("TBXSILBE.LST"), bytes);
  QCOMPARE(StampOfFile(QStringLiteral("TBXSILBE.LST")), stamp);
  // One bit of another value in bytes of the same size is another digest.
  if (!bytes.isEmpty()) {
    QByteArray other = bytes;
    other[other.size() / 2] = char(other.at(other.size() / 2) ^ 1);
    QVERIFY(FileStamp::OfBytes(other).digest != stamp.digest);
  }
}

void SharedFileTest::leftoverNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("leftover");
  QTest::newRow("save in progress") << "TBXSILBE.LST.qWeRtZ" << true;
  QTest::newRow("of the sequences") << "TBXSILBE.INI.AbcDef" << true;
  QTest::newRow("the file itself") << "TBXSILBE.LST" << false;
  QTest::newRow("its lock") << "TBXSILBE.LST.lock" << false;
  QTest::newRow("kept aside when unreadable") << "TBXSILBE.LST.BAK" << false;
  QTest::newRow("a copy named in lower case") << "TBXSILBE.LST.backup" << false;
  QTest::newRow("a copy named in capitals") << "TBXSILBE.LST.KOPIEN" << false;
  QTest::newRow("with a digit") << "TBXSILBE.LST.Kopie1" << false;
  QTest::newRow("seven letters") << "TBXSILBE.LST.qWeRtZu" << false;
  QTest::newRow("another file's") << "TBXSILBX.LST.qWeRtZ" << false;
  QTest::newRow("other case of the name") << "tbxsilbe.lst.qWeRtZ" << false;
  QTest::newRow("umlaut") << "TBXSILBE.LST.qWeRtÄ" << false;
}

void SharedFileTest::leftoverNames() {
  QFETCH(QString, name);
  QFETCH(bool, leftover);
  const QStringList files = {"TBXSILBE.LST", "TBXSILBE.INI", "TBXSILBE.OUT", "TBXSILBE.TXT"};
  bool any = false;
  for (const QString& f : files) any = any || IsLeftoverSaveName(name, f);
  QCOMPARE(any, leftover);
}

void SharedFileTest::leftoversAreRemovedOnlyWhenNobodySaves() {
  test::WorkDir dir;
  const QStringList files = {"TBXSILBE.LST", "TBXSILBE.INI"};
  for (const char* name : {"TBXSILBE.LST", "TBXSILBE.LST.qWeRtZ", "TBXSILBE.LST.AsDfGh",
                           "TBXSILBE.LST.backup", "TBXSILBE.INI.ZxCvBn", "TBXSILBE.OUT.PoIuZt"})
    WriteFile(QString::fromLatin1(name), "Au-to\r\n");
  QVERIFY(QDir().mkdir(QStringLiteral("TBXSILBE.LST.YxCvBn")));  // a folder is nobody's save
  QVERIFY(QFile::link(QStringLiteral("TBXSILBE.LST"), QStringLiteral("TBXSILBE.LST.MnBvCx")));

  // Another program saves the word list right now: its names stay.
  SaveLock other(QStringLiteral("TBXSILBE.LST"));
  QCOMPARE(other.Acquire(0), SaveLock::Outcome::Held);
  QCOMPARE(RemoveLeftoverSaves(QDir::current(), files), QStringList{"TBXSILBE.INI.ZxCvBn"});
  QVERIFY(QFile::exists(QStringLiteral("TBXSILBE.LST.qWeRtZ")));
  other.Release();

  QStringList removed = RemoveLeftoverSaves(QDir::current(), files);
  removed.sort();
  QCOMPARE(removed, (QStringList{"TBXSILBE.LST.AsDfGh", "TBXSILBE.LST.qWeRtZ"}));
  QStringList left = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                               QDir::System | QDir::Hidden);
  left.sort();
  QCOMPARE(left, (QStringList{"TBXSILBE.LST", "TBXSILBE.LST.MnBvCx", "TBXSILBE.LST.YxCvBn",
                              "TBXSILBE.LST.backup", "TBXSILBE.OUT.PoIuZt"}));
  QVERIFY(!QFile::exists(QStringLiteral("TBXSILBE.LST.lock")));
}

void SharedFileTest::filesOfTheRecordsDatabaseAreNoLeftovers() {
  // A journal left by a killed commit is what SQLite rolls the records back with: removing it
  // would leave a half-written file.
  test::WorkDir dir;
  const QStringList sqlite = {"tamborix.sqlite",          "tamborix.sqlite-journal",
                              "tamborix.sqlite-wal",      "tamborix.sqlite-shm",
                              "tamborix.sqlite-mjAbCdEf", "TBXSILBE.LST-journal"};
  for (const QString& name : sqlite) WriteFile(name, "SQLite format 3");
  const QStringList files = {"TBXSILBE.LST", "TBXSILBE.INI", "TBXSILBE.OUT", "TBXSILBE.TXT",
                             "tamborix.sqlite"};
  QCOMPARE(RemoveLeftoverSaves(QDir::current(), files), QStringList());
  for (const QString& name : sqlite) QVERIFY2(QFile::exists(name), qPrintable(name));
}

QTEST_GUILESS_MAIN(SharedFileTest)
#include "test_sharedfile.moc"
