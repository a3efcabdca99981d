// The records database: what the exercises hand over comes back; damaged, unwritable, older and
// newer files; a failing disk in the middle of a session; the figures of the progress window.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "data/records/database.h"
#include "data/records/recorder.h"
#include "support/datasupport.h"
#include "tests/records/recordsfixture.h"
#include "tests/robust/faultinjection.h"

using namespace tbx;
using namespace tbx::records;

Q_DECLARE_METATYPE(tbx::records::CsvForm)

namespace {

// Drives the records code from both ends. The tests write through Recorder, which queues its work
// for a writer thread, or directly through Database, and then check the result by another route: a
// reading Database or plain SQL through test::Peek. Damage, missing permissions and a failing sync
// are put in place before the step under test, and the status, the message and what lies in the
// folder are checked afterwards. The path is worked out from the current folder at each call, so a
// test makes its WorkDir before it asks for the path.
QString DbPath() { return QDir::current().filePath(QString::fromLatin1(kDatabaseFile)); }

// A fixed moment, so that expected days and file contents can be written as literals. Tests derive
// their other times from it with addSecs and addDays.
const QDateTime kMonday(QDate(2026, 12, 14), QTime(9, 0));

}  // namespace

class RecordsDatabaseTest : public QObject {
  Q_OBJECT

 private slots:
  void sessionAndTurnsComeBackThroughTheWriterThread();
  void countersAreRightWithoutTheSessionEnd();
  void freshFileHasTheRollbackJournalAndTheCurrentSchema();
  void olderFileIsUpgradedKeepingItsSessions();
  void newerFileIsLeftAloneAndRecordsAreOff();
  void damagedFileIsSetAsideWithTheDate_data();
  void damagedFileIsSetAsideWithTheDate();
  void secondDamageOnOneDayKeepsBoth();
  void unwritableFolderTurnsRecordsOff_data();
  void unwritableFolderTurnsRecordsOff();
  void failingDiskMidSessionReportsOnceAndStops();
  void dayFiguresAndMedians();
  void mostMissedAndPeriods();
  void childrenInGermanOrderAndDeletion();
  void csvQuotesAndDefusesFields_data();
  void csvQuotesAndDefusesFields();
  void medianTable_data();
  void medianTable();
};

void RecordsDatabaseTest::sessionAndTurnsComeBackThroughTheWriterThread() {
  test::WorkDir dir;
  {
    // The recorder lives in a block of its own so that it is gone before the file is read. Flush
    // is left out on purpose: the turns can only be complete below if destruction empties the
    // queue.
    Recorder recorder;
    const OpenResult open = recorder.Open(DbPath());
    // The message is checked as well as the status, because an opening can leave the recorder
    // enabled and still have something to tell, as when a damaged file was set aside.
    QVERIFY2(open.ok() && open.message.isEmpty(), qPrintable(open.message));
    // The fields are filled by position: child, exercise, start, sounds, speed, mode, sequence.
    // Swapping two fields of the same type in the struct would still compile, and the comparisons
    // below would catch it.
    const SessionStart start{QStringLiteral("Jörg"),   QString::fromLatin1(kGlance), kMonday, 3, 25,
                             QStringLiteral("Wörter"), QStringLiteral("Laute 1")};
    const auto id = recorder.StartSession(start);
    QVERIFY(id != 0);
    recorder.RecordTurn(id, {kMonday.addSecs(2), QStringLiteral("Ba-na-ne"),
                             QStringLiteral("Ba-na-ne"), true, 812, 250});
    recorder.RecordTurn(id, {kMonday.addSecs(5), QStringLiteral("Ho-se"), QStringLiteral("Ho-sen"),
                             false, 1433, 230});
    // The values after the end time are right, wrong, plus and minus. An exercise without board
    // points passes -1 for the last two, which keeps "no points" apart from a real count of 0.
    recorder.EndSession(id, {kMonday.addSecs(60), 1, 1, -1, -1});
    // The destructor writes what is still queued.
  }
  Database db(QStringLiteral("read"));
  QVERIFY(db.OpenForReading(DbPath()).ok());
  const QList<Session> sessions = db.Sessions(QString());
  QCOMPARE(sessions.size(), 1);
  const Session& s = sessions.first();
  QCOMPARE(s.start.child, QStringLiteral("Jörg"));
  QCOMPARE(s.start.exercise, QStringLiteral("glance"));
  QCOMPARE(s.start.started, kMonday);
  QCOMPARE(s.ended, kMonday.addSecs(60));
  QCOMPARE(s.start.sounds, 3);
  QCOMPARE(s.start.speed, 25);
  QCOMPARE(s.start.mode, QStringLiteral("Wörter"));
  QCOMPARE(s.start.sequence, QStringLiteral("Laute 1"));
  QCOMPARE(s.right, 1);
  QCOMPARE(s.wrong, 1);
  QCOMPARE(s.plus, -1);
  QCOMPARE(s.turns, 2);
  const QList<Turn> turns = db.Turns(s.id);
  QCOMPARE(turns.size(), 2);
  // The second turn is the one checked closely because its target and answer differ. In the first
  // they are equal, so a mix-up of the two columns would go unseen there.
  QCOMPARE(turns[1].target, QStringLiteral("Ho-se"));
  QCOMPARE(turns[1].answer, QStringLiteral("Ho-sen"));
  QCOMPARE(turns[1].right, false);
  QCOMPARE(turns[1].reactionMs, 1433);
  QCOMPARE(turns[1].flashMs, 230);
  QCOMPARE(turns[0].at, kMonday.addSecs(2));
}

