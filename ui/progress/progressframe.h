// The progress window as one of the program's windows: opened from the main window, back to it
// with its close button, the records read again each time it comes up.
#pragma once

#include "ui/kit/programwindow.h"

namespace tbx {

class ProgressWindow;

class ProgressFrame : public ProgramWindow {
  Q_OBJECT
 public:
  explicit ProgressFrame(WindowHost& host);

  void Activated() override;
  ProgressWindow* view() const { return view_; }

 private:
  ProgressWindow* view_;
};

}  // namespace tbx
