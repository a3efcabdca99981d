// Whether the exercises are recorded: the teacher's switch, or the records already in the folder.
#include "data/records/recordingswitch.h"

#include <QDir>
#include <QFileInfo>

#include "data/preferences/preferences.h"
#include "data/records/records.h"

namespace tbx {

bool RecordsEnabled(const Preferences& preferences) {
  const QString database =
      QFileInfo(preferences.path()).dir().filePath(QString::fromLatin1(records::kDatabaseFile));
  return preferences.Bool(kRecordsEnabled, QFileInfo::exists(database));
}

}  // namespace tbx
