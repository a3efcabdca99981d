// The word list window: the vocabulary, the named sound sequences and the learning words.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class WordListWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit WordListWindow(Program& program);
  // Selecting entry i of Liste1 from code: shows and parses that sequence, derives the learning words.
  void SelectSequence(int i);
};

}  // namespace tbx
