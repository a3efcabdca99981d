#include "data/hyphenation/tables.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

extern "C" {
extern const unsigned char tbx_hyphenation_tables[];
extern const unsigned char tbx_hyphenation_tables_end[];
}

namespace tbx::hyphenation {

namespace {

// Reads 32-bit words one after another, and refuses to run past the end.
struct Reader {
  const unsigned char* data;
  std::size_t size;
  std::size_t at = 0;
  bool ok = true;
  const std::uint32_t* Words(std::size_t count) {
    if (!ok || count > (size - at) / 4) {
      ok = false;
      return nullptr;
    }
    const auto* p = reinterpret_cast<const std::uint32_t*>(data + at);
    at += count * 4;
    return p;
  }
  std::uint32_t Word() {
    const std::uint32_t* p = Words(1);
    return p ? *p : 0;
  }
};

}  // namespace

bool Tables::ReadTrie(void* reader, Trie* t, bool withFallback) {
  Reader& r = *static_cast<Reader*>(reader);
  t->count_ = r.Word();
  const std::uint32_t valued = r.Word();
  const std::uint32_t valueBytes = r.Word();
  const std::size_t count = t->count_;
  const std::size_t words = (count + 31) / 32;
  t->firstChild_ = r.Words(count + 1);
  t->bits_ = r.Words(words);
  t->rank_ = r.Words(words);
  t->refs_ = r.Words(valued);
  t->fallback_ = withFallback ? r.Words(count) : nullptr;
  t->label_ = reinterpret_cast<const unsigned char*>(r.Words((count + 3) / 4));
  t->values_ = reinterpret_cast<const unsigned char*>(r.Words((std::size_t(valueBytes) + 3) / 4));
  if (!r.ok || count == 0 || t->firstChild_[count] != count) return false;
  for (int c = 0; c < 256; ++c) t->root_[c] = -1;
  for (std::uint32_t i = t->firstChild_[0]; i < t->firstChild_[1] && i < count; ++i) {
    t->root_[t->label_[i]] = int(i);
  }
  // The tables come from this build, but a damaged file must not send a walk out of them.
  for (std::size_t i = 0; i < count; ++i) {
    if (t->firstChild_[i] > t->firstChild_[i + 1] || t->firstChild_[i] > count) return false;
    if (t->fallback_ && i > 0 && t->fallback_[i] >= count) return false;
  }
  for (std::size_t i = 0; i < valued; ++i) {
    if (withFallback && t->refs_[i] >= valueBytes) return false;
    if (withFallback && t->refs_[i] + 1 + 2 * std::size_t(t->values_[t->refs_[i]]) > valueBytes)
      return false;
  }
  return true;
}

Tables Tables::Read(const unsigned char* data, std::size_t size) {
  Tables t;
  if (reinterpret_cast<std::uintptr_t>(data) % 4 != 0) return t;
  Reader r{data, size};
  void* reader = &r;
  if (r.Word() != 0x48584254u || r.Word() != 2) return t;
  t.leftMin = int(r.Word());
  t.rightMin = int(r.Word());
  t.compoundLeftMin = int(r.Word());
  t.compoundRightMin = int(r.Word());
  for (Trie* trie : {&t.levels[0], &t.levels[1], &t.stems}) {
    if (!ReadTrie(reader, trie, trie != &t.stems)) return Tables{};
  }
  t.ok = r.ok;
  return t;
}

const Tables& BuiltInTables() {
  static const Tables tables = Tables::Read(
      tbx_hyphenation_tables, std::size_t(tbx_hyphenation_tables_end - tbx_hyphenation_tables));
  return tables;
}

namespace {

// Digits of one level over ".word.": out[i] is the digit of the gap after letter i. The walk
// takes, at each letter, the longest run of letters before it that the tree holds, and applies
// only the pattern that ends in that node: that is how these patterns have always been read,
// and it differs from applying every pattern that matches.
void LevelDigits(const Trie& trie, std::string_view word, unsigned char* out) {
  const std::size_t n = word.size();
  // gaps[j]: the gap before position j of ".word.".
  unsigned char small[72];
  std::vector<unsigned char> large;
  unsigned char* gaps = small;
  if (n + 3 > sizeof small) {
    large.assign(n + 3, 0);
    gaps = large.data();
  } else {
    std::memset(gaps, 0, n + 3);
  }
  int state = 0;
  for (std::size_t i = 0; i < n + 2; ++i) {
    const unsigned char c = i == 0 || i == n + 1 ? '.' : static_cast<unsigned char>(word[i - 1]);
    int next = -1;
    while (state >= 0) {
      next = trie.Child(state, c);
      if (next >= 0) break;
      state = trie.Fallback(state);
    }
    if (next < 0) {
      state = 0;
      continue;
    }
    state = next;
    std::uint32_t value;
    if (!trie.Value(state, &value)) continue;
    const unsigned char* d = trie.Digits(value);
    for (unsigned k = 0; k < d[0]; ++k) {
      const std::size_t back = d[1 + 2 * k];
      if (back > i + 1) continue;
      unsigned char& g = gaps[i + 1 - back];
      g = std::max(g, d[2 + 2 * k]);
    }
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = gaps[i + 2];
}

// after[i]: a break after letter i. A level with seams splits the word there and reads each
// part again; a part without seams goes to the syllable level. Beside a seam, inside the word,
// compoundLeftMin and compoundRightMin letters stay whole.
void Level(const Tables& t, int level, std::string_view word, bool wordStart, bool wordEnd,
           bool* after) {
  const std::size_t n = word.size();
  if (n == 0) return;
  unsigned char small[64];
  std::vector<unsigned char> large;
  unsigned char* digits = small;
  if (n > sizeof small) {
    large.resize(n);
    digits = large.data();
  }
  LevelDigits(t.levels[level], word, digits);
  if (level == 0) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (!(digits[i] & 1)) continue;
      Level(t, 0, word.substr(begin, i + 1 - begin), begin == 0 && wordStart, false, after + begin);
      after[i] = true;
      begin = i + 1;
    }
    if (begin == 0) {
      Level(t, 1, word, wordStart, wordEnd, after);
    } else {
      Level(t, 0, word.substr(begin), false, false, after + begin);
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) after[i] = digits[i] & 1;
  }
  after[n - 1] = false;
  if (!wordStart) {
    for (std::size_t i = 0; i + 1 < std::size_t(t.compoundLeftMin) && i < n; ++i) after[i] = false;
  }
  if (!wordEnd) {
    const std::size_t keep = std::min(n, std::size_t(std::max(0, t.compoundRightMin)));
    for (std::size_t i = n - keep; i < n; ++i) after[i] = false;
  }
}

}  // namespace

void PatternBreaks(const Tables& t, std::string_view word, bool* breaks) {
  const std::size_t n = word.size();
  std::fill(breaks, breaks + n + 1, false);
  if (!t.ok || n == 0) return;
  // A seam is found again inside each part, so the depth is bounded by the letters.
  std::vector<char> after(n, 0);
  Level(t, 0, word, true, true, reinterpret_cast<bool*>(after.data()));
  const std::size_t left = std::size_t(std::max(1, t.leftMin));
  const std::size_t right = std::size_t(std::max(1, t.rightMin));
  for (std::size_t i = 0; i + 1 < n; ++i) {
    breaks[i + 1] = after[i] && i + 1 >= left && n - (i + 1) >= right;
  }
}

std::uint32_t StemFlags(const Tables& t, std::string_view word) {
  if (!t.ok) return 0;
  int node = 0;
  for (char c : word) {
    node = t.stems.Child(node, static_cast<unsigned char>(c));
    if (node < 0) return 0;
  }
  std::uint32_t flags = 0;
  return t.stems.Value(node, &flags) ? flags : 0;
}

}  // namespace tbx::hyphenation
