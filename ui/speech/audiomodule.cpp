// The entry of the sound module (libtbxaudio.so): the program loads it when it first speaks, so
// that Qt Multimedia and the sound server's libraries are not loaded at every start.
#include "ui/speech/qtaudiooutput.h"

extern "C" Q_DECL_EXPORT tbx::speech::AudioOutput* tbx_make_audio_output() {
  return new tbx::speech::QtAudioOutput();
}
