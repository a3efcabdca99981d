// The stores build the next content first and change memory only after the file holds it.
#include "data/stores.h"

#include <QDir>
#include <QFile>

#include "data/files.h"
#include "data/wordlistlogic.h"

namespace tbx {

namespace {

QString DataFile(const char* name) { return QDir::current().filePath(QString::fromLatin1(name)); }

WriteResult Failed(const QString& reason) { return WriteResult{false, reason}; }
WriteResult Done() { return WriteResult{true, QString()}; }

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

WordListStore::WordListStore(WordList* list, bool* unreadable, QObject* parent)
    : QObject(parent),
      list_(list),
      unreadable_(unreadable),
      path_(QString::fromLatin1(kWordListFile)) {}

WordListLoad WordListStore::Load() {
  const WordListLoad load = LoadWordList(path_, list_);
  *unreadable_ = !load.ok && QFile::exists(path_);
  emit reset();
  return load;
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
  *row = list_->Insert(word);
  emit rowInserted(*row);
  return Done();
}

WriteResult WordListStore::Remove(int row) {
  if (row < 0 || row >= list_->size()) return Failed(QString());
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  // Cut out of the file's bytes rather than re-sorted: entries that sort equal keep their order.
  QByteArray bytes = list_->ToFileBytes();
  bytes.remove(FileOffsetOf(*list_, row), list_->bytesAt(row).size() + 2);
  if (const WriteResult written = Write(bytes); !written.ok)
    return Failed(QStringLiteral("Das Wort wurde nicht gelöscht:\r%1\r\r").arg(written.reason));
  list_->RemoveAt(row);
  emit rowRemoved(row);
  return Done();
}

WriteResult WordListStore::Replace(const QStringList& words) {
  for (const QString& w : words) {
    const QString unstorable = UnstorableReason(w, QStringLiteral("Das Wort"));
    if (!unstorable.isEmpty()) return Failed(unstorable);
  }
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  WordList next;
  next.Assign(words);
  if (const WriteResult written = Write(next.ToFileBytes()); !written.ok)
    return Failed(
        QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r").arg(written.reason));
  *list_ = std::move(next);
  emit reset();
  return Done();
}

WriteResult WordListStore::Save() {
  if (const WriteResult kept = KeepUnreadableFile(); !kept.ok) return kept;
  const WriteResult written = SaveWordList(DataFile(kWordListFile), *list_);
  if (!written.ok)
    return Failed(
        QStringLiteral("Die Wörterliste wurde nicht gespeichert:\r%1\r\r").arg(written.reason));
  return Done();
}

// ---- sequences ----

SequenceStore::SequenceStore(Sequences* sequences, bool* unreadable, QObject* parent)
    : QObject(parent),
      sequences_(sequences),
      unreadable_(unreadable),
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

WriteResult SequenceStore::Write(const Sequences& next, const QString& failure) {
  if (const WriteResult writable = Writable(); !writable.ok) return writable;
  const WriteResult written = SaveSettings(DataFile(kSettingsFile), next);
  if (!written.ok) return Failed(failure.arg(written.reason));
  *sequences_ = next;
  emit changed();
  return Done();
}

WriteResult SequenceStore::Add(const QString& name, const QString& text) {
  if (const QString bad = Unstorable(name, text); !bad.isEmpty()) return Failed(bad);
  Sequences next = *sequences_;
  next.names.append(name);
  next.strings.append(text);
  return Write(next, QStringLiteral("Die Silbenfolge wurde nicht gesichert:\r%1\r\r"));
}

WriteResult SequenceStore::Replace(int row, const QString& text) {
  if (row < 0 || row >= sequences_->size()) return Failed(QString());
  if (const QString bad = Unstorable(sequences_->names.at(row), text); !bad.isEmpty())
    return Failed(bad);
  Sequences next = *sequences_;
  next.strings[row] = text;
  return Write(next, QStringLiteral("Die Silbenfolge wurde nicht gesichert:\r%1\r\r"));
}

WriteResult SequenceStore::Remove(int row) {
  if (row < 0 || row >= sequences_->size()) return Failed(QString());
  Sequences next = *sequences_;
  next.names.removeAt(row);
  next.strings.removeAt(row);
  return Write(next, QStringLiteral("Die Silbenfolge wurde nicht gelöscht:\r%1\r\r"));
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
  const WriteResult written = SaveFontList(DataFile(kFontListFile), names);
  if (!written.ok) {
    return Failed(QStringLiteral("Die Schriften konnten nicht gespeichert werden.\r%1\r\r")
                      .arg(written.reason));
  }
  QStringList next = names.isEmpty() ? BuiltInFontNames() : names;
  SortGerman(&next);
  names_ = next;
  emit changed(names_);
  return Done();
}

}  // namespace tbx
