// Everything the program holds while it runs; owned by Program and handed to the windows.
// Windows read the lists here and change them through the stores only.
#pragma once

#include <QStringList>

#include "data/random.h"
#include "data/settings.h"
#include "data/sharedstate.h"
#include "data/stores.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"

namespace tbx {

struct ProgramData {
  WordList words;                  // Liste3 of Form2
  LearningWords learning{&words};  // Liste4 of Form2
  Sequences sequences;             // Liste1 and Liste5 of Form2
  QStringList elements;            // Liste2 of Form2, sorted
  Pools pools;                     // Liste2 and Liste3 of Form1
  Random random;
  SharedState state;  // what several windows show of one thing
  // Set at start-up when TBXSILBE.INI exists but could not be read: rewriting it from the
  // (incomplete) lists would destroy what is stored.
  bool settingsUnreadable = false;
  // Set at start-up when TBXSILBE.LST exists but could not be read and the built-in list stands in
  // for it: the first rewrite keeps the unreadable file aside instead of replacing it.
  bool wordListUnreadable = false;

  // The only writers of the lists above and of the font list; they announce every change.
  WordListStore wordStore{&words, &wordListUnreadable};
  SequenceStore sequenceStore{&sequences, &settingsUnreadable};
  FontListStore fonts;
};

// Sequence i becomes the chosen one: its stored text gives the elements, and they the learning
// words. The word list window shows the choice.
void ChooseSequence(ProgramData* data, int i);

}  // namespace tbx
