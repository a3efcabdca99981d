// The memory board: drawing nine different syllables, their partners, and what a click on a card
// does.
#include "data/memoryboard.h"

namespace tbx {

namespace {

// Redraws of a rejected draw before the first acceptable value is taken instead; rejections are
// one in two at worst, so the cap is only ever reached by a broken generator.
constexpr int kMaxRedraws = 1000;

}  // namespace

const QString& MemoryBoard::SyllableInventory() {
  static const QString inventory = QStringLiteral(
      "  babebibobudadedidodufafefifofugagegigoguhahehihohukakekikokulalelilolumamemimomunaneninonu"
      "papepipopurarerirorusasesisosutatetitotuvavevivovuwawewiwowuzazezizozuxaxy  ");
  return inventory;
}

void MemoryBoard::Deal(const DrawIndex& index) {
  syllables_.clear();
  pairIds_.fill(0);
  QString s = SyllableInventory();
  QStringList drawn;
  for (int i = 1; i <= kPairs; ++i) {
    // A syllable starts at an odd position from 3 to length - 3, counted from 1.
    int p = 3 + index(static_cast<int>(s.size()) - 5);
    for (int tries = 0; p % 2 == 0 && tries < kMaxRedraws; ++tries) {
      p = 3 + index(static_cast<int>(s.size()) - 5);
    }
    if (p % 2 == 0) --p;
    drawn.append(s.mid(p - 1, 2));
    s.remove(p - 1, 2);
    syllables_.append(drawn.last());
    pairIds_[static_cast<std::size_t>(i - 1)] = i;
  }
  std::array<bool, kPairs + 1> used{};
  for (int j = 1; j <= kPairs; ++j) {
    int q = 1 + index(kPairs);
    for (int tries = 0; used[static_cast<std::size_t>(q)] && tries < kMaxRedraws; ++tries) {
      q = 1 + index(kPairs);
    }
    while (used[static_cast<std::size_t>(q)]) q = q % kPairs + 1;
    used[static_cast<std::size_t>(q)] = true;
    syllables_.append(drawn.at(q - 1));
    pairIds_[static_cast<std::size_t>(kPairs + j - 1)] = q;
  }
}

void MemoryBoard::Clear() {
  syllables_.clear();
  pairIds_.fill(0);
}

void MemoryBoard::ResetCards() {
  faceUp_.fill(false);
  started_ = false;
}

void MemoryBoard::StartBoardState() { found_.fill(false); }

void MemoryBoard::HideTurnedCards() {
  faceUp_[static_cast<std::size_t>(first_ - 1)] = false;
  faceUp_[static_cast<std::size_t>(second_ - 1)] = false;
  first_ = 0;
  second_ = 0;
}

void MemoryBoard::MarkFoundPair() {
  first_ = 0;
  second_ = 0;
}

MemoryBoard::Move MemoryBoard::CardClicked(int card, bool* hidden) {
  if (hidden) *hidden = false;
  if (!IsDealt() || card < 1 || card > kCards) return Move::Ignored;
  if (!started_) {
    StartBoardState();
    started_ = true;
    first_ = 0;
    second_ = 0;
  }
  const auto c = static_cast<std::size_t>(card - 1);
  if (found_[c]) return Move::Ignored;
  if (first_ > 0 && second_ > 0) {
    HideTurnedCards();
    if (hidden) *hidden = true;
  }
  faceUp_[c] = true;
  if (first_ == 0) {
    first_ = card;
    return Move::First;
  }
  second_ = card;
  if (second_ == first_) {
    second_ = 0;
    return Move::Same;
  }
  if (pairId(first_) != pairId(second_)) return Move::Mismatch;
  found_[static_cast<std::size_t>(first_ - 1)] = true;
  found_[static_cast<std::size_t>(second_ - 1)] = true;
  MarkFoundPair();
  for (const bool f : found_) {
    if (!f) return Move::Pair;
  }
  return Move::Finished;
}

}  // namespace tbx
