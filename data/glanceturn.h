// The glance training without its widgets: the flash of the target.
#pragma once

#include "data/timedturn.h"

namespace tbx {

class GlanceSession : public TimedSession {
 public:
  // What the flash field shows: the target while it flashes, else empty.
  QString flashText() const { return flashText_; }
  // When set, the next tick only clears it, so the target stays for a second interval.
  bool flashHold() const { return flashHold_; }
  void SetFlashHold(bool hold) { flashHold_ = hold; }

  // Flash field, answer fields and mode become empty; counters and the hold flag stay.
  void ClearFields() override;
  // Draws a new target among the fields and shows it.
  void FlashTarget(Random& random) { DrawTarget(random); }
  // One timer tick: true when the flash ended (the caller stops the timer).
  bool Tick();
  // The same target once more, held for the second tick; the fields stay.
  void Retry();

 protected:
  void TargetDrawn() override { flashText_ = target(); }

 private:
  QString flashText_;
  bool flashHold_ = false;
};

}  // namespace tbx
