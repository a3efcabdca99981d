// Turns what an exercise window announces (a session started, a turn answered, the session
// ended) into records, with the settings and counters the window shows at those moments.
#pragma once

#include <QObject>
#include <functional>

#include "data/records/recorder.h"

namespace tbx {

class ExerciseRecording : public QObject {
  Q_OBJECT
 public:
  // What the window shows, asked for at the moment it matters.
  struct Source {
    // The recorder, opened on first use; null while records are off.
    std::function<records::Recorder*()> recorder;
    std::function<records::SessionStart()> start;  // child, exercise and settings
    // The boards' plus and minus points where the window counts them; right and wrong come
    // from the answers themselves.
    std::function<void(records::SessionEnd*)> end;
    std::function<int()> flashMs;  // the glance training's flash time; else none
  };

  explicit ExerciseRecording(Source source, QObject* parent = nullptr);
  ~ExerciseRecording() override;

  // A session that is still running when the next one starts ends first.
  void Started();
  void Answered(const QString& target, const QString& answer, bool right, qint64 reactionMs);
  void Ended();
  bool running() const { return session_ != 0; }

 private:
  Source source_;
  records::Recorder* recorder_ = nullptr;
  records::Recorder::SessionId session_ = 0;
  int right_ = 0;
  int wrong_ = 0;
};

}  // namespace tbx
