// The records database: one SQLite connection, the schema and its upgrades, the writes of the
// exercises and the queries of the progress window.
#include "data/records/database.h"
#include "data/textfile.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>
#include <limits>

#include "data/sharedfile.h"

namespace tbx::records {

namespace {

// SQLite's primary result codes that mean the file itself is broken, not merely out of reach.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADb = 26;
// ... and those that mean another connection is writing it at this moment.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

// The length is given because the sixteenth byte is a zero: built from the literal alone, the
// array would end before it with 15 bytes, and the comparison in OpenForWriting would not cover
// the whole header.
const QByteArray kHeader("SQLite format 3\0", 16);

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Times are stored as milliseconds since the epoch, independent of the time zone. An invalid time
// becomes a typed SQL NULL, which FromMs turns back into an invalid time; a session that has not
// ended relies on this.
QVariant Ms(const QDateTime& t) {
  return t.isValid() ? QVariant(t.toMSecsSinceEpoch()) : QVariant(QMetaType(QMetaType::LongLong));
}

QDateTime FromMs(const QVariant& v) {
  return v.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(v.toLongLong());
}

// A session's columns as the session queries select them: the id first, then from `exercise` on
// the exercise, start, end, sounds, speed, mode, sequence, right, wrong, plus, minus and turns.
// The caller fills in the child, which some queries select and others already know.
Session SessionFromRow(const QSqlQuery& q, int exercise) {
  Session s;
  s.id = q.value(0).toLongLong();
  s.start.exercise = q.value(exercise).toString();
  s.start.started = FromMs(q.value(exercise + 1));
  s.ended = FromMs(q.value(exercise + 2));
  s.start.sounds = q.value(exercise + 3).toInt();
  s.start.speed = q.value(exercise + 4).toInt();
  s.start.mode = q.value(exercise + 5).toString();
  s.start.sequence = q.value(exercise + 6).toString();
  s.right = q.value(exercise + 7).toInt();
  s.wrong = q.value(exercise + 8).toInt();
  s.plus = q.value(exercise + 9).isNull() ? -1 : q.value(exercise + 9).toInt();
  s.minus = q.value(exercise + 10).isNull() ? -1 : q.value(exercise + 10).toInt();
  s.turns = q.value(exercise + 11).toInt();
  return s;
}

// The local calendar day of stored times. Converting each time as a local time asks the C
// library for the time zone again (a look into the file system per row, the most of what a
// query of a few years costs); the zone's offset holds from one change of the clocks to the
// next, so it is asked again only when a time lies outside the span it was last asked for.
class LocalDays {
 public:
  QDate Of(qint64 ms) {
    if (ms < from_ || ms >= to_) Ask(ms);
    const qint64 local = ms + offsetMs_;
    const qint64 day = local >= 0 ? local / kDayMs : -((-local + kDayMs - 1) / kDayMs);
    return QDate::fromJulianDay(kEpochJulianDay + day);
  }
  QDate Of(const QVariant& v) { return v.isNull() ? QDate() : Of(v.toLongLong()); }

 private:
  static constexpr qint64 kDayMs = 24 * 3600 * 1000;
  static constexpr qint64 kEpochJulianDay = 2440588;  // 1970-01-01
  void Ask(qint64 ms) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms);
    offsetMs_ = qint64(at.offsetFromUtc()) * 1000;
    // Without what the zone knows of its changes, the offset holds for this one time only.
    from_ = ms;
    to_ = ms + 1;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid() || zone.offsetFromUtc(at) != at.offsetFromUtc()) return;
    if (!zone.hasTransitions()) {
      from_ = std::numeric_limits<qint64>::min();
      to_ = std::numeric_limits<qint64>::max();
      return;
    }
    const QTimeZone::OffsetData next = zone.nextTransition(at);
    const QTimeZone::OffsetData last = zone.previousTransition(at.addMSecs(1));
    to_ =
        next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    from_ = last.atUtc.isValid() ? last.atUtc.toMSecsSinceEpoch() : ms;
    if (from_ > ms) from_ = ms;
  }
  qint64 from_ = 1;
  qint64 to_ = 0;
  qint64 offsetMs_ = 0;
};

// The period as stored times, from the start of its first day to the start of the day after it.
QPair<qint64, qint64> Bounds(const Period& period) {
  const QDate from = period.from.isValid() ? period.from : QDate(1900, 1, 1);
  const QDate to = period.to.isValid() ? period.to : QDate(9999, 1, 1);
  return {from.startOfDay().toMSecsSinceEpoch(), to.addDays(1).startOfDay().toMSecsSinceEpoch()};
}

// Qt binds a null text as SQL NULL; the records keep an empty text instead.
QString Text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// Negative means "not measured" and is stored as NULL, so that 0 stays a real value. Sessions()
// and Turns() turn the NULL back into -1.
QVariant OrNull(int v) { return v < 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v); }

// The damaged file keeps its contents under a dated name, numbered when that day had one too.
QString AsideName(const QString& path, const QDate& today) {
  const QFileInfo info(path);
  const QString stem = info.completeBaseName() + QStringLiteral("-beschaedigt-") +
                       today.toString(QStringLiteral("yyyy-MM-dd"));
  QString candidate = info.dir().filePath(stem + QStringLiteral(".sqlite"));
  // The name without a number counts as the first, so further files of the same day end in -2, -3
  // and so on. An existing file is thus not chosen as the target.
  for (int n = 2; QFileInfo::exists(candidate); ++n)
    candidate = info.dir().filePath(stem + QStringLiteral("-%1.sqlite").arg(n));
  return candidate;
}

QString UnwritableMessage(const QString& path, const QString& reason) {
  return QStringLiteral(
             "Die Übungsergebnisse können nicht gespeichert werden:\r%1\r%2\rDie Übungen "
             "funktionieren wie gewohnt, ihre Ergebnisse werden aber nicht aufgezeichnet.")
      .arg(Native(path), reason);
}

}  // namespace

QStringList ExerciseIds() {
  QStringList ids;
  for (const ExerciseInfo& e : Exercises()) ids << QString::fromLatin1(e.recordId);
  return ids;
}

QString ExerciseName(const QString& id) {
  const ExerciseInfo* exercise = FindExercise(id);
  return exercise ? tbx::ExerciseName(*exercise) : id;
}

