// Line helpers of the syllable list.
#include "data/syllablelist.h"

namespace tbx {

QString LineNumberPrefix(int k) {
  const int lastTwo = ((k % 100) + 100) % 100;
  return QStringLiteral("%1 ").arg(lastTwo, 2, 10, QLatin1Char('0'));
}

int PrintWidth(const QString& firstLine) {
  const int blank = static_cast<int>(firstLine.indexOf(QLatin1Char(' ')));
  // Without a blank there are no groups to keep whole; the full printed width is used.
  if (blank < 0) return kPrintLineCharacters;
  const int r = blank + 1;
  return (kPrintLineCharacters / r) * r;
}

QString ClipboardText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QLatin1String("\r\n");
  }
  return text;
}

}  // namespace tbx
