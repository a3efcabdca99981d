// What the stores' files share: where a data file is, the two outcomes of a write, the lock.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "data/sharedfile.h"
#include "data/textfile.h"

namespace tbx::store {

inline QString DataFile(const char* name) {
  return QDir::current().filePath(QString::fromLatin1(name));
}

inline WriteResult Failed(const QString& reason) { return WriteResult{false, reason}; }
inline WriteResult Done() { return WriteResult{true, QString()}; }

// Waits for another program's save of the same file. A folder that takes no lock file takes no
// save either; the write then says why, as it always did.
inline QString TakeLock(SaveLock& lock) {
  return lock.Acquire() == SaveLock::Outcome::Busy ? lock.reason() : QString();
}

// A regular file that is there: the only kind whose content another program's save leaves.
inline bool IsPlainFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && info.isFile();
}

}  // namespace tbx::store
