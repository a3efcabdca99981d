// The program's one voice, set as the teacher chose in the settings: the windows ask it to say
// something and it decides, from those choices, whether and how.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "data/speech/speaker.h"

namespace tbx {

class Preferences;
class WordList;

namespace speech {
class AudioOutput;
class Pronunciations;
}  // namespace speech

class ProgramSpeech : public QObject {
  Q_OBJECT
 public:
  // `output` is the sound device (the desktop's when null; not owned when given). Neither the
  // device nor the voice is opened before the first time something is to be said or the
  // settings ask why it cannot be.
  explicit ProgramSpeech(Preferences& preferences, speech::AudioOutput* output = nullptr,
                         QObject* parent = nullptr);
  ~ProgramSpeech() override;

  speech::Speaker& speaker();
  // Plays on `output` (not owned) instead of the desktop's device; only before anything was said.
  void UseOutput(speech::AudioOutput* output) {
    if (!speaker_) output_ = output;
  }
  Preferences& preferences() { return preferences_; }
  // The word list that tells real words (said from the voice's dictionary) from pseudo-words
  // (said by the program's rules); not owned, outlives this.
  void UseWordList(const WordList* words) { words_ = words; }
  // The teacher's pronunciations, read from the data folder on first use.
  speech::Pronunciations& pronunciations();

  // How the program says `word` (with its syllable breaks) without the teacher's correction, one
  // entry of phonemes a syllable: from the voice's dictionary when it is in the word list, else
  // by the rules. Empty when none of it can be said.
  QStringList OwnPhonemes(const QString& word);

  // The main window's series display (a click or the space bar), when reading aloud is on.
  // Returns whether anything is said.
  bool SaySeries(const QString& display, bool wordMode, const QStringList& learningWords);
  // The glance training's target after an answer, when that is on; the right or wrong sound
  // comes first when the window shows its feedback itself.
  bool SayGlanceTarget(const QString& target, bool right, bool withTone);
  // A memory card that was turned face up, when that is on.
  bool SayCard(const QString& syllable);
  // The listening search: always, since the child chose to hear the target on the window.
  void SayTarget(const QString& target);

  // Feedback inside the exercise windows instead of message boxes.
  bool feedbackMode() const;

 private:
  void Apply();

  Preferences& preferences_;
  speech::AudioOutput* output_;
  std::unique_ptr<speech::AudioOutput> ownOutput_;
  std::unique_ptr<speech::Speaker> speaker_;
  const WordList* words_ = nullptr;
  std::unique_ptr<speech::Pronunciations> pronunciations_;
};

}  // namespace tbx
