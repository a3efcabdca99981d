// The teacher's choices for speech and for the feedback a child sees and hears.
#include "data/speech/speechoptions.h"

#include <algorithm>

#include "data/preferences/preferences.h"

namespace tbx {

bool SpeechEnabled(const Preferences& preferences) {
  return preferences.Bool(kSpeechEnabled, false);
}

int SpeechRate(const Preferences& preferences) {
  // Limits whatever is stored, so a hand-edited 300 gives 260 and 40 gives 80; without an entry
  // the rate is 120.
  return std::clamp(preferences.Int(kSpeechRate, kChildSpeechRate), kSlowestSpeechRate,
                    kFastestSpeechRate);
}

bool SpeakSyllables(const Preferences& preferences) {
  return preferences.Bool(kSpeechSyllables, false);
}

bool SpeakGlanceFeedback(const Preferences& preferences) {
  return preferences.Bool(kSpeechGlanceFeedback, false);
}

bool SpeakMemoryCards(const Preferences& preferences) {
  return preferences.Bool(kSpeechMemoryCards, false);
}

bool FeedbackMode(const Preferences& preferences) {
  return preferences.Bool(kSpeechFeedbackMode, false);
}

// Like the other switches, it keeps no copy of the answer here: each call asks the preferences
// again, with off as the fallback.
bool SearchListening(const Preferences& preferences) {
  return preferences.Bool(kSpeechSearchListening, false);
}

}  // namespace tbx
