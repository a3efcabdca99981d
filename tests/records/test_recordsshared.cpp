// The records in a folder that several programs use at once: two programs recording together keep
// every turn, readers wait for a writer instead of failing, a lock held by a live program puts
// the records off without losing any, a dead program's lock is taken over, and files of earlier
// versions in the write-ahead log's mode are switched over with their rows.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>
#include <memory>
#include <vector>

#include "data/records/database.h"
#include "data/records/recorder.h"
#include "data/sharedfile.h"
#include "support/datasupport.h"
#include "tests/records/recordsfixture.h"

using namespace tbx;
using namespace tbx::records;

namespace {

QString DbPath() { return QDir::current().filePath(QString::fromLatin1(kDatabaseFile)); }

QString ChildProgram() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/tbx_recordchild");
}

// The helper program on the current folder, recording or holding the records' lock.
class Child {
 public:
  explicit Child(const QStringList& extra = {}) {
    process_.start(ChildProgram(), QStringList{QDir::currentPath()} + extra);
  }
  ~Child() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(30000);
    }
  }
  QProcess& process() { return process_; }
  bool started() { return process_.waitForStarted(30000); }
  // The next line it prints; empty when it ended without one.
  QByteArray Line() {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(30000)) return {};
    }
    return process_.readLine().trimmed();
  }
  bool Send(const QByteArray& bytes) {
    process_.write(bytes);
    return process_.waitForBytesWritten(30000);
  }
  // Ends it as it ends by itself: input closed, exit code 0.
  bool Finish() {
    process_.closeWriteChannel();
    const bool ended = process_.waitForFinished(30000);
    if (ended && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0)
      return true;
    qWarning("the helper ended with %d: %s", process_.exitCode(),
             process_.readAllStandardError().constData());
    return false;
  }

 private:
  QProcess process_;
};

// 'r' for a right answer, 'f' for a wrong one: every third is wrong.
QByteArray Answers(int n) {
  QByteArray a;
  for (int k = 1; k <= n; ++k) a += k % 3 == 0 ? 'f' : 'r';
  return a;
}

const QDateTime kMonday(QDate(2026, 12, 14), QTime(9, 0));

// Makes a database in `path` in the mode the earlier versions wrote: the write-ahead log, with
// a session of three turns. The connection stays open (as the earlier program would have it)
// until `old` is closed.
bool WriteEarlierVersion(const QString& path, QSqlDatabase& old) {
  {
    Database db(QStringLiteral("schema"));
    if (!db.OpenForWriting(path).ok()) return false;
  }
  old.setDatabaseName(path);
  if (!old.open()) return false;
  QSqlQuery q(old);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA wal_autocheckpoint=0",
                          "INSERT INTO sessions (child, exercise, started, right_count, "
                          "wrong_count) VALUES ('Ben', 'search', 1765000000000, 2, 1)",
                          "INSERT INTO turns (session, at, target, answer, is_right) VALUES "
                          "(1, 1765000001000, 'Au-to', 'Au-to', 1)",
                          "INSERT INTO turns (session, at, target, answer, is_right) VALUES "
                          "(1, 1765000002000, 'Ho-se', 'Ho-sen', 0)",
                          "INSERT INTO turns (session, at, target, answer, is_right) VALUES "
                          "(1, 1765000003000, 'Li-mo', 'Li-mo', 1)"}) {
    if (!q.exec(QString::fromLatin1(sql))) return false;
  }
  return true;
}

}  // namespace

class RecordsSharedTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void programsRecordingIntoOneFolderKeepEveryTurn_data();
  void programsRecordingIntoOneFolderKeepEveryTurn();
  void readersWaitWhileAnotherProgramWrites();
  void lockHeldByALiveProgramPutsTheRecordsOff_data();
  void lockHeldByALiveProgramPutsTheRecordsOff();
  void deletingAChildWhileTheLockIsHeldDeletesNothing();
  void staleLockOfADeadProgramIsTakenOver_data();
  void staleLockOfADeadProgramIsTakenOver();
  void fileInTheLogsModeIsSwitchedOverWithItsRows_data();
  void fileInTheLogsModeIsSwitchedOverWithItsRows();
};

void RecordsSharedTest::initTestCase() {
  QVERIFY2(QFileInfo(ChildProgram()).isExecutable(), qPrintable(ChildProgram()));
}

void RecordsSharedTest::programsRecordingIntoOneFolderKeepEveryTurn_data() {
  QTest::addColumn<int>("programs");
  QTest::addColumn<int>("count");
  QTest::newRow("two programs") << 2 << 120;
  // A class starting the program on every computer at once: the openings meet at the lock,
  // and none of them may end in a box for the child.
  QTest::newRow("eight programs starting together") << 8 << 40;
}