void RecordsDatabaseTest::countersAreRightWithoutTheSessionEnd() {
  // A program that ends without closing the window still leaves counters that match its turns.
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  const qint64 id = db.AddSession({QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday});
  // EndSession is never called, so the counters can only come from adding the turns: two right and
  // one wrong must give 2 and 1 at once.
  for (bool right : {true, true, false}) QVERIFY(db.AddTurn(id, {kMonday, "ma", "ma", right, 900}));
  const Session s = db.Sessions(QStringLiteral("Anna")).value(0);
  QCOMPARE(s.right, 2);
  QCOMPARE(s.wrong, 1);
  QVERIFY(!s.ended.isValid());
}

void RecordsDatabaseTest::freshFileHasTheRollbackJournalAndTheCurrentSchema() {
  // A network folder gives the write-ahead log no shared memory; the rollback journal is safe
  // there.
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QCOMPARE(db.OpenForWriting(DbPath()).status, OpenResult::Status::Opened);
  QCOMPARE(db.schemaVersion(), kSchemaVersion);
  // "delete" is SQLite's name for the rollback journal mode in which the journal file is removed
  // when a transaction ends.
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("PRAGMA journal_mode")).toString(),
           QStringLiteral("delete"));
}

// Builds a version 1 file by hand with plain SQL, since Database itself would create the current
// schema. Opening it for writing must then add what is new without touching the rows.
void RecordsDatabaseTest::olderFileIsUpgradedKeepingItsSessions() {
  test::WorkDir dir;
  {
    // The first version, as it was written before the boards' points and the flash time.
    QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
    old.setDatabaseName(DbPath());
    QVERIFY(old.open());
    QSqlQuery q(old);
    for (const char* sql :
         {"CREATE TABLE sessions (id INTEGER PRIMARY KEY, child TEXT NOT NULL, exercise TEXT NOT "
          "NULL, started INTEGER NOT NULL, ended INTEGER, sounds INTEGER NOT NULL DEFAULT 0, speed "
          "INTEGER NOT NULL DEFAULT 0, mode TEXT NOT NULL DEFAULT '', sequence TEXT NOT NULL "
          "DEFAULT '', right_count INTEGER NOT NULL DEFAULT 0, wrong_count INTEGER NOT NULL "
          "DEFAULT 0)",
          "CREATE TABLE turns (id INTEGER PRIMARY KEY, session INTEGER NOT NULL REFERENCES "
          "sessions(id) ON DELETE CASCADE, at INTEGER NOT NULL, target TEXT NOT NULL, answer TEXT "
          "NOT NULL, is_right INTEGER NOT NULL, reaction_ms INTEGER)",
          "INSERT INTO sessions (child, exercise, started, right_count) VALUES ('Ben', 'search', "
          "1765000000000, 4)",
          "INSERT INTO turns (session, at, target, answer, is_right, reaction_ms) VALUES (1, "
          "1765000001000, 'lo', 'lo', 1, 700)",
          "PRAGMA user_version = 1"})
      QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
    q.finish();
    old.close();
  }
  // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, so both live in
  // the block above and are gone by now.
  QSqlDatabase::removeDatabase(QStringLiteral("v1"));
  Database db(QStringLiteral("w"));
  QCOMPARE(db.OpenForWriting(DbPath()).status, OpenResult::Status::Opened);
  QCOMPARE(db.schemaVersion(), kSchemaVersion);
  const Session s = db.Sessions(QStringLiteral("Ben")).value(0);
  QCOMPARE(s.right, 4);
  // Rows from before the upgrade read back with the values for "not recorded": -1 for board
  // points, but 0 for the flash time.
  QCOMPARE(s.plus, -1);
  QCOMPARE(db.Turns(s.id).value(0).flashMs, 0);
  QCOMPARE(db.Turns(s.id).value(0).reactionMs, 700);
  // A turn with a flash time shows that the upgraded table takes new rows as well as reading old
  // ones. It comes after the old turn, hence index 1 below.
  QVERIFY(db.AddTurn(s.id, {kMonday, "ma", "ma", true, 500, 300}));
  QCOMPARE(db.Turns(s.id).value(1).flashMs, 300);
}

