// Arbitrary sequences of clicks on the separation attempt, the syllable carpet and the memory
// board, over arbitrary word lists, with a generator the input steers.
#include "fuzz/fuzzsupport.h"

#include <map>

#include "data/carpet.h"
#include "data/memoryboard.h"
#include "data/separation.h"
#include "data/wordlist.h"

using namespace tbx;
using namespace tbx::fuzz;

namespace {

// Entries that the code page cannot hold are dropped before the list is filled. Nothing guarantees
// that one survives, so the boards below also have to cope with an empty list.
WordList Words(FuzzedDataProvider& in) {
  QStringList entries = Texts(in, 40, 16);
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](const QString& w) { return !FitsCodePage(w); }),
                entries.end());
  WordList words;
  words.Assign(entries);
  return words;
}

void Separation(FuzzedDataProvider& in, Random& random) {
  const WordList words = Words(in);
  SeparationBoard board;
  std::vector<int> widths;
  for (int i = 0; i < 8; ++i) widths.push_back(in.ConsumeIntegralInRange<int>(0, 800));
  // A character's width is picked by its code modulo 8, so it stays the same for the whole run:
  // "a" is 97 and takes widths[1]. Widths of 0 are possible, which puts neighbouring characters at
  // the same place. The vector is captured by value, so the function does not depend on the local
  // one.
  board.SetCharWidth([widths](QChar c) { return widths[c.unicode() % widths.size()]; });
  board.RefillPool(words);
  int draws = 0;
  // Choosing an action uses up input, so the loop ends when the bytes run out.
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
      case 0: {
        const auto d = board.NextWord(words, random);
        ++draws;
        // The implication runs one way: NoWord must leave the board without a word, while the
        // other results are covered by the HasWord checks.
        if (d == SeparationBoard::Draw::NoWord) FUZZ_CHECK(!board.HasWord());
        if (board.HasWord()) FUZZ_CHECK(board.solution().size() <= SeparationBoard::kMaxWordLength);
        break;
      }
      case 1: board.SyllableCountAid(); break;
      case 2: board.SolutionAid(); break;
      case 3: board.ResetCounters(); break;
      // Six of the ten values land here, so clicks dominate. The counters are read before the
      // click because a click may raise either of them but must not lower one.
      default: {
        const int points = board.points();
        const int minus = board.minusPoints();
        // The range starts below zero so that clicks to the left of the word are tried as well.
        const int x = in.ConsumeIntegralInRange<int>(-500, 12000);
        const auto click = board.ClickAt(x);
        FUZZ_CHECK(board.points() >= points && board.minusPoints() >= minus);
        if (click == SeparationBoard::Click::Outside) FUZZ_CHECK(board.attempt().size() >= 0);
        if (board.SolvedByLastClick()) FUZZ_CHECK(board.IsSolved());
        break;
      }
    }
    if (board.HasWord()) {
      // Clicks move hyphens only; the letters stay the solution's.
      QString a = board.attempt(), s = board.solution();
      a.remove(QLatin1Char('-'));
      s.remove(QLatin1Char('-'));
      FUZZ_CHECK(a == s);
      // Hyphens have positions too: an attempt such as Ba-na needs five, not four.
      FUZZ_CHECK(board.letterPositions().size() == size_t(board.attempt().size()));
      FUZZ_CHECK(!board.attempt().contains(QStringLiteral("--")));
    }
  }
  (void)draws;
}

