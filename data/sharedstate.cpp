// The shared state announces only real changes: a window that writes back what it was told
// must not start a loop.
#include "data/sharedstate.h"

namespace tbx {

void SharedState::SetUserName(const QString& name) {
  if (name == userName_) return;
  userName_ = name;
  emit userNameChanged(userName_);
}

void SharedState::SetPrinterLocked(bool locked) {
  if (locked == printerLocked_) return;
  printerLocked_ = locked;
  emit printerLockChanged(locked);
}

void SharedState::SetSyllableFont(const QString& family) {
  if (family == syllableFont_) return;
  syllableFont_ = family;
  emit syllableFontChanged(syllableFont_);
}

void SharedState::SetSelectedSequence(int i) {
  selectedSequence_ = i;
  emit sequenceSelected(i);
}

}  // namespace tbx
