// The information window with the program's credits.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class InfoWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit InfoWindow(Program& program);

};

}  // namespace tbx
