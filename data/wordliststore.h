// The word list (TBXSILBE.LST) and its file; see data/stores.h for how every store writes.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "data/sharedfile.h"
#include "data/textfile.h"
#include "data/wordlist.h"
#include "data/wordlistearlyload.h"
#include "data/worker.h"

namespace tbx {

class WordListStore : public QObject {
  Q_OBJECT
 public:
  // The store owns the list and the flag whether the file could be read; everybody else reads
  // them, and every change of the list and its file goes through the writes below.
  explicit WordListStore(QObject* parent = nullptr);

  const WordList& words() const { return list_; }
  // The file existed at start-up but could not be read: the first write keeps it aside.
  bool unreadable() const { return unreadable_; }

  // Fills the list from the file, the built-in words when it cannot be used (see LoadWordList).
  // With an early load of the same file handed over, waits for it and takes its list.
  WordListLoad Load();
  // Load() takes the list from `early` when it read this store's file.
  void TakeEarlyLoad(std::unique_ptr<EarlyWordListLoad> early) { early_ = std::move(early); }
  // The early load Load() will take, or null.
  EarlyWordListLoad* earlyLoad() const { return early_.get(); }
  // Adds a word at its sorted place. When it is there already, *row is where it stands.
  WriteResult Add(const QString& word, int* row);
  WriteResult Remove(int row);
  // The whole list anew, in the order the words sort.
  WriteResult Replace(const QStringList& words);
  // Adds every word at its sorted place with one write of the file and one reset(); on any
  // failure neither the list nor the file changes. Words already there are added again: callers
  // sort them out first (SortImportWords).
  WriteResult AddMany(const QStringList& words);
  // Writes the list as it is.
  WriteResult Save();
  // Takes over what another program saved since this one last read or wrote the file; nothing
  // happens when the file cannot be had or read just now, or while a write of this store is
  // going on. True when the list changed.
  bool Refresh();

  // Runs the long parts of Add() and Remove() (reading and checking the file, writing it): they
  // touch nothing the windows show and emit nothing, so a window may hand them to another thread
  // while it shows that the program is busy. Without one they run at once.
  using WorkRunner = std::function<void(const std::function<void()>& work)>;
  void SetWorkRunner(WorkRunner runner) { runner_ = std::move(runner); }

 signals:
  void rowInserted(int row);
  void rowRemoved(int row);
  // The list was filled anew.
  void reset();
  // Another program's changes to the file came into the list (after reset()).
  void changedElsewhere();

 private:
  WriteResult KeepUnreadableFile();
  WriteResult Write(const QByteArray& bytes);
  // Holds `lock` and brings the list up to the file; `failure` frames a refusal ("%1": reason).
  WriteResult BeginWrite(SaveLock& lock, const QString& failure);
  // LoadWordList into `list`, the stamp taken from the very bytes read.
  // `damaged`: whether the file's bytes were read and are no list (see LoadStamped).
  WordListLoad LoadWithStamp(WordList* list, bool* damaged = nullptr);
  // Under the lock: reads the file again when it changed; *news when that changed the list.
  // Empty when all went well, else why the file could not be read.
  QString SyncWithFile(bool* news = nullptr);

  void RunWork(const std::function<void()>& work);

  WorkRunner runner_;
  bool writing_ = false;  // Add() or Remove() is under way (its work may run in the runner)
  WordList list_;
  bool unreadable_ = false;
  QString path_;
  FileStamp stamp_;  // what the file held when this program last read or wrote it
  std::unique_ptr<EarlyWordListLoad> early_;
  // Checks the file, hashes the new content and makes room while a write goes on; last, so that
  // it ends before anything its jobs read.
  Worker worker_;
};

}  // namespace tbx
