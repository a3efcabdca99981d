// What the process holds, read from /proc: resident size and peak, and a peak that starts again.
#pragma once

#include <QByteArray>
#include <QFile>
#include <cstring>

namespace tbx::bench {

// A line of /proc/self/status in KiB ("VmHWM:", "VmRSS:"), 0 when there is none.
inline long StatusKb(const char* key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith(key))
        return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLong();
    }
  }
  return 0;
}

// From here on VmHWM counts up from what is resident now.
inline bool ResetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

}  // namespace tbx::bench
