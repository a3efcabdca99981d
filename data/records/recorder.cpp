// Records the exercises as they are played: the windows hand over sessions and turns, a writer
// thread with its own connection commits each one, so that the window never waits for the disk.
#include "data/records/recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <deque>

#include "data/sharedfile.h"

namespace tbx::records {

namespace {

// While another program keeps the file locked, the records waiting are tried again this often.
// Eight programs started together take turns at the lock for a few seconds: a short pause lets
// each one in soon after its turn comes.
constexpr int kRetryMs = 250;
// How long the first opening, which the window waits for, waits for another program's write;
// what it does not get in that time the writer takes over in the background.
constexpr int kOpeningWaitMs = 500;
// The shortest lock wait of one try while the notice is near.
constexpr int kShortestTryMs = 100;

struct Record {
  enum class Kind { Start, Turn, End };
  Kind kind = Kind::Start;
  Recorder::SessionId id = 0;
  SessionStart start;
  Turn turn;
  SessionEnd end;
};

}  // namespace

// Lives on the writer thread; everything it does runs there, in the order it was handed over.
class RecordWriter : public QObject {
  Q_OBJECT
 public:
  RecordWriter() : db_(QStringLiteral("tbx-records-writer-%1").arg(quintptr(this))) {
    retry_ = new QTimer(this);
    retry_->setSingleShot(true);
    retry_->setInterval(kRetryMs);
    connect(retry_, &QTimer::timeout, this, &RecordWriter::Drain);
    clock_.start();
  }

  void SetLockWait(int ms) {
    lockWait_ = ms;
    db_.setLockWait(ms);
  }
  void SetNoticeAfter(int ms) { noticeMs_ = ms; }

  OpenResult Open(const QString& path, const QDate& today) {
    path_ = path;
    today_ = today;
    // The window waits for the opening; a lock that does not come soon puts the opening off to
    // the writer's next try, which costs the window nothing.
    const qint64 tried = clock_.elapsed();
    db_.setLockWait(std::min(lockWait_, kOpeningWaitMs));
    OpenResult result = db_.OpenForWriting(path, today);
    db_.setLockWait(lockWait_);
    open_ = result.ok();
    if (result.status == OpenResult::Status::Busy) {
      // Not a matter for the window: the writer keeps trying, and says so only when the lock
      // stays taken for long.
      busyFrom_ = tried;
      result.message.clear();
      waiting_ = true;
      retry_->start();
    }
    return result;
  }
  // What is still waiting gets one more try; what another program still keeps out after it is
  // lost with the program's end.
  void Close() {
    Drain();
    db_.Close();
  }

  void Add(Record record) {
    if (stopped_) return;
    queue_.push_back(std::move(record));
    // While the file is locked, a new record joins the queue and the timer's next try; trying at
    // every answer would keep the thread in the lock's wait and the end of the program behind it.
    if (!waiting_) Drain();
  }
  int waiting() const { return int(queue_.size()); }

  // Writes the records waiting, oldest first; stops at the first that another program's lock
  // keeps out, so that none is written out of order or twice.
  void Drain() {
    if (stopped_) return;
    const qint64 tried = clock_.elapsed();
    // While the lock is kept from us, one try waits no longer than until the notice is due, so
    // that the notice comes when it says.
    if (busyFrom_ >= 0) {
      const qint64 left = noticeMs_ - (tried - busyFrom_);
      db_.setLockWait(int(std::clamp<qint64>(left, kShortestTryMs, lockWait_)));
    }
    struct Restore {
      RecordWriter* w;
      ~Restore() {
        if (w->db_.lockWait() != w->lockWait_) w->db_.setLockWait(w->lockWait_);
      }
    } restore{this};
    if (!open_) {
      const OpenResult result = db_.OpenForWriting(path_, today_);
      if (result.status == OpenResult::Status::Busy) return Delay(tried);
      if (result.status == OpenResult::Status::TooNew)
        return Fail(result.message.section(QLatin1Char('\r'), 0, 0));
      if (!result.ok()) return Fail(db_.lastError());
      open_ = true;
    }
    while (!queue_.empty()) {
      if (!Write(queue_.front())) return db_.busy() ? Delay(tried) : Fail(db_.lastError());
      queue_.pop_front();
    }
    waiting_ = false;
    busyFrom_ = -1;
    retry_->stop();
  }

 signals:
  void failed(const QString& reason);
  // The lock has been kept from the records for `heldMs` milliseconds now.
  void delayed(qint64 heldMs);

 private:
  bool Write(const Record& r) {
    switch (r.kind) {
      case Record::Kind::Start: {
        const qint64 row = db_.AddSession(r.start);
        if (row == 0) return false;
        rows_.insert(r.id, row);
        return true;
      }
      case Record::Kind::Turn:
        return !rows_.contains(r.id) || db_.AddTurn(rows_.value(r.id), r.turn);
      case Record::Kind::End:
        if (!rows_.contains(r.id)) return true;
        if (!db_.EndSession(rows_.value(r.id), r.end)) return false;
        rows_.remove(r.id);
        return true;
    }
    return true;
  }
  void Delay(qint64 tried) {
    waiting_ = true;
    if (busyFrom_ < 0) busyFrom_ = tried;
    retry_->start();
    // A lock taken for a moment by another program starting up is no news for the teacher.
    const qint64 held = clock_.elapsed() - busyFrom_;
    if (held >= noticeMs_) emit delayed(held);
  }
  void Fail(const QString& reason) {
    stopped_ = true;
    queue_.clear();
    retry_->stop();
    emit failed(reason);
  }

