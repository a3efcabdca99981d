// Shared test fixtures.
#include "support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "data/textfile.h"

namespace tbx::test {

WorkDir::WorkDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }

WorkDir::~WorkDir() { QDir::setCurrent(previous_); }

void WorkDir::Write(const QString& name, const QByteArray& bytes) const {
  QFile f(dir_.filePath(name));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray WorkDir::Read(const QString& name) const {
  QFile f(dir_.filePath(name));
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

Harness::Harness() = default;
Harness::~Harness() { program.reset(); }

Program& Harness::Build() {
  if (!program) {
    program = std::make_unique<Program>(dialogs, printer);
    program->onQuit = [this] { ++quitCalls; };
  }
  return *program;
}

Program& Harness::Start() {
  Build().Start();
  return *program;
}

ModalGuard::ModalGuard(int ms) : timer_(new QTimer) {
  timer_->setInterval(ms);
  QObject::connect(timer_, &QTimer::timeout, [this] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) closed << box->text();
      else closed << w->windowTitle();
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      else w->close();
    }
  });
  timer_->start();
}

ModalGuard::~ModalGuard() { delete timer_; }

}  // namespace tbx::test
