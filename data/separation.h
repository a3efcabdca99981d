// The syllable separation exercise without its window: the word pool, the child's attempt with the
// hyphens clicked into it, the letter positions, the aids and the two counters.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "data/drawindex.h"
#include "data/wordpool.h"

namespace tbx {

class WordList;

class SeparationBoard {
 public:
  // Longer words (hyphens counted) do not fit the word box and are never drawn.
  static constexpr int kMaxWordLength = 12;
  // Layout of the attempt in the word box, in twips.
  static constexpr int kFirstLetterX = 400;
  static constexpr int kLetterGap = 400;

  // Width in twips of one character in the measuring font.
  using CharWidth = std::function<int(QChar)>;

  enum class Draw {
    Drawn,             // a new word is on the board
    DrawnAfterRefill,  // the pool had run empty: refilled, then a word was drawn
    NoWord,            // the word list holds no word of at most kMaxWordLength characters
  };

  enum class Click {
    Outside,    // left of or on the first letter's edge, or right of the last letter's left edge
    Inserted,   // a hyphen went in
    Removed,    // a hyphen came out (one minus point)
    Unchanged,  // the letter just before a hyphen
  };

  // RefillSeparationPool: the whole word list, in its order.
  void RefillPool(const WordList& words);
  void ClearPool() { pool_.Clear(); }
  const WordPool& pool() const { return pool_; }

  // NextSeparationWord without the drawing: takes a random word of at most kMaxWordLength
  // characters out of the pool and makes it the new solution. Longer words drawn on the way stay
  // out of the pool until the next refill. The board is left empty when there is no word to give.
  Draw NextWord(const WordList& words, const DrawIndex& index);
  Draw NextWord(const WordList& words, Random& random) {
    return NextWord(words, IndicesOf(random));
  }
  bool HasWord() const { return hasWord_; }

  // The measurement the layout uses; the letter positions are rebuilt with it at once.
  void SetCharWidth(CharWidth width);
  // LayOutAttempt: the x of every character of the attempt, from kFirstLetterX on.
  void LayOut();

  // SeparationClick at x (twips in the word box). Lays the attempt out again, also when nothing
  // changed, and credits the hyphens as points whenever the click makes the attempt the solution.
  Click ClickAt(int x);
  // The last click turned the attempt into the solution (and earned its points).
  bool SolvedByLastClick() const { return solvedByLastClick_; }

  // The syllable-count aid: "'Banane' hat 3 Silben "; costs a minus point.
  QString SyllableCountAid();
  // The solution aid: "Ba-na-ne "; costs a minus point.
  QString SolutionAid();

  const QString& solution() const { return solution_; }
  const QString& attempt() const { return attempt_; }
  const std::vector<int>& letterPositions() const { return positions_; }
  bool IsSolved() const { return hasWord_ && attempt_ == solution_; }

  int points() const { return points_; }
  int minusPoints() const { return minusPoints_; }
  void ResetCounters() { points_ = minusPoints_ = 0; }

  // Sets a word directly (tests, and a word chosen by other means).
  void SetWord(const QString& hyphenated);

 private:
  WordPool pool_;
  QString solution_;
  QString attempt_;
  bool hasWord_ = false;
  bool solvedByLastClick_ = false;
  std::vector<int> positions_;
  CharWidth width_;
  int points_ = 0;
  int minusPoints_ = 0;
};

}  // namespace tbx
