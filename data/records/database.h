// The records database: one SQLite connection, the schema and its upgrades, the writes of the
// exercises and the queries of the progress window.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "data/records/records.h"

class QSqlDatabase;
class QSqlError;

namespace tbx {
class SaveLock;
}

namespace tbx::records {

// The schema this program writes. Older files are upgraded when they are opened for writing.
inline constexpr int kSchemaVersion = 3;

// How opening went, and the one message the window layer shows for it (empty when none).
struct OpenResult {
  enum class Status {
    Opened,      // ready
    SetAside,    // the old file was damaged, renamed aside; a fresh one is open
    Unwritable,  // the folder or the file cannot be written: records are off
    TooNew,      // written by a newer program: left alone, records are off
    Missing,     // reading only: there is no database
    Damaged,     // reading only: the file is damaged (left alone)
    Busy,        // another program kept the file locked for the whole wait: nothing was changed,
                 // opening again later may succeed
  };
  Status status = Status::Opened;
  QString message;
  QString setAsideAs;  // the name the damaged file now has
  bool ok() const { return status == Status::Opened || status == Status::SetAside; }
};

class Database {
 public:
  // Each connection has its own name, so that a writer thread and the window can both hold one.
  explicit Database(const QString& connectionName);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens `path` for the exercises to write into, creating or upgrading it. A damaged file is
  // renamed aside with `today`'s date and a fresh one started.
  OpenResult OpenForWriting(const QString& path, const QDate& today = QDate::currentDate());
  // Opens an existing file without creating or upgrading it (reports, the progress window);
  // `changes` lets the progress window delete a child's records.
  OpenResult OpenForReading(const QString& path, bool changes = false);
  bool isOpen() const { return open_; }
  void Close();
  QString lastError() const { return lastError_; }
  // The last write failed only because another program was writing the file for the whole
  // wait: nothing of it was written, and the same write may be tried again.
  bool busy() const { return busy_; }
  // How long a write waits for another program's write (the lock beside the file and SQLite's
  // own locks); holds from the next write on.
  void setLockWait(int ms);
  int lockWait() const { return lockWaitMs_; }

  // Writes; each is committed at once, under the lock beside the file that every program using
  // the folder takes for its writes. False (and lastError(), busy()) when it failed.
  qint64 AddSession(const SessionStart& start);  // 0 on failure
  // Also adds the turn to the session's counters, in the same transaction.
  bool AddTurn(qint64 session, const Turn& turn);
  bool EndSession(qint64 session, const SessionEnd& end);

  // Queries. An empty child means every child.
  QStringList Children();
  // Newest first; limit < 0 for all.
  QList<Session> Sessions(const QString& child, int limit = -1);
  QList<Turn> Turns(qint64 session);
  // Day by day, oldest first, only days with answers.
  QList<DayFigures> Days(const QString& child, const QString& exercise, const Period& period);
  // Most misses first; an empty exercise means all of them.
  QList<Missed> MostMissed(const QString& child, const QString& exercise, const Period& period,
                           int limit);
  int CountSessions(const QString& child);
  // Removes the child's sessions and their turns; the number of sessions removed, -1 on failure.
  int DeleteChild(const QString& child);
  // The first and last day with a session of the child; invalid when there is none.
  Period Span(const QString& child);
  // Week by week, each under its Monday in `day`, oldest first, only weeks with answers.
  QList<DayFigures> Weeks(const QString& child, const QString& exercise, const Period& period);
  // Every child with sessions, in the order of Children(): how many, the last one, the trend.
  QList<ChildOverview> ClassOverview();
  // Every answer the child gave, oldest first.
  QList<ChildAnswer> Answers(const QString& child);
  // The child's sessions that started within the period, newest first; limit < 0 for all.
  QList<Session> SessionsIn(const QString& child, const Period& period, int limit = -1);
  // The reaction times of the child's timed answers, by session.
  QHash<qint64, QList<int>> ReactionTimes(const QString& child);

  int schemaVersion();

  // The class list: the children a teacher keeps, in German order. A file opened only for
  // reading that is older than the list has none.
  QStringList ClassList();
  bool InClassList(const QString& name);
  // Adds the name as it stands; a name already in the list changes nothing. False (lastError())
  // when it could not be written.
  bool AddChild(const QString& name);
  enum class RenameOutcome { Renamed, Taken, Failed };
  // The child keeps its records and settings under the new name. A new name already in the list
  // is Taken unless `join`: then the records join that child's and the old name leaves the list
  // (a child typed two ways before there was a list).
  RenameOutcome RenameChild(const QString& from, const QString& to, bool join = false);
  // Takes the name and its settings out of the list; its records stay (DeleteChild removes them
  // with the name).
  bool RemoveFromClassList(const QString& name);
  // What is remembered of a child in the list (key → value); empty for a name not in the list.
  QMap<QString, QString> ChildSettings(const QString& name);
  // False for a name not in the list, or when it could not be written.
  bool SetChildSettings(const QString& name, const QMap<QString, QString>& values);

 private:
  // Days or weeks alike: each answer's day is put under the day bucketOf gives for it.
  QList<DayFigures> Figures(const QString& child, const QString& exercise, const Period& period,
                            QDate (*bucketOf)(const QDate&));
  enum class Fault { None, Damaged, Busy, Other };
  bool Connect(const QString& path, bool readOnly);
  Fault Check();
  bool Upgrade(int from);
  bool SwitchToRollbackJournal();
  bool Exec(const QString& sql);
  bool Failed(const QSqlError& error);
  // False (busy, the reason in lastError()) when another program kept the lock for the wait.
  bool TakeLock(SaveLock& lock);
  // Runs `body` in one transaction under the lock; rolled back (nothing written) when any part
  // fails.
  bool Transaction(const std::function<bool(QSqlDatabase&)>& body);
  // Takes the name and what is remembered of it out of the class list, inside a transaction.
  bool DropFromClassList(QSqlDatabase& db, const QString& name);

  QString name_;
  QString path_;
  bool open_ = false;
  QString lastError_;
  Fault lastFault_ = Fault::None;
  bool busy_ = false;
  int lockWaitMs_;
};

// How a CSV file is written. German spreadsheets read semicolons, and take the file for UTF-8
// only with the byte order mark; other programs want commas and no mark.
enum class CsvForm { Semicolons, Commas };

// The sessions as CSV for a teacher's own files: UTF-8, CR LF, a header line; the glance
// training's flash time in milliseconds.
QByteArray SessionsCsv(const QList<Session>& sessions, CsvForm form = CsvForm::Semicolons);

// One CSV table from its rows (the first is the header), quoted and defused for a spreadsheet.
QByteArray CsvTable(const QList<QStringList>& rows, CsvForm form);

// The class overview as CSV: one row per child.
QByteArray ClassCsv(const QList<ChildOverview>& children, CsvForm form = CsvForm::Semicolons);

// Every answer of one child as CSV, for a parent's request for a copy of the child's data.
QByteArray AnswersCsv(const QList<ChildAnswer>& answers, CsvForm form = CsvForm::Semicolons);

}  // namespace tbx::records
