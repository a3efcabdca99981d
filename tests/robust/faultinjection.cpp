// Wrappers around the C library's file calls that let a test make one of them fail.
// Included into a test program only: the definitions must live in the executable so that they
// come before the C library's own when the toolkit's calls are bound.
#include "tests/robust/faultinjection.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <unistd.h>

namespace tbx::fault {
namespace {

// Makes one chosen file call fail by standing in front of the C library's functions of the same
// name. Arm sets the fault, OpenCommon notes the descriptors it applies to, and Strike or
// StrikeRename tells a wrapper to set errno and return -1 instead of calling the real function.
// The fault must be armed before the file is opened, as descriptors opened earlier are not
// tracked. The mutex guards the shared state, while the atomic flag lets calls pass without
// locking when no fault is active.
std::mutex mutex;
Kind armed = Kind::None;
QByteArray name;
int hits = 0;
std::set<int> tracked;  // descriptors opened for the armed file or for a save's temporary file
std::atomic<bool> active{false};

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// The file itself, or a temporary file named after it ("TBXSILBE.LST.aBcDeF"); not the lock
// beside it ("TBXSILBE.LST.lock"), which guards a save and is none of its content.
bool Matches(const char* path) {
  const char* base = BaseName(path);
  const size_t n = size_t(name.size());
  // A shorter name already differs at its terminating zero, so base[n] below stays within the
  // string. For "TBXSILBE.LST" n is 12: a zero there means the file itself, a dot a temporary
  // file, and "TBXSILBE.LSTX" is no match.
  if (std::strncmp(base, name.constData(), n) != 0) return false;
  if (base[n] == '\0') return true;
  return base[n] == '.' && std::strcmp(base + n, ".lock") != 0;
}

template <typename F>
F Real(const char* symbol) {
  // RTLD_NEXT searches after the executable; an ordinary lookup would find the wrapper again and
  // recurse without end.
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, symbol));
}

int OpenCommon(const char* symbol, const char* path, int flags, mode_t mode) {
  using OpenFn = int (*)(const char*, int, ...);
  static OpenFn real64 = Real<OpenFn>("open64");
  static OpenFn real = Real<OpenFn>("open");
  OpenFn fn = std::strcmp(symbol, "open64") == 0 ? real64 : real;
  if (!active.load()) return fn(path, flags, mode);
  std::lock_guard<std::mutex> lock(mutex);
  // O_TMPFILE shares a bit with O_DIRECTORY, so all its bits must be compared, or opening a
  // directory would count as well.
  const bool tmpfile = (flags & O_TMPFILE) == O_TMPFILE;
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  // The deletion comes before the real open below, which then meets the missing file by itself; no
  // error is made up here.
  if (armed == Kind::VanishOnOpen && !writing && !tmpfile && Matches(path)) {
    unlink(path);
    ++hits;
    armed = Kind::None;
    active = false;
  }
  const int fd = fn(path, flags, mode);
  if (fd >= 0) {
    const bool readFault = armed == Kind::ReadError && !writing && !tmpfile && Matches(path);
    // An O_TMPFILE open names only the directory, so its file name cannot be checked and any such
    // open for writing is tracked.
    const bool writeFault = (armed == Kind::NoSpace || armed == Kind::SyncError) && writing &&
                            (tmpfile || Matches(path));
    if (readFault || writeFault) tracked.insert(fd);
  }
  return fd;
}

bool Strike(Kind kind, int fd) {
  if (!active.load()) return false;
  std::lock_guard<std::mutex> lock(mutex);
  // Checked again under the lock, because another thread may have used up the fault since the test
  // of active.
  if (armed != kind || !tracked.count(fd)) return false;
  ++hits;
  armed = Kind::None;
  active = false;
  tracked.clear();
  return true;
}

bool StrikeRename(const char* newPath) {
  if (!active.load()) return false;
  std::lock_guard<std::mutex> lock(mutex);
  // The target's name decides, since the source may be a temporary file. No descriptors need
  // clearing: this kind never tracks any.
  if (armed != Kind::RenameError || !Matches(newPath)) return false;
  ++hits;
  armed = Kind::None;
  active = false;
  return true;
}

}  // namespace

// Replaces any earlier fault and sets the count back to zero. Kind::None leaves everything
// inactive.
void Arm(Kind kind, const QByteArray& fileName) {
  std::lock_guard<std::mutex> lock(mutex);
  armed = kind;
  name = fileName;
  hits = 0;
  tracked.clear();
  active = kind != Kind::None;
}

// This also clears the count, so read Hits() first.
void Disarm() { Arm(Kind::None, QByteArray()); }

int Hits() {
  std::lock_guard<std::mutex> lock(mutex);
  return hits;
}

// Only the flag is lowered; the armed kind and the tracked descriptors stay. Files opened
// meanwhile are not tracked. A nested one saves false, so the outermost restores the fault.
Suspended::Suspended() : wasActive_(active.exchange(false)) {}

Suspended::~Suspended() {
  std::lock_guard<std::mutex> lock(mutex);
  // A fault that was disarmed in the meantime must not become active again.
  active = wasActive_ && armed != Kind::None;
}

}  // namespace tbx::fault

using namespace tbx::fault;

extern "C" {

// Both names are wrapped because callers built for large files reach open64 instead of open.
int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = mode_t(va_arg(ap, int));
    va_end(ap);
  }
  return OpenCommon("open64", path, flags, mode);
}

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = mode_t(va_arg(ap, int));
    va_end(ap);
  }
  return OpenCommon("open", path, flags, mode);
}

ssize_t read(int fd, void* buf, size_t count) {
  static auto real = Real<ssize_t (*)(int, void*, size_t)>("read");
  // The fault is used up by this call, so a second read of the same descriptor succeeds.
  if (Strike(Kind::ReadError, fd)) {
    errno = EIO;
    return -1;
  }
  return real(fd, buf, count);
}

ssize_t write(int fd, const void* buf, size_t count) {
  static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  // Nothing of the buffer reaches the file, not even a part.
  if (Strike(Kind::NoSpace, fd)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, buf, count);
}

int fdatasync(int fd) {
  static auto real = Real<int (*)(int)>("fdatasync");
  if (Strike(Kind::SyncError, fd)) {
    errno = EIO;
    return -1;
  }
  return real(fd);
}

// Shares its fault with fdatasync: whichever is called first on a tracked descriptor fails, and
// the other then passes.
int fsync(int fd) {
  static auto real = Real<int (*)(int)>("fsync");
  if (Strike(Kind::SyncError, fd)) {
    errno = EIO;
    return -1;
  }
  return real(fd);
}

int rename(const char* from, const char* to) {
  static auto real = Real<int (*)(const char*, const char*)>("rename");
  if (StrikeRename(to)) {
    errno = EIO;
    return -1;
  }
  return real(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  static auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  // The directory descriptors play no part, as only the last part of the path is compared.
  if (StrikeRename(to)) {
    errno = EIO;
    return -1;
  }
  return real(fromDir, from, toDir, to, flags);
}

// A file opened with O_TMPFILE gets its name through linkat, so for such a save this is the step
// that counts as the rename.
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (StrikeRename(to)) {
    errno = EIO;
    return -1;
  }
  return real(fromDir, from, toDir, to, flags);
}

}  // extern "C"
