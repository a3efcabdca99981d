// A short code of German sort keys that sorts as the keys do, so that sorting a big word list
// compares most words by two machine words instead of by their keys.
#pragma once

#include <QByteArrayView>
#include <array>
#include <cstddef>
#include <cstdint>

namespace tbx {

// A key (see GermanSortKey) is read as a string of symbols. On its first level: the key's end,
// the zero byte before the marks, one symbol for every weight below the letters and one for
// every weight above them (each followed by the weight's byte), and one symbol per letter. On
// the level of the marks: the end, the plain mark, the umlaut's dots and the mark of "ß" alone,
// and the other marks in two groups (each followed by bits that tell which). Every symbol
// becomes a code of a few bits chosen by the symbol before it, such that the codes of one place
// sort as their symbols do and no code begins another: the bits of two keys then compare as the
// keys do, however far they are cut. Codes are short for what follows often, counted on a sample
// of the words to be sorted: German words take about four bits a letter, so that 97 bits hold
// twenty letters and more (after the first two, which the sort's buckets tell apart), where
// twelve key bytes hold twelve.
class KeyCode {
 public:
  static constexpr int kBits = 97;
  // Symbols of the first level: end, zero, below the letters, the 26 letters, above them.
  static constexpr int kFirstSymbols = 30;
  static constexpr int kMarkSymbols = 7;
  // What a symbol's code depends on: the symbol before it on the same level.
  static constexpr int kStates = kFirstSymbols + kMarkSymbols;
  // The first two symbols of a key as one number (see Lead).
  static constexpr int kLeads = kFirstSymbols * kFirstSymbols;

  // How often each symbol followed each state in the words counted.
  struct Counts {
    std::array<std::uint32_t, std::size_t(kStates) * kFirstSymbols> n{};
    void Add(const Counts& other);
  };
  // Counts the symbols of the word's key.
  static void Count(QByteArrayView cp1252, Counts* counts);
  // The first two symbols of the word's key as a number below kLeads (an empty key counts as
  // two ends; a first symbol followed by bits of its own counts alone); a word whose number is
  // smaller sorts before.
  static int Lead(QByteArrayView cp1252);

  // A code for words like those counted; any counts, even none, give a code that sorts right.
  explicit KeyCode(const Counts& counts);

  // The code of a word's key without its lead, cut to kBits. Two words of the same lead compare
  // as their codes do, as far as the codes tell them apart.
  struct Bits {
    std::uint64_t high;  // the code's first 64 bits
    std::uint64_t low;   // its next kBits - 64 bits (zeros after the code's end)
    bool whole;          // the code ended within kBits: equal bits then mean equal keys
    int lead;            // Lead() of the word
  };
  Bits Encode(QByteArrayView cp1252) const;

 private:
  struct Code {
    std::uint64_t bits = 0;  // the code in the highest bits
    std::uint32_t length = 0;
  };
  // A row per state, a code per symbol; the symbol after the last stands for a byte that does
  // not count, with a code of no bits.
  static constexpr std::size_t kRow = 32;
  std::array<Code, std::size_t(kStates) * kRow> code_{};
};

}  // namespace tbx