void RecordsSharedTest::programsRecordingIntoOneFolderKeepEveryTurn() {
  QFETCH(int, programs);
  QFETCH(int, count);
  test::WorkDir dir;
  std::vector<std::unique_ptr<Child>> children;
  for (int k = 0; k < programs; ++k) children.push_back(std::make_unique<Child>());
  for (auto& c : children) QVERIFY(c->started());
  for (auto& c : children) QCOMPARE(c->Line(), QByteArray("0"));
  // All get their answers at once, so that their commits interleave.
  for (auto& c : children) QVERIFY(c->Send(Answers(count)));
  for (auto& c : children) {
    QByteArray last;
    for (int k = 1; k <= count; ++k) last = c->Line();
    QCOMPARE(last, QByteArray::number(count));
    // Exit code 0: recording, and never told to wait.
    QVERIFY(c->Finish());
  }
  Database db(QStringLiteral("check"));
  QVERIFY(db.OpenForReading(DbPath()).ok());
  const QList<Session> sessions = db.Sessions(QString());
  QCOMPARE(sessions.size(), programs);
  for (const Session& s : sessions) {
    const QList<Turn> turns = db.Turns(s.id);
    QCOMPARE(turns.size(), count);
    for (int k = 0; k < count; ++k)
      QCOMPARE(turns.at(k).target, QStringLiteral("ma-%1").arg(k + 1));
    QCOMPARE(s.right, count - count / 3);
    QCOMPARE(s.wrong, count / 3);
  }
  // Between commits nothing of SQLite's or of the lock stays beside the file.
  QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden),
           QStringList{QString::fromLatin1(kDatabaseFile)});
}

void RecordsSharedTest::readersWaitWhileAnotherProgramWrites() {
  // The progress window and the report read as another program records.
  test::WorkDir dir;
  constexpr int kTurns = 200;
  Child writer;
  QVERIFY(writer.started());
  QCOMPARE(writer.Line(), QByteArray("0"));
  QVERIFY(writer.Send(Answers(kTurns)));
  int seen = 0;
  int reads = 0;
  int between = 0;
  bool done = false;
  while (!done) {
    // A fresh opening each time, as the report does; the window keeps its own open.
    Database reader(QStringLiteral("reader"));
    const OpenResult open = reader.OpenForReading(DbPath());
    QVERIFY2(open.ok(), qPrintable(open.message));
    const QList<Session> sessions = reader.Sessions(QString());
    QCOMPARE(sessions.size(), 1);
    const int turns = int(reader.Turns(sessions.first().id).size());
    // A failed read would come back empty: the count never goes back.
    QVERIFY2(turns >= seen, qPrintable(QStringLiteral("%1 after %2").arg(turns).arg(seen)));
    QCOMPARE(sessions.first().right + sessions.first().wrong, sessions.first().turns);
    seen = turns;
    ++reads;
    if (turns > 0 && turns < kTurns) ++between;
    while (writer.process().canReadLine())
      done = writer.process().readLine().trimmed() == QByteArray::number(kTurns);
    if (!done) writer.process().waitForReadyRead(5);
  }
  QVERIFY(writer.Finish());
  Database reader(QStringLiteral("reader"));
  QVERIFY(reader.OpenForReading(DbPath()).ok());
  QCOMPARE(reader.Sessions(QString()).value(0).turns, kTurns);
  qInfo("%d reads, %d of them in the middle of the writing", reads, between);
}

void RecordsSharedTest::lockHeldByALiveProgramPutsTheRecordsOff_data() {
  QTest::addColumn<bool>("beforeOpening");
  QTest::newRow("held before the records are opened") << true;
  QTest::newRow("taken in the middle of a session") << false;
}

