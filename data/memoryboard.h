// The syllable memory without its window: dealing nine pairs of open syllables on 18 cards and the
// course of a move.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "data/drawindex.h"

namespace tbx {

class MemoryBoard {
 public:
  static constexpr int kCards = 18;
  static constexpr int kPairs = 9;

  // Two blanks, the 82 syllables b..z with a, e, i, o, u, then "xa" and "xy", two blanks.
  static const QString& SyllableInventory();

  enum class Move {
    Ignored,   // a found card, or no board dealt
    First,     // the first card of a move is open
    Same,      // the open card again: it stays the only open card
    Mismatch,  // two different syllables are open until the next click
    Pair,      // a pair was found
    Finished,  // the ninth pair: the board is complete
  };

  // NewMemoryBoard, without seeding: cards 1..9 get nine different syllables in the order drawn,
  // cards 10..18 their partners in random order. Leaves the cards' look and states alone.
  void Deal(const DrawIndex& index);
  void Deal(Random& random) { Deal(IndicesOf(random)); }
  // The exit tile empties the syllables and pair numbers.
  void Clear();
  // ResetCards: every card face down in its plain look, the board not started.
  void ResetCards();

  // CardClicked with card 1..18. `hidden` reports whether a mismatched pair was turned face down.
  Move CardClicked(int card, bool* hidden = nullptr);

  bool IsDealt() const { return syllables_.size() == kCards; }
  // Card 1..18.
  QString syllable(int card) const { return syllables_.value(card - 1); }
  int pairId(int card) const { return pairIds_[static_cast<std::size_t>(card - 1)]; }
  bool IsFound(int card) const { return found_[static_cast<std::size_t>(card - 1)]; }
  bool IsFaceUp(int card) const { return faceUp_[static_cast<std::size_t>(card - 1)]; }
  // What the card shows: its syllable face up, nothing face down.
  QString text(int card) const { return IsFaceUp(card) ? syllable(card) : QString(); }
  // The light look of a found pair; a fresh board shows every card plain until its first click.
  bool ShowsFound(int card) const { return started_ && IsFound(card); }
  bool IsStarted() const { return started_; }
  int firstCard() const { return first_; }
  int secondCard() const { return second_; }

 private:
  void StartBoardState();
  void HideTurnedCards();
  void MarkFoundPair();

  QStringList syllables_;
  std::array<int, kCards> pairIds_{};
  std::array<bool, kCards> found_{};
  std::array<bool, kCards> faceUp_{};
  bool started_ = false;
  int first_ = 0;
  int second_ = 0;
};

}  // namespace tbx
