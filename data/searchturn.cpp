// Turn, scoring and time bar of the search training.
#include "data/searchturn.h"

#include <algorithm>
#include <vector>

#include "data/collation.h"

namespace tbx {

void SearchSession::ClearFields() {
  fields_.clear();
  target_.clear();
  mode_ = ExerciseMode::None;
}

void SearchSession::Stop() {
  barWidth_ = kTimeBarFullTw;
  ClearFields();
}

void SearchSession::Take(const CandidateResult& r, Random& random) {
  if (r.status != CandidateResult::Status::Built) {
    ClearFields();
    return;
  }
  // German order without regard to case; equal keys keep their order.
  std::vector<std::pair<QByteArray, QString>> keyed;
  for (const QString& c : r.candidates) keyed.emplace_back(GermanSortKey(c), c);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  fields_.clear();
  for (const auto& k : keyed) fields_ << k.second;
  target_ = fields_.at(random.Index(static_cast<int>(fields_.size())));
}

CandidateResult::Status SearchSession::BuildTurn(int soundCount, const Pools& pools,
                                                 const LearningWords& learning, Random& random) {
  const CandidateResult r = BuildCandidates(mode_, soundCount, pools, learning, random);
  Take(r, random);
  return r.status;
}

CandidateResult::Status SearchSession::BuildTurn(int soundCount, const Pools& pools,
                                                 const QStringList& learning, Random& random) {
  const CandidateResult r = BuildCandidates(mode_, soundCount, pools, learning, random);
  Take(r, random);
  return r.status;
}

SearchSession::Outcome SearchSession::Answer(const QString& clickedText) {
  barWidth_ = kTimeBarFullTw;
  if (mode_ == ExerciseMode::None) return Outcome::Ignored;
  if (clickedText == target_) {
    ++right_;
    return Outcome::Right;
  }
  ++wrong_;
  return Outcome::Wrong;
}

SearchSession::Outcome SearchSession::Tick() {
  if (barWidth_ > kTimeBarStepTw) barWidth_ -= kTimeBarStepTw;
  if (barWidth_ >= kTimeBarEndTw) return Outcome::Running;
  barWidth_ = kTimeBarFullTw;
  ++wrong_;
  return Outcome::TimeUp;
}

}  // namespace tbx
