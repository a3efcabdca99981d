// The command that writes speech to a WAV file without a window.
#include "app/speakcommand.h"

#include "app/commandline.h"
#include "data/preferences/preferences.h"
#include "data/speech/speechengine.h"
#include "data/speech/speechoptions.h"
#include "data/speech/utterance.h"
#include "data/speech/wavfile.h"

namespace tbx::cli {
namespace {

const QString kSpeak = QStringLiteral("speak");
const QString kWav = QStringLiteral("wav");
const QString kSyllables = QStringLiteral("syllables");

}  // namespace

void AddSpeakOptions(QCommandLineParser& parser) {
  parser.addOption({kSpeak, QStringLiteral("Spricht <Text> in eine WAV-Datei (- trennt Silben)."),
                    QStringLiteral("Text")});
  parser.addOption(
      {kWav, QStringLiteral("Die WAV-Datei für --speak."), QStringLiteral("Datei.wav")});
  parser.addOption({kSyllables, QStringLiteral("Mit --speak: Silbe für Silbe, mit Pausen.")});
}

// The checks run from cheap to costly: options first, then the text, then the engine and the
// synthesis. Each failure returns at once, so WriteWav is reached only with sound to write.
std::optional<int> RunSpeakCommand(const QCommandLineParser& parser) {
  const bool speak = parser.isSet(kSpeak);
  // Claims the command line when any one of the three options is set. A lone --wav therefore gets
  // the specific message below and not the general one at the end of main.
  if (!speak && !parser.isSet(kWav) && !parser.isSet(kSyllables)) return std::nullopt;
  if (!speak) return Fail(QStringLiteral("--wav und --syllables gehören zu --speak Text."));
  if (!parser.isSet(kWav)) return Fail(QStringLiteral("--speak braucht --wav Datei.wav."));
  const QString text = parser.value(kSpeak);
  const QString path = parser.value(kWav);
  // `--wav=` counts as set but has an empty value, so the isSet check above does not catch it.
  if (path.isEmpty()) return Fail(QStringLiteral("--wav braucht einen Dateinamen."));
  const speech::SpeechStyle style =
      parser.isSet(kSyllables) ? speech::SpeechStyle::kSyllables : speech::SpeechStyle::kWholeWords;
  const QList<speech::SpeechPiece> pieces = speech::PlanSpeech(text, style);
  // Tested on the planned pieces and not on the raw text, so any text that yields nothing to speak
  // is refused before an engine is created.
  if (pieces.isEmpty()) {
    return Fail(QStringLiteral("Der Text zum Sprechen ist leer."));
  }
  speech::SpeechEngine engine;
  const QString problem = engine.Problem();
  if (!problem.isEmpty()) return Fail(problem);
  Preferences preferences;
  // The speaking rate comes from the stored preferences; no option overrides it.
  const speech::Pcm pcm = engine.Synthesize(pieces, SpeechRate(preferences));
  // A plan with pieces can still produce no samples. That is reported as an error, and no WAV file
  // is written.
  if (pcm.isEmpty()) {
    return Fail(QStringLiteral("Die Stimme hat zu \"%1\" nichts gesprochen.").arg(text));
  }
  QString error;
  if (!speech::WriteWav(path, pcm, &error)) return Fail(error);
  return 0;
}

}  // namespace tbx::cli
