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
  qint64 loudMs = 0;          // time in 10 ms frames above the quiet threshold
  QList<qint64> pausesMs;     // quiet stretches between loud ones (not the lead-in or the tail)
  QList<qint64> stretchesMs;  // the loud stretches those pauses part, from lead-in to tail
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
    if (loudSeen && quietRun >= minimumPauseMs) {
      shape.pausesMs.append(quietRun);
      shape.stretchesMs.append(0);
    } else if (!loudSeen) {
      shape.stretchesMs.append(0);
    } else {
      shape.stretchesMs.last() += quietRun;  // a closure inside the stretch
    }
    shape.stretchesMs.last() += 10;
    loudSeen = true;
    quietRun = 0;
  }
  return shape;
}

// How long a sound repeats at a voice's pitch (75 to 300 Hz), in 10 ms steps of 30 ms frames: a
// voiced "b" or "w" buzzes, a "p" bursts and an "f" hisses.
inline qint64 VoicedMs(const speech::Pcm& pcm) {
  const int frame = pcm.sampleRate * 30 / 1000;
  const int step = pcm.sampleRate / 100;
  int voiced = 0;
  for (qsizetype start = 0; start + frame + pcm.sampleRate / 75 < pcm.samples.size();
       start += step) {
    const qint16* x = pcm.samples.constData() + start;
    double energy = 0;
    for (int i = 0; i < frame; ++i) energy += double(x[i]) * x[i];
    if (std::sqrt(energy / frame) < 300) continue;
    double best = 0;
    for (int lag = pcm.sampleRate / 300; lag <= pcm.sampleRate / 75; ++lag) {
      double cross = 0;
      double later = 0;
      for (int i = 0; i < frame; ++i) {
        cross += double(x[i]) * x[i + lag];
        later += double(x[i + lag]) * x[i + lag];
      }
      if (later > 0) best = std::max(best, cross / std::sqrt(energy * later));
    }
    if (best > 0.6) ++voiced;
  }
  return qint64(voiced) * 10;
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