void RecordsSharedTest::lockHeldByALiveProgramPutsTheRecordsOff() {
  QFETCH(bool, beforeOpening);
  test::WorkDir dir;
  Recorder recorder;
  recorder.SetLockWait(300);
  // Told only once the lock has been held this long; the real notice waits ten seconds.
  constexpr int kNoticeMs = 1500;
  recorder.SetNoticeAfter(kNoticeMs);
  QSignalSpy delayed(&recorder, &Recorder::delayed);
  QElapsedTimer held;
  QSignalSpy failed(&recorder, &Recorder::failed);
  // Started only when the lock is to be taken: a holder started earlier could take it before
  // the first turn of the session is written.
  std::unique_ptr<Child> holder;
  auto hold = [&holder, &held] {
    holder = std::make_unique<Child>(QStringList{QStringLiteral("hold")});
    QVERIFY(holder->started());
    QCOMPARE(holder->Line(), QByteArray("held"));
    held.start();
  };
  Recorder::SessionId id = 0;
  int written = 0;
  if (beforeOpening) {
    hold();
    const OpenResult open = recorder.Open(DbPath());
    QCOMPARE(open.status, OpenResult::Status::Busy);
    // The writer takes it over in the background: no box at the start.
    QVERIFY2(open.message.isEmpty(), qPrintable(open.message));
    QVERIFY(recorder.enabled());
    id = recorder.StartSession({QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday});
  } else {
    QVERIFY(recorder.Open(DbPath()).ok());
    id = recorder.StartSession({QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday});
    recorder.RecordTurn(id, {kMonday.addSecs(1), "ma-1", "ma-1", true, 600});
    recorder.Flush();
    written = 1;
    QCOMPARE(recorder.waiting(), 0);
    hold();
  }
  QVERIFY(id != 0);
  for (int k = written + 1; k <= 3; ++k) {
    const QString target = QStringLiteral("ma-%1").arg(k);
    recorder.RecordTurn(id, {kMonday.addSecs(k), target, target, k != 2, 600 + k});
  }
  recorder.EndSession(id, {kMonday.addSecs(60), 2, 1});
  recorder.Flush();
  // Nothing more is written, nothing is dropped, and the user is not told yet.
  QVERIFY(recorder.enabled());
  QCOMPARE(recorder.waiting(), (beforeOpening ? 1 : 0) + (3 - written) + 1);
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), written);
  QCOMPARE(failed.size(), 0);
  if (held.elapsed() < kNoticeMs) QCOMPARE(delayed.size(), 0);
  // The background tries go on; once the lock has been held long enough the user is told once,
  // with the time it has really been held.
  QTRY_COMPARE_WITH_TIMEOUT(delayed.size(), 1, 20000);
  const qint64 waited = held.elapsed();
  const QString message = delayed.first().first().toString();
  QVERIFY2(message.contains(QStringLiteral("tamborix.sqlite")) &&
               message.contains(QStringLiteral("gesperrt")) &&
               message.contains(QStringLiteral("nicht verloren")) &&
               !message.contains(QStringLiteral("noch einmal versuchen")),
           qPrintable(message));
  const QRegularExpressionMatch seconds =
      QRegularExpression(QStringLiteral("seit (\\d+) Sekunden?")).match(message);
  QVERIFY2(seconds.hasMatch(), qPrintable(message));
  QVERIFY2(seconds.captured(1).toInt() >= kNoticeMs / 1000 &&
               seconds.captured(1).toInt() * 1000 <= waited,
           qPrintable(QStringLiteral("%1 after %2 ms").arg(message).arg(waited)));
  recorder.Flush();
  QCOMPARE(delayed.size(), 1);

  QVERIFY(holder->Finish());
  holder.reset();
  // Nobody writes any more: the writer's own retry brings the records in.
  QTRY_COMPARE_WITH_TIMEOUT(recorder.waiting(), 0, 20000);
  QCOMPARE(recorder.waiting(), 0);
  QCOMPARE(failed.size(), 0);
  Database db(QStringLiteral("check"));
  QVERIFY(db.OpenForReading(DbPath()).ok());
  const QList<Session> sessions = db.Sessions(QString());
  QCOMPARE(sessions.size(), 1);
  QCOMPARE(sessions.first().ended, kMonday.addSecs(60));
  QCOMPARE(sessions.first().right, 2);
  QCOMPARE(sessions.first().wrong, 1);
  const QList<Turn> turns = db.Turns(sessions.first().id);
  QCOMPARE(turns.size(), 3);
  for (int k = 0; k < 3; ++k) QCOMPARE(turns.at(k).target, QStringLiteral("ma-%1").arg(k + 1));
  QCOMPARE(turns.at(1).right, false);
}

void RecordsSharedTest::deletingAChildWhileTheLockIsHeldDeletesNothing() {
  test::WorkDir dir;
  Database db(QStringLiteral("window"));
  db.setLockWait(300);
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  test::AddSession(db, QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday, "rrf");
  Child holder({QStringLiteral("hold")});
  QVERIFY(holder.started());
  QCOMPARE(holder.Line(), QByteArray("held"));
  QCOMPARE(db.DeleteChild(QStringLiteral("Anna")), -1);
  QVERIFY(db.busy());
  QVERIFY2(db.lastError().contains(QStringLiteral("gesperrt")), qPrintable(db.lastError()));
  QCOMPARE(db.AddSession({QStringLiteral("Ben"), QString::fromLatin1(kSearch), kMonday}), 0);
  QCOMPARE(db.CountSessions(QStringLiteral("Anna")), 1);
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), 3);
  QVERIFY(holder.Finish());
  QCOMPARE(db.DeleteChild(QStringLiteral("Anna")), 1);
  QVERIFY(!db.busy());
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), 0);
}

