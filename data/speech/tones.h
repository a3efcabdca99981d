// The short sounds for a right and a wrong answer, made by the program itself.
#pragma once

#include "data/speech/pcm.h"

namespace tbx::speech {

enum class Tone {
  kRight,  // two soft rising notes
  kWrong,  // one soft low note that falls a little
};

Pcm MakeTone(Tone tone, int sampleRate = 22050);

}  // namespace tbx::speech
