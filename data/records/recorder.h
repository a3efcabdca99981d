// Records the exercises as they are played: the windows hand over sessions and turns, a writer
// thread with its own connection commits each one, so that the window never waits for the disk.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>

#include "data/records/database.h"
#include "data/records/records.h"

namespace tbx::records {

class RecordWriter;

class Recorder : public QObject {
  Q_OBJECT
 public:
  using SessionId = quint64;

  explicit Recorder(QObject* parent = nullptr);
  // Writes what is still queued, then stops the writer.
  ~Recorder() override;

  // Opens the database (at start, before any exercise). The result's message, when there is one,
  // is for the window layer to show once; records are off unless the result is ok() or Busy
  // (another program kept the file locked: what is recorded waits and is written later, and the
  // result has no message, since a lock that stays taken is told by delayed()).
  OpenResult Open(const QString& path, const QDate& today = QDate::currentDate());
  bool enabled() const { return enabled_; }
  QString path() const { return path_; }
  // How long each write waits for another program's write before it is put off (before Open).
  void SetLockWait(int ms);
  // How long another program may keep the file locked before delayed() tells the user.
  static constexpr int kNoticeAfterMs = 10000;
  void SetNoticeAfter(int ms);

  // 0 when records are off; the other calls ignore 0.
  SessionId StartSession(const SessionStart& start);
  void RecordTurn(SessionId session, const Turn& turn);
  void EndSession(SessionId session, const SessionEnd& end);

  // Waits until everything handed over so far is committed, or, while another program keeps the
  // file locked, until one more try (tests, the end of the program).
  void Flush();
  // Sessions, turns and ends handed over and not yet written.
  int waiting();

 signals:
  // A write failed: records are off from now on. Emitted once, with a German message.
  void failed(const QString& message);
  // Another program has kept the file locked for kNoticeAfterMs (or what SetNoticeAfter() set):
  // the records wait and are tried again in the background until it is free. Emitted once per
  // run, with a German message that names how long the lock has been held.
  void delayed(const QString& message);

 private:
  void WriterFailed(const QString& reason);
  void WriterDelayed(qint64 heldMs);
  static QString DelayedMessage(const QString& file, qint64 heldMs);

  QThread thread_;
  RecordWriter* writer_ = nullptr;
  bool enabled_ = false;
  bool failedOnce_ = false;
  bool delayedOnce_ = false;
  QString path_;
  SessionId nextSession_ = 1;
};

}  // namespace tbx::records
