// The search training without its widgets: sorted fields and the time bar.
#pragma once

#include "data/timedturn.h"

namespace tbx {

inline constexpr int kTimeBarFullTw = 8415;
inline constexpr int kTimeBarStepTw = 100;
// Below this width the time is up: from full width that is the 83rd tick.
inline constexpr int kTimeBarEndTw = 200;

class SearchSession : public TimedSession {
 public:
  int barWidth() const { return barWidth_; }

  // Idle again: bar full, fields cleared.
  void Stop();
  void RefillBar() { barWidth_ = kTimeBarFullTw; }

  // A click on a field showing `clickedText`: the bar is refilled; while idle nothing is counted.
  Outcome Answer(const QString& clickedText);
  // One step of the bar; TimeUp counts one wrong answer and refills the bar.
  Outcome Tick();

 protected:
  // Ascending German order without regard to case; equal keys keep their order.
  QStringList ArrangeFields(const QStringList& candidates) const override;

 private:
  int barWidth_ = kTimeBarFullTw;
};

}  // namespace tbx