// Takes its list by value because it sorts it. An empty list gives -1, the same mark for "no
// figure" that the turns use.
int Median(QList<int> values) {
  if (values.isEmpty()) return -1;
  std::sort(values.begin(), values.end());
  const qsizetype n = values.size();
  if (n % 2 == 1) return values.at(n / 2);
  // The mean of the two middle values, halves rounded up: 300 and 401 give (701 + 1) / 2 = 351.
  // The sum is 64 bits wide because two large ints could overflow.
  return int((qint64(values.at(n / 2 - 1)) + values.at(n / 2) + 1) / 2);
}

// Opens nothing yet. The name is the key in Qt's list of connections, so two objects alive at once
// need different names: Connect and Close drop whatever connection carries the name.
Database::Database(const QString& connectionName)
    : name_(connectionName), lockWaitMs_(kSaveLockWaitMs) {}

Database::~Database() { Close(); }

// Takes effect at once on an open connection; TakeLock and the next Connect read the stored value.
void Database::setLockWait(int ms) {
  lockWaitMs_ = ms;
  if (open_) Exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

void Database::Close() {
  // The handle lives in a block of its own because removeDatabase expects that no QSqlDatabase or
  // query still refers to the connection. Passing false keeps database() from opening it just to
  // close it.
  if (QSqlDatabase::contains(name_)) {
    {
      QSqlDatabase db = QSqlDatabase::database(name_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(name_);
  }
  open_ = false;
}

bool Database::Connect(const QString& path, bool readOnly) {
  Close();
  path_ = path;
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  db.setDatabaseName(path);
  // Another program may be writing at the same moment: a reader waits for its commit as long as
  // a writer waits for the lock.
  const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs_);
  db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") + wait : wait);
  if (!db.open()) {
    lastError_ = GermanReason(db.lastError().text());
    return false;
  }
  open_ = true;
  return true;
}

// For statements whose rows nobody needs. The query object ends with the call, so no statement
// stays active that could get in the way of a later COMMIT.
bool Database::Exec(const QString& sql) {
  QSqlQuery q(QSqlDatabase::database(name_, false));
  if (q.exec(sql)) return true;
  return Failed(q.lastError());
}

bool Database::Failed(const QSqlError& error) {
  const int code = error.nativeErrorCode().toInt() & 0xff;
  if (code == kSqliteBusy || code == kSqliteLocked) {
    // An older program that writes without the lock, or a reader that did not let go in time.
    lastFault_ = Fault::Busy;
    busy_ = true;
    lastError_ = QStringLiteral(
                     "Die Datei %1 wird gerade von einem anderen Programm gelesen oder "
                     "geschrieben.")
                     .arg(QFileInfo(path_).fileName());
    return false;
  }
  lastError_ = GermanReason(error.text());
  lastFault_ = code == kSqliteCorrupt || code == kSqliteNotADb ? Fault::Damaged : Fault::Other;
  return false;
}

bool Database::TakeLock(SaveLock& lock) {
  // Where no lock can be made (a write-protected folder) the write goes on and SQLite reports
  // why it cannot write.
  if (lock.Acquire(lockWaitMs_) != SaveLock::Outcome::Busy) return true;
  lastFault_ = Fault::Busy;
  busy_ = true;
  lastError_ = lock.reason();
  return false;
}

// Frame for the writes of the exercises: the lock file first, then SQLite's own write lock, then
// the body, then the commit. The body returns false to undo everything and should report through
// Failed, so that lastFault_ and lastError_ describe the cause.
bool Database::Transaction(const std::function<bool(QSqlDatabase&)>& body) {
  busy_ = false;
  lastFault_ = Fault::None;
  SaveLock lock(path_);
  if (!TakeLock(lock)) return false;
  // IMMEDIATE takes SQLite's write lock now rather than at the first INSERT, so a busy file shows
  // before the body has done anything. Nothing has begun if this fails, hence no rollback.
  if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  QSqlDatabase db = QSqlDatabase::database(name_, false);
  if (body(db) && Exec(QStringLiteral("COMMIT"))) return true;
  // A commit that found readers in the way is still open: take it back, so that trying again
  // later does not write the same thing twice.
  const QString reason = lastError_;
  // The ROLLBACK below runs through Exec and may fail itself, for instance when SQLite has already
  // rolled back; its error must not replace the one that explains the failure.
  const Fault fault = lastFault_;
  const bool busy = busy_;
  Exec(QStringLiteral("ROLLBACK"));
  lastError_ = reason;
  lastFault_ = fault;
  busy_ = busy;
  return false;
}

// Looks through the file's structure with quick_check, which leaves out the slower comparison of
// indexes with their tables. A failing query is classified by Failed; it may mean a busy file as
// well as a broken one.
Database::Fault Database::Check() {
  lastFault_ = Fault::None;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
    Failed(q.lastError());
    return lastFault_;
  }
  // A sound file answers with the single row "ok", a broken one with descriptions of what is
  // wrong. The return value carries the damage here; lastFault_ stays None.
  if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
    lastError_ = q.value(0).toString();
    return Fault::Damaged;
  }
  return Fault::None;
}

bool Database::DropFromClassList(QSqlDatabase& db, const QString& name) {
  // A file older than the class list (opened only to read and delete) has no list to drop from.
  if (schemaVersion() < 3) return true;
  QSqlQuery q(db);
  q.prepare(QStringLiteral(
      "DELETE FROM child_settings WHERE child IN (SELECT id FROM children WHERE name = ?)"));
  q.addBindValue(name);
  if (!q.exec()) return Failed(q.lastError());
  QSqlQuery c(db);
  c.prepare(QStringLiteral("DELETE FROM children WHERE name = ?"));
  c.addBindValue(name);
  return c.exec() || Failed(c.lastError());
}

// SQLite keeps this number in the file header for the application. A new file answers 0, so
// Upgrade runs all its steps on it.
int Database::schemaVersion() {
  QSqlQuery q(QSqlDatabase::database(name_, false));
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return -1;
  return q.value(0).toInt();
}

