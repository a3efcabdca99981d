// The German voice, synthesized in the program's own process into samples.
#include "data/speech/speechengine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QLibrary>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <type_traits>

namespace tbx::speech {
namespace {

// The voice library's functions. The library is loaded when the program first speaks, not at
// every start: a start that never speaks never waits for it and the libraries it brings.
struct VoiceLibrary {
  decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
  decltype(&espeak_ng_Initialize) Initialize = nullptr;
  decltype(&espeak_ng_ClearErrorContext) ClearErrorContext = nullptr;
  decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
  decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
  decltype(&espeak_ng_GetSampleRate) GetSampleRate = nullptr;
  decltype(&espeak_ng_SetVoiceByName) SetVoiceByName = nullptr;
  decltype(&espeak_ng_SetParameter) SetParameter = nullptr;
  decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
  decltype(&espeak_TextToPhonemes) TextToPhonemes = nullptr;
};

VoiceLibrary voiceLibrary;

// Loads the library and takes its functions; empty when all were found, else the problem.
QString LoadVoiceLibrary() {
  static QLibrary library(QStringLiteral("espeak-ng"), 1);
  if (!library.load()) {
    return QStringLiteral("Die Sprachausgabe (libespeak-ng) kann nicht geladen werden.");
  }
  VoiceLibrary& v = voiceLibrary;
  const auto take = [](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
    return function != nullptr;
  };
  if (!take(v.InitializePath, "espeak_ng_InitializePath") ||
      !take(v.Initialize, "espeak_ng_Initialize") ||
      !take(v.ClearErrorContext, "espeak_ng_ClearErrorContext") ||
      !take(v.InitializeOutput, "espeak_ng_InitializeOutput") ||
      !take(v.SetSynthCallback, "espeak_SetSynthCallback") ||
      !take(v.GetSampleRate, "espeak_ng_GetSampleRate") ||
      !take(v.SetVoiceByName, "espeak_ng_SetVoiceByName") ||
      !take(v.SetParameter, "espeak_ng_SetParameter") ||
      !take(v.Synthesize, "espeak_ng_Synthesize") ||
      !take(v.TextToPhonemes, "espeak_TextToPhonemes")) {
    return QStringLiteral("Die Sprachausgabe (libespeak-ng) ist unvollständig.");
  }
  return {};
}

// The voice library keeps one set of globals per process and cannot be shut down and started
// again: it is loaded once (from its usual place, or ESPEAK_DATA_PATH), every call goes through
// this lock, and only the voice is switched when an engine asks for another one.
struct VoiceState {
  std::mutex lock;
  bool loaded = false;
  QString loadProblem;
  QString voice;
  QString voiceProblem;
  int sampleRate = 22050;
};

VoiceState& State() {
  static VoiceState state;
  return state;
}

std::atomic<qint64> startupMicros{0};

struct Collector {
  QVector<qint16>* samples;
  const std::function<bool()>* cancelled;
  bool stopped = false;
};

int Collect(short* wav, int count, espeak_EVENT* events) {
  auto* collector = events ? static_cast<Collector*>(events->user_data) : nullptr;
  if (!collector) return 0;
  if (*collector->cancelled && (*collector->cancelled)()) {
    collector->stopped = true;
    return 1;
  }
  if (wav && count > 0) collector->samples->append(QVector<qint16>(wav, wav + count));
  return 0;
}

QString SelectVoice(VoiceState& state, const QString& voice) {
  state.voice = voice;
  if (voiceLibrary.SetVoiceByName(voice.toUtf8().constData()) != ENS_OK) {
    return QStringLiteral("Die deutsche Stimme wurde nicht gefunden.");
  }
  return {};
}

// The library's own messages are English; the number is enough to look the fault up.
QString StatusText(espeak_ng_STATUS status) {
  return QStringLiteral("Fehler %1").arg(quint32(status), 0, 16);
}

// Loads the voice data once and selects `voice`; the lock is held. Returns the problem.
QString Load(VoiceState& state, const QString& voice) {
  if (!state.loaded) {
    state.loaded = true;
    QElapsedTimer clock;
    clock.start();
    state.loadProblem = LoadVoiceLibrary();
    if (!state.loadProblem.isEmpty()) return state.loadProblem;
    const VoiceLibrary& v = voiceLibrary;
    v.InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = v.Initialize(&context);
    v.ClearErrorContext(&context);
    if (status == ENS_OK) status = v.InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK) {
      state.loadProblem = QStringLiteral("Die Sprachdaten fehlen oder sind beschädigt (%1).")
                              .arg(StatusText(status));
      return state.loadProblem;
    }
    v.SetSynthCallback(Collect);
    state.sampleRate = v.GetSampleRate();
    state.voiceProblem = SelectVoice(state, voice);
    startupMicros = clock.nsecsElapsed() / 1000;
  }
  if (!state.loadProblem.isEmpty()) return state.loadProblem;
  if (state.voice != voice) state.voiceProblem = SelectVoice(state, voice);
  return state.voiceProblem;
}

// Cuts the voice's own lead-in and trailing silence, keeping a little so that nothing clicks.
void Trim(QVector<qint16>& samples, int sampleRate) {
  constexpr int kQuiet = 90;  // about -51 dB: below the softest sound the voice makes
  const int margin = sampleRate * 12 / 1000;
  auto loud = [](qint16 s) { return std::abs(int(s)) > kQuiet; };
  const auto first = std::find_if(samples.cbegin(), samples.cend(), loud);
  if (first == samples.cend()) {
    samples.clear();
    return;
  }
  const auto last = std::find_if(samples.crbegin(), samples.crend(), loud);
  qsizetype begin = std::max<qsizetype>(0, (first - samples.cbegin()) - margin);
  qsizetype end = std::min<qsizetype>(samples.size(), (samples.crend() - last) + margin);
  samples = samples.mid(begin, end - begin);
}

// Opens and closes a stretch softly: a sound that starts or stops at full swing clicks.
void Fade(QVector<qint16>& samples, int sampleRate) {
  const qsizetype length =
      std::min<qsizetype>(samples.size() / 2, sampleRate * SpeechEngine::kFadeMs / 1000);
  for (qsizetype i = 0; i < length; ++i) {
    const double gain = double(i) / double(length);
    samples[i] = qint16(std::lround(samples[i] * gain));
    qint16& tail = samples[samples.size() - 1 - i];
    tail = qint16(std::lround(tail * gain));
  }
}

// The voice devoices b, d, g, w and voiced s before a pause, as German does at a word's end: a
// lone "b" would come out as "p". A murmured release after them keeps them voiced.
QString KeepVoiced(const QString& phonemes) {
  static const QStringList voiced{QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("g"),
                                  QStringLiteral("v"), QStringLiteral("z"), QStringLiteral("Z")};
  for (const QString& ending : voiced) {
    if (phonemes.endsWith(ending)) return phonemes + QStringLiteral("@-");
  }
  return phonemes;
}

// Brings soft sounds ("m", "f", a lone "t") up to the level of the vowels, without making them
// harsh: the voice says them up to twelve times quieter.
void Normalise(QVector<qint16>& samples) {
  int peak = 0;
  for (qint16 s : samples) peak = std::max(peak, std::abs(int(s)));
  if (peak == 0) return;
  const double gain = std::min(12.0, 0.7 * 32767.0 / peak);
  for (qint16& s : samples) s = qint16(std::clamp(int(s * gain), -32767, 32767));
}

}  // namespace

