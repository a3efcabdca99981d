// The German voice, synthesized in the program's own process into samples.
#pragma once

#include <QString>
#include <functional>

#include "data/speech/pcm.h"
#include "data/speech/speechoptions.h"
#include "data/speech/utterance.h"

namespace tbx::speech {

class SpeechEngine {
 public:
  // The German voice of the system's voice data; another `voice` is for tests of a missing one.
  explicit SpeechEngine(QString voice = QStringLiteral("de"));
  virtual ~SpeechEngine() = default;

  // Empty when the voice speaks; otherwise why it cannot, in German, for the settings window.
  // The first call loads the voice.
  virtual QString Problem();

  // The samples for `pieces`, each trimmed of the voice's own silence at its ends and followed
  // by its pause. `cancelled` is asked while the voice works; when it answers true the result is
  // empty. Empty also when the voice cannot speak (see Problem()). Safe from any thread: the
  // voice is one per process and calls wait for each other.
  virtual Pcm Synthesize(const QList<SpeechPiece>& pieces, int wordsPerMinute,
                         const std::function<bool()>& cancelled = {});

  // The voice's own phonemes for one whole word from its dictionary, separated by '|' ("b|a|n|
  // 'A:|n|@"); empty when the voice cannot speak.
  virtual QString Dictionary(const QString& word);

  // Fades of this length open and close every stretch of speech, so that nothing clicks.
  static constexpr int kFadeMs = 5;

  // How long loading the voice took in this process, in microseconds (0 before it was loaded).
  static qint64 StartupMicros();

 private:
  QString voice_;
};

}  // namespace tbx::speech
