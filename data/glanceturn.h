// The glance training without its widgets: the turn, the flash and the scoring.
#pragma once

#include <QString>
#include <QStringList>

#include "data/candidates.h"

namespace tbx {

class GlanceSession {
 public:
  ExerciseMode mode() const { return mode_; }
  void SetMode(ExerciseMode mode) { mode_ = mode; }
  // The ten answer fields in the order the candidates were built; empty while idle.
  const QStringList& fields() const { return fields_; }
  int targetIndex() const { return targetIndex_; }
  // The target, read back through its index; empty while idle.
  QString target() const;
  // What the flash field shows: the target while it flashes, else empty.
  QString flashText() const { return flashText_; }
  // When set, the next tick only clears it, so the target stays for a second interval.
  bool flashHold() const { return flashHold_; }
  void SetFlashHold(bool hold) { flashHold_ = hold; }
  int right() const { return right_; }
  int wrong() const { return wrong_; }

  void ResetCounters() { right_ = wrong_ = 0; }
  // Flash field, answer fields and mode become empty; counters and the hold flag stay.
  void ClearFields();

  // New candidates for the current mode and a flashed target. On failure the session is idle.
  CandidateResult::Status BuildTurn(int soundCount, const Pools& pools,
                                    const LearningWords& learning, Random& random);
  CandidateResult::Status BuildTurn(int soundCount, const Pools& pools, const QStringList& learning,
                                    Random& random);
  // Draws a new target among the fields and shows it.
  void FlashTarget(Random& random);
  // One timer tick: true when the flash ended (the caller stops the timer).
  bool Tick();

  // Right or wrong for a clicked field's text; while idle the click does not count at all.
  enum class Outcome { Ignored, Right, Wrong };
  Outcome Judge(const QString& clickedText) const;
  void CountRight() { ++right_; }
  void CountWrong() { ++wrong_; }
  // The same target once more, held for the second tick; the fields stay.
  void Retry();

 private:
  void Take(const CandidateResult& r, Random& random);

  ExerciseMode mode_ = ExerciseMode::None;
  QStringList fields_;
  int targetIndex_ = -1;
  QString flashText_;
  bool flashHold_ = false;
  int right_ = 0;
  int wrong_ = 0;
};

}  // namespace tbx
