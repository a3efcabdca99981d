// A word file from the file dialog or from a drop.
#include "ui/import/importentry.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tbx {

QString ChooseImportFile(QWidget* parent) {
  return QFileDialog::getOpenFileName(
      parent, QStringLiteral("Wörter übernehmen"), QString(),
      QStringLiteral("Textdateien (*.txt *.csv *.lst *.text);;Alle Dateien (*)"));
}

// Checks a drag step by step; no data, a folder or a path that does not exist also gives an empty
// string.
QString DroppedImportFile(const QMimeData* mime) {
  if (!mime || !mime->hasUrls()) return QString();
  const QList<QUrl> urls = mime->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  const QString path = urls.front().toLocalFile();
  return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace tbx
