// The syllable separation: click the syllable breaks into a word.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class SeparationTraining : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SeparationTraining(Program& program);
  // The font chosen in the main window, for the word box Bild2.
  void SetSyllableFont(const QString& family);
};

}  // namespace tbx
