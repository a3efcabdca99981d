// Turns what an exercise window announces (a session started, a turn answered, the session
// ended) into records, with the settings and counters the window shows at those moments.
#include "ui/progress/exerciserecording.h"

#include <QDateTime>

namespace tbx {

ExerciseRecording::ExerciseRecording(records::Recorder& recorder, Source source, QObject* parent)
    : QObject(parent), recorder_(recorder), source_(std::move(source)) {}

ExerciseRecording::~ExerciseRecording() { Ended(); }

void ExerciseRecording::Started() {
  Ended();
  records::SessionStart start = source_.start();
  if (!start.started.isValid()) start.started = QDateTime::currentDateTime();
  session_ = recorder_.StartSession(start);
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
  recorder_.RecordTurn(session_, turn);
}

void ExerciseRecording::Ended() {
  if (session_ == 0) return;
  records::SessionEnd end = source_.end();
  if (!end.ended.isValid()) end.ended = QDateTime::currentDateTime();
  recorder_.EndSession(session_, end);
  session_ = 0;
}

}  // namespace tbx
