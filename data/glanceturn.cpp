// Flash of the glance training.
#include "data/glanceturn.h"

namespace tbx {

// After Retry the first tick only drops the hold and the second blanks the text, doubling the
// flash.
void GlanceSession::ClearFields() {
  TimedSession::ClearFields();
  flashText_.clear();
}

bool GlanceSession::Tick() {
  if (flashHold_) {
    flashHold_ = false;
    return false;
  }
  flashText_.clear();
  return true;
}

void GlanceSession::Retry() {
  flashText_ = target();
  flashHold_ = true;
}

}  // namespace tbx
