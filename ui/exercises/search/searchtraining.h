// The search training: find the target among ten similar strings before the time runs out.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class SearchTraining : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SearchTraining(Program& program);
  // The font chosen in the main window, for Bezeichnung11.
  void SetSyllableFont(const QString& family);
};

}  // namespace tbx
