// The adaptive flash time of the glance training: shorter after a run of right answers, longer
// after a wrong one, always on the speed slider's steps.
#pragma once

namespace tbx {

struct FlashStep {
  int sliderValue = 25;  // units of 10 ms, as the speed slider holds it
  int rightInARow = 0;   // right answers since the last change or wrong answer
};

inline constexpr int kFlashSliderMin = 10;
inline constexpr int kFlashSliderMax = 100;
inline constexpr int kRightsBeforeShorter = 3;

// The step after one answer: the third right answer in a row makes the flash 10 % shorter, a
// wrong answer makes it 20 % longer; both rounded to the nearest slider step and kept within
// the slider's range.
FlashStep NextFlashStep(FlashStep current, bool right, int minimum = kFlashSliderMin,
                        int maximum = kFlashSliderMax);

}  // namespace tbx