void RecordsDatabaseTest::newerFileIsLeftAloneAndRecordsAreOff() {
  test::WorkDir dir;
  {
    Database db(QStringLiteral("w"));
    QVERIFY(db.OpenForWriting(DbPath()).ok());
    // Each letter is one turn, 'r' for right and 'f' for wrong, so "rr" leaves the two turns
    // counted at the end.
    test::AddSession(db, QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday, "rr");
  }
  // The number must stay above kSchemaVersion for the file to count as newer. Should the schema
  // ever reach 9, this test needs a higher one.
  test::Peek(DbPath(), QStringLiteral("PRAGMA user_version = 9"));
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("PRAGMA user_version")).toInt(), 9);
  Recorder recorder;
  const OpenResult open = recorder.Open(DbPath());
  QCOMPARE(open.status, OpenResult::Status::TooNew);
  QVERIFY(open.message.contains(QStringLiteral("neueren Version")));
  QVERIFY(!recorder.enabled());
  // Session id 0 means that nothing is being recorded. Callers may pass it on to RecordTurn, as
  // unwritableFolderTurnsRecordsOff does.
  QCOMPARE(recorder.StartSession({QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday}),
           0u);
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), 2);
  // Too new is not the same as damaged: the file keeps its name and no copy is set aside.
  QCOMPARE(QDir::current().entryList({QStringLiteral("*beschaedigt*")}, QDir::Files).size(), 0);
}

void RecordsDatabaseTest::damagedFileIsSetAsideWithTheDate_data() {
  QTest::addColumn<QString>("damage");
  QTest::newRow("not a database") << "text";
  QTest::newRow("header kept, pages overwritten") << "pages";
  QTest::newRow("cut short") << "cut";
}

