// A word file from a drop.
#include "ui/kit/platform/importentry.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tbx {

QString DroppedImportFile(const QMimeData* mime) {
  if (!mime || !mime->hasUrls()) return QString();
  const QList<QUrl> urls = mime->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  const QString path = urls.front().toLocalFile();
  return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace tbx
