// Sound as a WAV file.
#include "data/speech/wavfile.h"

#include <QtEndian>

#include "data/textfile.h"

namespace tbx::speech {
namespace {

// Goes through a byte array in little-endian order, so the file comes out the same whatever the
// byte order of the machine.
void Put32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

void Put16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

}  // namespace

QByteArray WavBytes(const Pcm& pcm) {
  const quint32 dataBytes = quint32(pcm.samples.size() * 2);
  QByteArray out;
  out.reserve(44 + int(dataBytes));
  out.append("RIFF", 4);
  // Counts what follows this field: the 44 header bytes less the first 8, plus the samples. 1000
  // samples give 2000 data bytes and 2036 here.
  Put32(out, 36 + dataBytes);
  out.append("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, quint32(pcm.sampleRate));
  // Bytes per second, at two bytes per mono sample: a rate of 22050 gives 44100.
  Put32(out, quint32(pcm.sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.append("data", 4);
  Put32(out, dataBytes);
  for (qint16 s : pcm.samples) Put16(out, quint16(s));
  return out;
}

bool WriteWav(const QString& path, const Pcm& pcm, QString* error) {
  const WriteResult written = WriteFileBytes(path, WavBytes(pcm));
  if (!written.ok && error) *error = written.reason;
  return written.ok;
}

bool ReadWav(const QByteArray& bytes, Pcm* pcm) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return false;
  qsizetype pos = 12;
  bool formatSeen = false;
  // Walks the chunks, each an id and a size of 8 bytes before its body. Unknown chunks are
  // skipped, as is a "data" that comes before "fmt ".
  while (pos + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(pos, 4);
    const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
    const qsizetype body = pos + 8;
    if (body + qsizetype(size) > bytes.size()) return false;
    if (id == "fmt ") {
      if (size < 16) return false;
      const auto format = qFromLittleEndian<quint16>(bytes.constData() + body);
      const auto channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
      const auto bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
      if (format != 1 || channels != 1 || bits != 16) return false;
      pcm->sampleRate = int(qFromLittleEndian<quint32>(bytes.constData() + body + 4));
      formatSeen = true;
    } else if (id == "data" && formatSeen) {
      pcm->samples.resize(qsizetype(size / 2));
      for (qsizetype i = 0; i < pcm->samples.size(); ++i) {
        pcm->samples[i] = qFromLittleEndian<qint16>(bytes.constData() + body + 2 * i);
      }
      return true;
    }
    // Chunks start at even offsets: a body of 5 bytes at 20 is followed by a pad byte, so the next
    // chunk begins at 26.
    pos = body + qsizetype(size) + (size & 1);
  }
  // No samples came after a format; pcm->sampleRate may already be set by then.
  return false;
}

}  // namespace tbx::speech