SpeechEngine::SpeechEngine(QString voice) : voice_(std::move(voice)) {}

QString SpeechEngine::Problem() {
  VoiceState& state = State();
  std::lock_guard guard(state.lock);
  return Load(state, voice_);
}

qint64 SpeechEngine::StartupMicros() { return startupMicros; }

Pcm SpeechEngine::Synthesize(const QList<SpeechPiece>& pieces, int wordsPerMinute,
                             const std::function<bool()>& cancelled) {
  VoiceState& state = State();
  std::lock_guard guard(state.lock);
  const QString problem = Load(state, voice_);
  Pcm pcm;
  pcm.sampleRate = state.sampleRate;
  if (!problem.isEmpty()) return pcm;
  const int rate = std::clamp(wordsPerMinute, kSlowestSpeechRate, kFastestSpeechRate);
  for (const SpeechPiece& piece : pieces) {
    QVector<qint16> samples;
    Collector collector{&samples, &cancelled};
    // The voice's slowest pace is its floor; its fastest lies far above what is offered.
    voiceLibrary.SetParameter(espeakRATE,
                              std::max(espeakRATE_MINIMUM, rate * piece.ratePercent / 100), 0);
    QString phonemes = KeepVoiced(piece.input);
    // A trailing syllable break tells the voice the syllable is not stressed.
    if (piece.unstressed && !phonemes.endsWith(QLatin1Char('-'))) phonemes += QLatin1Char('-');
    QByteArray input = piece.phonemes
                           ? QByteArrayLiteral("[[") + phonemes.toUtf8() + QByteArrayLiteral("]]")
                           : piece.input.toUtf8();
    const espeak_ng_STATUS status =
        voiceLibrary.Synthesize(input.constData(), size_t(input.size()) + 1, 0, POS_CHARACTER, 0,
                                espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &collector);
    if (collector.stopped || (cancelled && cancelled())) return Pcm{state.sampleRate, {}};
    if (status != ENS_OK) continue;
    Trim(samples, pcm.sampleRate);
    Fade(samples, pcm.sampleRate);
    pcm.samples += samples;
    pcm.AppendSilence(piece.pauseAfterMs);
  }
  Normalise(pcm.samples);
  return pcm;
}

QString SpeechEngine::Dictionary(const QString& word) {
  VoiceState& state = State();
  std::lock_guard guard(state.lock);
  if (!Load(state, voice_).isEmpty()) return {};
  const QByteArray text = word.toUtf8();
  const void* at = text.constData();
  QString out;
  // One word gives one clause; the loop only guards against the voice stopping at a sign.
  for (int clause = 0; at && clause < 8; ++clause) {
    const char* phonemes = voiceLibrary.TextToPhonemes(&at, espeakCHARS_UTF8, int('|') << 8);
    if (!phonemes) break;
    if (!out.isEmpty()) out += QLatin1Char('|');
    out += QString::fromUtf8(phonemes);
  }
  return out;
}

}  // namespace tbx::speech