bool Database::Upgrade(int from) {
  // Each step brings the file one version further; a file is never left between two versions.
  static const QStringList kSteps[] = {
      // 0 -> 1: sessions and the turns of the timed exercises.
      {QStringLiteral("CREATE TABLE sessions (id INTEGER PRIMARY KEY, child TEXT NOT NULL, "
                      "exercise TEXT NOT NULL, started INTEGER NOT NULL, ended INTEGER, "
                      "sounds INTEGER NOT NULL DEFAULT 0, speed INTEGER NOT NULL DEFAULT 0, "
                      "mode TEXT NOT NULL DEFAULT '', sequence TEXT NOT NULL DEFAULT '', "
                      "right_count INTEGER NOT NULL DEFAULT 0, "
                      "wrong_count INTEGER NOT NULL DEFAULT 0)"),
       QStringLiteral("CREATE TABLE turns (id INTEGER PRIMARY KEY, session INTEGER NOT NULL "
                      "REFERENCES sessions(id) ON DELETE CASCADE, at INTEGER NOT NULL, "
                      "target TEXT NOT NULL, answer TEXT NOT NULL, is_right INTEGER NOT NULL, "
                      "reaction_ms INTEGER)"),
       QStringLiteral("CREATE INDEX sessions_by_child ON sessions (child, exercise, started)"),
       QStringLiteral("CREATE INDEX turns_by_session ON turns (session)")},
      // 1 -> 2: the boards' points and the glance training's flash time of each turn.
      {QStringLiteral("ALTER TABLE sessions ADD COLUMN plus_points INTEGER"),
       QStringLiteral("ALTER TABLE sessions ADD COLUMN minus_points INTEGER"),
       QStringLiteral("ALTER TABLE turns ADD COLUMN flash_ms INTEGER NOT NULL DEFAULT 0")},
      // 2 -> 3: the class list, begun with every name that has sessions, and what is remembered
      // of each child.
      {QStringLiteral("CREATE TABLE children (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)"),
       QStringLiteral("CREATE TABLE child_settings (child INTEGER NOT NULL REFERENCES "
                      "children(id) ON DELETE CASCADE, key TEXT NOT NULL, value TEXT NOT NULL, "
                      "PRIMARY KEY (child, key))"),
       QStringLiteral("INSERT INTO children (name) SELECT DISTINCT child FROM sessions WHERE "
                      "child <> '' ORDER BY child")},
  };
  static_assert(std::size(kSteps) == kSchemaVersion);
  for (int v = from; v < kSchemaVersion; ++v) {
    if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
    bool ok = true;
    for (const QString& sql : kSteps[v]) ok = ok && Exec(sql);
    ok = ok && Exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
    if (!ok) {
      const QString reason = lastError_;
      Exec(QStringLiteral("ROLLBACK"));
      lastError_ = reason;
      return false;
    }
    if (!Exec(QStringLiteral("COMMIT"))) return false;
  }
  return true;
}

bool Database::SwitchToRollbackJournal() {
  // Programs on several computers share the file through a network folder, which gives the
  // write-ahead log none of the shared memory it coordinates in; the rollback journal needs
  // only the file locks. Files of earlier versions are in the log's mode: switching moves every
  // change still in the log into the file first.
  QSqlDatabase db = QSqlDatabase::database(name_, false);
  // True means that writing may go on, not that the mode has changed; false stops OpenForWriting.
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next()) return Failed(q.lastError());
  if (q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0) return true;
  // A statement still being read would keep the journal mode from changing.
  q.finish();
  // Another program still holding the file open in the log's mode keeps it there; that one
  // need not hold up the exercise for long.
  Exec(QStringLiteral("PRAGMA busy_timeout = 500"));
  const bool switched =
      q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) && q.next() &&
      q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0;
  // Copied before finish() and before the next Exec, while the query still holds the outcome of
  // the switch.
  const QSqlError error = q.lastError();
  q.finish();
  Exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(lockWaitMs_));
  if (switched) return true;
  // Failed is called for its sorting: a busy file is acceptable here, while damage or another
  // error ends the opening.
  if (error.isValid()) {
    Failed(error);
    if (lastFault_ != Fault::Busy) return false;
  }
  // Left as it is until an opening finds the file alone; writes go on under the lock.
  busy_ = false;
  lastFault_ = Fault::None;
  return true;
}

OpenResult Database::OpenForWriting(const QString& path, const QDate& today) {
  OpenResult result;
  auto fail = [&](OpenResult::Status status, const QString& message) {
    Close();
    result.status = status;
    result.message = message;
    return result;
  };
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Creating, upgrading and setting a damaged file aside are writes like the exercises' own.
    path_ = path;
    busy_ = false;
    SaveLock lock(path);
    if (!TakeLock(lock)) return fail(OpenResult::Status::Busy, lastError_);
    Fault fault = Fault::None;
    QFile file(path);
    if (file.exists() && file.size() > 0) {
      // A file that is not a database at all is told apart before SQLite touches it.
      if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(kHeader.size());
        // Only a head read whole and wrong is damage; a read that failed or came short is a
        // file out of reach for now, which SQLite then reports on.
        const bool readWhole = head.size() == kHeader.size() || file.size() < kHeader.size();
        if (readWhole && file.error() == QFileDevice::NoError && head != kHeader) {
          fault = Fault::Damaged;
          lastError_ = QStringLiteral("kein Datenbankkopf");
        }
        file.close();
      }
    }
    if (fault == Fault::None) {
      if (!Connect(path, false))
        return fail(OpenResult::Status::Unwritable, UnwritableMessage(path, lastError_));
      fault = Check();
    }
    if (fault == Fault::None) {
      const int version = schemaVersion();
      if (version > kSchemaVersion) {
        return fail(
            OpenResult::Status::TooNew,
            QStringLiteral("Die Datei %1 stammt von einer neueren Version von Tamborix und bleibt "
                           "unverändert.\rDie Übungen funktionieren wie gewohnt, ihre Ergebnisse "
                           "werden aber nicht aufgezeichnet.")
                .arg(Native(path)));
      }
      // A file SQLite could only open for reading shows itself at the first real write; that
      // probe changes nothing and need not wait for the disk. Every write after it does: a
      // committed turn survives a crash of the program and of the machine.
      const bool ok = SwitchToRollbackJournal() && Exec(QStringLiteral("PRAGMA foreign_keys=ON")) &&
                      Upgrade(version) && Exec(QStringLiteral("PRAGMA synchronous=NORMAL")) &&
                      Exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                      Exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) &&
                      Exec(QStringLiteral("COMMIT")) &&
                      Exec(QStringLiteral("PRAGMA synchronous=FULL"));
      if (ok) return result;
      fault = lastFault_;
    }
    // Out of reach is not damaged: a file another program is writing, or one this account may
    // not write, is left as it is.
    if (fault == Fault::Busy) return fail(OpenResult::Status::Busy, lastError_);
    if (fault != Fault::Damaged)
      return fail(OpenResult::Status::Unwritable, UnwritableMessage(path, lastError_));
    // Damaged: keep it for whoever wants to look into it, and start afresh.
    Close();
    if (attempt > 0) break;
    const QString aside = AsideName(path, today);
    if (!QFile::rename(path, aside)) {
      result.status = OpenResult::Status::Unwritable;
      result.message = UnwritableMessage(
          path, QStringLiteral("Die Datei ist beschädigt und lässt sich nicht umbenennen."));
      return result;
    }
    // What SQLite keeps beside the file belongs to it: a fresh file must not take it for its own.
    QFile::rename(path + QStringLiteral("-journal"), aside + QStringLiteral("-journal"));
    QFile::rename(path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    result.status = OpenResult::Status::SetAside;
    result.setAsideAs = aside;
    result.message =
        QStringLiteral(
            "Die Datei mit den Übungsergebnissen war beschädigt.\rSie wurde in %1 umbenannt, "
            "und die Ergebnisse werden ab jetzt in einer neuen Datei %2 gesammelt.")
            .arg(QFileInfo(aside).fileName(), QFileInfo(path).fileName());
  }
  result.status = OpenResult::Status::Unwritable;
  result.message = UnwritableMessage(path, lastError_);
  return result;
}

