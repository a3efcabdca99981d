// The voice: how long it takes to load, to say a syllable, a sound and a word, and how long a
// click waits for its first sound (to the device taking the samples; a fake device here, so the
// figure is the program's share: the desktop's sound server adds its own buffer on top).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "data/speech/speaker.h"
#include "data/speech/speechengine.h"
#include "data/wordlist.h"
#include "support/soundcheck.h"
#include "ui/speech/qtaudiooutput.h"

using namespace tbx;
using namespace tbx::speech;

namespace {

// Loading happens once per process, so it is measured once, by the first benchmark that runs.
void BM_VoiceStartup(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    SpeechEngine engine;
    benchmark::DoNotOptimize(engine.Problem());
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
  state.counters["load_ms"] = SpeechEngine::StartupMicros() / 1000.0;
}
BENCHMARK(BM_VoiceStartup)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Synthesize(benchmark::State& state, const char* text, SpeechStyle style) {
  SpeechEngine engine;
  engine.Problem();
  const QList<SpeechPiece> pieces = PlanSpeech(QString::fromUtf8(text), style);
  qint64 ms = 0;
  for (auto _ : state) {
    const Pcm pcm = engine.Synthesize(pieces, kChildSpeechRate);
    ms = pcm.durationMs();
    benchmark::DoNotOptimize(pcm.samples.data());
  }
  state.counters["sound_ms"] = double(ms);
}
BENCHMARK_CAPTURE(BM_Synthesize, sound_sch, "sch", SpeechStyle::kWholeWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesize, syllable_ba, "ba", SpeechStyle::kWholeWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesize, word_Banane, "Ba-na-ne", SpeechStyle::kWholeWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesize, syllables_Banane, "Ba-na-ne", SpeechStyle::kSyllables)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesize, series_six_groups, "Kam bil Tos rup Mek fas",
                  SpeechStyle::kWholeWords)
    ->Unit(benchmark::kMillisecond);

// From Speak() on the window's thread to the device taking the first samples.
void BM_ClickToFirstSound(benchmark::State& state, const char* text) {
  test::FakeAudioOutput output;
  Speaker speaker(&output);
  speaker.SetStyle(SpeechStyle::kSyllables);
  // Every word counts as a real word, so the dictionary is asked as in the program.
  speaker.SetWordSource([](const QString& folded) { return folded; });
  QString said = QString::fromUtf8(text);
  if (said == u"sheet") {
    QStringList sheet;
    for (int i = 0; i < 50; ++i) sheet << BuiltInWords()[i % BuiltInWords().size()];
    said = sheet.join(' ');
  }
  QEventLoop loop;
  QObject::connect(&speaker, &Speaker::soundStarted, &loop, &QEventLoop::quit);
  while (!speaker.VoiceChecked()) QCoreApplication::processEvents();
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    speaker.Speak(said);
    loop.exec();
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
}
BENCHMARK_CAPTURE(BM_ClickToFirstSound, Banane, "Ba-na-ne")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClickToFirstSound, sound_m, "m")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// One syllable, a word of five syllables from the word list (dictionary and split), and the
// fifty words of a sheet in one request: the goal for the first two is 100 ms at most.
BENCHMARK_CAPTURE(BM_ClickToFirstSound, syllable_ba, "ba")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClickToFirstSound, five_syllables, "Ei-sen-bahn-wa-gen")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClickToFirstSound, sheet_50_words, "sheet")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same through the desktop's sound device, where there is one; the device's buffer is the
// most that comes on top before the first sample is heard.
void BM_ClickToDeviceStart(benchmark::State& state) {
  QtAudioOutput output;
  if (!output.Problem().isEmpty()) {
    state.SkipWithError(qPrintable(output.Problem()));
    return;
  }
  Speaker speaker(&output);
  QEventLoop loop;
  QObject::connect(&speaker, &Speaker::soundStarted, &loop, &QEventLoop::quit);
  while (!speaker.VoiceChecked()) QCoreApplication::processEvents();
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    speaker.Speak(QStringLiteral("Ba-na-ne"));
    loop.exec();
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
  state.counters["device_buffer_ms"] = double(output.BufferMs());
}
BENCHMARK(BM_ClickToDeviceStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
