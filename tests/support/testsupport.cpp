// Shared test fixtures.
#include "support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace tbx::test {

Harness::Harness() = default;
// Resetting here destroys the program while all members still live; quitCalls is declared after
// program and would otherwise end first, though onQuit writes to it.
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
  // The timer repeats, so nested boxes close one per tick, innermost first; a modal box runs its
  // own event loop, which still delivers these ticks.
  QObject::connect(timer_, &QTimer::timeout, [this] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      if (auto* box = qobject_cast<QMessageBox*>(w))
        closed << box->text();
      else
        closed << w->windowTitle();
      if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
      else
        w->close();
    }
  });
  timer_->start();
}

ModalGuard::~ModalGuard() { delete timer_; }

}  // namespace tbx::test
