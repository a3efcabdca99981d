// Mode, fields, target and scoring shared by the timed trainings.
#include "data/timedturn.h"

namespace tbx {

// Holds one turn of an exercise. BuildTurn asks for candidates in the current mode, and Take
// either stores them and draws a target or puts the session back to idle. The target is kept only
// as an index, which target() turns into text and Judge compares by text. A failed build also sets
// the mode to None, so SetMode has to come again before the next turn.
QString TimedSession::target() const {
  if (targetIndex_ < 0 || targetIndex_ >= fields_.size()) return QString();
  return fields_.at(targetIndex_);
}

void TimedSession::ClearFields() {
  fields_.clear();
  targetIndex_ = -1;
  mode_ = ExerciseMode::None;
}

void TimedSession::DrawTarget(Random& random) {
  if (fields_.isEmpty()) return;
  targetIndex_ = random.Index(static_cast<int>(fields_.size()));
  TargetDrawn();
}

void TimedSession::Take(const CandidateResult& r, Random& random) {
  if (r.status != CandidateResult::Status::Built) {
    ClearFields();
    return;
  }
  // Arranged before the draw, because the target is an index into fields_: reordering afterwards
  // would make it point at another word.
  fields_ = ArrangeFields(r.candidates);
  DrawTarget(random);
}

CandidateResult::Status TimedSession::BuildTurn(int soundCount, const Pools& pools,
                                                const LearningWords& learning, Random& random) {
  const CandidateResult r = BuildCandidates(mode_, soundCount, pools, learning, random);
  Take(r, random);
  return r.status;
}

CandidateResult::Status TimedSession::BuildTurn(int soundCount, const Pools& pools,
                                                const QStringList& learning, Random& random) {
  const CandidateResult r = BuildCandidates(mode_, soundCount, pools, learning, random);
  Take(r, random);
  return r.status;
}

TimedSession::Outcome TimedSession::Judge(const QString& clickedText) const {
  if (mode_ == ExerciseMode::None) return Outcome::Ignored;
  return clickedText == target() ? Outcome::Right : Outcome::Wrong;
}

}  // namespace tbx
