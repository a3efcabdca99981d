// The fonts window: the program font list and the printer lock.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class FontsWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit FontsWindow(Program& program);
  // True when printing is refused; the refusal message has then been shown.
  bool PrinterLockCheck();
  bool PrinterLocked() const { return locked_; }

 private:
  bool locked_ = false;
};

}  // namespace tbx
