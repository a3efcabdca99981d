// The progress window as one of the program's windows: opened from the main window, back to it
// with its close button, the records read again each time it comes up.
#pragma once

#include <QString>
#include <functional>

#include "ui/kit/programwindow.h"

namespace tbx {

class Dialogs;
class ProgressWindow;

class ProgressFrame : public ProgramWindow {
  Q_OBJECT
 public:
  // Makes the window with its charts (the program takes it from a module), or returns null and
  // says why in German.
  using MakeView = std::function<ProgressWindow*(Dialogs& dialogs, const QString& databasePath,
                                                 QWidget* parent, QString* problem)>;
  // The module the program takes the window from (libtbx<name>.so); tests name a missing one.
  static inline const char* moduleName = "progress";

  ProgressFrame(WindowHost& host, const MakeView& make);

  void Activated() override;
  // Null when the window could not be made; problem() then says why.
  ProgressWindow* view() const { return view_; }
  const QString& problem() const { return problem_; }

 private slots:
  void ViewClosed() { CloseRequested(); }

 private:
  ProgressWindow* view_ = nullptr;
  QString problem_;
};

}  // namespace tbx
