// Reading syllables from the German hyphenation patterns, with the corrections that turn line
// breaks into the breaks a child is taught: a lone vowel is a syllable of its own, two vowels
// that are not one sound part, "ck", "ch", "ph" and "qu" stay whole, and every syllable keeps a
// vowel. The teacher's own list wins over the patterns wherever it knows a word or a part.
#include "data/hyphenation/syllabifier.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>

#include "data/collation.h"
#include "data/hyphenation/readingrules.h"
#include "data/hyphenation/tables.h"
#include "data/parallel.h"
#include "data/wordlist.h"

namespace tbx {
namespace {

// Masks hold one bit per letter; longer words (none in German schoolbooks) are split by rules
// and patterns only.
constexpr std::size_t kMaxKnownLetters = 63;
// Longer runs of letters are no German word a child reads; the reading rules leave them to the
// patterns.
constexpr std::size_t kMaxRuleLetters = 40;

bool IsApostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }

bool IsVowelLetter(char16_t c) {
  static const auto table = [] {
    std::array<bool, 256> t{};
    for (char16_t v : std::u16string_view(u"aeiouyäöüàáâãåæèéêëìíîïòóôõøùúûÿ")) t[v] = true;
    return t;
  }();
  return c < 256 ? table[c] : c == u'œ';
}

// Whether the letter at i is sounded as a vowel here: the "u" of "qu" is not, nor a "y" before
// a vowel ("Yoga", "Yankee").
bool IsVowelAt(const std::u16string& w, std::size_t i) {
  const char16_t c = w[i];
  if (!IsVowelLetter(c)) return false;
  if (c == u'u' && i > 0 && w[i - 1] == u'q') return false;
  // "Yoga", "Bayern"; after a consonant it is one ("Hy-ä-ne").
  if (c == u'y' && i + 1 < w.size() && IsVowelLetter(w[i + 1]) &&
      (i == 0 || IsVowelLetter(w[i - 1])))
    return false;
  return true;
}

// Two vowels that are read as one sound.
bool IsOneSound(char16_t a, char16_t b) {
  static constexpr char16_t kPairs[][2] = {{u'a', u'i'}, {u'a', u'u'}, {u'a', u'y'}, {u'e', u'i'},
                                           {u'e', u'y'}, {u'e', u'u'}, {u'ä', u'u'}, {u'i', u'e'},
                                           {u'e', u'e'}, {u'a', u'a'}, {u'o', u'o'}, {u'o', u'u'},
                                           {u'o', u'i'}, {u'o', u'y'}, {u'u', u'y'}};
  for (const auto& p : kPairs) {
    if (p[0] == a && p[1] == b) return true;
  }
  return false;
}

bool EndsWith(const std::u16string& w, std::u16string_view tail) {
  return w.size() >= tail.size() && std::u16string_view(w).substr(w.size() - tail.size()) == tail;
}

// The patterns know Latin-1 only; other letters go in as their base letter where they have one.
char ToPatternByte(char16_t c) {
  if (c <= 0xFF) return char(c);
  const QString base = QChar(c).decomposition();
  if (!base.isEmpty() && base.at(0).unicode() <= 0xFF)
    return char(QChar(base.at(0)).toLower().unicode());
  return 'x';
}

bool HasVowel(const std::u16string& w, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (IsVowelAt(w, i)) return true;
  }
  return false;
}

// The length of the consonant sound that starts at i, counting "sch", "ch", "ck", "ph" and "qu"
// as one; 0 at a vowel or the end.
std::size_t ConsonantUnit(const std::u16string& w, std::size_t i) {
  if (i >= w.size() || IsVowelAt(w, i)) return 0;
  auto at = [&](std::size_t k) { return k < w.size() ? w[k] : u'\0'; };
  if (at(i) == u's' && at(i + 1) == u'c' && at(i + 2) == u'h') return 3;
  if (at(i) == u'c' && (at(i + 1) == u'h' || at(i + 1) == u'k')) return 2;
  if (at(i) == u'p' && at(i + 1) == u'h') return 2;
  if (at(i) == u'q' && at(i + 1) == u'u') return 2;
  return 1;
}

