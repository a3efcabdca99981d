// The syllable carpet: click a word'\''s syllables in order on a 5 x 5 board.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class SyllableCarpet : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SyllableCarpet(Program& program);

};

}  // namespace tbx
