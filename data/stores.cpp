// The stores build the next content first and change memory only after the file holds it.
#include "data/stores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>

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

// Where entry `row` starts in the file: every entry is followed by CR LF.
qsizetype FileOffsetOf(const WordList& list, int row) {
  qsizetype offset = 0;
  for (int i = 0; i < row; ++i) offset += list.bytesAt(i).size() + 2;
  return offset;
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
WordListLoad LoadStamped(const QString& path, WordList* list, FileStamp* stamp,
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
    load_ = LoadStamped(path_, &list_, &stamp_, &progress_);
    unreadable_ = !load_.ok && QFile::exists(path_);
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
  const WordListLoad load = LoadWithStamp(list_);
  *unreadable_ = !load.ok && QFile::exists(path_);
  lock.Release();
  emit reset();
  return load;
}

WordListLoad WordListStore::LoadWithStamp(WordList* list) {
  return LoadStamped(path_, list, &stamp_, nullptr);
}

QString WordListStore::SyncWithFile(bool* news) {
  const FileCheck check = CheckFile(path_, stamp_);
  if (check.failed()) return check.reason;
  if (!check.changed()) return QString();
  // Gone: this write puts the list back. Something else in its place: the write names it.
  if (!IsPlainFile(path_)) {
    stamp_ = FileStamp::Missing();
    return QString();
  }
  WordList fresh;
  const WordListLoad load = LoadWithStamp(&fresh);
  if (!load.ok) {
    // Broken by someone: kept aside at this write, as at start.
    *unreadable_ = true;
    return QString();
  }
  *unreadable_ = false;
  // The same words in other bytes (line ends of an editor) are no news for the user.
  if (fresh.ToFileBytes() == list_->ToFileBytes()) return QString();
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
  SaveLock lock(path_);
  if (const WriteResult begun =
          BeginWrite(lock, QStringLiteral("Das Wort wurde nicht aufgenommen:\r%1\r\r"));
      !begun.ok)
    return begun;
  const int existing = list_->IndexOf(word);
  if (existing >= 0) {
    *row = existing;
    return Failed(QStringLiteral("Das Wort ist schon vorhanden!\r\r"));
  }
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  const int at = list_->InsertionRow(word);
  if (at < 0) {
    return Failed(
        QStringLiteral("Das Wort kann nicht mehr in die Wörterliste aufgenommen werden.\r\r"));
  }
  QByteArray line;
  EncodeCp1252(word, &line);
  line.append("\r\n");
  QByteArray bytes = list_->ToFileBytes();
  bytes.insert(FileOffsetOf(*list_, at), line);
  if (const WriteResult written = Write(bytes); !written.ok)
    return Failed(QStringLiteral("Das Wort wurde nicht aufgenommen:\r%1\r\r").arg(written.reason));
  stamp_ = FileStamp::OfBytes(bytes);
  *row = list_->Insert(word);
  emit rowInserted(*row);
  return Done();
}

WriteResult WordListStore::Remove(int row) {
  if (row < 0 || row >= list_->size()) return Failed(QString());
  const QString word = list_->at(row);
  SaveLock lock(path_);
  if (const WriteResult begun =
          BeginWrite(lock, QStringLiteral("Das Wort wurde nicht gelöscht:\r%1\r\r"));
      !begun.ok)
    return begun;
  // The list may have come anew from the file; the word is looked up again, and a word another
  // program deleted already is gone as the user wanted.
  if (row >= list_->size() || list_->at(row) != word) {
    row = list_->IndexOf(word);
    if (row < 0) return Done();
  }
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  // Cut out of the file's bytes rather than re-sorted: entries that sort equal keep their order.
  QByteArray bytes = list_->ToFileBytes();
  bytes.remove(FileOffsetOf(*list_, row), list_->bytesAt(row).size() + 2);
  if (const WriteResult written = Write(bytes); !written.ok)
    return Failed(QStringLiteral("Das Wort wurde nicht gelöscht:\r%1\r\r").arg(written.reason));
  stamp_ = FileStamp::OfBytes(bytes);
  list_->RemoveAt(row);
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
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  const BulkAddResult added = AddWordsAndSave(words, DataFile(kWordListFile), list_);
  if (!added.ok) return Failed(added.reason);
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