// For the progress window. With `changes` the connection can also write, as deleting a child
// needs; otherwise it is opened read-only. The schema is not upgraded here and no lock file is
// taken.
OpenResult Database::OpenForReading(const QString& path, bool changes) {
  OpenResult result;
  // Asked first because opening with `changes` would create an empty database where none was.
  if (!QFileInfo(path).isFile()) {
    result.status = OpenResult::Status::Missing;
    result.message = QStringLiteral("Es gibt noch keine Aufzeichnungen: %1 fehlt im Ordner %2.")
                         .arg(QFileInfo(path).fileName(), Native(QFileInfo(path).absolutePath()));
    return result;
  }
  // Stands for a failed Connect, which does not classify its error; the message at the end then
  // quotes lastError_.
  Fault fault = Fault::Other;
  if (Connect(path, !changes)) {
    fault = Check();
    // SQLite keeps this switch per connection and has it off by default, so it is set anew after
    // each opening that may write.
    if (fault == Fault::None && changes) Exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (fault == Fault::None && schemaVersion() > kSchemaVersion) {
      Close();
      result.status = OpenResult::Status::TooNew;
      result.message = QStringLiteral("Die Datei %1 stammt von einer neueren Version von Tamborix.")
                           .arg(Native(path));
      return result;
    }
  }
  if (fault == Fault::None) return result;
  Close();
  // A busy file is reported as Unwritable as well; the text from Failed then tells the user that
  // another program has it.
  result.status =
      fault == Fault::Damaged ? OpenResult::Status::Damaged : OpenResult::Status::Unwritable;
  result.message = fault == Fault::Damaged
                       ? QStringLiteral("Die Datei %1 ist beschädigt.").arg(Native(path))
                       : QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                             .arg(Native(path), lastError_);
  return result;
}

// Returns the id that AddTurn and EndSession expect, or 0 on failure, which SQLite does not hand
// out as an automatic id. The end stays NULL and both counters start at 0 through the column
// defaults.
qint64 Database::AddSession(const SessionStart& s) {
  qint64 row = 0;
  const bool ok = Transaction([&](QSqlDatabase& db) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO sessions (child, exercise, started, sounds, speed, mode, sequence) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(Text(s.child));
    q.addBindValue(Text(s.exercise));
    q.addBindValue(Ms(s.started));
    q.addBindValue(s.sounds);
    q.addBindValue(s.speed);
    q.addBindValue(Text(s.mode));
    q.addBindValue(Text(s.sequence));
    if (!q.exec()) return Failed(q.lastError());
    // Known before the commit; if the commit then fails, the return below discards it, because the
    // row is gone with the rollback.
    row = q.lastInsertId().toLongLong();
    return true;
  });
  return ok ? row : 0;
}

// The turn and the session's counter change in one transaction. A failure takes back both, so
// trying again cannot count a turn twice.
bool Database::AddTurn(qint64 session, const Turn& t) {
  return Transaction([&](QSqlDatabase& db) {
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO turns (session, at, target, answer, is_right, reaction_ms, "
                       "flash_ms) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(session);
    q.addBindValue(Ms(t.at));
    q.addBindValue(Text(t.target));
    q.addBindValue(Text(t.answer));
    q.addBindValue(t.right ? 1 : 0);
    // A turn without a measured reaction is stored as NULL and stays out of the median in Days().
    q.addBindValue(OrNull(t.reactionMs));
    q.addBindValue(t.flashMs);
    if (!q.exec()) return Failed(q.lastError());
    QSqlQuery u(db);
    u.prepare(
        t.right ? QStringLiteral("UPDATE sessions SET right_count = right_count + 1 WHERE id = ?")
                : QStringLiteral("UPDATE sessions SET wrong_count = wrong_count + 1 WHERE id = ?"));
    u.addBindValue(session);
    return u.exec() || Failed(u.lastError());
  });
}

// Replaces the counters that AddTurn has raised with the final figures instead of adding to them,
// so calling it again with the same figures changes nothing. Negative points become NULL, by which
// Days() knows a session without points.
bool Database::EndSession(qint64 session, const SessionEnd& e) {
  return Transaction([&](QSqlDatabase& db) {
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("UPDATE sessions SET ended = ?, right_count = ?, wrong_count = ?, "
                       "plus_points = ?, minus_points = ? WHERE id = ?"));
    q.addBindValue(Ms(e.ended));
    q.addBindValue(e.right);
    q.addBindValue(e.wrong);
    q.addBindValue(OrNull(e.plus));
    q.addBindValue(OrNull(e.minus));
    q.addBindValue(session);
    return q.exec() || Failed(q.lastError());
  });
}

