// Sound as the program makes and plays it: 16-bit mono samples at one rate.
#pragma once

#include <QVector>
#include <QtGlobal>

namespace tbx::speech {

struct Pcm {
  int sampleRate = 22050;
  QVector<qint16> samples;

  bool isEmpty() const { return samples.isEmpty(); }
  qint64 durationMs() const {
    return sampleRate > 0 ? qint64(samples.size()) * 1000 / sampleRate : 0;
  }
  void AppendSilence(int ms) {
    samples.insert(samples.size(), qint64(sampleRate) * ms / 1000, qint16(0));
  }
};

}  // namespace tbx::speech
