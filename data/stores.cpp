// The stores build the next content first and change memory only after the file holds it.
#include "data/stores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSet>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "data/files.h"
#include "data/wordimport.h"
#include "data/wordlistlogic.h"

namespace tbx {

namespace {

QString DataFile(const char* name) { return QDir::current().filePath(QString::fromLatin1(name)); }

WriteResult Failed(const QString& reason) { return WriteResult{false, reason}; }
WriteResult Done() { return WriteResult{true, QString()}; }

// Waits for another program's save of the same file. A folder that takes no lock file takes no
// save either; the write then says why, as it always did.
QString TakeLock(SaveLock& lock) {
  return lock.Acquire() == SaveLock::Outcome::Busy ? lock.reason() : QString();
}

// A regular file that is there: the only kind whose content another program's save leaves.
bool IsPlainFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && info.isFile();
}

// More pieces than this are copied into one block before writing: the words of a list loaded from
// a file in another order lie all over memory, and a million small writes cost more than a copy.
constexpr std::size_t kMaxWrittenPieces = 1024;

// The next content of the word list file, in pieces that point into the list (or into
// `gathered`), and its stamp.
struct NextContent {
  std::vector<QByteArrayView> pieces;
  QByteArray gathered;  // the whole content when the pieces were too many
  FileStamp stamp;

  // Whether the pieces are too many to be written one by one.
  bool Gathers() const { return pieces.size() > kMaxWrittenPieces; }

  // Joins the pieces when they are too many, then writes them while another thread takes their
  // stamp: the hash of a long list costs as much as handing it to the system.
  WriteResult WriteAndStamp(
      const std::function<WriteResult(const std::vector<QByteArrayView>&)>& write) {
    Gather();
    std::thread stamper([this] {
      StampBuilder builder;
      for (const QByteArrayView p : pieces) builder.Add(p);
      stamp = builder.Finish();
    });
    WriteResult written = write(pieces);
    stamper.join();
    return written;
  }

 private:
  void Gather() {
    if (Gathers()) {
      qsizetype total = 0;
      for (const QByteArrayView p : pieces) total += p.size();
      // With room for the words added next (see WordList::MakeRoom).
      gathered.reserve(total + total / 16 + 4096);
      gathered.resize(total);
      char* out = gathered.data();
      for (const QByteArrayView p : pieces) {
        std::memcpy(out, p.data(), size_t(p.size()));
        out += p.size();
      }
      pieces.assign(1, QByteArrayView(gathered));
    }
  }
};

using Runner = std::function<void(const std::function<void()>&)>;
using PieceBuilder = std::function<void(std::vector<QByteArrayView>*)>;

// In one piece of work for `run`: builds the next content, writes it, and makes room for
// `roomBytes` more bytes when the list must grow for them (none when negative). With `checked`,
// the file is checked against that stamp at the same time, and the new content replaces the
// file only when nobody changed it; *check then says what was found.
WriteResult WriteNext(const Runner& run, const WordList& list, const PieceBuilder& build,
                      qsizetype roomBytes, const FileStamp* checked, const QString& path,
                      NextContent* next, WordList::Room* room, FileCheck* check) {
  WriteResult written;
  run([&] {
    std::thread checker;
    if (checked) checker = std::thread([&] { *check = CheckFile(path, *checked); });
    build(&next->pieces);
    // A list that has to grow is copied beside the write, not after it while the window waits.
    // Gathered words come with room of their own.
    std::thread roomMaker;
    const qsizetype bytes = next->Gathers() ? 0 : roomBytes;
    if (roomBytes >= 0 && !list.HasRoom(1, bytes))
      roomMaker = std::thread([&] { *room = list.MakeRoom(1, bytes); });
    std::function<bool()> unchanged;
    if (checked) {
      unchanged = [&] {
        checker.join();
        return !check->failed() && !check->changed();
      };
    }
    written = next->WriteAndStamp([&](const std::vector<QByteArrayView>& pieces) {
      return WriteFilePieces(DataFile(kWordListFile), pieces, unchanged);
    });
    if (checker.joinable()) checker.join();
    if (roomMaker.joinable()) roomMaker.join();
  });
  return written;
}

}  // namespace

