#include "ui/speech/latemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

namespace tbx {

QFunctionPointer LateModuleFunction(const char* name, const char* symbol, QString* problem) {
  static QMutex mutex;
  // A module once loaded stays: what it made may live as long as the program.
  static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
  const QMutexLocker lock(&mutex);
  std::unique_ptr<QLibrary>& library = loaded[name];
  if (!library) {
    const QString file = QStringLiteral("libtbx%1.so").arg(QLatin1String(name));
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder};
#ifdef TAMBORIX_MODULE_DIR
    // Installed, the program is in <prefix>/bin and its modules in <prefix>/<libdir>/tamborix,
    // wherever the prefix is (/usr for the package).
    folders << QDir::cleanPath(
        QDir(programFolder + QStringLiteral("/..")).filePath(QStringLiteral(TAMBORIX_MODULE_DIR)));
#endif
    QString why;
    for (const QString& folder : folders) {
      const QString path = QDir(folder).filePath(file);
      if (!QFileInfo::exists(path)) continue;
      auto candidate = std::make_unique<QLibrary>(path);
      if (candidate->load()) {
        library = std::move(candidate);
        break;
      }
      why = candidate->errorString();
    }
    if (!library) {
      if (problem) {
        *problem = why.isEmpty()
                       ? QStringLiteral("Der Programmteil %1 fehlt (gesucht in %2).")
                             .arg(file, folders.join(QStringLiteral(", ")))
                       : QStringLiteral("Der Programmteil %1 kann nicht geladen werden: %2")
                             .arg(file, why);
      }
      loaded.erase(name);
      return nullptr;
    }
  }
  const QFunctionPointer function = library->resolve(symbol);
  if (!function && problem) {
    *problem = QStringLiteral("Dem Programmteil %1 fehlt %2.")
                   .arg(library->fileName(), QLatin1String(symbol));
  }
  return function;
}

}  // namespace tbx
