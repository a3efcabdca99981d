// The three lists the user edits, each with its file: the word list (TBXSILBE.LST), the named
// sequences (TBXSILBE.INI) and the program font list (TBXSILBE.OUT).
//
// Every write works the same way: the next content is built beside the current one, the file is
// written from it, and only a written file changes the list in memory. A failed write therefore
// leaves memory as the file still holds it. Every write answers with a WriteResult whose reason
// is the sentence the user reads.
//
// Several programs may share the folder. Each write holds the lock beside its file while it
// reads, changes and writes: when another program changed the file since this one read it, the
// file is read again, the one change of this write is applied to what the file now holds, and
// the views learn of the new content through the usual signals; changedElsewhere() tells the
// program that another program's changes came in.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "data/fontlist.h"
#include "data/settings.h"
#include "data/sharedfile.h"
#include "data/textfile.h"
#include "data/wordlist.h"

namespace tbx {

// Empty when `text` can be stored as one line of the program's files; else the message for the
// user, naming the text as `what` ("Das Wort", "Der Name", ...). The one place of that refusal.
QString UnstorableReason(const QString& text, const QString& what);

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

class WordListStore : public QObject {
  Q_OBJECT
 public:
  // The store owns the list and the flag whether the file could be read.
  explicit WordListStore(QObject* parent = nullptr);
  // Over a list held elsewhere. `unreadable`: the file existed at start-up but could not be
  // read; the first write keeps it aside.
  WordListStore(WordList* list, bool* unreadable, QObject* parent = nullptr);

  // For start-up and the program's data to reach the list in place; every change of the list
  // and its file still goes through the store's writes.
  WordList& heldList() { return *list_; }
  bool& unreadableFlag() { return *unreadable_; }

  const WordList& list() const { return *list_; }
  bool unreadable() const { return *unreadable_; }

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

  WordList ownList_;
  bool ownUnreadable_ = false;
  WorkRunner runner_;
  bool writing_ = false;  // Add() or Remove() is under way (its work may run in the runner)
  WordList* list_;
  bool* unreadable_;
  QString path_;
  FileStamp stamp_;  // what the file held when this program last read or wrote it
  std::unique_ptr<EarlyWordListLoad> early_;
};

class SequenceStore : public QObject {
  Q_OBJECT
 public:
  // The store owns the sequences and the flag whether the file could be read.
  explicit SequenceStore(QObject* parent = nullptr);
  // Over sequences held elsewhere. `unreadable`: the file existed at start-up but could not be
  // read; it is never overwritten.
  SequenceStore(Sequences* sequences, bool* unreadable, QObject* parent = nullptr);

  // For start-up and the program's data to reach the sequences in place.
  Sequences& heldSequences() { return *sequences_; }
  bool& unreadableFlag() { return *unreadable_; }

  const Sequences& sequences() const { return *sequences_; }
  bool unreadable() const { return *unreadable_; }

  SettingsLoad Load();
  // Refused while the file is unreadable, with the message for the user.
  WriteResult Writable() const;
  // Empty when name and text can be stored, else the message for the user.
  QString Unstorable(const QString& name, const QString& text) const;
  WriteResult Add(const QString& name, const QString& text);
  // The sequence of that row gets the text; when another program deleted it meanwhile, it is
  // stored anew under its name.
  WriteResult Replace(int row, const QString& text);
  // Deleted elsewhere already is no error.
  WriteResult Remove(int row);
  // Takes over what another program saved meanwhile; true when the sequences changed.
  bool Refresh();

 signals:
  void changed();
  // Another program's changes to the file came in (after changed()).
  void changedElsewhere();

 private:
  // `apply` makes the one change on the sequences as the file holds them now; false when there
  // is nothing to write.
  WriteResult Write(const std::function<bool(Sequences*)>& apply, const QString& failure);
  // Under the lock: the file's sequences when they differ from memory (read failures as reason).
  QString SyncWithFile(bool* news = nullptr);

  Sequences ownSequences_;
  bool ownUnreadable_ = false;
  Sequences* sequences_;
  bool* unreadable_;
  QString path_;
};

class FontListStore : public QObject {
  Q_OBJECT
 public:
  explicit FontListStore(QObject* parent = nullptr);

  // In German order; the built-in names when the file gave none.
  const QStringList& names() const { return names_; }

  FontListLoad Load();
  // Writes the names; the list then holds what a load of the written file would give. What
  // another program saved meanwhile stays, apart from the names this call leaves out.
  WriteResult Replace(const QStringList& names);

 signals:
  void changed(const QStringList& names);
  // Another program's changes to the file came in.
  void changedElsewhere();

 private:
  QStringList names_;
  QString path_;
};

}  // namespace tbx