QStringList Database::Children() {
  QStringList names;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  if (!q.exec(QStringLiteral("SELECT DISTINCT child FROM sessions"))) return names;
  while (q.next()) names << q.value(0).toString();
  // Sorts as German readers expect: "Ä" goes with "A" instead of after "Z", and case does not
  // separate names. "anna" and "Anna" remain two entries because DISTINCT compares them exactly.
  QCollator collator(QLocale(QLocale::German, QLocale::Germany));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(names.begin(), names.end(), collator);
  return names;
}

QList<Session> Database::Sessions(const QString& child, int limit) {
  QList<Session> out;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  QString sql = QStringLiteral(
      "SELECT s.id, s.child, s.exercise, s.started, s.ended, s.sounds, s.speed, s.mode, "
      "s.sequence, s.right_count, s.wrong_count, s.plus_points, s.minus_points, "
      "(SELECT COUNT(*) FROM turns t WHERE t.session = s.id) FROM sessions s");
  if (!child.isEmpty()) sql += QStringLiteral(" WHERE s.child = ?");
  sql += QStringLiteral(" ORDER BY s.started DESC, s.id DESC");
  if (limit >= 0) sql += QStringLiteral(" LIMIT ?");
  q.prepare(sql);
  if (!child.isEmpty()) q.addBindValue(child);
  if (limit >= 0) q.addBindValue(limit);
  if (!q.exec()) {
    lastError_ = GermanReason(q.lastError().text());
    return out;
  }
  while (q.next()) {
    Session s = SessionFromRow(q, 2);
    s.start.child = q.value(1).toString();
    out << s;
  }
  return out;
}

QList<Turn> Database::Turns(qint64 session) {
  QList<Turn> out;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  // Ordered by id, the order of writing, so a clock set back during a session does not shuffle the
  // turns.
  q.prepare(
      QStringLiteral("SELECT at, target, answer, is_right, reaction_ms, flash_ms FROM turns "
                     "WHERE session = ? ORDER BY id"));
  q.addBindValue(session);
  if (!q.exec()) return out;
  while (q.next()) {
    Turn t;
    t.at = FromMs(q.value(0));
    t.target = q.value(1).toString();
    t.answer = q.value(2).toString();
    t.right = q.value(3).toInt() != 0;
    t.reactionMs = q.value(4).isNull() ? -1 : q.value(4).toInt();
    t.flashMs = q.value(5).toInt();
    out << t;
  }
  return out;
}

QList<DayFigures> Database::Days(const QString& child, const QString& exercise,
                                 const Period& period) {
  return Figures(child, exercise, period, [](const QDate& day) { return day; });
}

QList<Missed> Database::MostMissed(const QString& child, const QString& exercise,
                                   const Period& period, int limit) {
  QList<Missed> out;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  QString sql = QStringLiteral(
      "SELECT t.target, SUM(CASE WHEN t.is_right = 0 THEN 1 ELSE 0 END) AS misses, COUNT(*) "
      "FROM turns t JOIN sessions s ON s.id = t.session WHERE s.child = ? AND t.at >= ? AND "
      "t.at < ?");
  if (!exercise.isEmpty()) sql += QStringLiteral(" AND s.exercise = ?");
  sql += QStringLiteral(
      " GROUP BY t.target HAVING misses > 0 ORDER BY misses DESC, "
      "COUNT(*) DESC, t.target LIMIT ?");
  q.prepare(sql);
  q.addBindValue(child);
  const QDate from = period.from.isValid() ? period.from : QDate(1900, 1, 1);
  const QDate to = period.to.isValid() ? period.to : QDate(9999, 1, 1);
  q.addBindValue(from.startOfDay().toMSecsSinceEpoch());
  q.addBindValue(to.addDays(1).startOfDay().toMSecsSinceEpoch());
  if (!exercise.isEmpty()) q.addBindValue(exercise);
  q.addBindValue(limit);
  if (!q.exec()) {
    lastError_ = GermanReason(q.lastError().text());
    return out;
  }
  while (q.next()) out << Missed{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()};
  return out;
}

int Database::CountSessions(const QString& child) {
  QSqlQuery q(QSqlDatabase::database(name_, false));
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM sessions WHERE child = ?"));
  q.addBindValue(child);
  // A query that fails gives 0 as well, so the answer alone does not tell an error from a child
  // without sessions.
  return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

int Database::DeleteChild(const QString& child) {
  // What is deleted is overwritten in the file, not merely marked free: a parent who asked for
  // the child's data to go finds no trace of the name in the file's bytes.
  Exec(QStringLiteral("PRAGMA secure_delete = ON"));
  int removed = -1;
  const bool ok = Transaction([&](QSqlDatabase& db) {
    QSqlQuery t(db);
    t.prepare(QStringLiteral(
        "DELETE FROM turns WHERE session IN (SELECT id FROM sessions WHERE child = ?)"));
    t.addBindValue(child);
    if (!t.exec()) return Failed(t.lastError());
    QSqlQuery s(db);
    s.prepare(QStringLiteral("DELETE FROM sessions WHERE child = ?"));
    s.addBindValue(child);
    if (!s.exec()) return Failed(s.lastError());
    removed = s.numRowsAffected();
    return DropFromClassList(db, child);
  });
  if (!ok) return -1;
  // The file shrinks to what is left. Another program reading at this moment keeps it from
  // that; the rows are gone and overwritten all the same.
  SaveLock lock(path_);
  if (TakeLock(lock)) Exec(QStringLiteral("VACUUM"));
  busy_ = false;
  lastFault_ = Fault::None;
  return removed;
}

Period Database::Span(const QString& child) {
  QSqlQuery q(QSqlDatabase::database(name_, false));
  q.prepare(QStringLiteral("SELECT MIN(started), MAX(started) FROM sessions WHERE child = ?"));
  q.addBindValue(child);
  // MIN and MAX give one row even when no session matches; its NULL, not a missing row, shows that
  // there is nothing. The returned Period then has no bounds.
  if (!q.exec() || !q.next() || q.value(0).isNull()) return {};
  return {FromMs(q.value(0)).date(), FromMs(q.value(1)).date()};
}

QStringList Database::ClassList() {
  QStringList names;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  if (!q.exec(QStringLiteral("SELECT name FROM children"))) return names;
  while (q.next()) names << q.value(0).toString();
  QCollator collator(QLocale(QLocale::German, QLocale::Germany));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(names.begin(), names.end(), collator);
  return names;
}

bool Database::InClassList(const QString& name) {
  QSqlQuery q(QSqlDatabase::database(name_, false));
  q.prepare(QStringLiteral("SELECT 1 FROM children WHERE name = ?"));
  q.addBindValue(name);
  return q.exec() && q.next();
}

bool Database::AddChild(const QString& name) {
  return Transaction([&](QSqlDatabase& db) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO children (name) VALUES (?)"));
    q.addBindValue(Text(name));
    return q.exec() || Failed(q.lastError());
  });
}

