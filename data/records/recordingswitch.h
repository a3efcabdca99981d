// Whether the exercises are recorded: the teacher's switch in tamborix.conf.
#pragma once

#include <QString>

namespace tbx {

class Preferences;

// The key of the switch in tamborix.conf.
inline const QString kRecordsEnabled = QStringLiteral("records/enabled");

// Recording is off until a teacher turns it on; a folder that holds records from before the
// switch existed goes on recording until the teacher turns it off.
bool RecordsEnabled(const Preferences& preferences);

}  // namespace tbx