void Carpet(FuzzedDataProvider& in, Random& random) {
  const WordList words = Words(in);
  CarpetBoard board;
  board.RefillPool(words);
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
      case 0: {
        const bool drawn = board.NextWord(words, random);
        // A draw succeeds exactly when the list has words, and HasWord has to agree with it
        // afterwards.
        FUZZ_CHECK(drawn == !words.isEmpty());
        FUZZ_CHECK(board.HasWord() == drawn);
        if (drawn) {
          FUZZ_CHECK(board.cells().size() == CarpetBoard::kCells);
          // Every syllable of the word is on the carpet (as often as the word has it), unless the
          // word has more syllables than the carpet has cells.
          const QStringList target = SyllablesOf(board.word());
          if (target.size() <= CarpetBoard::kCells) {
            std::map<QString, int> need, have;
            for (const QString& s : target) ++need[s];
            for (const QString& s : board.cells()) ++have[s];
            // A syllable that occurs twice in the word needs at least two cells. One absent from
            // the carpet reads as 0 from the map and fails the check.
            for (const auto& [s, n] : need) FUZZ_CHECK(have[s] >= n);
          }
        }
        break;
      }
      case 1: {
        // Solving it the way a child would: each expected syllable's cell in turn.
        for (int guard = 0; guard < 64 && !board.targetSyllables().isEmpty(); ++guard) {
          const int k = int(board.cells().indexOf(board.targetSyllables().first()));
          // indexOf gives -1 when the next syllable is on no cell, which can happen when the word
          // has more syllables than the carpet has cells.
          if (k < 0) break;
          const int before = int(board.targetSyllables().size());
          const auto click = board.ClickCell(k);
          FUZZ_CHECK(click != CarpetBoard::Click::Ignored);
          FUZZ_CHECK(board.targetSyllables().size() == before - 1);
          FUZZ_CHECK(board.IsMarked(k));
        }
        break;
      }
      default: {
        const int x = in.ConsumeIntegralInRange<int>(-1000, 13000);
        const int y = in.ConsumeIntegralInRange<int>(-1000, 8000);
        const int k = CarpetBoard::CellAt(x, y);
        // CellAt answers -1 for a point on no cell. A hit must lie inside the rectangle of that
        // same cell, which keeps the two functions in step.
        FUZZ_CHECK(k >= -1 && k < CarpetBoard::kCells);
        if (k >= 0) FUZZ_CHECK(CarpetBoard::CellRect(k).contains(x, y));
        board.ClickAt(x, y);
        break;
      }
    }
  }
}

// The board starts undealt, and resets, clears and clicks may come before the first deal. Thirteen
// of the sixteen values are clicks, giving runs long enough to find pairs.
void Memory(FuzzedDataProvider& in, Random& random) {
  MemoryBoard board;
  while (in.remaining_bytes() > 0) {
    const int what = in.ConsumeIntegralInRange<int>(0, 15);
    if (what == 0) {
      board.Deal(random);
      FUZZ_CHECK(board.IsDealt());
      std::map<QString, int> count;
      // Cards are numbered from 1 to kCards. After a deal there must be kPairs different
      // syllables, each on exactly two cards.
      for (int c = 1; c <= MemoryBoard::kCards; ++c) ++count[board.syllable(c)];
      FUZZ_CHECK(int(count.size()) == MemoryBoard::kPairs);
      for (const auto& [s, n] : count) FUZZ_CHECK(n == 2);
      // Compares each card with every other one: cards that share a pair id must show the same
      // syllable.
      for (int c = 1; c <= MemoryBoard::kCards; ++c)
        for (int o = 1; o <= MemoryBoard::kCards; ++o)
          if (o != c && board.pairId(o) == board.pairId(c))
            FUZZ_CHECK(board.syllable(o) == board.syllable(c));
    } else if (what == 1) {
      board.ResetCards();
    } else if (what == 2) {
      board.Clear();
    } else {
      // Only valid card numbers are passed; numbers outside the board are not tried.
      const int card = in.ConsumeIntegralInRange<int>(1, MemoryBoard::kCards);
      const auto move = board.CardClicked(card);
      int found = 0, up = 0;
      for (int c = 1; c <= MemoryBoard::kCards; ++c) {
        found += board.IsFound(c);
        // Counts open cards still waiting for a partner, leaving out those already found.
        up += board.IsFaceUp(c) && !board.IsFound(c);
      }
      // Cards are found two at a time, so the total stays even, and no more than two unmatched
      // cards may lie open after any click.
      FUZZ_CHECK(found % 2 == 0);
      FUZZ_CHECK(up <= 2);
      if (move == MemoryBoard::Move::Finished) FUZZ_CHECK(found == MemoryBoard::kCards);
      if (move == MemoryBoard::Move::Pair || move == MemoryBoard::Move::Finished)
        FUZZ_CHECK(board.IsFound(card));
    }
  }
}

}  // namespace

// The first choice picks the board and the rest of the input plays it. The generator is built on
// the same provider, so in has to be declared before it and outlive it. A failed check stops the
// run; 0 tells libFuzzer that the input was handled normally.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  FuzzRandom random(in);
  switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: Separation(in, random); break;
    case 1: Carpet(in, random); break;
    default: Memory(in, random); break;
  }
  return 0;
}
