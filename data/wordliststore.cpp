// The word list store builds the next content first and changes memory only after the file
// holds it.
#include "data/wordliststore.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSet>
#include <cstring>
#include <future>
#include <vector>

#include "data/files.h"
#include "data/stores.h"
#include "data/storescommon.h"
#include "data/wordimport.h"
#include "data/wordlistlogic.h"

namespace tbx {

namespace {

using store::DataFile;
using store::Done;
using store::Failed;
using store::IsPlainFile;
using store::TakeLock;

// The one change a write makes to the list's file content: a line (with its CR LF) put in
// before row `insertAt`, or row `removeRow` left out.
struct Edit {
  int insertAt = -1;
  QByteArrayView line;
  int removeRow = -1;
};

// The words of a list loaded from a file in another order lie all over memory: they are
// gathered into a buffer this big, written, and gathered again, so that no second copy of the
// whole list is ever held.
constexpr qsizetype kGatherBytes = qsizetype{1} << 20;

// The next content and its stamp.
struct NextContent {
  std::vector<QByteArrayView> pieces;  // pointing into the list, for a list in few pieces
  FileStamp stamp;
};

using Runner = std::function<void(const std::function<void()>&)>;

// In one piece of work for `run`: writes the list's file content with `edit` made, and makes
// room for `roomBytes` more bytes when the list must grow for them (none when negative). With
// `checked`, the file is checked against that stamp at the same time, and the new content
// replaces the file only when nobody changed it; *check then says what was found. What goes
// along with the write (the check, the room, the new content's stamp: the hash of a long list
// costs as much as handing it to the system) runs on `worker` meanwhile.
WriteResult WriteNext(Worker& worker, const Runner& run, const WordList& list, const Edit& edit,
                      qsizetype roomBytes, const FileStamp* checked, const QString& path,
                      NextContent* next, WordList::Room* room, FileCheck* check) {
  WriteResult written;
  run([&] {
    // Every job is waited for, however this ends: they point into this frame.
    struct Along {
      std::future<void> checking, growing, stamping;
      ~Along() {
        for (std::future<void>* f : {&checking, &growing, &stamping})
          if (f->valid()) f->wait();
      }
    } along;
    if (checked) along.checking = worker.Post([&] { *check = CheckFile(path, *checked); });
    // A list that has to grow is copied beside the write, not after it while the window waits.
    if (roomBytes >= 0 && !list.HasRoom(1, roomBytes))
      along.growing = worker.Post([&] { *room = list.MakeRoom(1, roomBytes); });
    std::function<bool()> unchanged;
    if (checked) {
      unchanged = [&] {
        along.checking.wait();
        return !check->failed() && !check->changed();
      };
    }
    const int n = list.size();
    if (list.HasFewFilePieces()) {
      std::vector<QByteArrayView>& pieces = next->pieces;
      if (edit.insertAt >= 0) {
        list.AppendFilePieces(0, edit.insertAt, &pieces);
        pieces.push_back(edit.line);
        list.AppendFilePieces(edit.insertAt, n, &pieces);
      } else {
        list.AppendFilePieces(0, edit.removeRow, &pieces);
        list.AppendFilePieces(edit.removeRow + 1, n, &pieces);
      }
      along.stamping = worker.Post([next] {
        StampBuilder builder;
        for (const QByteArrayView p : next->pieces) builder.Add(p);
        next->stamp = builder.Finish();
      });
      written = WriteFilePieces(DataFile(kWordListFile), pieces, unchanged);
    } else {
      qint64 total = qint64(list.FileSize()) + edit.line.size();
      if (edit.removeRow >= 0) total -= list.bytesAt(edit.removeRow).size() + 2;
      QByteArray buffer(kGatherBytes, Qt::Uninitialized);
      StampBuilder builder;
      int row = 0;
      bool lineDone = edit.insertAt < 0;
      const auto gather = [&]() -> QByteArrayView {
        constexpr int kAhead = 16;
        char* out = buffer.data();
        qsizetype used = 0;
        const auto put = [&](QByteArrayView bytes) {
          std::memcpy(out + used, bytes.data(), std::size_t(bytes.size()));
          used += bytes.size();
        };
        // Every line fits: none is longer than kMaxLineLength.
        while (used + kMaxLineLength + 2 <= kGatherBytes) {
          if (!lineDone && row == edit.insertAt) {
            put(edit.line);
            lineDone = true;
            continue;
          }
          if (row >= n) break;
          if (row + kAhead < n) __builtin_prefetch(list.bytesAt(row + kAhead).data());
          if (row != edit.removeRow) {
            put(list.bytesAt(row));
            put(QByteArrayView("\r\n", 2));
          }
          ++row;
        }
        const QByteArrayView chunk(buffer.constData(), used);
        builder.Add(chunk);
        return chunk;
      };
      written = WriteFileFrom(DataFile(kWordListFile), total, gather, unchanged);
      next->stamp = builder.Finish();
    }
    // What a job threw comes out here.
    for (std::future<void>* f : {&along.checking, &along.growing, &along.stamping})
      if (f->valid()) f->get();
  });
  return written;
}

}  // namespace

WordListStore::WordListStore(QObject* parent)
    : QObject(parent), path_(QString::fromLatin1(kWordListFile)) {}

WordListLoad WordListStore::Load() {
  if (std::unique_ptr<EarlyWordListLoad> early = std::move(early_)) {
    if (early->path_ == QFileInfo(path_).absoluteFilePath()) {
      early->Wait(-1);
      list_ = std::move(early->list_);
      stamp_ = early->stamp_;
      unreadable_ = early->unreadable_;
      emit reset();
      return early->load_;
    }
  }
  // Held while reading, so that the remembered content is the content read.
  SaveLock lock(path_);
  lock.Acquire();
  const WordListLoad load = LoadWithStamp(&list_, &unreadable_);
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
    same = load.ok && fresh.ToFileBytes() == list_.ToFileBytes();
  });
  if (!load.ok) {
    // Out of reach for now: nothing is written over a list that may well be healthy.
    if (!damaged) return load.reason;
    // Broken by someone: kept aside at this write, as at start.
    unreadable_ = true;
    return QString();
  }
  unreadable_ = false;
  if (same) return QString();
  list_ = std::move(fresh);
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
  if (!unreadable_) return Done();
  const WriteResult kept = SetAsideUnreadableFile(path_);
  if (!kept.ok)
    return Failed(
        QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r").arg(kept.reason));
  unreadable_ = false;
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
  const Runner run = [this](const std::function<void()>& work) { RunWork(work); };
  NextContent next;
  WordList::Room room;
  WriteResult written;
  bool settled = false;
  // Mostly nobody else changed the file: it is checked while the new content is written beside
  // it, which replaces it only then.
  if (!unreadable_ && list_.IndexOf(word) < 0 && (at = list_.InsertionRow(word)) >= 0) {
    FileCheck check;
    written = WriteNext(worker_, run, list_, Edit{at, line, -1}, line.size(), &stamp_, path_, &next,
                        &room, &check);
    if (check.failed()) return Failed(failure.arg(check.reason));
    settled = written.ok || !check.changed();
  }
  if (!settled) {
    // The long way: what another program saved comes in first, and the word goes into that.
    next = NextContent();
    room = WordList::Room();
    if (const QString problem = SyncWithFile(); !problem.isEmpty())
      return Failed(failure.arg(problem));
    const int existing = list_.IndexOf(word);
    if (existing >= 0) {
      *row = existing;
      return Failed(QStringLiteral("Das Wort ist schon vorhanden!\r\r"));
    }
    if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
    at = list_.InsertionRow(word);
    if (at < 0) {
      return Failed(
          QStringLiteral("Das Wort kann nicht mehr in die Wörterliste aufgenommen werden.\r\r"));
    }
    written = WriteNext(worker_, run, list_, Edit{at, line, -1}, line.size(), nullptr, path_, &next,
                        &room, nullptr);
  }
  if (!written.ok) return Failed(failure.arg(written.reason));
  stamp_ = next.stamp;
  list_.TakeRoom(std::move(room));
  *row = list_.Insert(word);
  emit rowInserted(*row);
  return Done();
}

