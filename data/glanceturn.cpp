// Turn, flash and scoring of the glance training.
#include "data/glanceturn.h"

namespace tbx {

QString GlanceSession::target() const {
  if (targetIndex_ < 0 || targetIndex_ >= fields_.size()) return QString();
  return fields_.at(targetIndex_);
}

void GlanceSession::ClearFields() {
  fields_.clear();
  targetIndex_ = -1;
  flashText_.clear();
  mode_ = ExerciseMode::None;
}

void GlanceSession::Take(const CandidateResult& r, Random& random) {
  if (r.status != CandidateResult::Status::Built) {
    ClearFields();
    return;
  }
  fields_ = r.candidates;
  FlashTarget(random);
}

CandidateResult::Status GlanceSession::BuildTurn(int soundCount, const Pools& pools,
                                                 const LearningWords& learning, Random& random) {
  const CandidateResult r = BuildCandidates(mode_, soundCount, pools, learning, random);
  Take(r, random);
  return r.status;
}

CandidateResult::Status GlanceSession::BuildTurn(int soundCount, const Pools& pools,
                                                 const QStringList& learning, Random& random) {
  const CandidateResult r = BuildCandidates(mode_, soundCount, pools, learning, random);
  Take(r, random);
  return r.status;
}

void GlanceSession::FlashTarget(Random& random) {
  if (fields_.isEmpty()) return;
  targetIndex_ = random.Index(static_cast<int>(fields_.size()));
  flashText_ = fields_.at(targetIndex_);
}

bool GlanceSession::Tick() {
  if (flashHold_) {
    flashHold_ = false;
    return false;
  }
  flashText_.clear();
  return true;
}

GlanceSession::Outcome GlanceSession::Judge(const QString& clickedText) const {
  if (mode_ == ExerciseMode::None) return Outcome::Ignored;
  return clickedText == target() ? Outcome::Right : Outcome::Wrong;
}

void GlanceSession::Retry() {
  flashText_ = target();
  flashHold_ = true;
}

}  // namespace tbx
