// Sorted fields and time bar of the search training.
#include "data/searchturn.h"

#include <algorithm>
#include <vector>

#include "data/collation.h"

namespace tbx {

// Runs the countdown of a search turn and sorts its fields. Answer and Tick share the bar width: a
// click refills it whatever the outcome, a tick shrinks it until time runs out.
void SearchSession::Stop() {
  barWidth_ = kTimeBarFullTw;
  ClearFields();
}

QStringList SearchSession::ArrangeFields(const QStringList& candidates) const {
  // Each sort key is computed once here instead of at every comparison.
  std::vector<std::pair<QByteArray, QString>> keyed;
  for (const QString& c : candidates) keyed.emplace_back(GermanSortKey(c), c);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList sorted;
  for (const auto& k : keyed) sorted << k.second;
  return sorted;
}

SearchSession::Outcome SearchSession::Answer(const QString& clickedText) {
  barWidth_ = kTimeBarFullTw;
  const Outcome outcome = Judge(clickedText);
  if (outcome == Outcome::Right) CountRight();
  if (outcome == Outcome::Wrong) CountWrong();
  return outcome;
}

SearchSession::Outcome SearchSession::Tick() {
  if (barWidth_ > kTimeBarStepTw) barWidth_ -= kTimeBarStepTw;
  // 8415 less 82 steps is 215, still Running; the 83rd tick leaves 115 and gives TimeUp.
  if (barWidth_ >= kTimeBarEndTw) return Outcome::Running;
  barWidth_ = kTimeBarFullTw;
  CountWrong();
  return Outcome::TimeUp;
}

}  // namespace tbx
