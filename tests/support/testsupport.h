// Shared test fixtures for window tests: a Program on the test seams in a fresh working directory.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "support/datasupport.h"
#include "support/testseams.h"
#include "ui/program.h"

namespace tbx::test {

// A Program on scripted dialogs and a recording printer, in its own working directory.
// Unexpected boxes are collected in dialogs.unexpected; tests check it is empty.
struct Harness {
  Harness();
  ~Harness();
  WorkDir dir;
  ScriptedDialogs dialogs;
  RecordingPrinter printer;
  std::unique_ptr<Program> program;
  int quitCalls = 0;
  // Builds the program (call after writing files into dir); does not start it.
  Program& Build();
  // Builds if needed and runs Start().
  Program& Start();
};

// Finds a control of a window by its design name; fails the test when it is missing.
template <typename T>
T* Find(QObject* window, const char* name) {
  return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// Closes any modal dialog left open after `ms` milliseconds, so a wrong expectation fails
// instead of hanging. Returns the texts of the boxes it closed.
class ModalGuard {
 public:
  explicit ModalGuard(int ms = 3000);
  ~ModalGuard();
  QStringList closed;

 private:
  QTimer* timer_;
};

}  // namespace tbx::test
