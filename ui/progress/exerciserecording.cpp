// Turns what an exercise window announces (a session started, a turn answered, the session
// ended) into records, with the settings and counters the window shows at those moments.
#include "ui/progress/exerciserecording.h"

#include <QDateTime>
#include <algorithm>

namespace tbx {

ExerciseRecording::ExerciseRecording(Source source, QObject* parent)
    : QObject(parent), source_(std::move(source)) {}

ExerciseRecording::~ExerciseRecording() {
  // The window it belongs to is half gone by now: end with the answers counted here.
  source_.end = nullptr;
  Ended();
}

void ExerciseRecording::Started() {
  Ended();
  recorder_ = source_.recorder ? source_.recorder() : nullptr;
  if (!recorder_) return;
  records::SessionStart start = source_.start();
  if (!start.started.isValid()) start.started = QDateTime::currentDateTime();
  session_ = recorder_->StartSession(start);
  right_ = wrong_ = 0;
}

void ExerciseRecording::Answered(const QString& target, const QString& answer, bool right,
                                 qint64 reactionMs) {
  if (session_ == 0) return;
  records::Turn turn;
  turn.at = QDateTime::currentDateTime();
  turn.target = target;
  turn.answer = answer;
  turn.right = right;
  turn.reactionMs = reactionMs < 0 ? -1 : int(std::min<qint64>(reactionMs, 24 * 3600 * 1000));
  turn.flashMs = source_.flashMs ? source_.flashMs() : 0;
  (right ? right_ : wrong_) += 1;
  recorder_->RecordTurn(session_, turn);
}

void ExerciseRecording::Ended() {
  if (session_ == 0) return;
  records::SessionEnd end;
  end.ended = QDateTime::currentDateTime();
  end.right = right_;
  end.wrong = wrong_;
  if (source_.end) source_.end(&end);
  recorder_->EndSession(session_, end);
  session_ = 0;
}

}  // namespace tbx