QString UnstorableReason(const QString& text, const QString& what) {
  const QString bad = FirstUnstorableCharacter(text);
  if (!bad.isEmpty()) {
    return QStringLiteral(
               "%1 enthält das Zeichen \"%2\", das nicht gespeichert werden kann.\r"
               "Bitte ohne dieses Zeichen eingeben.\r\r")
        .arg(what, bad);
  }
  // Each entry is one line of its file; a line break would split it in two.
  if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
    return QStringLiteral("%1 darf keinen Zeilenumbruch enthalten.\r\r").arg(what);
  QByteArray bytes;
  EncodeCp1252(text, &bytes);
  const QString problem = LineProblem(bytes);
  if (!problem.isEmpty())
    return QStringLiteral("%1 kann nicht gespeichert werden: %2.\r\r").arg(what, problem);
  return QString();
}

// ---- word list ----

namespace {

qint64 SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// LoadWordList into `list`, the stamp taken from the very bytes read.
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

// Loads the list; a file that is there and cannot be used is read again after a pause, since
// another program's save, a busy network share or an interrupted read pass. `damaged` tells
// whether the file's bytes could be read and are no list (a NUL byte, a line too long): only
// such a file is set aside at the next save. One that stays out of reach is never set aside: a
// save then finds it unreadable and refuses, so that a healthy list is never replaced.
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

}  // namespace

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

WordListStore::WordListStore(QObject* parent) : WordListStore(nullptr, nullptr, parent) {}

WordListStore::WordListStore(WordList* list, bool* unreadable, QObject* parent)
    : QObject(parent),
      list_(list ? list : &ownList_),
      unreadable_(unreadable ? unreadable : &ownUnreadable_),
      path_(QString::fromLatin1(kWordListFile)) {}

WordListLoad WordListStore::Load() {
  if (std::unique_ptr<EarlyWordListLoad> early = std::move(early_)) {
    if (early->path_ == QFileInfo(path_).absoluteFilePath()) {
      early->Wait(-1);
      *list_ = std::move(early->list_);
      stamp_ = early->stamp_;
      *unreadable_ = early->unreadable_;
      emit reset();
      return early->load_;
    }
  }
  // Held while reading, so that the remembered content is the content read.
  SaveLock lock(path_);
  lock.Acquire();
  const WordListLoad load = LoadWithStamp(list_, unreadable_);
  lock.Release();
  emit reset();
  return load;
}

WordListLoad WordListStore::LoadWithStamp(WordList* list, bool* damaged) {
  return LoadStamped(path_, list, &stamp_, nullptr, damaged);
}

void WordListStore::RunWork(const std::function<void()>& work) {
  if (runner_) {
    runner_(work);
  } else {
    work();
  }
}

QString WordListStore::SyncWithFile(bool* news) {
  FileCheck check;
  RunWork([&] { check = CheckFile(path_, stamp_); });
  if (check.failed()) return check.reason;
  if (!check.changed()) return QString();
  // Gone: this write puts the list back. Something else in its place: the write names it.
  if (!IsPlainFile(path_)) {
    stamp_ = FileStamp::Missing();
    return QString();
  }
  WordList fresh;
  WordListLoad load;
  bool same = false;
  bool damaged = false;
  RunWork([&] {
    load = LoadWithStamp(&fresh, &damaged);
    // The same words in other bytes (line ends of an editor) are no news for the user.
    same = load.ok && fresh.ToFileBytes() == list_->ToFileBytes();
  });
  if (!load.ok) {
    // Out of reach for now: nothing is written over a list that may well be healthy.
    if (!damaged) return load.reason;
    // Broken by someone: kept aside at this write, as at start.
    *unreadable_ = true;
    return QString();
  }
  *unreadable_ = false;
  if (same) return QString();
  *list_ = std::move(fresh);
  if (news) *news = true;
  emit reset();
  emit changedElsewhere();
  return QString();
}

