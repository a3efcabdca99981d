// One data folder used by several programs at once (a school's network share): a lock beside
// each file for the time of one save, the check whether another program changed a file since
// this one read it, and the clean-up of what killed saves left behind.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace tbx {

// How long a save waits for another program's save of the same file.
inline constexpr int kSaveLockWaitMs = 6000;
// A lock this old belongs to a program that died while saving on another computer (on this
// computer a dead holder is recognised at once). No save of the program's files holds it that
// long, and it is shorter than the wait, so a dead program never stops a save.
inline constexpr int kStaleSaveLockMs = 5000;

// "länger als 1 Sekunde", "länger als 7 Sekunden": how long the user really waited, in the words
// of the lock's message.
QString WaitText(qint64 ms);

// The lock file beside `path`.
QString SaveLockPath(const QString& path);

// Held for one read-modify-write of a file; released when it goes.
class SaveLock {
 public:
  enum class Outcome {
    Held,         // this program may read and write the file now
    Busy,         // another program held it for the whole wait, or something that is no lock
                  // file (a folder) stands in its place and the save is refused at once;
                  // reason() says which
    Unavailable,  // no lock can be made in this folder (write-protected, full); the save goes on
                  // without it and reports its own reason, as it always did
  };

  explicit SaveLock(const QString& path, int staleMs = kStaleSaveLockMs);
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  Outcome Acquire(int waitMs = kSaveLockWaitMs);
  // Held at this moment or not at all.
  bool TryNow();
  void Release();
  bool held() const { return lock_.isLocked(); }
  // For Busy: the sentence for the user, naming the file and who holds it.
  const QString& reason() const { return reason_; }

 private:
  QString path_;
  QLockFile lock_;
  QString reason_;
};

// What this program last read from or wrote to a file. The size and a digest of the bytes decide:
// on network shares modification times are coarse (two saves in one second look alike) or
// change without the content, so they decide nothing.
struct FileStamp {
  bool exists = false;
  qint64 size = 0;
  QByteArray digest;

  static FileStamp OfBytes(const QByteArrayView bytes);
  static FileStamp Missing() { return FileStamp(); }
  bool operator==(const FileStamp&) const = default;
};

// The stamp of bytes that come in pieces, taken as they are read or written: the same stamp as
// FileStamp::OfBytes of all pieces joined, without joining them.
class StampBuilder {
 public:
  StampBuilder();
  ~StampBuilder();
  StampBuilder(const StampBuilder&) = delete;
  StampBuilder& operator=(const StampBuilder&) = delete;

  void Add(QByteArrayView piece);
  FileStamp Finish() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

struct FileCheck {
  enum class Status { Unchanged, Changed, Failed };
  Status status = Status::Unchanged;
  QString reason;  // Failed: why the file could not be read, for the user
  bool changed() const { return status == Status::Changed; }
  bool failed() const { return status == Status::Failed; }
};

// Whether the file differs from `last`. Reads the file only when its size is the same.
FileCheck CheckFile(const QString& path, const FileStamp& last);
// The stamp of the file as it is on disk now (Missing when there is none or it cannot be read).
FileStamp StampOfFile(const QString& path);

// True when `candidate` is named as the program's own saves of `fileName` name their new content
// until it replaces the file: the name, a dot and six random letters of both cases
// ("TBXSILBE.LST.qWeRtZ"). Names a person gives ("TBXSILBE.LST.backup", ".Kopie1") do not pass.
bool IsLeftoverSaveName(const QString& candidate, const QString& fileName);

// Removes the leftovers of killed saves of each of `fileNames` in `dir`: only files named as
// above, and for each file only while no other program holds its lock (a save going on there is
// writing exactly such a file). Returns the names removed.
QStringList RemoveLeftoverSaves(const QDir& dir, const QStringList& fileNames);

}  // namespace tbx
