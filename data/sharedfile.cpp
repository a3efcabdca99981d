// Locks, change checks and leftover clean-up for a data folder shared by several programs.
#include "data/sharedfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstring>

// Compiled into this file: the few functions used need no library at run time.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include "data/textfile.h"

namespace tbx {

namespace {

QString FileLabel(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  return name.isEmpty() ? path : name;
}

QByteArray DigestOf(const XXH128_hash_t& h) {
  QByteArray d(2 * sizeof(XXH64_hash_t), Qt::Uninitialized);
  std::memcpy(d.data(), &h.low64, sizeof h.low64);
  std::memcpy(d.data() + sizeof h.low64, &h.high64, sizeof h.high64);
  return d;
}

// Files bigger than this are none of the program's lists; their stamp is taken by size alone.
constexpr qint64 kMaxCheckedSize = qint64{1} << 30;
// Read in pieces this big: the buffer stays in the processor's cache while it is hashed, and a
// list of millions of words is never held twice.
constexpr qint64 kReadChunk = qint64{256} << 10;

struct FileHash {
  bool exists = false;
  bool ok = false;
  FileStamp stamp;
  QString reason;
};

FileHash HashFile(const QString& path) {
  FileHash r;
  const QFileInfo info(path);
  r.exists = info.exists();
  if (!r.exists) {
    r.ok = true;
    return r;
  }
  // A folder or pipe in the file's place is what later reads and writes report on.
  if (!info.isFile()) {
    r.ok = true;
    r.stamp = FileStamp::OfBytes(QByteArrayView("\0not a file", 11));
    return r;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // Gone between the look and the open: another program's save replaced it, or it vanished.
    if (!QFileInfo::exists(path)) {
      r.exists = false;
      r.ok = true;
      return r;
    }
    r.reason = QStringLiteral("Die Datei %1 kann nicht geöffnet werden: %2")
                   .arg(FileLabel(path), GermanReason(file.errorString()));
    return r;
  }
  StampBuilder builder;
  if (file.size() <= kMaxCheckedSize) {
    const std::unique_ptr<char[]> buffer(new char[size_t(kReadChunk)]);
    for (;;) {
      const qint64 n = file.read(buffer.get(), kReadChunk);
      if (n < 0 || file.error() != QFileDevice::NoError) {
        r.reason = QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                       .arg(FileLabel(path), GermanReason(file.errorString()));
        return r;
      }
      if (n == 0) break;
      builder.Add(QByteArrayView(buffer.get(), n));
    }
  }
  r.stamp = builder.Finish();
  r.ok = true;
  return r;
}

// Qt's save files end in six letters drawn from both cases.
bool IsRandomSuffix(QStringView suffix) {
  if (suffix.size() != 6) return false;
  bool upper = false;
  bool lower = false;
  for (QChar c : suffix) {
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z') {
      upper = true;
    } else if (u >= 'a' && u <= 'z') {
      lower = true;
    } else {
      return false;
    }
  }
  // Random letters are nearly always mixed; a word a person typed is usually not. A rare
  // leftover of one case stays: keeping a stray file is better than deleting someone's copy.
  return upper && lower;
}

}  // namespace

QString WaitText(qint64 ms) {
  // Whole seconds waited, counted down: "longer than" stays true.
  const qint64 seconds = std::max<qint64>(0, ms / 1000);
  if (seconds == 0) return QStringLiteral("kurz");
  return seconds == 1 ? QStringLiteral("länger als 1 Sekunde")
                      : QStringLiteral("länger als %1 Sekunden").arg(seconds);
}

namespace {

// The toolkit's own wait doubles its pause after each try, up to seconds: among programs that
// take turns at one lock (a class starting together), one that has waited long loses every turn
// to those that just let go. Short pauses of varying length give each a fair chance.
bool TryLockFairly(QLockFile& lock, int waitMs) {
  QDeadlineTimer deadline(std::max(0, waitMs));
  while (!lock.tryLock(0)) {
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
    const qint64 pause = 5 + QRandomGenerator::global()->bounded(20);
    QThread::msleep(ulong(std::min<qint64>(pause, std::max<qint64>(1, deadline.remainingTime()))));
  }
  return true;
}

}  // namespace

QString SaveLockPath(const QString& path) { return path + QStringLiteral(".lock"); }

// ---- lock ----

SaveLock::SaveLock(const QString& path, int staleMs) : path_(path), lock_(SaveLockPath(path)) {
  lock_.setStaleLockTime(staleMs);
}

