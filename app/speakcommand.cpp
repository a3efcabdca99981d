// The command that writes speech to a WAV file without a window.
#include "app/speakcommand.h"

#include <QDir>

#include "app/commandline.h"
#include "data/preferences/preferences.h"
#include "data/speech/pronunciations.h"
#include "data/speech/speechengine.h"
#include "data/speech/speechoptions.h"
#include "data/speech/utterance.h"
#include "data/speech/wavfile.h"
#include "data/stores.h"
#include "data/textfile.h"

namespace tbx::cli {
namespace {

const QString kSpeak = QStringLiteral("speak");
const QString kWav = QStringLiteral("wav");
const QString kSyllables = QStringLiteral("syllables");

// Far more than a sheet of words; beyond it the sound would run for hours.
constexpr int kMaxSpeakCharacters = 10000;

// At most 60 characters of what was given, with control characters written out, so that a
// message never repeats a whole text or sends escape sequences to the terminal.
QString Quoted(const QString& text) {
  QString out;
  const QString shown = text.left(60);
  for (QChar c : shown) {
    if (c == u'\n') {
      out += QStringLiteral("\\n");
    } else if (c == u'\t') {
      out += QStringLiteral("\\t");
    } else if (c == u'\r') {
      out += QStringLiteral("\\r");
    } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  if (text.size() > shown.size()) out += QStringLiteral("…");
  return out;
}

}  // namespace

void AddSpeakOptions(QCommandLineParser& parser) {
  parser.addOption({kSpeak, QStringLiteral("Spricht <Text> in eine WAV-Datei (- trennt Silben)."),
                    QStringLiteral("Text")});
  parser.addOption(
      {kWav, QStringLiteral("Die WAV-Datei für --speak."), QStringLiteral("Datei.wav")});
  parser.addOption({kSyllables, QStringLiteral("Mit --speak: Silbe für Silbe, mit Pausen.")});
}

std::optional<int> RunSpeakCommand(const QCommandLineParser& parser) {
  const bool speak = parser.isSet(kSpeak);
  if (!speak && !parser.isSet(kWav) && !parser.isSet(kSyllables)) return std::nullopt;
  if (!speak) return Fail(QStringLiteral("--wav und --syllables gehören zu --speak Text."));
  if (!parser.isSet(kWav)) return Fail(QStringLiteral("--speak braucht --wav Datei.wav."));
  const QString text = parser.value(kSpeak);
  const QString path = parser.value(kWav);
  if (path.isEmpty()) return Fail(QStringLiteral("--wav braucht einen Dateinamen."));
  if (text.size() > kMaxSpeakCharacters) {
    return Fail(QStringLiteral("Der Text zum Sprechen hat %1 Zeichen, höchstens %2 gehen: \"%3\"")
                    .arg(text.size())
                    .arg(kMaxSpeakCharacters)
                    .arg(Quoted(text)));
  }
  const speech::SpeechStyle style =
      parser.isSet(kSyllables) ? speech::SpeechStyle::kSyllables : speech::SpeechStyle::kWholeWords;
  if (speech::PlanSpeech(text, style).isEmpty()) {
    return Fail(QStringLiteral("Der Text zum Sprechen ist leer."));
  }
  speech::SpeechEngine engine;
  const QString problem = engine.Problem();
  if (!problem.isEmpty()) return Fail(problem);
  // Real words are said as the program says them: from the voice's dictionary when they are in
  // the word list of the data folder, as the teacher corrected them when so.
  WordListStore words;
  words.Load();
  const speech::Pronunciations pronunciations(QDir::currentPath());
  speech::Lexicon lexicon;
  lexicon.corrections = pronunciations.corrections();
  lexicon.dictionary = [&engine](const QString& word) { return engine.Dictionary(word); };
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString folded = speech::FoldedWord(word);
    const QString entry = speech::RealWordEntry(words.words(), folded);
    if (!entry.isEmpty()) lexicon.realWords.insert(speech::LexiconKey(word), entry);
  }
  const QList<speech::SpeechPiece> pieces = speech::PlanSpeech(text, style, lexicon);
  Preferences preferences;
  const speech::Pcm pcm = engine.Synthesize(pieces, SpeechRate(preferences));
  if (pcm.isEmpty()) {
    return Fail(QStringLiteral("Die Stimme hat zu \"%1\" nichts gesprochen.").arg(Quoted(text)));
  }
  const WriteResult written = WriteFileBytes(path, speech::WavBytes(pcm));
  if (written.refused) {
    return Fail(
        QStringLiteral("Die Datei %1 kann nicht angelegt werden: %2").arg(path, written.cause));
  }
  if (!written.ok) {
    return FailWrite(
        QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(path, written.cause));
  }
  return 0;
}

}  // namespace tbx::cli