// Pairs of letters a reader never separates.
bool IsInsideUnit(const std::u16string& w, std::size_t i) {
  if (i == 0 || i >= w.size()) return false;
  const char16_t a = w[i - 1];
  const char16_t b = w[i];
  return (a == u'c' && (b == u'h' || b == u'k')) || (a == u'p' && b == u'h') ||
         (a == u'q' && b == u'u');
}

// Without patterns: between two vowel sounds, the last consonant sound opens the next syllable.
void RuleBreaks(const std::u16string& w, std::vector<bool>* breaks) {
  std::size_t i = 0;
  const std::size_t n = w.size();
  while (i < n && !IsVowelAt(w, i)) ++i;
  while (i < n) {
    // Past this vowel sound.
    std::size_t j = i + 1;
    if (j < n && IsVowelAt(w, j) && IsOneSound(w[i], w[j])) ++j;
    std::size_t k = j;
    std::size_t lastUnit = j;
    while (k < n && !IsVowelAt(w, k)) {
      lastUnit = k;
      k += ConsonantUnit(w, k);
    }
    if (k >= n) break;
    (*breaks)[k == j ? j : lastUnit] = true;
    i = k;
  }
}

void MergeVowelless(const std::u16string& w, std::vector<bool>* breaks) {
  const std::size_t n = w.size();
  std::size_t start = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    if (i < n && !(*breaks)[i]) continue;
    if (!HasVowel(w, start, i)) {
      if (start > 0) {
        (*breaks)[start] = false;  // joins the syllable before
      } else if (i < n) {
        (*breaks)[i] = false;  // the first piece joins the next one
        continue;              // and the joined piece still starts at 0
      }
    }
    start = i;
  }
}

// What the patterns, made for line breaks, leave out or place differently.
void CorrectForReading(const std::u16string& w, std::vector<bool>* breaks) {
  const std::size_t n = w.size();
  std::vector<bool>& b = *breaks;
  // "ck", "ch", "ph" and "qu" stay whole; the break goes before them ("Zu-cker", "Ta-sche").
  for (std::size_t i = 1; i < n; ++i) {
    if (!b[i] || !IsInsideUnit(w, i)) continue;
    b[i] = false;
    std::size_t to = i - 1;
    if (w[i - 1] == u'c' && w[i] == u'h' && to > 0 && w[to - 1] == u's') --to;
    if (to > 0) b[to] = true;
  }
  // Two vowels that are not one sound belong to two syllables ("Ra-di-o", "Bau-er").
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!IsVowelAt(w, i) || !IsVowelAt(w, i + 1) || b[i + 1]) continue;
    if (IsOneSound(w[i], w[i + 1])) {
      // "ie" before a vowel is left to the patterns ("Fe-ri-en"); after any other sound of two
      // letters a third vowel opens a syllable ("Feu-er", "Ei-er").
      if (i + 2 < n && IsVowelAt(w, i + 2) && !b[i + 2] && w[i] != u'i') b[i + 2] = true;
      ++i;
    } else {
      b[i + 1] = true;
    }
  }
  // An "ie" sounded as two vowels at the end of these words ("Fa-mi-li-e", "Li-ni-e").
  for (std::u16string_view tail : {u"ilie", u"inie", u"anie", u"olie"}) {
    if (EndsWith(w, tail) && n > tail.size()) b[n - 1] = true;
  }
  // One consonant sound between two vowel sounds opens the next syllable ("A-bend", "ü-ber",
  // "Ra-fa-el"); the patterns leave it out near the ends of words and in names.
  for (std::size_t i = 0; i + 2 < n; ++i) {
    if (!IsVowelAt(w, i)) continue;
    std::size_t v = i + 1;
    if (IsVowelAt(w, v) && !b[v] && IsOneSound(w[i], w[v])) ++v;
    const std::size_t unit = ConsonantUnit(w, v);
    const std::size_t next = v + unit;
    if (unit == 0 || next >= n || !IsVowelAt(w, next)) continue;
    bool split = false;
    for (std::size_t k = i + 1; k <= next; ++k) split = split || b[k];
    if (!split) b[v] = true;
    i = v - 1;
  }
  // A piece that still holds two vowel sounds is one the patterns did not split at all
  // ("Delfin"): between its vowels the rules place the break.
  std::size_t from = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    if (i < n && !b[i]) continue;
    const std::u16string piece = w.substr(from, i - from);
    std::vector<bool> inner(piece.size() + 1, false);
    RuleBreaks(piece, &inner);
    for (std::size_t k = 1; k < piece.size(); ++k) {
      if (inner[k]) b[from + k] = true;
    }
    from = i;
  }
  MergeVowelless(w, breaks);
}

