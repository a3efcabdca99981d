// The one refusal of texts that cannot be stored as a line of the program's files.
#include "data/stores.h"

#include "data/textfile.h"
#include "data/wordlistlogic.h"

namespace tbx {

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

}  // namespace tbx
