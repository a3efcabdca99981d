// The desktop's default sound device through Qt Multimedia.
#pragma once

#include <memory>

#include "data/speech/audiooutput.h"

class QAudioSink;
class QBuffer;

namespace tbx::speech {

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