std::uint64_t ToMask(const std::vector<bool>& b) {
  std::uint64_t m = 0;
  for (std::size_t i = 1; i < b.size() && i <= kMaxKnownLetters; ++i) {
    if (b[i]) m |= std::uint64_t{1} << i;
  }
  return m;
}

struct Letters {
  std::u16string lower;
  QString exact;            // the letters as written, without apostrophes
  std::vector<int> source;  // position of each letter in the part
};

Letters LettersOf(QStringView part) {
  Letters l;
  for (int i = 0; i < part.size(); ++i) {
    const QChar c = part.at(i);
    // A combining accent belongs to the letter before it and never starts a syllable.
    if (IsApostrophe(c) || c.isMark()) continue;
    l.lower.push_back(c.toLower().unicode());
    l.exact.append(c);
    l.source.push_back(i);
  }
  return l;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

// Bits of a filter over the first three letters of the known words.
constexpr std::size_t kStartBits = std::size_t{1} << 16;

// The edges of the letter tree, (node << 16 | letter) -> child, in one open-addressed table:
// a suggestion looks edges up for every letter of a word, and a node-based map was most of
// its time.
class EdgeTable {
 public:
  int Find(std::uint64_t key) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = Slot(key);; i = (i + 1) & (slots_.size() - 1)) {
      const Entry& e = slots_[i];
      if (e.child < 0) return -1;
      if (e.key == key) return e.child;
    }
  }
  void Insert(std::uint64_t key, int child) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Place(key, child);
  }

 private:
  struct Entry {
    std::uint64_t key = 0;
    int child = -1;
  };
  std::size_t Slot(std::uint64_t key) const {
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void Place(std::uint64_t key, int child) {
    std::size_t i = Slot(key);
    while (slots_[i].child >= 0) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {key, child};
    ++used_;
  }
  void Grow() {
    std::vector<Entry> old = std::move(slots_);
    const std::size_t size = std::max<std::size_t>(64, old.size() * 2);
    slots_.assign(size, Entry{});
    shift_ = 64 - std::countr_zero(size);
    used_ = 0;
    for (const Entry& e : old) {
      if (e.child >= 0) Place(e.key, e.child);
    }
  }
  std::vector<Entry> slots_;
  std::size_t used_ = 0;
  int shift_ = 64;
};

struct KnownWords::Data {
  // A letter tree over the lower-case words.
  EdgeTable edges;
  std::vector<std::int64_t> terminal{-1};  // per node: the breaks of the word ending here
  std::unordered_map<std::u16string, std::uint64_t> exact;  // as written, without breaks
  std::vector<std::uint64_t> starts = std::vector<std::uint64_t>(kStartBits / 64, 0);
  int words = 0;
};

namespace {

std::size_t StartBit(const std::u16string& w, std::size_t i) {
  const std::size_t h = (std::size_t(w[i]) * 131 + w[i + 1]) * 131 + w[i + 2];
  return (h ^ (h >> 16)) % kStartBits;
}

}  // namespace

bool KnownWords::MayStartAt(const std::u16string& lower, std::size_t start) const {
  if (start + 3 > lower.size()) return false;
  const std::size_t bit = StartBit(lower, start);
  return (d_->starts[bit / 64] >> (bit % 64)) & 1;
}

KnownWords::KnownWords() : d_(std::make_unique<Data>()) {}
KnownWords::~KnownWords() = default;
KnownWords::KnownWords(KnownWords&&) noexcept = default;
KnownWords& KnownWords::operator=(KnownWords&&) noexcept = default;

