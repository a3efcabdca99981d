// The program's one voice, set as the teacher chose in the settings.
#include "ui/speech/programspeech.h"

#include <QFileInfo>
#include <utility>

#include "data/preferences/preferences.h"
#include "data/speech/audiooutput.h"
#include "data/speech/pronunciations.h"
#include "data/speech/seriesspeech.h"
#include "data/speech/speechengine.h"
#include "data/speech/speechoptions.h"
#include "data/wordlist.h"
#include "ui/speech/latemodule.h"

namespace tbx {

namespace {

// Stands for the sound device when the sound module is missing: the voice stays silent and the
// settings say why.
class MissingAudioOutput : public speech::AudioOutput {
 public:
  explicit MissingAudioOutput(QString problem) : problem_(std::move(problem)) {}
  QString Problem() const override { return problem_; }
  void Play(const speech::Pcm&) override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }

 private:
  QString problem_;
};

// The desktop's sound device, from the sound module, which is loaded now.
std::unique_ptr<speech::AudioOutput> MakeDeviceOutput() {
  QString problem;
  using Make = speech::AudioOutput* (*)();
  if (auto make =
          reinterpret_cast<Make>(LateModuleFunction("audio", "tbx_make_audio_output", &problem)))
    return std::unique_ptr<speech::AudioOutput>(make());
  return std::make_unique<MissingAudioOutput>(problem);
}

}  // namespace

// Holds back the voice until it is needed and keeps it set to the preferences. The Say methods
// check their conditions first and call speaker() only when there is something to say, so a
// refused request opens no device. speaker() creates the output and the voice on first use, and
// Apply passes on rate and style then and whenever a key beginning with "speech/" changes.
ProgramSpeech::ProgramSpeech(Preferences& preferences, speech::AudioOutput* output, QObject* parent)
    : QObject(parent), preferences_(preferences), output_(output) {
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (key.startsWith(QLatin1String("speech/"))) Apply();
  });
}

ProgramSpeech::~ProgramSpeech() {
  // The voice's thread goes before the device it plays on.
  speaker_.reset();
}

speech::Speaker& ProgramSpeech::speaker() {
  if (!speaker_) {
    if (!output_) {
      ownOutput_ = MakeDeviceOutput();
      output_ = ownOutput_.get();
    }
    speaker_ = std::make_unique<speech::Speaker>(output_);
    speaker_->SetWordSource([this](const QString& folded) {
      return words_ ? speech::RealWordEntry(*words_, folded) : QString();
    });
    speaker_->SetCorrections(pronunciations().corrections());
    Apply();
  }
  return *speaker_;
}

speech::Pronunciations& ProgramSpeech::pronunciations() {
  if (!pronunciations_) {
    pronunciations_ =
        std::make_unique<speech::Pronunciations>(QFileInfo(preferences_.path()).absolutePath());
    connect(pronunciations_.get(), &speech::Pronunciations::changed, this, [this] {
      if (speaker_) speaker_->SetCorrections(pronunciations_->corrections());
    });
  }
  return *pronunciations_;
}

QStringList ProgramSpeech::OwnPhonemes(const QString& word) {
  speech::Lexicon lexicon;
  if (words_) {
    const QString entry = speech::RealWordEntry(*words_, speech::FoldedWord(word));
    if (!entry.isEmpty()) lexicon.realWords.insert(speech::LexiconKey(word), entry);
  }
  // The voice is one per process: this asks the same one the speaker uses, for a moment.
  speech::SpeechEngine voice;
  lexicon.dictionary = [&voice](const QString& w) { return voice.Dictionary(w); };
  return speech::SpokenPhonemes(word, lexicon);
}

void ProgramSpeech::Apply() {
  // A change made before the voice exists needs no record: speaker() reads the current preferences
  // when it creates one.
  if (!speaker_) return;
  speaker_->SetRate(SpeechRate(preferences_));
  speaker_->SetStyle(SpeakSyllables(preferences_) ? speech::SpeechStyle::kSyllables
                                                  : speech::SpeechStyle::kWholeWords);
}

bool ProgramSpeech::SaySeries(const QString& display, bool wordMode,
                              const QStringList& learningWords) {
  if (!SpeechEnabled(preferences_)) return false;
  const QString text = speech::SeriesSpeechText(display, wordMode, learningWords);
  if (text.isEmpty()) return false;
  speaker().Speak(text);
  return true;
}

bool ProgramSpeech::SayGlanceTarget(const QString& target, bool right, bool withTone) {
  if (!SpeakGlanceFeedback(preferences_) || target.isEmpty()) return false;
  std::optional<speech::Tone> lead;
  // `right` counts only together with withTone. With withTone true and right false, kWrong goes
  // along with the target; without withTone, lead stays empty.
  if (withTone) lead = right ? speech::Tone::kRight : speech::Tone::kWrong;
  speaker().Speak(target, lead);
  return true;
}

bool ProgramSpeech::SayCard(const QString& syllable) {
  if (!SpeakMemoryCards(preferences_) || syllable.isEmpty()) return false;
  speaker().Speak(syllable);
  return true;
}

void ProgramSpeech::SayTarget(const QString& target) {
  if (!target.isEmpty()) speaker().Speak(target);
}

bool ProgramSpeech::feedbackMode() const { return FeedbackMode(preferences_); }

}  // namespace tbx
