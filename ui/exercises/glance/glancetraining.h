// The glance training: recognise a string flashed for a chosen time.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class GlanceTraining : public ProgramWindow {
  Q_OBJECT
 public:
  explicit GlanceTraining(Program& program);
  // The font chosen in the main window, for Bezeichnung2.
  void SetSyllableFont(const QString& family);
};

}  // namespace tbx
