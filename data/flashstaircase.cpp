// The adaptive flash time of the glance training: shorter after a run of right answers, longer
// after a wrong one, always on the speed slider's steps.
#include "data/flashstaircase.h"

#include <algorithm>

namespace tbx {

FlashStep NextFlashStep(FlashStep current, bool right, int minimum, int maximum) {
  FlashStep next = current;
  if (right) {
    next.rightInARow = current.rightInARow + 1;
    if (next.rightInARow < kRightsBeforeShorter) return next;
    // 90 % in whole slider steps, halves rounded up.
    next.sliderValue = (current.sliderValue * 9 + 5) / 10;
  } else {
    next.sliderValue = (current.sliderValue * 12 + 5) / 10;
  }
  next.rightInARow = 0;
  next.sliderValue = std::clamp(next.sliderValue, minimum, maximum);
  return next;
}

}  // namespace tbx