  Database db_;
  QString path_;
  QDate today_;
  bool open_ = false;
  QHash<Recorder::SessionId, qint64> rows_;
  std::deque<Record> queue_;
  QTimer* retry_ = nullptr;
  bool waiting_ = false;
  bool stopped_ = false;
  QElapsedTimer clock_;
  qint64 busyFrom_ = -1;  // on clock_, the start of the first try the lock kept out; -1: none
  int lockWait_ = kSaveLockWaitMs;
  int noticeMs_ = Recorder::kNoticeAfterMs;
};

Recorder::Recorder(QObject* parent) : QObject(parent) {
  thread_.setObjectName(QStringLiteral("tbx-records"));
  writer_ = new RecordWriter;
  writer_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, writer_, &QObject::deleteLater);
  connect(writer_, &RecordWriter::failed, this, &Recorder::WriterFailed, Qt::QueuedConnection);
  connect(writer_, &RecordWriter::delayed, this, &Recorder::WriterDelayed, Qt::QueuedConnection);
  thread_.start();
}

Recorder::~Recorder() {
  // Quitting the thread drops what is still queued: write it first.
  QMetaObject::invokeMethod(
      writer_, [w = writer_] { w->Close(); }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

void Recorder::SetNoticeAfter(int ms) {
  QMetaObject::invokeMethod(
      writer_, [w = writer_, ms] { w->SetNoticeAfter(ms); }, Qt::BlockingQueuedConnection);
}

void Recorder::SetLockWait(int ms) {
  QMetaObject::invokeMethod(
      writer_, [w = writer_, ms] { w->SetLockWait(ms); }, Qt::BlockingQueuedConnection);
}

OpenResult Recorder::Open(const QString& path, const QDate& today) {
  path_ = path;
  OpenResult result;
  QMetaObject::invokeMethod(
      writer_, [&] { result = writer_->Open(path, today); }, Qt::BlockingQueuedConnection);
  enabled_ = result.ok() || result.status == OpenResult::Status::Busy;
  return result;
}

Recorder::SessionId Recorder::StartSession(const SessionStart& start) {
  if (!enabled_) return 0;
  const SessionId id = nextSession_++;
  Record r;
  r.kind = Record::Kind::Start;
  r.id = id;
  r.start = start;
  QMetaObject::invokeMethod(
      writer_, [w = writer_, r] { w->Add(r); }, Qt::QueuedConnection);
  return id;
}

void Recorder::RecordTurn(SessionId session, const Turn& turn) {
  if (!enabled_ || session == 0) return;
  Record r;
  r.kind = Record::Kind::Turn;
  r.id = session;
  r.turn = turn;
  QMetaObject::invokeMethod(
      writer_, [w = writer_, r] { w->Add(r); }, Qt::QueuedConnection);
}

void Recorder::EndSession(SessionId session, const SessionEnd& end) {
  if (!enabled_ || session == 0) return;
  Record r;
  r.kind = Record::Kind::End;
  r.id = session;
  r.end = end;
  QMetaObject::invokeMethod(
      writer_, [w = writer_, r] { w->Add(r); }, Qt::QueuedConnection);
}

void Recorder::Flush() {
  QMetaObject::invokeMethod(
      writer_, [w = writer_] { w->Drain(); }, Qt::BlockingQueuedConnection);
  // The writer's failure arrives as a queued signal; deliver it before returning.
  QCoreApplication::sendPostedEvents(this);
}

int Recorder::waiting() {
  int n = 0;
  QMetaObject::invokeMethod(
      writer_, [&n, w = writer_] { n = w->waiting(); }, Qt::BlockingQueuedConnection);
  return n;
}

void Recorder::WriterFailed(const QString& reason) {
  enabled_ = false;
  if (failedOnce_) return;
  failedOnce_ = true;
  emit failed(QStringLiteral("Die Übungsergebnisse konnten nicht mehr gespeichert werden:\r%1\r"
                             "Die Übungen funktionieren wie gewohnt, ihre Ergebnisse werden ab "
                             "jetzt aber nicht aufgezeichnet.")
                  .arg(reason));
}

QString Recorder::DelayedMessage(const QString& file, qint64 heldMs) {
  // The time the records have really waited, in whole seconds (never more than it was).
  const qint64 seconds = heldMs / 1000;
  const QString since =
      seconds == 1 ? QStringLiteral("1 Sekunde") : QStringLiteral("%1 Sekunden").arg(seconds);
  return QStringLiteral(
             "Die Übungsergebnisse können gerade nicht gespeichert werden:\rEin anderes Programm "
             "hält die Datei %1 seit %2 gesperrt.\rSie gehen nicht verloren: Tamborix speichert "
             "sie, sobald die Datei wieder frei ist.")
      .arg(file, since);
}

void Recorder::WriterDelayed(qint64 heldMs) {
  // Once per run: the child goes on with the exercise, and the records catch up by themselves.
  if (delayedOnce_ || failedOnce_) return;
  delayedOnce_ = true;
  emit delayed(DelayedMessage(QFileInfo(path_).fileName(), heldMs));
}

}  // namespace tbx::records

#include "recorder.moc"
