// The font list store keeps what another program saved meanwhile, apart from its own change.
#include "data/fontliststore.h"

#include "data/files.h"
#include "data/sharedfile.h"
#include "data/storescommon.h"

namespace tbx {

namespace {

using store::DataFile;
using store::Done;
using store::Failed;
using store::IsPlainFile;
using store::TakeLock;

}  // namespace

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
