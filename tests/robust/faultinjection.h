// Makes one file operation of the process fail on purpose: the C library's open, read, write,
// sync and rename are wrapped (the test program's own definitions come first when the toolkit
// looks them up), and a fault armed for a file name strikes the next matching call once.
#pragma once

#include <QByteArray>

namespace tbx::fault {

enum class Kind {
  None,
  VanishOnOpen,  // the file is deleted just before it is opened for reading
  ReadError,     // reading the file fails (EIO)
  NoSpace,       // writing the new content fails (ENOSPC), as on a full disk
  SyncError,     // flushing the new content to the disk fails (EIO)
  RenameError,   // putting the new content in the file's place fails (EIO)
};

// Arms a fault for the file with this name (the last part of the path; a temporary file of a
// save counts for the file it replaces). Disarm() or the fault striking ends it.
void Arm(Kind kind, const QByteArray& fileName);
void Disarm();
// How often the armed fault struck since Arm().
int Hits();

// While one lives, the armed fault waits: the test's own reads and writes pass.
class Suspended {
 public:
  Suspended();
  ~Suspended();
  Suspended(const Suspended&) = delete;
  Suspended& operator=(const Suspended&) = delete;

 private:
  bool wasActive_;
};

}  // namespace tbx::fault
