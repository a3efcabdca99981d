// The syllable memory: find the nine pairs of syllable cards.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class SyllableMemory : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SyllableMemory(Program& program);

};

}  // namespace tbx
