// The sequence store merges its one change into what the file holds now, then writes.
#include "data/sequencestore.h"

#include "data/files.h"
#include "data/sharedfile.h"
#include "data/stores.h"
#include "data/storescommon.h"

namespace tbx {

namespace {

using store::DataFile;
using store::Done;
using store::Failed;
using store::IsPlainFile;
using store::TakeLock;

}  // namespace

SequenceStore::SequenceStore(QObject* parent)
    : QObject(parent), path_(QString::fromLatin1(kSettingsFile)) {}

SettingsLoad SequenceStore::Load() {
  const SettingsLoad load = LoadSettings(path_, &sequences_);
  unreadable_ = load.status == SettingsLoad::Status::Failed;
  emit changed();
  return load;
}

WriteResult SequenceStore::Writable() const {
  if (!unreadable_) return Done();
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
  if (fresh.names == sequences_.names && fresh.strings == sequences_.strings) return QString();
  sequences_ = std::move(fresh);
  if (news) *news = true;
  emit changed();
  emit changedElsewhere();
  return QString();
}

bool SequenceStore::Refresh() {
  if (unreadable_) return false;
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
  Sequences next = sequences_;
  if (!apply(&next)) return Done();
  const WriteResult written = SaveSettings(DataFile(kSettingsFile), next);
  if (!written.ok) return Failed(failure.arg(written.reason));
  sequences_ = next;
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
  if (row < 0 || row >= sequences_.size()) return Failed(QString());
  const QString name = sequences_.names.at(row);
  const QString before = sequences_.strings.value(row);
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
  if (row < 0 || row >= sequences_.size()) return Failed(QString());
  const QString name = sequences_.names.at(row);
  const QString text = sequences_.strings.value(row);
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

}  // namespace tbx
