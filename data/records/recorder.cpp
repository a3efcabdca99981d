// Records the exercises as they are played: the windows hand over sessions and turns, a writer
// thread with its own connection commits each one, so that the window never waits for the disk.
#include "data/records/recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMetaObject>
#include <atomic>

namespace tbx::records {

// Lives on the writer thread; everything it does runs there, in the order it was handed over.
class RecordWriter : public QObject {
  Q_OBJECT
 public:
  RecordWriter() : db_(QStringLiteral("tbx-records-writer-%1").arg(quintptr(this))) {}

  OpenResult Open(const QString& path, const QDate& today) {
    return db_.OpenForWriting(path, today);
  }
  void Close() { db_.Close(); }

  void Start(Recorder::SessionId id, const SessionStart& start) {
    if (stopped_) return;
    const qint64 row = db_.AddSession(start);
    if (row == 0) return Fail();
    rows_.insert(id, row);
  }
  void AddTurn(Recorder::SessionId id, const Turn& turn) {
    if (stopped_ || !rows_.contains(id)) return;
    if (!db_.AddTurn(rows_.value(id), turn)) Fail();
  }
  void End(Recorder::SessionId id, const SessionEnd& end) {
    if (stopped_ || !rows_.contains(id)) return;
    if (!db_.EndSession(rows_.take(id), end)) Fail();
  }

 signals:
  void failed(const QString& reason);

 private:
  void Fail() {
    stopped_ = true;
    emit failed(db_.lastError());
  }

  Database db_;
  QHash<Recorder::SessionId, qint64> rows_;
  bool stopped_ = false;
};

Recorder::Recorder(QObject* parent) : QObject(parent) {
  thread_.setObjectName(QStringLiteral("tbx-records"));
  writer_ = new RecordWriter;
  writer_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, writer_, &QObject::deleteLater);
  connect(writer_, &RecordWriter::failed, this, &Recorder::WriterFailed, Qt::QueuedConnection);
  thread_.start();
}

Recorder::~Recorder() {
  // Quitting the thread drops what is still queued: write it first.
  QMetaObject::invokeMethod(
      writer_, [w = writer_] { w->Close(); }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

OpenResult Recorder::Open(const QString& path, const QDate& today) {
  path_ = path;
  OpenResult result;
  QMetaObject::invokeMethod(
      writer_, [&] { result = writer_->Open(path, today); }, Qt::BlockingQueuedConnection);
  enabled_ = result.ok();
  return result;
}

Recorder::SessionId Recorder::StartSession(const SessionStart& start) {
  if (!enabled_) return 0;
  const SessionId id = nextSession_++;
  QMetaObject::invokeMethod(
      writer_, [w = writer_, id, start] { w->Start(id, start); }, Qt::QueuedConnection);
  return id;
}

void Recorder::RecordTurn(SessionId session, const Turn& turn) {
  if (!enabled_ || session == 0) return;
  QMetaObject::invokeMethod(
      writer_, [w = writer_, session, turn] { w->AddTurn(session, turn); }, Qt::QueuedConnection);
}

void Recorder::EndSession(SessionId session, const SessionEnd& end) {
  if (!enabled_ || session == 0) return;
  QMetaObject::invokeMethod(
      writer_, [w = writer_, session, end] { w->End(session, end); }, Qt::QueuedConnection);
}

void Recorder::Flush() {
  QMetaObject::invokeMethod(
      writer_, [] {}, Qt::BlockingQueuedConnection);
  // The writer's failure arrives as a queued signal; deliver it before returning.
  QCoreApplication::sendPostedEvents(this);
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

}  // namespace tbx::records

#include "recorder.moc"