Database::RenameOutcome Database::RenameChild(const QString& from, const QString& to, bool join) {
  if (from == to) return RenameOutcome::Renamed;
  bool taken = false;
  const bool ok = Transaction([&](QSqlDatabase& db) {
    QSqlQuery find(db);
    find.prepare(QStringLiteral("SELECT 1 FROM children WHERE name = ?"));
    find.addBindValue(to);
    if (!find.exec()) return Failed(find.lastError());
    taken = find.next();
    find.finish();
    if (taken && !join) return false;
    QSqlQuery sessions(db);
    sessions.prepare(QStringLiteral("UPDATE sessions SET child = ? WHERE child = ?"));
    sessions.addBindValue(Text(to));
    sessions.addBindValue(from);
    if (!sessions.exec()) return Failed(sessions.lastError());
    const bool hadRecords = sessions.numRowsAffected() > 0;
    if (taken) return DropFromClassList(db, from);
    QSqlQuery rename(db);
    rename.prepare(QStringLiteral("UPDATE children SET name = ? WHERE name = ?"));
    rename.addBindValue(Text(to));
    rename.addBindValue(from);
    if (!rename.exec()) return Failed(rename.lastError());
    if (rename.numRowsAffected() > 0 || !hadRecords) return true;
    // Records under a name that had left the list come back into it with the new name.
    QSqlQuery add(db);
    add.prepare(QStringLiteral("INSERT INTO children (name) VALUES (?)"));
    add.addBindValue(Text(to));
    return add.exec() || Failed(add.lastError());
  });
  if (ok) return RenameOutcome::Renamed;
  if (taken && !join) {
    lastError_ = QStringLiteral("„%1“ steht schon in der Klassenliste.").arg(to);
    return RenameOutcome::Taken;
  }
  return RenameOutcome::Failed;
}

bool Database::RemoveFromClassList(const QString& name) {
  // The name is overwritten in the file where it stood, not merely marked free.
  Exec(QStringLiteral("PRAGMA secure_delete = ON"));
  return Transaction([&](QSqlDatabase& db) { return DropFromClassList(db, name); });
}

QMap<QString, QString> Database::ChildSettings(const QString& name) {
  QMap<QString, QString> values;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  q.prepare(
      QStringLiteral("SELECT s.key, s.value FROM child_settings s JOIN children c ON c.id = "
                     "s.child WHERE c.name = ?"));
  q.addBindValue(name);
  if (!q.exec()) return values;
  while (q.next()) values.insert(q.value(0).toString(), q.value(1).toString());
  return values;
}

bool Database::SetChildSettings(const QString& name, const QMap<QString, QString>& values) {
  bool unlisted = false;
  const bool ok = Transaction([&](QSqlDatabase& db) {
    QSqlQuery find(db);
    find.prepare(QStringLiteral("SELECT id FROM children WHERE name = ?"));
    find.addBindValue(name);
    if (!find.exec()) return Failed(find.lastError());
    unlisted = !find.next();
    if (unlisted) return false;
    const qint64 id = find.value(0).toLongLong();
    find.finish();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
      QSqlQuery q(db);
      q.prepare(QStringLiteral(
          "INSERT OR REPLACE INTO child_settings (child, key, value) VALUES (?, ?, ?)"));
      q.addBindValue(id);
      q.addBindValue(Text(it.key()));
      q.addBindValue(Text(it.value()));
      if (!q.exec()) return Failed(q.lastError());
    }
    return true;
  });
  if (unlisted) lastError_ = QStringLiteral("„%1“ steht nicht in der Klassenliste.").arg(name);
  return ok;
}

namespace {

QDate MondayOf(const QDate& d) { return d.addDays(1 - d.dayOfWeek()); }

// The counters of a session as right and wrong answers: the boards count points instead.
QPair<int, int> Answered(const QSqlQuery& q, int rightAt) {
  const bool points = !q.value(rightAt + 2).isNull();
  return points ? QPair<int, int>{q.value(rightAt + 2).toInt(), q.value(rightAt + 3).toInt()}
                : QPair<int, int>{q.value(rightAt).toInt(), q.value(rightAt + 1).toInt()};
}

void SortByName(QList<ChildOverview>& children) {
  QCollator collator(QLocale(QLocale::German, QLocale::Germany));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(children.begin(), children.end(),
                   [&](const ChildOverview& a, const ChildOverview& b) {
                     return collator.compare(a.child, b.child) < 0;
                   });
}

}  // namespace

int SharePercent(int right, int wrong) {
  const int all = right + wrong;
  return all > 0 ? int((200LL * right + all) / (2LL * all)) : -1;
}

Trend TrendOf(int recentRight, int recentWrong, int earlierRight, int earlierWrong) {
  // Fewer answers than about one session's worth tell chance from progress too poorly.
  constexpr int kEnough = 10;
  if (recentRight + recentWrong < kEnough || earlierRight + earlierWrong < kEnough)
    return Trend::Unknown;
  const double change = double(recentRight) / (recentRight + recentWrong) -
                        double(earlierRight) / (earlierRight + earlierWrong);
  if (change >= 0.05) return Trend::Better;
  if (change <= -0.05) return Trend::Worse;
  return Trend::Same;
}

QString TrendText(Trend trend) {
  switch (trend) {
    case Trend::Better: return QStringLiteral("↑ besser");
    case Trend::Same: return QStringLiteral("→ gleich");
    case Trend::Worse: return QStringLiteral("↓ schlechter");
    case Trend::Unknown: break;
  }
  return {};
}

QList<DayFigures> Database::Weeks(const QString& child, const QString& exercise,
                                  const Period& period) {
  return Figures(child, exercise, period, MondayOf);
}

