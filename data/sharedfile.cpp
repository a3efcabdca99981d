// Locks, change checks and leftover clean-up for a data folder shared by several programs.
#include "data/sharedfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <cstring>

#include "data/textfile.h"

namespace tbx {

namespace {

QString FileLabel(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  return name.isEmpty() ? path : name;
}

// Two independent 64-bit hashes: a list of a million words is hashed at every save, and the
// toolkit's hash is many times faster than a cryptographic one. Nobody forges these files.
QByteArray Digest(QByteArrayView bytes) {
  const size_t a = qHashBits(bytes.data(), size_t(bytes.size()), 0x7461626fu);
  const size_t b = qHashBits(bytes.data(), size_t(bytes.size()), 0x72697831u);
  QByteArray d(2 * sizeof(size_t), Qt::Uninitialized);
  std::memcpy(d.data(), &a, sizeof a);
  std::memcpy(d.data() + sizeof a, &b, sizeof b);
  return d;
}

// Files bigger than this are none of the program's lists; their stamp is taken by size alone.
constexpr qint64 kMaxCheckedSize = qint64{1} << 30;

struct FileBytes {
  bool exists = false;
  bool ok = false;
  QByteArray bytes;
  QString reason;
};

FileBytes ReadBytes(const QString& path) {
  FileBytes r;
  const QFileInfo info(path);
  r.exists = info.exists();
  if (!r.exists) {
    r.ok = true;
    return r;
  }
  // A folder or pipe in the file's place is what later reads and writes report on.
  if (!info.isFile()) {
    r.ok = true;
    r.bytes = QByteArrayLiteral("\0not a file");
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
  if (file.size() > kMaxCheckedSize) {
    r.ok = true;
    return r;
  }
  r.bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    r.reason = QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                   .arg(FileLabel(path), GermanReason(file.errorString()));
    return r;
  }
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

QString SaveLockPath(const QString& path) { return path + QStringLiteral(".lock"); }

// ---- lock ----

SaveLock::SaveLock(const QString& path, int staleMs) : path_(path), lock_(SaveLockPath(path)) {
  lock_.setStaleLockTime(staleMs);
}

SaveLock::Outcome SaveLock::Acquire(int waitMs) {
  reason_.clear();
  if (lock_.isLocked()) return Outcome::Held;
  if (lock_.tryLock(waitMs)) return Outcome::Held;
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
                "länger als %3 Sekunden gesperrt.\rBitte gleich noch einmal versuchen.")
                .arg(FileLabel(path_), who)
                .arg((waitMs + 999) / 1000);
  return Outcome::Busy;
}

bool SaveLock::TryNow() { return lock_.isLocked() || lock_.tryLock(0); }

void SaveLock::Release() {
  if (lock_.isLocked()) lock_.unlock();
}

// ---- stamps ----

FileStamp FileStamp::OfBytes(const QByteArrayView bytes) {
  FileStamp s;
  s.exists = true;
  s.size = bytes.size();
  s.digest = Digest(bytes);
  return s;
}

FileStamp StampOfFile(const QString& path) {
  const FileBytes read = ReadBytes(path);
  if (!read.ok || !read.exists) return FileStamp::Missing();
  return FileStamp::OfBytes(read.bytes);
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
  const FileBytes read = ReadBytes(path);
  if (!read.ok) {
    check.status = FileCheck::Status::Failed;
    check.reason = read.reason;
    return check;
  }
  if (!read.exists || FileStamp::OfBytes(read.bytes) != last)
    check.status = FileCheck::Status::Changed;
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
