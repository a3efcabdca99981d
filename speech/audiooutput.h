// Where the program's sound goes: the desktop's sound device, or a fake in tests.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "speech/pcm.h"

class QAudioSink;
class QBuffer;

namespace tbx::speech {

class AudioOutput : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Empty when sound can be played; otherwise why not, in German.
  virtual QString Problem() const = 0;
  // Cuts off what is playing and plays `pcm` from its start. Returns at once.
  virtual void Play(const Pcm& pcm) = 0;
  // Cuts off what is playing.
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

 signals:
  // The device took the first samples of a Play().
  void started();
  // A Play() ran to its end (not sent for one that was cut off).
  void finished();
  // The device failed while playing; the program goes on silently.
  void problemChanged(const QString& problem);
};

// The default sound device of the desktop through Qt Multimedia.
class QtAudioOutput : public AudioOutput {
  Q_OBJECT
 public:
  explicit QtAudioOutput(QObject* parent = nullptr);
  ~QtAudioOutput() override;
  QString Problem() const override { return problem_; }
  void Play(const Pcm& pcm) override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  // How much sound the device holds ahead of what is heard, in milliseconds (0 without one).
  qint64 BufferMs() const;

 private:
  void OnStateChanged();

  QString problem_;
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
  int deviceRate_ = 0;
  int deviceChannels_ = 1;
  bool deviceFloat_ = false;
  bool playing_ = false;
  bool stopping_ = false;
};

}  // namespace tbx::speech
