// Sound as a WAV file: 16-bit mono PCM, the form every player reads.
#pragma once

#include <QByteArray>
#include <QString>

#include "data/speech/pcm.h"

namespace tbx::speech {

// The whole file: RIFF header and samples, little-endian.
QByteArray WavBytes(const Pcm& pcm);
// Writes the file whole or not at all; on failure `error` holds the German reason.
bool WriteWav(const QString& path, const Pcm& pcm, QString* error);
// Reads a file WavBytes() wrote (and any plain 16-bit mono PCM WAV); false when it is not one.
bool ReadWav(const QByteArray& bytes, Pcm* pcm);

}  // namespace tbx::speech
