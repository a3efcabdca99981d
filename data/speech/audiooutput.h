// Where the program's sound goes: the desktop's sound device (ui/speech/qtaudiooutput.h), or a
// fake in tests.
#pragma once

#include <QObject>
#include <QString>

#include "data/speech/pcm.h"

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

}  // namespace tbx::speech
