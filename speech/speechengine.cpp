// The German voice, synthesized in the program's own process into samples.
#include "speech/speechengine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace tbx::speech {
namespace {

// The voice library keeps one set of globals per process: every call goes through this lock,
// and the voice is loaded again only when an engine asks for other voice data.
struct VoiceState {
  std::mutex lock;
  bool loaded = false;
  QString dataPath;
  QString voice;
  QString problem;
  int sampleRate = 22050;
};

// Built on the first call and shared by every engine from then on; the language makes that first
// construction safe between threads.
VoiceState& State() {
  static VoiceState state;
  return state;
}

// Atomic because StartupMicros() reads it without the lock. It stays 0 until a load has run
// through to the end.
std::atomic<qint64> startupMicros{0};

// Handed to the callback as user data. It only points at the sample list and the cancel function,
// so both must outlive the synthesis call.
struct Collector {
  QVector<qint16>* samples;
  const std::function<bool()>* cancelled;
  bool stopped = false;
};

// Called by the library for each block of sound. Returning 1 ends the synthesis, 0 goes on;
// cancelling therefore takes effect at the next block. A null wav marks the end and adds nothing.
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

QString StatusText(espeak_ng_STATUS status) {
  char buffer[256] = {0};
  espeak_ng_GetStatusCodeMessage(status, buffer, sizeof buffer);
  return QString::fromLocal8Bit(buffer);
}

// Loads the voice data and the voice; the lock is held.
void Load(VoiceState& state, const QString& dataPath, const QString& voice) {
  if (state.loaded && state.dataPath == dataPath && state.voice == voice) return;
  QElapsedTimer clock;
  clock.start();
  if (state.loaded) espeak_ng_Terminate();
  // Set before anything can fail, so a failed load counts too: the next call with the same path
  // and voice returns at the top and the stored problem stands, without another try.
  state.loaded = true;
  state.dataPath = dataPath;
  state.voice = voice;
  state.problem.clear();
  const QByteArray path = dataPath.toLocal8Bit();
  espeak_ng_InitializePath(dataPath.isEmpty() ? nullptr : path.constData());
  espeak_ng_ERROR_CONTEXT context = nullptr;
  espeak_ng_STATUS status = espeak_ng_Initialize(&context);
  espeak_ng_ClearErrorContext(&context);
  if (status != ENS_OK) {
    state.problem = QStringLiteral("Die Sprachdaten fehlen oder sind beschädigt (%1).")
                        .arg(StatusText(status));
    return;
  }
  // In synchronous mode the synthesis call returns only after the callback has had all the sound,
  // so Synthesize() can use the samples straight away.
  status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
  if (status != ENS_OK) {
    state.problem =
        QStringLiteral("Die Sprachausgabe startet nicht (%1).").arg(StatusText(status));
    return;
  }
  espeak_SetSynthCallback(Collect);
  status = espeak_ng_SetVoiceByName(voice.toUtf8().constData());
  if (status != ENS_OK) {
    state.problem = QStringLiteral("Die deutsche Stimme wurde nicht gefunden.");
    return;
  }
  state.sampleRate = espeak_ng_GetSampleRate();
  startupMicros = clock.nsecsElapsed() / 1000;
}

// Cuts the voice's own lead-in and trailing silence, keeping a little so that nothing clicks.
void Trim(QVector<qint16>& samples, int sampleRate) {
  constexpr int kQuiet = 90;  // about -51 dB: below the softest sound the voice makes
  // 12 ms of sound, which is 264 samples at 22050 Hz.
  const int margin = sampleRate * 12 / 1000;
  auto loud = [](qint16 s) { return std::abs(int(s)) > kQuiet; };
  const auto first = std::find_if(samples.cbegin(), samples.cend(), loud);
  if (first == samples.cend()) {
    samples.clear();
    return;
  }
  const auto last = std::find_if(samples.crbegin(), samples.crend(), loud);
  qsizetype begin = std::max<qsizetype>(0, (first - samples.cbegin()) - margin);
  // crend() - last is the index just past the last loud sample. With 10000 samples, loud from 3000
  // to 7999 at 22050 Hz, the cut keeps 2736 up to, but not including, 8264.
  qsizetype end = std::min<qsizetype>(samples.size(), (samples.crend() - last) + margin);
  samples = samples.mid(begin, end - begin);
}

// Brings soft sounds ("m", "f") up to a level a child hears, without making them harsh.
void Normalise(QVector<qint16>& samples) {
  int peak = 0;
  for (qint16 s : samples) peak = std::max(peak, std::abs(int(s)));
  // Silence has no peak to scale by; this also avoids dividing by zero.
  if (peak == 0) return;
  // The target peak is 70 % of full scale, about 22937. A peak of 2000 would need a gain of 11.5
  // and gets 4, ending at 8000; a peak of 30000 is lowered by a gain of about 0.76.
  const double gain = std::min(4.0, 0.7 * 32767.0 / peak);
  for (qint16& s : samples) s = qint16(std::clamp(int(s * gain), -32767, 32767));
}

}  // namespace

SpeechEngine::SpeechEngine(QString voice, QString dataPath)
    : voice_(std::move(voice)), dataPath_(std::move(dataPath)) {}

QString SpeechEngine::Problem() {
  VoiceState& state = State();
  std::lock_guard guard(state.lock);
  Load(state, dataPath_, voice_);
  return state.problem;
}

qint64 SpeechEngine::StartupMicros() { return startupMicros; }

Pcm SpeechEngine::Synthesize(const QList<SpeechPiece>& pieces, int wordsPerMinute,
                             const std::function<bool()>& cancelled) {
  VoiceState& state = State();
  // Held for the whole synthesis, so other engines wait. cancelled() runs under it and must not
  // call Problem() or Synthesize(): the mutex is not recursive.
  std::lock_guard guard(state.lock);
  Load(state, dataPath_, voice_);
  Pcm pcm;
  pcm.sampleRate = state.sampleRate;
  if (!state.problem.isEmpty()) return pcm;
  // The rate belongs to the library, not to this engine, so it is set again on each call.
  espeak_ng_SetParameter(espeakRATE, std::clamp(wordsPerMinute, kSlowestSpeechRate, kFastestSpeechRate), 0);
  for (const SpeechPiece& piece : pieces) {
    QVector<qint16> samples;
    Collector collector{&samples, &cancelled};
    // Double square brackets make the library read the text as phoneme codes; the espeakPHONEMES
    // flag below switches this on.
    QByteArray input = piece.phonemes
                           ? QByteArrayLiteral("[[") + piece.input.toUtf8() + QByteArrayLiteral("]]")
                           : piece.input.toUtf8();
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(input.constData(), size_t(input.size()) + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &collector);
    // The second test catches a cancellation after the last block. Pieces already finished are
    // dropped as well.
    if (collector.stopped || (cancelled && cancelled())) return Pcm{state.sampleRate, {}};
    // A piece that fails is left out together with its pause; the others are still spoken.
    if (status != ENS_OK) continue;
    Trim(samples, pcm.sampleRate);
    pcm.samples += samples;
    pcm.AppendSilence(piece.pauseAfterMs);
  }
  // One gain for all pieces together keeps their loudness relative to each other.
  Normalise(pcm.samples);
  return pcm;
}

}  // namespace tbx::speech
