// Line helpers of the syllable list.
#include "data/syllablelist.h"

#include "data/files.h"
#include "data/sharedfile.h"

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

WriteResult SaveSyllableSheet(const QStringList& lines) {
  for (int i = 0; i < lines.size(); ++i) {
    if (!FitsCodePage(lines[i])) {
      return WriteResult{false, QStringLiteral("Zeile %1 der Liste enthält ein Zeichen, das in der "
                                               "Datei 'TBXSILBE.TXT' nicht gespeichert werden "
                                               "kann.\rDie Datei wurde nicht geschrieben.\r")
                                    .arg(i + 1)};
    }
  }
  // The sheet is written whole; the lock only keeps two programs' saves from crossing.
  SaveLock lock(QString::fromLatin1(kSyllableListFile));
  if (lock.Acquire() == SaveLock::Outcome::Busy) {
    return WriteResult{
        false,
        QStringLiteral("Die Liste konnte nicht gespeichert werden.\r%1\r").arg(lock.reason())};
  }
  const WriteResult written = WriteTextLines(QString::fromLatin1(kSyllableListFile), lines);
  if (!written.ok) {
    return WriteResult{
        false,
        QStringLiteral("Die Liste konnte nicht gespeichert werden.\r%1\r").arg(written.reason)};
  }
  return written;
}

}  // namespace tbx
