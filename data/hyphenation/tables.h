// The packed tables compiled into the program at build time: the German hyphenation patterns
// (a level of compound seams, then one of syllables) and the stems that compound seams are
// checked against. Nothing is parsed or allocated to use them.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tbx::hyphenation {

// A letter tree over Latin-1 bytes, numbered breadth first.
class Trie {
 public:
  // The child of node along byte c, or -1.
  int Child(int node, unsigned char c) const;
  // What is stored at a node (a pattern's digits, a stem's flags), or false.
  bool Value(int node, std::uint32_t* value) const;
  // Where a walk goes on from node when its next letter has no child there; -1 past the root.
  int Fallback(int node) const { return fallback_ ? int(fallback_[node]) : -1; }
  // The digit list of a pattern: count, then (gap counted back from the pattern's end, digit).
  const unsigned char* Digits(std::uint32_t value) const { return values_ + value; }
  bool isEmpty() const { return count_ == 0; }

 private:
  friend struct Tables;
  std::uint32_t count_ = 0;
  const std::uint32_t* firstChild_ = nullptr;
  const std::uint32_t* bits_ = nullptr;
  const std::uint32_t* rank_ = nullptr;
  const std::uint32_t* refs_ = nullptr;
  const std::uint32_t* fallback_ = nullptr;
  const unsigned char* label_ = nullptr;
  const unsigned char* values_ = nullptr;
  // The root's children by letter: every walk starts there, over dozens of them.
  int root_[256];
};

struct Tables {
  bool ok = false;
  int leftMin = 0, rightMin = 0;                  // letters before the first, after the last break
  int compoundLeftMin = 0, compoundRightMin = 0;  // the same at the seams inside a compound
  Trie levels[2];
  Trie stems;  // flags: 1 written in lower case, 2 with a capital

  // Reads tables from bytes laid out by the build step; ok stays false for anything else.
  static Tables Read(const unsigned char* data, std::size_t size);

 private:
  static bool ReadTrie(void* reader, Trie* t, bool withFallback);
};

// The tables of this build.
const Tables& BuiltInTables();

// Breaks the patterns give a word of lower-case Latin-1 letters, as the two-level patterns
// have always been read for this program: the seams of compounds first (again inside each
// part), then syllables inside the parts, with at least compoundLeftMin and compoundRightMin
// letters beside a seam. breaks[i] is set for a break before letter i; breaks has n + 1
// entries.
void PatternBreaks(const Tables& tables, std::string_view word, bool* breaks);

// Flags of a stem word[0, n) of the dictionary (0: unknown).
std::uint32_t StemFlags(const Tables& tables, std::string_view word);

// Inline: every letter of every word walks these, many times.
inline int Trie::Child(int node, unsigned char c) const {
  if (node == 0) return root_[c];
  // Labels of one node's children are sorted; few nodes below the root have many.
  const unsigned char* first = label_ + firstChild_[node];
  const unsigned char* last = label_ + firstChild_[node + 1];
  if (last - first <= 8) {
    for (const unsigned char* p = first; p != last; ++p) {
      if (*p == c) return int(p - label_);
      if (*p > c) return -1;
    }
    return -1;
  }
  const unsigned char* p = std::lower_bound(first, last, c);
  return p != last && *p == c ? int(p - label_) : -1;
}

inline bool Trie::Value(int node, std::uint32_t* value) const {
  const std::uint32_t word = bits_[node / 32];
  const std::uint32_t bit = 1u << (node % 32);
  if (!(word & bit)) return false;
  *value = refs_[rank_[node / 32] + std::uint32_t(std::popcount(word & (bit - 1)))];
  return true;
}

}  // namespace tbx::hyphenation