void RecordsSharedTest::staleLockOfADeadProgramIsTakenOver_data() {
  QTest::addColumn<QString>("holder");
  QTest::newRow("killed on this computer") << "killed";
  QTest::newRow("gone on another computer long ago") << "elsewhere";
}

void RecordsSharedTest::staleLockOfADeadProgramIsTakenOver() {
  QFETCH(QString, holder);
  test::WorkDir dir;
  {
    Database db(QStringLiteral("first"));
    QVERIFY(db.OpenForWriting(DbPath()).ok());
    test::AddSession(db, QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday, "rf");
  }
  const QString lockPath = SaveLockPath(DbPath());
  if (holder == QLatin1String("killed")) {
    Child c({QStringLiteral("hold")});
    QVERIFY(c.started());
    QCOMPARE(c.Line(), QByteArray("held"));
    kill(pid_t(c.process().processId()), SIGKILL);
    QVERIFY(c.process().waitForFinished(30000));
  } else {
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("4711\ntamborix\nrechner-im-lehrerzimmer\n");
    lock.close();
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                             QFileDevice::FileModificationTime));
    lock.close();
  }
  QVERIFY(QFileInfo::exists(lockPath));
  // Well within the wait: the lock is seen to be dead, not waited out.
  Recorder recorder;
  recorder.SetLockWait(1000);
  QVERIFY(recorder.Open(DbPath()).ok());
  const auto id =
      recorder.StartSession({QStringLiteral("Ben"), QString::fromLatin1(kGlance), kMonday});
  recorder.RecordTurn(id, {kMonday, "lo", "lo", true, 700, 250});
  recorder.Flush();
  QCOMPARE(recorder.waiting(), 0);
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), 3);
  QVERIFY(!QFileInfo::exists(lockPath));
}

void RecordsSharedTest::fileInTheLogsModeIsSwitchedOverWithItsRows_data() {
  QTest::addColumn<bool>("stillOpen");
  QTest::newRow("left by a program that was killed") << false;
  QTest::newRow("still open in an earlier version") << true;
}

void RecordsSharedTest::fileInTheLogsModeIsSwitchedOverWithItsRows() {
  QFETCH(bool, stillOpen);
  test::WorkDir dir;
  QVERIFY(QDir().mkdir(QStringLiteral("vorher")));
  const QString earlier =
      QDir::current().filePath(QStringLiteral("vorher/") + QString::fromLatin1(kDatabaseFile));
  QString path = earlier;
  {
    QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    QVERIFY(WriteEarlierVersion(earlier, old));
    // The rows are only in the log so far.
    QVERIFY(QFileInfo(earlier + QStringLiteral("-wal")).size() > 0);
    if (!stillOpen) {
      // What a killed program leaves: the file and its log as they were at that moment.
      for (const char* suffix : {"", "-wal", "-shm"})
        QVERIFY(QFile::copy(earlier + QString::fromLatin1(suffix),
                            DbPath() + QString::fromLatin1(suffix)));
      path = DbPath();
      old.close();
    }
    Database db(QStringLiteral("w"));
    QCOMPARE(db.OpenForWriting(path).status, OpenResult::Status::Opened);
    const Session s = db.Sessions(QStringLiteral("Ben")).value(0);
    QCOMPARE(s.right, 2);
    QCOMPARE(s.turns, 3);
    QCOMPARE(db.Turns(s.id).value(1).answer, QStringLiteral("Ho-sen"));
    // Writing goes on either way.
    QVERIFY(db.AddTurn(s.id, {kMonday, "ma", "ma", true, 500}));
    db.Close();
    if (stillOpen) {
      // The other program keeps the log; the next opening after it has gone switches over.
      QCOMPARE(test::Peek(path, QStringLiteral("PRAGMA journal_mode")).toString(),
               QStringLiteral("wal"));
      old.close();
      QCOMPARE(Database(QStringLiteral("again")).OpenForWriting(path).status,
               OpenResult::Status::Opened);
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("old"));
  QCOMPARE(test::Peek(path, QStringLiteral("PRAGMA journal_mode")).toString(),
           QStringLiteral("delete"));
  QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
  QVERIFY(!QFileInfo::exists(path + QStringLiteral("-shm")));
  QCOMPARE(test::Peek(path, QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), 4);
  QCOMPARE(test::Peek(path, QStringLiteral("SELECT right_count FROM sessions")).toInt(), 3);
}

QTEST_GUILESS_MAIN(RecordsSharedTest)
#include "test_recordsshared.moc"
