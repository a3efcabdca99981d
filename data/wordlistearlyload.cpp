// The word list read on a thread of its own from the moment the data folder is entered.
#include "data/wordlistearlyload.h"

#include <QFile>
#include <chrono>
#include <system_error>
#include <thread>

#include "data/files.h"
#include "data/storescommon.h"

namespace tbx {

namespace {

using store::DataFile;

qint64 SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

namespace {

// LoadWordList into `list` once, the stamp taken from the very bytes read.
WordListLoad LoadStampedOnce(const QString& path, WordList* list, FileStamp* stamp,
                             LoadProgress* progress) {
  // The fast load, remembering the bytes read: a list of a million words is read only once.
  bool stamped = false;
  const WordListLoad load = LoadWordList(
      path, list,
      [&](QByteArrayView bytes) {
        *stamp = FileStamp::OfBytes(bytes);
        stamped = true;
      },
      progress);
  if (!stamped) *stamp = QFile::exists(path) ? StampOfFile(path) : FileStamp::Missing();
  return load;
}

// Pauses before each further read of a list that could not be used.
constexpr int kReadRetryMs[] = {50, 250, 1000};

}  // namespace

WordListLoad LoadStamped(const QString& path, WordList* list, FileStamp* stamp,
                         LoadProgress* progress, bool* damaged) {
  if (damaged) *damaged = false;
  WordListLoad load = LoadStampedOnce(path, list, stamp, progress);
  for (const int pauseMs : kReadRetryMs) {
    if (load.ok || !QFile::exists(path)) return load;
    const RawLines bytes = ReadRawBytes(path);
    if (bytes.ok()) {
      // Read whole, yet no list: damaged, unless it was replaced between the two reads.
      if (FileStamp::OfBytes(bytes.data) == *stamp) {
        if (damaged) *damaged = true;
        return load;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    load = LoadStampedOnce(path, list, stamp, progress);
  }
  if (!load.ok && damaged && QFile::exists(path)) {
    const RawLines bytes = ReadRawBytes(path);
    *damaged = bytes.ok() && FileStamp::OfBytes(bytes.data) == *stamp;
  }
  return load;
}

EarlyWordListLoad::EarlyWordListLoad() : path_(DataFile(kWordListFile)), startedNs_(SteadyNs()) {
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread to be had: the load happens here, before the toolkit starts.
    Run();
  }
}

EarlyWordListLoad::~EarlyWordListLoad() {
  if (thread_.joinable()) thread_.join();
}

void EarlyWordListLoad::Run() {
  {
    // Held while reading, as by WordListStore::Load.
    SaveLock lock(path_);
    lock.Acquire();
    load_ = LoadStamped(path_, &list_, &stamp_, &progress_, &unreadable_);
  }
  progress_.store(1000, std::memory_order_relaxed);
  const std::lock_guard<std::mutex> hold(mutex_);
  done_ = true;
  finished_.notify_all();
}

bool EarlyWordListLoad::Wait(int ms) {
  std::unique_lock<std::mutex> hold(mutex_);
  if (ms < 0) {
    finished_.wait(hold, [this] { return done_; });
    return true;
  }
  return finished_.wait_for(hold, std::chrono::milliseconds(ms), [this] { return done_; });
}

qint64 EarlyWordListLoad::elapsedMs() const { return (SteadyNs() - startedNs_) / 1000000; }

}  // namespace tbx
