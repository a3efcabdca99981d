// What the search and glance trainings share without their widgets: the mode, the ten answer
// fields with their target, the right and wrong counts and the judging of a clicked field.
#pragma once

#include <QString>
#include <QStringList>

#include "data/candidates.h"

namespace tbx {

class TimedSession {
 public:
  // Ignored: no exercise runs. Running and TimeUp belong to a time bar that keeps going.
  enum class Outcome { Ignored, Right, Wrong, Running, TimeUp };

  virtual ~TimedSession() = default;

  ExerciseMode mode() const { return mode_; }
  void SetMode(ExerciseMode mode) { mode_ = mode; }
  // The ten answer fields; empty while idle.
  const QStringList& fields() const { return fields_; }
  int targetIndex() const { return targetIndex_; }
  // The target, read back through its index; empty while idle.
  QString target() const;
  int right() const { return right_; }
  int wrong() const { return wrong_; }

  void ResetCounters() { right_ = wrong_ = 0; }
  void CountRight() { ++right_; }
  void CountWrong() { ++wrong_; }
  // Fields, target and mode become empty; counters stay.
  virtual void ClearFields();

  // New candidates for the current mode and a target among them. On failure the session is idle
  // (mode none, fields empty).
  CandidateResult::Status BuildTurn(int soundCount, const Pools& pools,
                                    const LearningWords& learning, Random& random);
  CandidateResult::Status BuildTurn(int soundCount, const Pools& pools, const QStringList& learning,
                                    Random& random);

  // Right or wrong for a clicked field's text (any field with the target's text is right); while
  // idle the click does not count at all. Counts nothing.
  Outcome Judge(const QString& clickedText) const;

 protected:
  // The order in which the candidates stand in the fields; the order they were built by default.
  virtual QStringList ArrangeFields(const QStringList& candidates) const { return candidates; }
  // Runs after a new target was drawn.
  virtual void TargetDrawn() {}
  void DrawTarget(Random& random);

 private:
  void Take(const CandidateResult& r, Random& random);

  ExerciseMode mode_ = ExerciseMode::None;
  QStringList fields_;
  int targetIndex_ = -1;
  int right_ = 0;
  int wrong_ = 0;
};

}  // namespace tbx
