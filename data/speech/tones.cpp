// The short sounds for a right and a wrong answer.
#include "data/speech/tones.h"

#include <cmath>
#include <numbers>

namespace tbx::speech {
namespace {

// A note with a soft start and a bell-like fade, so that it never clicks or startles; the
// second harmonic keeps it from sounding like a test tone.
void AppendNote(Pcm& pcm, double fromHz, double toHz, int ms, double level) {
  const int count = pcm.sampleRate * ms / 1000;
  const int attack = pcm.sampleRate * 12 / 1000;
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / count;
    const double hz = fromHz + (toHz - fromHz) * t;
    phase += 2 * std::numbers::pi * hz / pcm.sampleRate;
    const double rise = i < attack ? double(i) / attack : 1.0;
    const double envelope = rise * std::exp(-3.5 * t) * (1.0 - t);
    const double wave = std::sin(phase) + 0.25 * std::sin(2 * phase);
    pcm.samples.append(qint16(std::lround(32767.0 * level * envelope * wave / 1.25)));
  }
}

}  // namespace

Pcm MakeTone(Tone tone, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  if (tone == Tone::kRight) {
    AppendNote(pcm, 659.3, 659.3, 140, 0.45);  // E5
    AppendNote(pcm, 987.8, 987.8, 260, 0.45);  // B5
  } else {
    AppendNote(pcm, 233.1, 196.0, 330, 0.5);  // B flat 3 sliding to G3
  }
  pcm.AppendSilence(30);
  return pcm;
}

}  // namespace tbx::speech