void KnownWords::Add(const QString& hyphenated) {
  if (!Syllabifier::IsWord(hyphenated)) return;
  std::u16string lower;
  std::u16string exact;
  std::uint64_t mask = 0;
  bool pending = false;
  for (QChar c : hyphenated) {
    if (c == u'-') {
      pending = true;
      continue;
    }
    if (IsApostrophe(c) || c.isMark()) continue;
    if (pending && lower.size() <= kMaxKnownLetters) mask |= std::uint64_t{1} << lower.size();
    pending = false;
    exact.push_back(c.unicode());
    lower.push_back(c.toLower().unicode());
  }
  if (lower.size() > kMaxKnownLetters) return;
  if (mask == 0) {
    // Without breaks it teaches only when it really is one syllable.
    std::vector<bool> rule(lower.size() + 1, false);
    RuleBreaks(lower, &rule);
    if (ToMask(rule) != 0) return;
  }
  d_->exact.emplace(exact, mask);
  if (lower.size() >= 3) {
    const std::size_t bit = StartBit(lower, 0);
    d_->starts[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  int node = 0;
  for (char16_t c : lower) {
    const std::uint64_t key = (std::uint64_t(node) << 16) | c;
    int child = d_->edges.Find(key);
    if (child < 0) {
      child = int(d_->terminal.size());
      d_->terminal.push_back(-1);
      d_->edges.Insert(key, child);
    }
    node = child;
  }
  if (d_->terminal[size_t(node)] < 0) {
    d_->terminal[size_t(node)] = std::int64_t(mask);
    ++d_->words;
  }
}

void KnownWords::AddAll(const QStringList& hyphenated) {
  for (const QString& w : hyphenated) Add(w);
}

void KnownWords::AddAll(const WordList& list) {
  for (int i = 0; i < list.size(); ++i) Add(list.at(i));
}

bool KnownWords::isEmpty() const { return d_->words == 0; }
int KnownWords::size() const { return d_->words; }

int KnownWords::Child(int node, char16_t c) const {
  return d_->edges.Find((std::uint64_t(node) << 16) | c);
}

std::int64_t KnownWords::Terminal(int node) const { return d_->terminal[size_t(node)]; }

bool KnownWords::Lookup(const QString& exact, const std::u16string& lower,
                        std::uint64_t* breaks) const {
  // Every spelling of a known word is in the letter tree in lower case; most words are not, and
  // are answered without building a key.
  if (lower.size() >= 3 && !MayStartAt(lower, 0)) return false;
  int node = 0;
  for (char16_t c : lower) {
    node = Child(node, c);
    if (node < 0) return false;
  }
  const std::int64_t t = Terminal(node);
  if (t < 0) return false;
  // The spelling as written wins over another case of it ("Rat" beside "rat").
  const auto it = d_->exact.find(
      std::u16string(reinterpret_cast<const char16_t*>(exact.utf16()), std::size_t(exact.size())));
  *breaks = it != d_->exact.end() ? it->second : std::uint64_t(t);
  return true;
}

// ---------------------------------------------------------------------------------------------

Syllabifier::Syllabifier() : Syllabifier(DefaultPatternPath()) {}

void Syllabifier::PreloadDefaultPatterns() {
  // The patterns are part of the program; the first word only pages in what it reads.
}

Syllabifier::Syllabifier(const QString& patternPath)
    : tables_(patternPath.isEmpty() || !hyphenation::BuiltInTables().ok
                  ? nullptr
                  : &hyphenation::BuiltInTables()) {}

Syllabifier::~Syllabifier() = default;

QString Syllabifier::DefaultPatternPath() { return QStringLiteral(TAMBORIX_HYPHEN_PATTERNS); }

bool Syllabifier::IsWord(const QString& text) {
  if (text.isEmpty()) return false;
  if (!text.front().isLetter() || !(text.back().isLetter() || text.back().isMark())) return false;
  bool previousInner = false;
  for (QChar c : text) {
    const bool inner = c == u'-' || IsApostrophe(c);
    if (inner) {
      if (previousInner) return false;
    } else if (!c.isLetter() && !c.isMark()) {
      return false;
    }
    previousInner = inner;
  }
  return true;
}

std::vector<bool> Syllabifier::PatternBreaks(const std::u16string& lower) const {
  const std::size_t n = lower.size();
  std::vector<bool> breaks(n + 1, false);
  if (!tables_ || n == 0) {
    RuleBreaks(lower, &breaks);
    return breaks;
  }
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = ToPatternByte(lower[i]);
  std::unique_ptr<bool[]> b(new bool[n + 1]);
  hyphenation::PatternBreaks(*tables_, bytes, b.get());
  for (std::size_t i = 1; i < n; ++i) breaks[i] = b[i];
  return breaks;
}

std::vector<bool> Syllabifier::PartBreaks(const QString& exact, const std::u16string& lower,
                                          bool& guess) const {
  const std::size_t n = lower.size();
  std::uint64_t known = 0;
  if (!known_.isEmpty() && known_.Lookup(exact, lower, &known)) {
    std::vector<bool> b(n + 1, false);
    for (std::size_t i = 1; i < n; ++i) b[i] = (known >> i) & 1;
    return b;
  }
  if (tables_ && n <= kMaxRuleLetters) {
    std::vector<bool> listed;
    if (hyphenation::ExceptionBreaks(lower, &listed)) return listed;
  }
  std::vector<bool> own = PatternBreaks(lower);
  if (tables_ && n <= kMaxRuleLetters) {
    // Two known words whose seam the patterns missed: each is split on its own.
    if (const std::size_t seam = hyphenation::CompoundSeam(tables_, lower, own)) {
      const std::vector<bool> left =
          PartBreaks(exact.left(qsizetype(seam)), lower.substr(0, seam), guess);
      const std::vector<bool> right =
          PartBreaks(exact.mid(qsizetype(seam)), lower.substr(seam), guess);
      std::vector<bool> joined(n + 1, false);
      for (std::size_t i = 1; i < seam; ++i) joined[i] = left[i];
      joined[seam] = true;
      for (std::size_t i = 1; i < n - seam; ++i) joined[seam + i] = right[i];
      guess = true;
      return joined;
    }
  }
  if (tables_ && n <= kMaxRuleLetters) hyphenation::MarkKnownSeams(tables_, lower, &own);
  CorrectForReading(lower, &own);
  if (tables_ && n <= kMaxRuleLetters) {
    if (hyphenation::ApplyReadingRules(tables_, lower, &own) == hyphenation::Certainty::Guess)
      guess = true;
    MergeVowelless(lower, &own);
  }
  if (known_.isEmpty() || n > kMaxKnownLetters || n < 6) return own;

  // The word as a row of pieces: known words (with a following "s" or "n" that joins a compound,
  // "Ge-burts-tag") and stretches split on their own. Most letters inside known words wins,
  // then fewest pieces. A seam next to a stretch, or next to a short known word, must be one
  // the word's own split has as well.
  struct Step {
    int known = -1;  // letters covered by known words so far; -1 unreachable
    int pieces = 0;
    std::size_t from = 0;
    bool isKnown = false;
    std::uint64_t breaks = 0;  // of a known piece, relative to its start
  };
  struct Segment {
    std::size_t from, to;
    std::uint64_t breaks;
  };
  std::vector<Segment> segments;
  for (std::size_t i = 0; i + 3 <= n; ++i) {
    known_.ForEachAt(lower, i, [&](std::size_t end, std::uint64_t breaks) {
      if (end - i < 3) return;
      segments.push_back({i, end, breaks});
      // A joining "s" or "n" belongs to the last syllable of the part before it.
      if (end < n && (lower[end] == u's' || lower[end] == u'n')) {
        segments.push_back({i, end + 1, breaks});
      }
    });
  }
  if (segments.empty()) return own;
  std::vector<int> vowelsBefore(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) vowelsBefore[i + 1] = vowelsBefore[i] + IsVowelAt(lower, i);

  std::vector<Step> best(n + 1);
  best[0].known = 0;
  auto better = [](const Step& a, const Step& b) {
    return b.known < 0 || a.known > b.known || (a.known == b.known && a.pieces < b.pieces);
  };
  auto seamOk = [&](std::size_t at, bool leftKnownLong, bool rightKnownLong) {
    return at == 0 || at == n || own[at] || (leftKnownLong && rightKnownLong);
  };
  std::size_t next = 0;  // segments are ordered by their start
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t first = next;
    while (next < segments.size() && segments[next].from == i) ++next;
    if (best[i].known < 0) continue;
    const bool leftLong = best[i].isKnown && i - best[i].from >= 4;
    auto offer = [&](std::size_t end, bool isKnown, std::uint64_t breaks) {
      Step s;
      s.known = best[i].known + (isKnown ? int(end - i) : 0);
      s.pieces = best[i].pieces + 1;
      s.from = i;
      s.isKnown = isKnown;
      s.breaks = breaks;
      if (better(s, best[end])) best[end] = s;
    };
    for (std::size_t k = first; k < next; ++k) {
      const Segment& seg = segments[k];
      if (seamOk(i, leftLong, seg.to - seg.from >= 4)) offer(seg.to, true, seg.breaks);
    }
    if (!best[i].isKnown && i > 0) continue;  // two stretches in a row are one stretch
    if (!seamOk(i, false, false)) continue;
    for (std::size_t end = i + 3; end <= n; ++end) {
      if (vowelsBefore[end] == vowelsBefore[i] || !seamOk(end, false, false)) continue;
      if (i == 0 && end == n) continue;
      offer(end, false, 0);
    }
  }
  if (best[n].known <= 0) return own;
  // A stretch may only be followed by a known word whose seam was checked when it was offered;
  // walk back and write the pieces.
  std::vector<bool> result(n + 1, false);
  std::size_t end = n;
  while (end > 0) {
    const Step& s = best[end];
    if (s.isKnown) {
      for (std::size_t k = s.from + 1; k < end; ++k) {
        const std::size_t rel = k - s.from;
        result[k] = rel <= kMaxKnownLetters && ((s.breaks >> rel) & 1);
      }
    } else {
      for (std::size_t k = s.from + 1; k < end; ++k) result[k] = own[k];
    }
    if (s.from > 0) result[s.from] = true;
    end = s.from;
  }
  MergeVowelless(lower, &result);
  return result;
}

QString Syllabifier::Hyphenate(const QString& word) const { return Hyphenate(word, nullptr); }

QString Syllabifier::Hyphenate(const QString& word, bool* guess) const {
  bool guessed = false;
  if (guess) *guess = false;
  if (!IsWord(word)) return word;
  QString out;
  out.reserve(word.size() * 3 / 2);
  qsizetype partStart = 0;
  while (partStart <= word.size()) {
    qsizetype partEnd = word.indexOf(u'-', partStart);
    if (partEnd < 0) partEnd = word.size();
    const QStringView part = QStringView(word).mid(partStart, partEnd - partStart);
    const Letters letters = LettersOf(part);
    const std::vector<bool> breaks = PartBreaks(letters.exact, letters.lower, guessed);
    std::vector<bool> before(std::size_t(part.size()), false);
    for (std::size_t k = 1; k < letters.source.size(); ++k) {
      if (breaks[k]) before[std::size_t(letters.source[k])] = true;
    }
    for (qsizetype i = 0; i < part.size(); ++i) {
      if (before[std::size_t(i)]) out.append(u'-');
      out.append(part.at(i));
    }
    if (partEnd < word.size()) out.append(u'-');
    partStart = partEnd + 1;
  }
  if (guess) *guess = guessed;
  return out;
}

QStringList Syllabifier::HyphenateAll(const QStringList& words, qsizetype from,
                                      qsizetype to) const {
  return HyphenateAll(words, from, to, nullptr);
}

QStringList Syllabifier::HyphenateAll(const QStringList& words, qsizetype from, qsizetype to,
                                      QList<bool>* guesses) const {
  if (to < 0 || to > words.size()) to = words.size();
  from = std::clamp<qsizetype>(from, 0, to);
  const qsizetype count = to - from;
  QStringList out(count);
  std::vector<char> guessed(std::size_t(count), 0);
  // The patterns and the known words are only read here, so the cores can share them.
  const qsizetype minPerThread = 2000;
  const int threads =
      PartsFor(std::size_t(count), std::size_t(minPerThread), std::numeric_limits<int>::max());
  RunParts(threads, [&](int t) {
    const qsizetype a = count * t / threads;
    const qsizetype b = count * (t + 1) / threads;
    for (qsizetype i = a; i < b; ++i) {
      bool g = false;
      out[i] = Hyphenate(words.at(from + i), &g);
      guessed[std::size_t(i)] = g;
    }
  });
  if (guesses) {
    guesses->clear();
    guesses->reserve(count);
    for (char g : guessed) guesses->append(g != 0);
  }
  return out;
}

}  // namespace tbx
