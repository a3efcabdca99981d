// The desktop's default sound device through Qt Multimedia.
#include "ui/speech/qtaudiooutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <cstring>

namespace tbx::speech {
namespace {

// The samples in the device's own format: the voice's rate is rarely the device's, and a
// device that takes only stereo or floats gets those.
QByteArray Convert(const Pcm& pcm, int rate, int channels, bool asFloat) {
  QByteArray out;
  if (pcm.samples.isEmpty() || rate <= 0) return out;
  // The product is taken in 64 bits: 100000 samples times 48000 is already too large for 32. One
  // second at 16000 Hz becomes 48000 frames for a 48000 Hz device.
  const qsizetype frames = qsizetype(qint64(pcm.samples.size()) * rate / pcm.sampleRate);
  const int bytesPerSample = asFloat ? 4 : 2;
  out.resize(frames * channels * bytesPerSample);
  char* write = out.data();
  for (qsizetype f = 0; f < frames; ++f) {
    // Finds the place in the source for this output frame and interpolates linearly. From 16000 to
    // 48000 Hz, frame 4 falls at 1.33, so it is sample 1 plus a third of the step to sample 2.
    const double at = double(f) * pcm.sampleRate / rate;
    const qsizetype i = qsizetype(at);
    const double frac = at - double(i);
    const double a = pcm.samples[std::min(i, pcm.samples.size() - 1)];
    // The last frames can lie beyond the last sample, which is then repeated instead of reading
    // past the end.
    const double b = pcm.samples[std::min(i + 1, pcm.samples.size() - 1)];
    const double value = a + (b - a) * frac;
    // The voice is mono, so all channels of a frame get the same value.
    for (int c = 0; c < channels; ++c) {
      if (asFloat) {
        // Scales the 16-bit range to -1 up to just below 1, as float formats expect.
        const float sample = float(value / 32768.0);
        std::memcpy(write, &sample, 4);
      } else {
        const qint16 sample = qint16(value);
        std::memcpy(write, &sample, 2);
      }
      write += bytesPerSample;
    }
  }
  return out;
}

}  // namespace

QtAudioOutput::QtAudioOutput(QObject* parent) : AudioOutput(parent) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    // Without a sink, Play, Stop and BufferMs do nothing or return 0. No signal is emitted, since
    // nothing can be connected during construction.
    problem_ = QStringLiteral("Keine Tonausgabe gefunden");
    return;
  }
  QAudioFormat format;
  format.setSampleRate(22050);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) {
    format = device.preferredFormat();
    // Convert writes only Int16 and Float. Any other preferred sample format is replaced by Int16,
    // and the changed format has to be tested again.
    if (format.sampleFormat() != QAudioFormat::Int16 &&
        format.sampleFormat() != QAudioFormat::Float) {
      format.setSampleFormat(QAudioFormat::Int16);
    }
    if (!device.isFormatSupported(format)) {
      problem_ = QStringLiteral("Die Tonausgabe %1 spielt kein passendes Format.")
                     .arg(device.description());
      return;
    }
  }
  deviceRate_ = format.sampleRate();
  deviceChannels_ = std::max(1, format.channelCount());
  deviceFloat_ = format.sampleFormat() == QAudioFormat::Float;
  sink_ = std::make_unique<QAudioSink>(device, format);
  buffer_ = std::make_unique<QBuffer>();
  connect(sink_.get(), &QAudioSink::stateChanged, this, &QtAudioOutput::OnStateChanged);
}

QtAudioOutput::~QtAudioOutput() {
  if (sink_) {
    // Stopping changes the sink's state; the flag makes OnStateChanged ignore that during
    // destruction.
    stopping_ = true;
    sink_->stop();
  }
}

void QtAudioOutput::Play(const Pcm& pcm) {
  if (!sink_) return;
  // Also closes the buffer, which is necessary because QBuffer ignores setData while it is open.
  Stop();
  buffer_->setData(Convert(pcm, deviceRate_, deviceChannels_, deviceFloat_));
  buffer_->open(QIODevice::ReadOnly);
  // Set before start(), so that OnStateChanged does not discard a state change reported during
  // that call.
  playing_ = true;
  sink_->start(buffer_.get());
  if (sink_->error() != QAudio::NoError) {
    playing_ = false;
    problem_ = QStringLiteral("Die Tonausgabe lässt sich nicht öffnen.");
    emit problemChanged(problem_);
    return;
  }
  emit started();
}

qint64 QtAudioOutput::BufferMs() const {
  if (!sink_) return 0;
  // durationForBytes gives microseconds. At 22050 Hz, mono, 16 bits, 8820 bytes are 200000
  // microseconds, so 200 is returned.
  return sink_->format().durationForBytes(sink_->bufferSize()) / 1000;
}

void QtAudioOutput::Stop() {
  if (!sink_) return;
  // The flag keeps a deliberate stop from being handled as an end or a failure, so a sound that is
  // cut short emits no finished().
  stopping_ = true;
  sink_->stop();
  stopping_ = false;
  buffer_->close();
  playing_ = false;
}

void QtAudioOutput::OnStateChanged() {
  if (stopping_ || !playing_) return;
  const QAudio::State state = sink_->state();
  if (state == QAudio::IdleState) {
    // Idle: the device has read the whole buffer. It may still be playing the end of it, so the
    // sink is left running; the next Play() or Stop() stops it.
    playing_ = false;
    emit finished();
  } else if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
    playing_ = false;
    buffer_->close();
    problem_ = QStringLiteral("Die Tonausgabe ist ausgefallen.");
    emit problemChanged(problem_);
  }
}

}  // namespace tbx::speech

// Its meta-object compiled here and not with the library's others, so that a program that never
// makes a QtAudioOutput links no Qt Multimedia.
#include "moc_qtaudiooutput.cpp"
