// The search training without its widgets: the turn, the scoring and the time bar.
#pragma once

#include <QString>
#include <QStringList>

#include "data/candidates.h"

namespace tbx {

inline constexpr int kTimeBarFullTw = 8415;
inline constexpr int kTimeBarStepTw = 100;
// Below this width the time is up: from full width that is the 83rd tick.
inline constexpr int kTimeBarEndTw = 200;

class SearchSession {
 public:
  enum class Outcome { Ignored, Right, Wrong, Running, TimeUp };

  ExerciseMode mode() const { return mode_; }
  void SetMode(ExerciseMode mode) { mode_ = mode; }
  // The ten answer fields, in ascending German order; empty while idle.
  const QStringList& fields() const { return fields_; }
  QString target() const { return target_; }
  int barWidth() const { return barWidth_; }
  int right() const { return right_; }
  int wrong() const { return wrong_; }

  void ResetCounters() { right_ = wrong_ = 0; }
  // Fields, target and mode become empty; counters stay.
  void ClearFields();
  // Idle again: bar full, fields cleared.
  void Stop();
  void RefillBar() { barWidth_ = kTimeBarFullTw; }

  // New candidates for the current mode, sorted, and a target among them. The bar keeps its
  // width. On failure the session is idle (mode none, fields empty).
  CandidateResult::Status BuildTurn(int soundCount, const Pools& pools,
                                    const LearningWords& learning, Random& random);
  CandidateResult::Status BuildTurn(int soundCount, const Pools& pools, const QStringList& learning,
                                    Random& random);

  // A click on a field showing `clickedText`: the bar is refilled; while idle nothing is counted.
  // Any field with the target's text is right.
  Outcome Answer(const QString& clickedText);
  // One step of the bar; TimeUp counts one wrong answer and refills the bar.
  Outcome Tick();

 private:
  void Take(const CandidateResult& r, Random& random);

  ExerciseMode mode_ = ExerciseMode::None;
  QStringList fields_;
  QString target_;
  int barWidth_ = kTimeBarFullTw;
  int right_ = 0;
  int wrong_ = 0;
};

}  // namespace tbx
