// Measures sound the way a listener would: how loud, how long, and where the pauses are.
#pragma once

#include <QList>
#include <QObject>
#include <algorithm>
#include <cmath>

#include "data/speech/audiooutput.h"
#include "data/speech/pcm.h"

namespace tbx::test {

struct SoundShape {
  double peak = 0;  // 0 … 1 of full scale
  qint64 durationMs = 0;
  qint64 loudMs = 0;       // time in 10 ms frames above the quiet threshold
  QList<qint64> pausesMs;  // quiet stretches between loud ones (not the lead-in or the tail)
};

// Frames of 10 ms below about -47 dB count as quiet: the voice's softest sounds lie above it,
// the gaps inside a word (a "p" or "t" being closed) are shorter than any pause we look for.
inline SoundShape Measure(const speech::Pcm& pcm, qint64 minimumPauseMs = 150) {
  SoundShape shape;
  shape.durationMs = pcm.durationMs();
  const int frame = std::max(1, pcm.sampleRate / 100);
  qint64 quietRun = 0;
  bool loudSeen = false;
  for (qsizetype i = 0; i + frame <= pcm.samples.size(); i += frame) {
    double sum = 0;
    for (int k = 0; k < frame; ++k) {
      const double s = pcm.samples[i + k] / 32768.0;
      sum += s * s;
      shape.peak = std::max(shape.peak, std::abs(s));
    }
    const bool quiet = std::sqrt(sum / frame) < 150.0 / 32768.0;
    if (quiet) {
      quietRun += 10;
      continue;
    }
    shape.loudMs += 10;
    if (loudSeen && quietRun >= minimumPauseMs) shape.pausesMs.append(quietRun);
    loudSeen = true;
    quietRun = 0;
  }
  return shape;
}

// A sound device that records what it was asked to play.
class FakeAudioOutput : public speech::AudioOutput {
 public:
  QString problem;
  QList<speech::Pcm> played;
  int cutOff = 0;  // plays stopped before they ran out
  bool playing = false;

  QString Problem() const override { return problem; }
  void Play(const speech::Pcm& pcm) override {
    Stop();
    if (!problem.isEmpty()) return;
    played.append(pcm);
    playing = true;
    emit started();
  }
  void Stop() override {
    if (playing) ++cutOff;
    playing = false;
  }
  bool IsPlaying() const override { return playing; }
  // The device reached the end of what it plays.
  void Finish() {
    playing = false;
    emit finished();
  }
};

}  // namespace tbx::test
