// The syllable carpet without its window: the target pool, the 5 x 5 board of syllables, the cell
// geometry and the check of a clicked cell.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

#include "data/drawindex.h"
#include "data/wordpool.h"

namespace tbx {

class WordList;

// The pieces between the hyphens, letters in their case: "Au-to-mat" -> "Au", "to", "mat".
QStringList SyllablesOf(const QString& hyphenated);
// Every character followed by one blank: "Ba-na" -> "B a - n a ".
QString SpelledOut(const QString& text);

class CarpetBoard {
 public:
  static constexpr int kCells = 25;
  static constexpr int kDistractorWords = 25;

  enum class Click {
    Ignored,  // outside the carpet, a wrong syllable, or nothing left to find
    Found,    // the expected syllable; more are to come
    Solved,   // the word's last syllable
  };

  // RefillCarpetPool: the whole word list, in its order.
  void RefillPool(const WordList& words);
  const WordPool& pool() const { return pool_; }

  // NextCarpetWord without the drawing and without seeding: a random target out of the pool (the
  // pool is refilled first when empty) and a new carpet for it. The distractors come from 25
  // different other pool words; when the pool has fewer, from the whole word list, and words
  // repeat only when even that is too small. False, with an empty board, when the list is empty.
  bool NextWord(const WordList& words, const DrawIndex& index);
  bool NextWord(const WordList& words, Random& random) {
    return NextWord(words, IndicesOf(random));
  }
  bool HasWord() const { return hasWord_; }

  // The rest of NextCarpetWord once the target is chosen: the syllables of the distractor words in
  // alphabetical order, cut to the last (25 minus the target's syllables), then shuffled together
  // with the target's syllables onto the 25 cells.
  void LayCarpet(const QString& word, const QStringList& distractorWords, const DrawIndex& index);
  // The words whose syllables the current carpet was built from.
  const QStringList& distractorWords() const { return distractorWords_; }

  // CarpetClick at (x, y), twips in the window. Marks the cell on success.
  Click ClickAt(int x, int y);
  Click ClickCell(int k);

  const QString& word() const { return word_; }
  const QStringList& targetSyllables() const { return target_; }
  const QStringList& cells() const { return cells_; }
  // The cells found so far on this carpet (painted yellow).
  bool IsMarked(int k) const { return marked_[static_cast<std::size_t>(k)]; }
  // How many syllables of the carpet came from other words (25 minus the target's syllables).
  int distractorCount() const { return distractors_; }

  // Cell k: column k / 5, row k % 5; the carpet starts at (100, 1000), cells 2000 x 1000.
  static QRect CellRect(int k);
  // Where a cell's syllable is written: 100 right of and 300 below the cell's top-left corner.
  static QPoint TextOrigin(int k);
  // The cell under (x, y), or -1. Each cell holds its left and top edge, not its right and bottom.
  static int CellAt(int x, int y);

  // Lays a given target on a given arrangement (tests).
  void SetBoard(const QString& word, const QStringList& cells);

 private:
  QStringList PickDistractorWords(const WordList& words, int target, const DrawIndex& index) const;

  WordPool pool_;
  QString word_;
  QStringList target_;
  QStringList cells_;
  QStringList distractorWords_;
  std::array<bool, kCells> marked_{};
  int distractors_ = 0;
  bool hasWord_ = false;
};

}  // namespace tbx
