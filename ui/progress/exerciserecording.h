// Stores what an exercise window announces (a session started, a turn answered, the session
// ended) in the records, while they are on.
#pragma once

#include <QObject>
#include <functional>

#include "data/records/recorder.h"

namespace tbx {

class ExerciseRecording : public QObject {
  Q_OBJECT
 public:
  // `recorder`: opened on first use; null while records are off. Asked at every session start.
  explicit ExerciseRecording(std::function<records::Recorder*()> recorder,
                             QObject* parent = nullptr);

  void Started(const records::SessionStart& start);
  void Answered(const records::Turn& turn);
  void Ended(const records::SessionEnd& end);
  bool running() const { return session_ != 0; }

 private:
  std::function<records::Recorder*()> source_;
  records::Recorder* recorder_ = nullptr;
  records::Recorder::SessionId session_ = 0;
};

}  // namespace tbx
