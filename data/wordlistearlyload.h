// The word list read on a thread of its own while the program starts.
#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "data/sharedfile.h"
#include "data/wordlist.h"

namespace tbx {

// The word list of the data folder, read and sorted on a thread of its own from the moment the
// folder is entered: a big list then loads while the toolkit starts and the windows are built.
// Nothing of the program sees the list it fills; WordListStore::Load takes it over whole once it
// is done, so no window ever shows part of it.
class EarlyWordListLoad {
 public:
  // Starts reading the word list of the current folder.
  EarlyWordListLoad();
  // Waits for the thread.
  ~EarlyWordListLoad();
  EarlyWordListLoad(const EarlyWordListLoad&) = delete;
  EarlyWordListLoad& operator=(const EarlyWordListLoad&) = delete;

  // True when the load is done, waiting at most `ms` for it (a negative `ms`: as long as it
  // takes).
  bool Wait(int ms);
  // Milliseconds since it started.
  qint64 elapsedMs() const;
  // How far it got, 0 to 1000.
  int progress() const { return progress_.load(std::memory_order_relaxed); }

 private:
  friend class WordListStore;
  void Run();

  const QString path_;  // absolute: the folder it was started in
  WordList list_;
  WordListLoad load_;
  FileStamp stamp_;
  bool unreadable_ = false;
  LoadProgress progress_{0};
  qint64 startedNs_;
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread thread_;
};

// LoadWordList into `list`, the stamp taken from the very bytes read (the early load and the
// store's own load alike). A file that is there and cannot be used is read again after a pause,
// since another program's save, a busy network share or an interrupted read pass. `damaged`
// tells whether the file's bytes could be read and are no list (a NUL byte, a line too long):
// only such a file is set aside at the next save. One that stays out of reach is never set
// aside: a save then finds it unreadable and refuses, so that a healthy list is never replaced.
WordListLoad LoadStamped(const QString& path, WordList* list, FileStamp* stamp,
                         LoadProgress* progress, bool* damaged = nullptr);

}  // namespace tbx