// Fills a database, damages its bytes in one of three ways and opens it again. The old bytes must
// survive under a dated name while an empty database takes their place.
void RecordsDatabaseTest::damagedFileIsSetAsideWithTheDate() {
  QFETCH(QString, damage);
  test::WorkDir dir;
  {
    Database db(QStringLiteral("w"));
    QVERIFY(db.OpenForWriting(DbPath()).ok());
    // 60 sessions of 4 turns with targets of 200 characters come to 48,000 bytes of targets alone.
    // The file thus spans many pages, and both the overwriting and the cut hit real content.
    for (int k = 0; k < 60; ++k)
      test::AddSession(db, QStringLiteral("Kind %1").arg(k), QString::fromLatin1(kSearch), kMonday,
                       QStringLiteral("rrff"), {QString(200, QLatin1Char('x'))});
  }
  QByteArray bytes = dir.Read(QString::fromLatin1(kDatabaseFile));
  QVERIFY(bytes.size() > 8192);
  if (damage == QLatin1String("text")) bytes = "Ba-na-ne\r\nAu-to\r\n";
  if (damage == QLatin1String("pages")) {
    // SQLite's file header takes the first 100 bytes, so the damage starts behind it and the file
    // still passes for a database at first sight. Every seventh byte is replaced by a value that
    // changes with its position: byte 100 becomes 0xC1, byte 107 becomes 0xCE.
    for (qsizetype i = 100; i < bytes.size(); i += 7) bytes[i] = char(0xA5 ^ i);
  }
  // A third of more than 8192 bytes still holds the whole header, so only the missing pages give
  // the damage away.
  if (damage == QLatin1String("cut")) bytes.truncate(bytes.size() / 3);
  dir.Write(QString::fromLatin1(kDatabaseFile), bytes);

  // The day is handed to Open instead of being taken from the clock, so the expected file name can
  // be a literal.
  const QDate today(2026, 12, 23);
  const QString aside = QStringLiteral("tamborix-beschaedigt-2026-12-23.sqlite");
  Recorder recorder;
  const OpenResult open = recorder.Open(DbPath(), today);
  QCOMPARE(open.status, OpenResult::Status::SetAside);
  QVERIFY(recorder.enabled());
  QCOMPARE(QFileInfo(open.setAsideAs).fileName(), aside);
  QVERIFY2(open.message.contains(aside), qPrintable(open.message));
  // The file set aside must match byte for byte: it is moved away, not repaired or shortened.
  QCOMPARE(dir.Read(aside), bytes);
  // The fresh file takes the day's sessions.
  const auto id =
      recorder.StartSession({QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday});
  recorder.RecordTurn(id, {kMonday, "ma", "ma", true, 600});
  // Turns are written on another thread, so Flush has to come before the count. A result of 1 also
  // shows that none of the 240 earlier turns reached the fresh file.
  recorder.Flush();
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), 1);
}

void RecordsDatabaseTest::secondDamageOnOneDayKeepsBoth() {
  test::WorkDir dir;
  const QDate today(2026, 12, 23);
  for (int round = 1; round <= 2; ++round) {
    // Round 1 fills the file with '1' and round 2 with '2', so the two files set aside can be told
    // apart. The second write replaces the fresh database that the first round's opening left, and
    // as the dated name is then taken, the next file gets "-2".
    dir.Write(QString::fromLatin1(kDatabaseFile), QByteArray(4096, char('0' + round)));
    Database db(QStringLiteral("w"));
    const OpenResult open = db.OpenForWriting(DbPath(), today);
    QCOMPARE(open.status, OpenResult::Status::SetAside);
  }
  QCOMPARE(dir.Read(QStringLiteral("tamborix-beschaedigt-2026-12-23.sqlite")),
           QByteArray(4096, '1'));
  QCOMPARE(dir.Read(QStringLiteral("tamborix-beschaedigt-2026-12-23-2.sqlite")),
           QByteArray(4096, '2'));
}

void RecordsDatabaseTest::unwritableFolderTurnsRecordsOff_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("read-only folder") << "folder";
  QTest::newRow("read-only file in a writable folder") << "file";
  QTest::newRow("folder that is a file") << "notadir";
}

