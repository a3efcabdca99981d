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
    std::function<records::SessionStart()> start;  // child, exercise and settings
    std::function<records::SessionEnd()> end;      // the counters as shown
    std::function<int()> flashMs;                  // the glance training's flash time; else 0
  };

  ExerciseRecording(records::Recorder& recorder, Source source, QObject* parent = nullptr);
  ~ExerciseRecording() override;

  // A session that is still running when the next one starts ends first.
  void Started();
  void Answered(const QString& target, const QString& answer, bool right, qint64 reactionMs);
  void Ended();
  bool running() const { return session_ != 0; }

 private:
  records::Recorder& recorder_;
  Source source_;
  records::Recorder::SessionId session_ = 0;
};

}  // namespace tbx