WriteResult WordListStore::Remove(int row) {
  if (row < 0 || row >= list_.size()) return Failed(QString());
  const QString word = list_.at(row);
  const QString failure = QStringLiteral("Das Wort wurde nicht gelöscht:\r%1\r\r");
  const QScopedValueRollback<bool> writing(writing_, true);
  SaveLock lock(path_);
  if (const QString busy = TakeLock(lock); !busy.isEmpty()) return Failed(failure.arg(busy));
  // Cut out of the file's bytes rather than re-sorted: entries that sort equal keep their order.
  const Runner run = [this](const std::function<void()>& work) { RunWork(work); };
  NextContent next;
  WriteResult written;
  bool settled = false;
  if (!unreadable_) {
    FileCheck check;
    written = WriteNext(worker_, run, list_, Edit{-1, {}, row}, -1, &stamp_, path_, &next, nullptr,
                        &check);
    if (check.failed()) return Failed(failure.arg(check.reason));
    settled = written.ok || !check.changed();
  }
  if (!settled) {
    next = NextContent();
    if (const QString problem = SyncWithFile(); !problem.isEmpty())
      return Failed(failure.arg(problem));
    // The list may have come anew from the file; the word is looked up again, and a word another
    // program deleted already is gone as the user wanted.
    if (row >= list_.size() || list_.at(row) != word) {
      row = list_.IndexOf(word);
      if (row < 0) return Done();
    }
    if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
    written = WriteNext(worker_, run, list_, Edit{-1, {}, row}, -1, nullptr, path_, &next, nullptr,
                        nullptr);
  }
  if (!written.ok) return Failed(failure.arg(written.reason));
  stamp_ = next.stamp;
  list_.RemoveAt(row);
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
  list_ = std::move(next);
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
    if (list_.IndexOf(w) >= 0 || seen.contains(w)) continue;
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
    added = AddWordsAndSave(fresh, DataFile(kWordListFile), list_, &grown);
    if (added.ok) written = FileStamp::OfBytes(grown.ToFileBytes());
  });
  if (!added.ok) return Failed(added.reason);
  stamp_ = written;
  list_ = std::move(grown);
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
  const WriteResult written = SaveWordList(DataFile(kWordListFile), list_);
  if (!written.ok)
    return Failed(
        QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r").arg(written.reason));
  stamp_ = FileStamp::OfBytes(list_.ToFileBytes());
  return Done();
}

}  // namespace tbx