QList<DayFigures> Database::Figures(const QString& child, const QString& exercise,
                                    const Period& period, QDate (*bucketOf)(const QDate&)) {
  QMap<QDate, DayFigures> buckets;
  QHash<QDate, QList<int>> reactions;
  QHash<QDate, QList<int>> flashes;
  QSqlDatabase db = QSqlDatabase::database(name_, false);
  LocalDays local;
  // Only the period's rows are read; the day of each is still checked below.
  const QPair<qint64, qint64> bounds = Bounds(period);
  {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT started, right_count, wrong_count, plus_points, minus_points "
        "FROM sessions WHERE child = ? AND exercise = ? AND started >= ? AND started < ?"));
    q.addBindValue(child);
    q.addBindValue(exercise);
    q.addBindValue(bounds.first);
    q.addBindValue(bounds.second);
    if (q.exec()) {
      while (q.next()) {
        const QDate day = local.Of(q.value(0));
        if (!period.Contains(day)) continue;
        const QDate bucket = bucketOf(day);
        DayFigures& w = buckets[bucket];
        w.day = bucket;
        const auto [right, wrong] = Answered(q, 1);
        w.right += right;
        w.wrong += wrong;
      }
    }
  }
  {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT t.at, t.reaction_ms, t.flash_ms FROM turns t JOIN sessions s "
                       "ON s.id = t.session WHERE s.child = ? AND s.exercise = ? AND t.at >= ? AND "
                       "t.at < ?"));
    q.addBindValue(child);
    q.addBindValue(exercise);
    q.addBindValue(bounds.first);
    q.addBindValue(bounds.second);
    if (q.exec()) {
      while (q.next()) {
        const QDate day = local.Of(q.value(0));
        if (!period.Contains(day)) continue;
        const QDate bucket = bucketOf(day);
        if (!q.value(1).isNull()) reactions[bucket] << q.value(1).toInt();
        if (q.value(2).toInt() > 0) flashes[bucket] << q.value(2).toInt();
      }
    }
  }
  for (auto it = reactions.cbegin(); it != reactions.cend(); ++it) buckets[it.key()].day = it.key();
  QList<DayFigures> out;
  for (auto it = buckets.begin(); it != buckets.end(); ++it) {
    DayFigures w = it.value();
    if (w.right + w.wrong == 0 && !reactions.contains(w.day)) continue;
    w.shareRight = w.right + w.wrong > 0 ? double(w.right) / (w.right + w.wrong) : 0;
    w.medianReactionMs = Median(reactions.value(w.day));
    w.medianFlashMs = Median(flashes.value(w.day));
    out << w;
  }
  return out;
}

QList<ChildOverview> Database::ClassOverview() {
  QHash<QString, qsizetype> at;
  QList<ChildOverview> out;
  QSqlDatabase db = QSqlDatabase::database(name_, false);
  {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("SELECT child, COUNT(*), MAX(started) FROM sessions GROUP BY child"))) {
      lastError_ = GermanReason(q.lastError().text());
      return out;
    }
    while (q.next()) {
      ChildOverview c;
      c.child = q.value(0).toString();
      c.sessions = q.value(1).toInt();
      c.lastSession = FromMs(q.value(2));
      at.insert(c.child, out.size());
      out << c;
    }
  }
  {
    // Four weeks up to each child's own last session, so that a break (the holidays) does not
    // empty the comparison.
    QList<QDate> lastDays;
    for (const ChildOverview& c : out) lastDays << c.lastSession.date();
    LocalDays local;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT child, started, right_count, wrong_count, plus_points, "
                              "minus_points FROM sessions ORDER BY child, started"))) {
      while (q.next()) {
        const auto found = at.constFind(q.value(0).toString());
        if (found == at.cend()) continue;
        ChildOverview& c = out[found.value()];
        const qint64 back = local.Of(q.value(1)).daysTo(lastDays.at(found.value()));
        if (back < 0 || back >= 56) continue;
        const auto [right, wrong] = Answered(q, 2);
        (back < 28 ? c.recentRight : c.earlierRight) += right;
        (back < 28 ? c.recentWrong : c.earlierWrong) += wrong;
      }
    }
  }
  for (ChildOverview& c : out)
    c.trend = TrendOf(c.recentRight, c.recentWrong, c.earlierRight, c.earlierWrong);
  // Children of the class list who have not practised yet belong to the class all the same.
  for (const QString& name : ClassList()) {
    if (at.contains(name)) continue;
    ChildOverview c;
    c.child = name;
    out << c;
  }
  SortByName(out);
  return out;
}

QList<Session> Database::SessionsIn(const QString& child, const Period& period, int limit) {
  // The same rows as Sessions(), read only within the period's bounds: a few years of records
  // need not be turned into times to show the last weeks.
  const QDate from = period.from.isValid() ? period.from : QDate(1900, 1, 1);
  const QDate to = period.to.isValid() ? period.to : QDate(9999, 1, 1);
  const qint64 lo = from.startOfDay().toMSecsSinceEpoch();
  const qint64 hi = to.addDays(1).startOfDay().toMSecsSinceEpoch();
  QList<Session> out;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  q.setForwardOnly(true);
  QString sql = QStringLiteral(
      "SELECT s.id, s.exercise, s.started, s.ended, s.sounds, s.speed, s.mode, s.sequence, "
      "s.right_count, s.wrong_count, s.plus_points, s.minus_points, "
      "(SELECT COUNT(*) FROM turns t WHERE t.session = s.id) FROM sessions s "
      "WHERE s.child = ? AND s.started >= ? AND s.started < ? ORDER BY s.started DESC, s.id DESC");
  if (limit >= 0) sql += QStringLiteral(" LIMIT ?");
  q.prepare(sql);
  q.addBindValue(child);
  q.addBindValue(lo);
  q.addBindValue(hi);
  if (limit >= 0) q.addBindValue(limit);
  if (!q.exec()) {
    lastError_ = GermanReason(q.lastError().text());
    return out;
  }
  while (q.next()) {
    Session s = SessionFromRow(q, 1);
    s.start.child = child;
    out << s;
  }
  return out;
}

QHash<qint64, QList<int>> Database::ReactionTimes(const QString& child) {
  QHash<qint64, QList<int>> out;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  q.setForwardOnly(true);
  q.prepare(QStringLiteral(
      "SELECT t.session, t.reaction_ms FROM turns t JOIN sessions s ON s.id = t.session "
      "WHERE s.child = ? AND t.reaction_ms IS NOT NULL"));
  q.addBindValue(child);
  if (!q.exec()) {
    lastError_ = GermanReason(q.lastError().text());
    return out;
  }
  while (q.next()) out[q.value(0).toLongLong()] << q.value(1).toInt();
  return out;
}

