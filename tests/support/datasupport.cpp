// Fixtures for tests that need only the data layer.
#include "support/datasupport.h"

#include <QDir>
#include <QFile>

#include "data/textfile.h"

namespace tbx::test {

// Gives a test its own current directory and puts the old one back afterwards. The current
// directory belongs to the whole process, so nested instances must end in reverse order.
WorkDir::WorkDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }

// Runs before dir_ is destroyed, so the process has left the folder when it is removed.
WorkDir::~WorkDir() { QDir::setCurrent(previous_); }

void WorkDir::Write(const QString& name, const QByteArray& bytes) const {
  QFile f(dir_.filePath(name));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray WorkDir::Read(const QString& name) const {
  QFile f(dir_.filePath(name));
  // A missing file reads like an empty one; Exists tells them apart.
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

bool WorkDir::Exists(const QString& name) const { return QFile::exists(dir_.filePath(name)); }

QByteArray Cp1252Lines(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) {
    QByteArray b;
    EncodeCp1252(l, &b);
    out += b;
    out += "\r\n";
  }
  return out;
}

}  // namespace tbx::test