WriteResult WordListStore::BeginWrite(SaveLock& lock, const QString& failure) {
  // Nothing is written then, and memory stays as the file was last read.
  if (const QString busy = TakeLock(lock); !busy.isEmpty()) return Failed(failure.arg(busy));
  if (const QString problem = SyncWithFile(); !problem.isEmpty())
    return Failed(failure.arg(problem));
  return Done();
}

bool WordListStore::Refresh() {
  // A window may be drawn while a write's work runs; the list stays as it is until then.
  if (writing_) return false;
  SaveLock lock(path_);
  // Another program is saving: the next look takes over what it saved.
  if (lock.Acquire(0) == SaveLock::Outcome::Busy) return false;
  bool news = false;
  SyncWithFile(&news);
  return news;
}

WriteResult WordListStore::KeepUnreadableFile() {
  if (!*unreadable_) return Done();
  const WriteResult kept = SetAsideUnreadableFile(path_);
  if (!kept.ok)
    return Failed(
        QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r").arg(kept.reason));
  *unreadable_ = false;
  return Done();
}

WriteResult WordListStore::Write(const QByteArray& bytes) {
  return WriteFileBytes(DataFile(kWordListFile), bytes);
}

WriteResult WordListStore::Add(const QString& word, int* row) {
  *row = -1;
  const QString unstorable = UnstorableReason(word, QStringLiteral("Das Wort"));
  if (!unstorable.isEmpty()) return Failed(unstorable);
  const QString failure = QStringLiteral("Das Wort wurde nicht aufgenommen:\r%1\r\r");
  const QScopedValueRollback<bool> writing(writing_, true);
  SaveLock lock(path_);
  // Nothing is written then, and memory stays as the file was last read.
  if (const QString busy = TakeLock(lock); !busy.isEmpty()) return Failed(failure.arg(busy));
  QByteArray line;
  EncodeCp1252(word, &line);
  line.append("\r\n");
  int at = -1;
  // The file is written from the list's own bytes with the new line between them, never from a
  // copy of the whole list.
  const PieceBuilder build = [&](std::vector<QByteArrayView>* pieces) {
    list_->AppendFilePieces(0, at, pieces);
    pieces->emplace_back(line);
    list_->AppendFilePieces(at, list_->size(), pieces);
  };
  const Runner run = [this](const std::function<void()>& work) { RunWork(work); };
  NextContent next;
  WordList::Room room;
  WriteResult written;
  bool settled = false;
  // Mostly nobody else changed the file: it is checked while the new content is written beside
  // it, which replaces it only then.
  if (!*unreadable_ && list_->IndexOf(word) < 0 && (at = list_->InsertionRow(word)) >= 0) {
    FileCheck check;
    written = WriteNext(run, *list_, build, line.size(), &stamp_, path_, &next, &room, &check);
    if (check.failed()) return Failed(failure.arg(check.reason));
    settled = written.ok || !check.changed();
  }
  if (!settled) {
    // The long way: what another program saved comes in first, and the word goes into that.
    next = NextContent();
    room = WordList::Room();
    if (const QString problem = SyncWithFile(); !problem.isEmpty())
      return Failed(failure.arg(problem));
    const int existing = list_->IndexOf(word);
    if (existing >= 0) {
      *row = existing;
      return Failed(QStringLiteral("Das Wort ist schon vorhanden!\r\r"));
    }
    if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
    at = list_->InsertionRow(word);
    if (at < 0) {
      return Failed(
          QStringLiteral("Das Wort kann nicht mehr in die Wörterliste aufgenommen werden.\r\r"));
    }
    written = WriteNext(run, *list_, build, line.size(), nullptr, path_, &next, &room, nullptr);
  }
  if (!written.ok) return Failed(failure.arg(written.reason));
  stamp_ = next.stamp;
  list_->TakeRoom(std::move(room));
  *row = next.gathered.isEmpty() ? list_->Insert(word)
                                 : list_->InsertWithFileBytes(word, std::move(next.gathered));
  emit rowInserted(*row);
  return Done();
}

WriteResult WordListStore::Remove(int row) {
  if (row < 0 || row >= list_->size()) return Failed(QString());
  const QString word = list_->at(row);
  const QString failure = QStringLiteral("Das Wort wurde nicht gelöscht:\r%1\r\r");
  const QScopedValueRollback<bool> writing(writing_, true);
  SaveLock lock(path_);
  if (const QString busy = TakeLock(lock); !busy.isEmpty()) return Failed(failure.arg(busy));
  // Cut out of the file's bytes rather than re-sorted: entries that sort equal keep their order.
  const PieceBuilder build = [&](std::vector<QByteArrayView>* pieces) {
    list_->AppendFilePieces(0, row, pieces);
    list_->AppendFilePieces(row + 1, list_->size(), pieces);
  };
  const Runner run = [this](const std::function<void()>& work) { RunWork(work); };
  NextContent next;
  WriteResult written;
  bool settled = false;
  if (!*unreadable_) {
    FileCheck check;
    written = WriteNext(run, *list_, build, -1, &stamp_, path_, &next, nullptr, &check);
    if (check.failed()) return Failed(failure.arg(check.reason));
    settled = written.ok || !check.changed();
  }
  if (!settled) {
    next = NextContent();
    if (const QString problem = SyncWithFile(); !problem.isEmpty())
      return Failed(failure.arg(problem));
    // The list may have come anew from the file; the word is looked up again, and a word another
    // program deleted already is gone as the user wanted.
    if (row >= list_->size() || list_->at(row) != word) {
      row = list_->IndexOf(word);
      if (row < 0) return Done();
    }
    if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
    written = WriteNext(run, *list_, build, -1, nullptr, path_, &next, nullptr, nullptr);
  }
  if (!written.ok) return Failed(failure.arg(written.reason));
  stamp_ = next.stamp;
  list_->RemoveAt(row);
  if (!next.gathered.isEmpty()) list_->AdoptFileBytes(std::move(next.gathered));
  emit rowRemoved(row);
  return Done();
}

WriteResult WordListStore::Replace(const QStringList& words) {
  for (const QString& w : words) {
    const QString unstorable = UnstorableReason(w, QStringLiteral("Das Wort"));
    if (!unstorable.isEmpty()) return Failed(unstorable);
  }
  // The whole list is the one change: it replaces what any program saved before.
  SaveLock lock(path_);
  if (const QString busy = TakeLock(lock); !busy.isEmpty())
    return Failed(QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r").arg(busy));
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  WordList next;
  next.Assign(words);
  const QByteArray bytes = next.ToFileBytes();
  if (const WriteResult written = Write(bytes); !written.ok)
    return Failed(
        QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r").arg(written.reason));
  stamp_ = FileStamp::OfBytes(bytes);
  next.AdoptFileBytes(bytes);
  *list_ = std::move(next);
  emit reset();
  return Done();
}

WriteResult WordListStore::AddMany(const QStringList& words) {
  for (const QString& w : words) {
    const QString unstorable = UnstorableReason(w, QStringLiteral("Das Wort"));
    if (!unstorable.isEmpty()) return Failed(unstorable);
  }
  if (words.isEmpty()) return Done();
  const QScopedValueRollback<bool> writing(writing_, true);
  // Like one added word: under the lock, into what another program may have saved meanwhile.
  SaveLock lock(path_);
  if (const WriteResult begun =
          BeginWrite(lock, QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r"));
      !begun.ok)
    return begun;
  // Words another program added meanwhile are there already.
  QStringList fresh;
  fresh.reserve(words.size());
  QSet<QString> seen;
  for (const QString& w : words) {
    if (list_->IndexOf(w) >= 0 || seen.contains(w)) continue;
    seen.insert(w);
    fresh.append(w);
  }
  if (fresh.isEmpty()) return Done();
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  // The windows may be drawn meanwhile: the list they show stays as it is until the file is
  // written.
  WordList grown;
  BulkAddResult added;
  FileStamp written;
  RunWork([&] {
    added = AddWordsAndSave(fresh, DataFile(kWordListFile), *list_, &grown);
    if (added.ok) written = FileStamp::OfBytes(grown.ToFileBytes());
  });
  if (!added.ok) return Failed(added.reason);
  stamp_ = written;
  *list_ = std::move(grown);
  emit reset();
  return Done();
}

WriteResult WordListStore::Save() {
  SaveLock lock(path_);
  if (const WriteResult begun =
          BeginWrite(lock, QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r"));
      !begun.ok)
    return begun;
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  const WriteResult written = SaveWordList(DataFile(kWordListFile), *list_);
  if (!written.ok)
    return Failed(
        QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r").arg(written.reason));
  stamp_ = FileStamp::OfBytes(list_->ToFileBytes());
  return Done();
}

// ---- sequences ----

SequenceStore::SequenceStore(QObject* parent) : SequenceStore(nullptr, nullptr, parent) {}

SequenceStore::SequenceStore(Sequences* sequences, bool* unreadable, QObject* parent)
    : QObject(parent),
      sequences_(sequences ? sequences : &ownSequences_),
      unreadable_(unreadable ? unreadable : &ownUnreadable_),
      path_(QString::fromLatin1(kSettingsFile)) {}

SettingsLoad SequenceStore::Load() {
  const SettingsLoad load = LoadSettings(path_, sequences_);
  *unreadable_ = load.status == SettingsLoad::Status::Failed;
  emit changed();
  return load;
}

WriteResult SequenceStore::Writable() const {
  if (!*unreadable_) return Done();
  return Failed(QStringLiteral("Die Datei %1 konnte beim Start nicht gelesen werden.\r"
                               "Sie wird nicht überschrieben, damit die gespeicherten Silbenfolgen "
                               "erhalten bleiben.\r\r")
                    .arg(QString::fromLatin1(kSettingsFile)));
}

QString SequenceStore::Unstorable(const QString& name, const QString& text) const {
  const QString badName = UnstorableReason(name, QStringLiteral("Der Name"));
  return badName.isEmpty() ? UnstorableReason(text, QStringLiteral("Die Silbenfolge")) : badName;
}

QString SequenceStore::SyncWithFile(bool* news) {
  // Gone: this write puts the sequences back. Something else in its place: the write names it.
  if (!IsPlainFile(path_)) return QString();
  const ReadResult read = ReadTextLines(path_);
  if (!read.ok()) return read.reason;
  Sequences fresh = SequencesFromLines(read.lines);
  if (fresh.names == sequences_->names && fresh.strings == sequences_->strings) return QString();
  *sequences_ = std::move(fresh);
  if (news) *news = true;
  emit changed();
  emit changedElsewhere();
  return QString();
}

bool SequenceStore::Refresh() {
  if (*unreadable_) return false;
  SaveLock lock(path_);
  if (lock.Acquire(0) == SaveLock::Outcome::Busy) return false;
  bool news = false;
  SyncWithFile(&news);
  return news;
}

WriteResult SequenceStore::Write(const std::function<bool(Sequences*)>& apply,
                                 const QString& failure) {
  if (const WriteResult writable = Writable(); !writable.ok) return writable;
  SaveLock lock(path_);
  if (const QString busy = TakeLock(lock); !busy.isEmpty()) return Failed(failure.arg(busy));
  if (const QString problem = SyncWithFile(); !problem.isEmpty())
    return Failed(failure.arg(problem));
  Sequences next = *sequences_;
  if (!apply(&next)) return Done();
  const WriteResult written = SaveSettings(DataFile(kSettingsFile), next);
  if (!written.ok) return Failed(failure.arg(written.reason));
  *sequences_ = next;
  emit changed();
  return Done();
}

namespace {

// Where the sequence stored as `name` with `text` stands now: the same name and text first, else
// the first of that name; -1 when there is none.
int FindSequence(const Sequences& s, const QString& name, const QString& text) {
  int byName = -1;
  for (int i = 0; i < s.size(); ++i) {
    if (s.names.at(i) != name) continue;
    if (s.strings.value(i) == text) return i;
    if (byName < 0) byName = i;
  }
  return byName;
}

}  // namespace

WriteResult SequenceStore::Add(const QString& name, const QString& text) {
  if (const QString bad = Unstorable(name, text); !bad.isEmpty()) return Failed(bad);
  return Write(
      [&](Sequences* next) {
        next->names.append(name);
        next->strings.append(text);
        return true;
      },
      QStringLiteral("Die Silbenfolge wurde nicht gesichert:\r%1\r\r"));
}

WriteResult SequenceStore::Replace(int row, const QString& text) {
  if (row < 0 || row >= sequences_->size()) return Failed(QString());
  const QString name = sequences_->names.at(row);
  const QString before = sequences_->strings.value(row);
  if (const QString bad = Unstorable(name, text); !bad.isEmpty()) return Failed(bad);
  return Write(
      [&](Sequences* next) {
        const int at = FindSequence(*next, name, before);
        if (at < 0) {
          next->names.append(name);
          next->strings.append(text);
        } else {
          next->strings[at] = text;
        }
        return true;
      },
      QStringLiteral("Die Silbenfolge wurde nicht gesichert:\r%1\r\r"));
}

WriteResult SequenceStore::Remove(int row) {
  if (row < 0 || row >= sequences_->size()) return Failed(QString());
  const QString name = sequences_->names.at(row);
  const QString text = sequences_->strings.value(row);
  return Write(
      [&](Sequences* next) {
        const int at = FindSequence(*next, name, text);
        if (at < 0) return false;
        next->names.removeAt(at);
        next->strings.removeAt(at);
        return true;
      },
      QStringLiteral("Die Silbenfolge wurde nicht gelöscht:\r%1\r\r"));
}

// ---- program fonts ----

FontListStore::FontListStore(QObject* parent)
    : QObject(parent), path_(QString::fromLatin1(kFontListFile)) {}

FontListLoad FontListStore::Load() {
  FontListLoad load = LoadFontList(path_);
  names_ = load.names;
  emit changed(names_);
  return load;
}

WriteResult FontListStore::Replace(const QStringList& names) {
  // A name the file's code page cannot hold would come back as a different font.
  for (const QString& name : names) {
    if (!FitsCodePage(name)) {
      return Failed(
          QStringLiteral("Die Schrift \"%1\" enthält Zeichen, die in der Datei %2 nicht "
                         "gespeichert werden können.\rDie Schriften wurden nicht gespeichert.\r\r")
              .arg(name, QString::fromLatin1(kFontListFile)));
    }
  }
  SaveLock lock(path_);
  if (const QString busy = TakeLock(lock); !busy.isEmpty())
    return Failed(
        QStringLiteral("Die Schriften konnten nicht gespeichert werden.\r%1\r\r").arg(busy));
  QStringList result = names;
  // What another program saved meanwhile stays; this call adds and leaves out only its own.
  if (IsPlainFile(path_)) {
    const FontListLoad onDisk = LoadFontList(path_);
    if (!onDisk.failure.isEmpty()) {
      return Failed(QStringLiteral("Die Schriften konnten nicht gespeichert werden.\r%1\r\r")
                        .arg(onDisk.failure));
    }
    if (onDisk.names != names_) {
      result.clear();
      for (const QString& n : onDisk.names)
        if (names.contains(n) || !names_.contains(n)) result << n;
      for (const QString& n : names)
        if (!result.contains(n)) result << n;
      emit changedElsewhere();
    }
  }
  const WriteResult written = SaveFontList(DataFile(kFontListFile), result);
  if (!written.ok) {
    return Failed(QStringLiteral("Die Schriften konnten nicht gespeichert werden.\r%1\r\r")
                      .arg(written.reason));
  }
  QStringList next = result.isEmpty() ? BuiltInFontNames() : result;
  SortGerman(&next);
  names_ = next;
  emit changed(names_);
  return Done();
}

}  // namespace tbx