SaveLock::Outcome SaveLock::Acquire(int waitMs) {
  reason_.clear();
  if (lock_.isLocked()) return Outcome::Held;
  // A folder, pipe or link where the lock belongs is no other program's save: no wait ends it,
  // and only a person can take it away.
  const QString lockPath = SaveLockPath(path_);
  const QFileInfo lockInfo(lockPath);
  if (lockInfo.isSymLink() || (lockInfo.exists() && !lockInfo.isFile())) {
    reason_ = QStringLiteral(
                  "Die Datei %1 kann nicht gespeichert werden: an der Stelle ihrer Sperrdatei "
                  "%2 steht %3.\rBitte %2 entfernen oder umbenennen.")
                  .arg(FileLabel(path_), FileLabel(lockPath),
                       lockInfo.isDir() && !lockInfo.isSymLink()
                           ? QStringLiteral("ein Ordner")
                           : QStringLiteral("keine gewöhnliche Datei"));
    return Outcome::Busy;
  }
  QElapsedTimer waited;
  waited.start();
  if (TryLockFairly(lock_, waitMs)) return Outcome::Held;
  if (lock_.error() != QLockFile::LockFailedError) return Outcome::Unavailable;
  qint64 pid = 0;
  QString host;
  QString app;
  const bool known = lock_.getLockInfo(&pid, &host, &app);
  const QString who = known && !host.isEmpty()
                          ? QStringLiteral("ein anderes Programm auf dem Rechner \"%1\"").arg(host)
                          : QStringLiteral("ein anderes Programm");
  reason_ = QStringLiteral(
                "Die Datei %1 kann nicht gespeichert werden: %2 speichert sie gerade und hat sie "
                "%3 gesperrt.\rBitte gleich noch einmal versuchen.")
                .arg(FileLabel(path_), who, WaitText(waited.elapsed()));
  return Outcome::Busy;
}

bool SaveLock::TryNow() { return lock_.isLocked() || lock_.tryLock(0); }

void SaveLock::Release() {
  if (lock_.isLocked()) lock_.unlock();
}

// ---- stamps ----

// One fast 128-bit hash: a list of millions of words is checked and stamped at every save, and
// this one runs at the speed of memory. Nobody forges these files; what it must see is any
// change another program or a person made.
FileStamp FileStamp::OfBytes(const QByteArrayView bytes) {
  FileStamp s;
  s.exists = true;
  s.size = bytes.size();
  s.digest = DigestOf(XXH3_128bits(bytes.data(), size_t(bytes.size())));
  return s;
}

struct StampBuilder::State {
  XXH3_state_t* xxh = XXH3_createState();
  qint64 size = 0;
  State() { XXH3_128bits_reset(xxh); }
  ~State() { XXH3_freeState(xxh); }
};

StampBuilder::StampBuilder() : state_(std::make_unique<State>()) {}
StampBuilder::~StampBuilder() = default;

void StampBuilder::Add(QByteArrayView piece) {
  if (piece.isEmpty()) return;
  XXH3_128bits_update(state_->xxh, piece.data(), size_t(piece.size()));
  state_->size += piece.size();
}

FileStamp StampBuilder::Finish() const {
  FileStamp s;
  s.exists = true;
  s.size = state_->size;
  s.digest = DigestOf(XXH3_128bits_digest(state_->xxh));
  return s;
}

FileStamp StampOfFile(const QString& path) {
  const FileHash read = HashFile(path);
  if (!read.ok || !read.exists) return FileStamp::Missing();
  return read.stamp;
}

FileCheck CheckFile(const QString& path, const FileStamp& last) {
  FileCheck check;
  const QFileInfo info(path);
  const bool exists = info.exists();
  if (exists != last.exists) {
    check.status = FileCheck::Status::Changed;
    return check;
  }
  if (!exists) return check;
  if (info.isFile() && info.size() != last.size) {
    check.status = FileCheck::Status::Changed;
    return check;
  }
  const FileHash read = HashFile(path);
  if (!read.ok) {
    check.status = FileCheck::Status::Failed;
    check.reason = read.reason;
    return check;
  }
  if (!read.exists || read.stamp != last) check.status = FileCheck::Status::Changed;
  return check;
}

// ---- leftovers ----

bool IsLeftoverSaveName(const QString& candidate, const QString& fileName) {
  if (candidate.size() != fileName.size() + 7) return false;
  if (!candidate.startsWith(fileName) || candidate.at(fileName.size()) != QLatin1Char('.'))
    return false;
  return IsRandomSuffix(QStringView(candidate).sliced(fileName.size() + 1));
}

QStringList RemoveLeftoverSaves(const QDir& dir, const QStringList& fileNames) {
  QStringList removed;
  const QStringList entries =
      dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  for (const QString& fileName : fileNames) {
    QStringList mine;
    for (const QString& e : entries) {
      if (IsLeftoverSaveName(e, fileName)) mine << e;
    }
    if (mine.isEmpty()) continue;
    // While another program saves this file, one of these names may be its save in progress.
    SaveLock lock(dir.filePath(fileName));
    if (!lock.TryNow()) continue;
    for (const QString& e : mine) {
      const QFileInfo info(dir.filePath(e));
      if (!info.isFile() || info.isSymLink()) continue;
      if (QFile::remove(info.filePath())) removed << e;
    }
  }
  return removed;
}

}  // namespace tbx