void RecordsDatabaseTest::unwritableFolderTurnsRecordsOff() {
  QFETCH(QString, where);
  test::WorkDir dir;
  QString path = DbPath();
  if (where == QLatin1String("file")) {
    {
      Database db(QStringLiteral("w"));
      QVERIFY(db.OpenForWriting(path).ok());
      test::AddSession(db, QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday, "rf");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
  }
  if (where == QLatin1String("folder")) {
    QVERIFY(QDir().mkdir(QStringLiteral("schule")));
    path = QDir::current().filePath(QStringLiteral("schule/") + QString::fromLatin1(kDatabaseFile));
    // The execute bits stay, so the folder can still be entered and only creating files in it is
    // refused.
    QFile::setPermissions(QStringLiteral("schule"),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
  }
  if (where == QLatin1String("notadir")) {
    dir.Write(QStringLiteral("ordner"), "kein Ordner");
    path = QDir::current().filePath(QStringLiteral("ordner/") + QString::fromLatin1(kDatabaseFile));
  }
  OpenResult open;
  // Both start with the opposite of what is expected, so the checks below cannot pass unless the
  // recorder has really set them.
  bool enabled = true;
  Recorder::SessionId id = 1;
  {
    // Declared before the recorder and so destroyed after it: the recorder's own shutdown still
    // runs under the same permissions.
    test::ObeyPermissions asTeacher;
    Recorder recorder;
    open = recorder.Open(path);
    enabled = recorder.enabled();
    id = recorder.StartSession({QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday});
    recorder.RecordTurn(id, {kMonday, "ma", "ma", true, 600});
    recorder.Flush();
  }
  // Write access comes back before the first check, because a failing QCOMPARE returns at once and
  // would leave a folder that cannot be emptied. In the other rows there is no such folder and the
  // call merely returns false.
  QFile::setPermissions(QStringLiteral("schule"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QCOMPARE(open.status, OpenResult::Status::Unwritable);
  QVERIFY2(open.message.contains(QStringLiteral("nicht aufgezeichnet")), qPrintable(open.message));
  QVERIFY(!enabled);
  QCOMPARE(id, 0u);
  if (where == QLatin1String("file")) {
    // Nothing is set aside or changed: the file was only out of reach.
    QCOMPARE(test::Peek(path, QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), 2);
    QCOMPARE(QDir::current().entryList({QStringLiteral("*beschaedigt*")}, QDir::Files).size(), 0);
  }
  if (where == QLatin1String("folder")) QVERIFY(!QFileInfo::exists(path));
}

// Lets the sync fail during the first session's commit. The recorder must report this once, switch
// itself off and ignore whatever it is given later.
void RecordsDatabaseTest::failingDiskMidSessionReportsOnceAndStops() {
  test::WorkDir dir;
  // Another connection has written before, so that the file is not new to the recorder.
  Database keeper(QStringLiteral("keeper"));
  QVERIFY(keeper.OpenForWriting(DbPath()).ok());
  test::AddSession(keeper, QStringLiteral("Ben"), QString::fromLatin1(kSearch), kMonday, "r");
  Recorder recorder;
  QSignalSpy failed(&recorder, &Recorder::failed);
  const OpenResult open = recorder.Open(DbPath());
  QVERIFY2(open.ok(), qPrintable(open.message));
  // The first sync of the journal after opening is the one of the first session's commit.
  fault::Arm(fault::Kind::SyncError, QByteArrayLiteral("tamborix.sqlite-journal"));
  const auto id =
      recorder.StartSession({QStringLiteral("Anna"), QString::fromLatin1(kSearch), kMonday});
  recorder.RecordTurn(id, {kMonday, "ma", "ma", true, 600});
  recorder.RecordTurn(id, {kMonday, "lo", "lo", true, 600});
  recorder.Flush();
  // One hit proves that the failure came from the armed sync, and that the two turns queued behind
  // it did not run into it again. The count is read before disarming.
  QCOMPARE(fault::Hits(), 1);
  fault::Disarm();
  QCOMPARE(failed.size(), 1);
  QVERIFY(failed.first().first().toString().contains(QStringLiteral("nicht mehr gespeichert")));
  QVERIFY(!recorder.enabled());
  // The disk works again by now, but a recorder that has failed stays off: these calls must
  // neither write nor bring a second signal.
  recorder.RecordTurn(id, {kMonday, "ke", "ke", true, 600});
  recorder.EndSession(id, {kMonday, 3, 0});
  recorder.Flush();
  QCOMPARE(failed.size(), 1);
}

void RecordsDatabaseTest::dayFiguresAndMedians() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  const QString glance = QString::fromLatin1(kGlance);
  // The last two numbers are the reaction and flash times given to each turn. Both sessions on
  // Monday fall into one figure: 3 + 1 right and 1 + 1 wrong make 4 of 6. Ben's slow, wrong
  // answers would shift every value if children were mixed up.
  test::AddSession(db, "Anna", glance, kMonday, "rrrf", {"ma"}, 1200, 300);
  test::AddSession(db, "Anna", glance, kMonday.addSecs(3600), "rf", {"ma"}, 800, 250);
  test::AddSession(db, "Anna", glance, kMonday.addDays(2), "rrrr", {"ma"}, 600, 200);
  test::AddSession(db, "Ben", glance, kMonday, "ffff", {"ma"}, 3000, 900);
  // A board: plus and minus points count in place of right and wrong, and it has no times.
  const QString carpet = QString::fromLatin1(kCarpet);
  const qint64 board = db.AddSession({"Anna", carpet, kMonday});
  QVERIFY(db.EndSession(board, {kMonday.addSecs(90), 0, 0, 6, 2}));

  const QList<DayFigures> days = db.Days("Anna", glance, {});
  // The day between the two has no sessions and gets no entry, so the list holds days of practice
  // and not a calendar.
  QCOMPARE(days.size(), 2);
  QCOMPARE(days[0].day, kMonday.date());
  QCOMPARE(days[0].right, 4);
  QCOMPARE(days[0].wrong, 2);
  QCOMPARE(days[0].shareRight, 4.0 / 6);
  // Four turns at 1200 ms and two at 800 ms: the middle two are both 1200.
  QCOMPARE(days[0].medianReactionMs, 1200);
  QCOMPARE(days[0].medianFlashMs, 300);
  QCOMPARE(days[1].day, kMonday.date().addDays(2));
  QCOMPARE(days[1].shareRight, 1.0);
  QCOMPARE(days[1].medianFlashMs, 200);

  const QList<DayFigures> boards = db.Days("Anna", carpet, {});
  QCOMPARE(boards.size(), 1);
  // With 6 plus and 2 minus points the share is 6 / 8. The session has no turns, so its median is
  // -1 and not 0.
  QCOMPARE(boards[0].shareRight, 0.75);
  QCOMPARE(boards[0].medianReactionMs, -1);
  QVERIFY(db.Days("Anna", QString::fromLatin1(kMemory), {}).isEmpty());
}

void RecordsDatabaseTest::mostMissedAndPeriods() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  const QString search = QString::fromLatin1(kSearch);
  // Targets in turn: Au-to, Ho-se, Sch-ne-cke.
  test::AddSession(db, "Anna", search, kMonday, "rffrrfrrf", {"Au-to", "Ho-se", "Sch-ne-cke"});
  test::AddSession(db, "Anna", search, kMonday.addDays(3), "fff", {"Li-mo"});
  test::AddSession(db, "Ben", search, kMonday, "ffffff", {"Au-to"});

  // The three targets repeat over the nine answers: Au-to gets r r r, Ho-se f r r and Sch-ne-cke f
  // f f. Li-mo adds three misses on the later day and comes first in the tie. The empty exercise
  // name and the empty period leave the search unrestricted.
  const QList<Missed> all = db.MostMissed("Anna", QString(), {}, 10);
  QCOMPARE(all.size(), 3);
  QCOMPARE(all[0].target, QStringLiteral("Li-mo"));
  QCOMPARE(all[0].misses, 3);
  QCOMPARE(all[1].target, QStringLiteral("Sch-ne-cke"));
  QCOMPARE(all[1].misses, 3);
  QCOMPARE(all[1].tries, 3);
  QCOMPARE(all[2].target, QStringLiteral("Ho-se"));
  QCOMPARE(all[2].misses, 1);
  // Au-to was never missed by Anna; Ben's misses are his own.
  const QList<Missed> monday = db.MostMissed("Anna", search, {kMonday.date(), kMonday.date()}, 10);
  QCOMPARE(monday.size(), 2);
  QCOMPARE(monday[0].target, QStringLiteral("Sch-ne-cke"));
  QCOMPARE(db.MostMissed("Anna", QString(), {}, 1).size(), 1);
  QCOMPARE(db.Span("Anna").from, kMonday.date());
  QCOMPARE(db.Span("Anna").to, kMonday.date().addDays(3));
  // A period may lack its end. From Tuesday on only the later session remains.
  QVERIFY(db.Days("Anna", search, {kMonday.date().addDays(1), {}}).size() == 1);
}

void RecordsDatabaseTest::childrenInGermanOrderAndDeletion() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  const QString search = QString::fromLatin1(kSearch);
  for (const char* name : {"Zoe", "Özlem", "anna", "Ben"})
    test::AddSession(db, QString::fromUtf8(name), search, kMonday, "rf");
  test::AddSession(db, "Ben", search, kMonday.addDays(1), "rrf");
  QCOMPARE(db.Children(), QStringList({"anna", "Ben", "Özlem", "Zoe"}));
  QCOMPARE(db.CountSessions("Ben"), 2);
  QCOMPARE(db.DeleteChild("Ben"), 2);
  QCOMPARE(db.Children(), QStringList({"anna", "Özlem", "Zoe"}));
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM turns")).toInt(), 6);
  QCOMPARE(db.DeleteChild("Ben"), 0);
  // Deleted for a parent's request: not a byte of the name stays in the file, and the file
  // shrinks back.
  const QString name = QStringLiteral("Bengt Ögür Quast");
  const qint64 before = QFileInfo(DbPath()).size();
  for (int k = 0; k < 40; ++k)
    test::AddSession(db, name, search, kMonday.addDays(k), "rrfrrfrrfr", {name});
  QVERIFY(QFileInfo(DbPath()).size() > before);
  QCOMPARE(db.DeleteChild(name), 40);
  QFile file(DbPath());
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  QVERIFY(!bytes.contains(name.toUtf8()));
  QVERIFY(!bytes.contains("Bengt"));
  QVERIFY(!bytes.contains("Quast"));
  QVERIFY(qint64(bytes.size()) <= before);
  QCOMPARE(db.Children(), QStringList({"anna", "Özlem", "Zoe"}));
}

void RecordsDatabaseTest::csvQuotesAndDefusesFields_data() {
  QTest::addColumn<CsvForm>("form");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<bool>("bom");
  QTest::newRow("semicolons with the mark, for German spreadsheets")
      << CsvForm::Semicolons << QChar(u';') << true;
  QTest::newRow("commas without the mark") << CsvForm::Commas << QChar(u',') << false;
}

void RecordsDatabaseTest::csvQuotesAndDefusesFields() {
  QFETCH(CsvForm, form);
  QFETCH(QChar, separator);
  QFETCH(bool, bom);
  Session s;
  s.start = {QStringLiteral("=HYPERLINK(\"x\")"),
             QString::fromLatin1(kCarpet),
             QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)),
             0,
             0,
             QString(),
             QStringLiteral("Laute; neu, äöü")};
  s.ended = s.start.started.addSecs(65);
  s.plus = 6;
  s.minus = 2;
  s.turns = 8;
  Session glance;
  glance.start = {QStringLiteral("Jörg"),
                  QString::fromLatin1(kGlance),
                  QDateTime(QDate(2026, 12, 15), QTime(8, 0)),
                  3,
                  25,
                  QStringLiteral("Wörter")};
  glance.right = 7;
  glance.wrong = 1;
  glance.turns = 8;
  const QByteArray bytes = SessionsCsv({s, glance}, form);
  bool marked = false;
  const QList<QStringList> rows = test::ReadCsv(bytes, separator, &marked);
  QCOMPARE(marked, bom);
  QVERIFY(bytes.endsWith("\r\n"));
  QCOMPARE(rows.size(), 3);
  QCOMPARE(rows[0].join(u'|'), QStringLiteral("Kind|Übung|Beginn|Ende|Laute|Tempo|Blickzeit (ms)|"
                                              "Modus|Silbenfolge|Richtig|Falsch|Plus|Minus|"
                                              "Antworten"));
  // A spreadsheet never runs the name as a formula, and the separator inside a field stays in it.
  QCOMPARE(rows[1].join(u'|'), QStringLiteral("'=HYPERLINK(\"x\")|Silbenteppich|2026-12-14 "
                                              "09:05:07|2026-12-14 09:06:12|0|0|||Laute; neu, "
                                              "äöü|0|0|6|2|8"));
  // The flash time in milliseconds, where a glance session has it instead of a time bar.
  QCOMPARE(rows[2].join(u'|'), QStringLiteral("Jörg|Blicktraining|2026-12-15 08:00:00||3||250|"
                                              "Wörter||7|1|||8"));
}

void RecordsDatabaseTest::medianTable_data() {
  QTest::addColumn<QList<int>>("values");
  QTest::addColumn<int>("median");
  // No values give -1, the same mark that dayFiguresAndMedians expects for a board without times.
  QTest::newRow("none") << QList<int>{} << -1;
  QTest::newRow("one") << QList<int>{700} << 700;
  QTest::newRow("odd, unsorted") << QList<int>{900, 100, 500} << 500;
  // Sorted, the values are 100, 300, 400, 600, and (300 + 400) / 2 = 350. The unsorted input shows
  // that Median does not rely on the caller's order.
  QTest::newRow("even: mean of the middle two") << QList<int>{400, 100, 600, 300} << 350;
}

void RecordsDatabaseTest::medianTable() {
  QFETCH(QList<int>, values);
  QFETCH(int, median);
  QCOMPARE(Median(values), median);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include has to follow
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RecordsDatabaseTest)
#include "test_recordsdatabase.moc"
