// Everything the program holds while it runs; owned by Program and handed to the windows.
// Windows read the lists here and change them through the stores only.
#pragma once

#include <QStringList>

#include "data/preferences/preferences.h"
#include "data/random.h"
#include "data/series/seriesstore.h"
#include "data/settings.h"
#include "data/sharedstate.h"
#include "data/stores.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"

namespace tbx {

struct ProgramData {
  // The only writers of the lists below and of the font list; each owns its list and file and
  // announces every change.
  WordListStore wordStore;
  SequenceStore sequenceStore;

  const WordList& words() const { return wordStore.words(); }  // Liste3 of Form2
  LearningWords learning{&wordStore.words()};                  // Liste4 of Form2
  // Liste1 and Liste5 of Form2
  const Sequences& sequences() const { return sequenceStore.sequences(); }
  Random random;
  // Elements (Liste2 of Form2), pools (Liste2 and Liste3 of Form1), options, mode, the series on
  // display and the syllable sheet.
  SeriesStore series{learning, random};
  SharedState state;  // what several windows show of one thing
  // TBXSILBE.INI existed at start-up but could not be read: rewriting it from the (incomplete)
  // lists would destroy what is stored.
  bool settingsUnreadable() const { return sequenceStore.unreadable(); }
  // TBXSILBE.LST existed at start-up but could not be read and the built-in list stands in for
  // it: the first rewrite keeps the unreadable file aside instead of replacing it.
  bool wordListUnreadable() const { return wordStore.unreadable(); }

  FontListStore fonts;

  // The teacher's choices in tamborix.conf beside the data files.
  Preferences preferences;
};

// Sequence i becomes the chosen one: its stored text gives the elements, and they the learning
// words. The word list window shows the choice.
void ChooseSequence(ProgramData* data, int i);

}  // namespace tbx