QList<ChildAnswer> Database::Answers(const QString& child) {
  QList<ChildAnswer> out;
  QSqlQuery q(QSqlDatabase::database(name_, false));
  q.setForwardOnly(true);
  q.prepare(QStringLiteral(
      "SELECT s.exercise, s.started, s.id, t.at, t.target, t.answer, t.is_right, t.reaction_ms, "
      "t.flash_ms FROM turns t JOIN sessions s ON s.id = t.session WHERE s.child = ? "
      "ORDER BY t.at, t.id"));
  q.addBindValue(child);
  if (!q.exec()) {
    lastError_ = GermanReason(q.lastError().text());
    return out;
  }
  while (q.next()) {
    ChildAnswer a;
    a.exercise = q.value(0).toString();
    a.sessionStarted = FromMs(q.value(1));
    a.session = q.value(2).toLongLong();
    a.turn.at = FromMs(q.value(3));
    a.turn.target = q.value(4).toString();
    a.turn.answer = q.value(5).toString();
    a.turn.right = q.value(6).toInt() != 0;
    a.turn.reactionMs = q.value(7).isNull() ? -1 : q.value(7).toInt();
    a.turn.flashMs = q.value(8).toInt();
    out << a;
  }
  return out;
}

namespace {

QString CsvField(QString s, QChar separator) {
  // A leading sign would make a spreadsheet read a name as a formula.
  if (!s.isEmpty() && QStringLiteral("=+-@").contains(s.front())) s.prepend(QLatin1Char('\''));
  if (s.contains(separator) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
      s.contains(QLatin1Char('\r'))) {
    s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    s = QLatin1Char('"') + s + QLatin1Char('"');
  }
  return s;
}

// An invalid time, such as the end of an unfinished session, leaves its cell empty.
QString CsvTime(const QDateTime& t) {
  return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// Negative stands for "none" in the records and becomes an empty cell, so a spreadsheet does not
// add -1 to its sums.
QString CsvNumber(int v) { return v < 0 ? QString() : QString::number(v); }

}  // namespace

QByteArray CsvTable(const QList<QStringList>& rows, CsvForm form) {
  const QChar separator = form == CsvForm::Commas ? QLatin1Char(',') : QLatin1Char(';');
  QString out;
  for (const QStringList& row : rows) {
    for (qsizetype k = 0; k < row.size(); ++k) {
      if (k > 0) out += separator;
      out += CsvField(row.at(k), separator);
    }
    out += QStringLiteral("\r\n");
  }
  QByteArray bytes = form == CsvForm::Semicolons ? QByteArray("\xEF\xBB\xBF") : QByteArray();
  return bytes + out.toUtf8();
}

QByteArray SessionsCsv(const QList<Session>& sessions, CsvForm form) {
  QList<QStringList> rows;
  rows.reserve(sessions.size() + 1);
  rows << QStringList{
      QStringLiteral("Kind"),           QStringLiteral("Übung"),    QStringLiteral("Beginn"),
      QStringLiteral("Ende"),           QStringLiteral("Laute"),    QStringLiteral("Tempo"),
      QStringLiteral("Blickzeit (ms)"), QStringLiteral("Modus"),    QStringLiteral("Silbenfolge"),
      QStringLiteral("Richtig"),        QStringLiteral("Falsch"),   QStringLiteral("Plus"),
      QStringLiteral("Minus"),          QStringLiteral("Antworten")};
  for (const Session& s : sessions) {
    // The glance training's slider counts its flash time in tens of milliseconds.
    const bool glance = s.start.exercise == QLatin1String(kGlance);
    rows << QStringList{
        s.start.child,
        ExerciseName(s.start.exercise),
        CsvTime(s.start.started),
        CsvTime(s.ended),
        CsvNumber(s.start.sounds),
        glance ? QString() : CsvNumber(s.start.speed),
        glance && s.start.speed > 0 ? QString::number(10 * s.start.speed) : QString(),
        s.start.mode,
        s.start.sequence,
        QString::number(s.right),
        QString::number(s.wrong),
        CsvNumber(s.plus),
        CsvNumber(s.minus),
        QString::number(s.turns)};
  }
  return CsvTable(rows, form);
}

QByteArray ClassCsv(const QList<ChildOverview>& children, CsvForm form) {
  QList<QStringList> rows;
  rows.reserve(children.size() + 1);
  rows << QStringList{QStringLiteral("Kind"),
                      QStringLiteral("Übungen"),
                      QStringLiteral("Letzte Übung"),
                      QStringLiteral("Richtig letzte 4 Wochen (%)"),
                      QStringLiteral("Richtig 4 Wochen davor (%)"),
                      QStringLiteral("Trend")};
  for (const ChildOverview& c : children) {
    rows << QStringList{c.child,
                        QString::number(c.sessions),
                        CsvTime(c.lastSession),
                        CsvNumber(SharePercent(c.recentRight, c.recentWrong)),
                        CsvNumber(SharePercent(c.earlierRight, c.earlierWrong)),
                        TrendText(c.trend)};
  }
  return CsvTable(rows, form);
}

QByteArray AnswersCsv(const QList<ChildAnswer>& answers, CsvForm form) {
  QList<QStringList> rows;
  rows.reserve(answers.size() + 1);
  rows << QStringList{QStringLiteral("Übung"),
                      QStringLiteral("Beginn der Übung"),
                      QStringLiteral("Zeit"),
                      QStringLiteral("Aufgabe"),
                      QStringLiteral("Antwort"),
                      QStringLiteral("Richtig"),
                      QStringLiteral("Reaktionszeit (ms)"),
                      QStringLiteral("Blickzeit (ms)")};
  for (const ChildAnswer& a : answers) {
    rows << QStringList{ExerciseName(a.exercise),
                        CsvTime(a.sessionStarted),
                        CsvTime(a.turn.at),
                        a.turn.target,
                        a.turn.answer,
                        a.turn.right ? QStringLiteral("ja") : QStringLiteral("nein"),
                        CsvNumber(a.turn.reactionMs),
                        a.turn.flashMs > 0 ? QString::number(a.turn.flashMs) : QString()};
  }
  return CsvTable(rows, form);
}

}  // namespace tbx::records
