// The short code of sort keys: symbols read straight from a word's bytes, codes made by halving
// the symbols of each state by their counts.
#include "data/keycode.h"

#include <QtGlobal>
#include <array>
#include <bit>

#include "data/collation.h"

// The encoder's steps stay in its registers only where they are inlined.
#if defined(__GNUC__)
#define TBX_INLINE __attribute__((always_inline))
#else
#define TBX_INLINE
#endif

namespace tbx {
namespace {

constexpr int kEnd = 0;
constexpr int kZero = 1;
constexpr int kBelow = 2;
constexpr int kFirstLetter = 3;
constexpr int kAbove = kFirstLetter + 26;
static_assert(kAbove + 1 == KeyCode::kFirstSymbols);

// A byte of a key read as a symbol, and the bits after its code: `extra` bits holding byte - lo.
struct Symbol {
  std::uint8_t symbol = 0;
  std::uint8_t extra = 0;
  std::uint8_t lo = 0;
};

struct Symbols {
  Symbol first[256];
  Symbol mark[256];
};

const Symbols& SymbolTable() {
  static const Symbols table = [] {
    const KeyWeight* w = GermanKeyWeights();
    Symbols t;
    const int a = w[std::size_t('a')].primary[0];
    for (int b = 0; b < 256; ++b) {
      Symbol& f = t.first[b];
      if (b == 0) {
        f.symbol = kZero;
      } else if (b < a) {
        f = Symbol{kBelow, 8, 0};
      } else if (b < a + 26) {
        f.symbol = std::uint8_t(kFirstLetter + (b - a));
      } else {
        f = Symbol{kAbove, 8, 0};
      }
    }
    // The marks in order: plain, the accents below the dots, the dots, the rest below the mark
    // of "ß", that mark, anything above. No mark is zero.
    const int dots = w[0xE4].mark;
    const int sharp = w[0xDF].mark;
    Q_ASSERT(dots > kPlainMark + 1 && sharp > dots + 1);
    auto group = [](int symbol, int lo, int hi) {
      return Symbol{std::uint8_t(symbol), std::uint8_t(std::bit_width(unsigned(hi - lo))),
                    std::uint8_t(lo)};
    };
    for (int b = 0; b < 256; ++b) {
      Symbol& m = t.mark[b];
      if (b <= kPlainMark) {
        m.symbol = 1;
      } else if (b < dots) {
        m = group(2, kPlainMark + 1, dots - 1);
      } else if (b == dots) {
        m.symbol = 3;
      } else if (b < sharp) {
        m = group(4, dots + 1, sharp - 1);
      } else if (b == sharp) {
        m.symbol = 5;
      } else {
        m = group(6, sharp + 1, 255);
      }
    }
    return t;
  }();
  return table;
}

// What the encoder needs of one byte, in one look: the symbols of its first-level weights
// (kNone for a byte that does not count, or for the missing second weight), the symbol of its
// mark, and whether anything is rare about it (a second weight, bits after a code, a mark that
// is not plain).
constexpr std::uint8_t kNone = KeyCode::kFirstSymbols + 1;
constexpr std::uint8_t kTwoWeights = 1;
constexpr std::uint8_t kExtraFirst = 2;
constexpr std::uint8_t kMarked = 4;
constexpr std::uint8_t kExtraMark = 8;
constexpr std::uint8_t kSlow = kTwoWeights | kExtraFirst;
constexpr std::uint8_t kSlowMark = kTwoWeights | kExtraMark;

struct ByteSymbols {
  std::uint8_t first = kNone;
  std::uint8_t second = kNone;
  std::uint8_t mark = kNone;
  std::uint8_t flags = 0;
};

const ByteSymbols* ByteTable() {
  static const std::array<ByteSymbols, 256> table = [] {
    const KeyWeight* w = GermanKeyWeights();
    const Symbols& t = SymbolTable();
    std::array<ByteSymbols, 256> out{};
    for (int b = 0; b < 256; ++b) {
      const KeyWeight& k = w[b];
      ByteSymbols& e = out[std::size_t(b)];
      if (k.count == 0) continue;
      e.first = t.first[k.primary[0]].symbol;
      if (t.first[k.primary[0]].extra) e.flags |= kExtraFirst;
      if (k.count == 2) {
        e.second = t.first[k.primary[1]].symbol;
        e.flags |= kTwoWeights;
        if (t.first[k.primary[1]].extra) e.flags |= kExtraFirst;
      }
      e.mark = t.mark[k.mark].symbol;
      if (t.mark[k.mark].extra) e.flags |= kExtraMark;
      if (k.mark != kPlainMark) e.flags |= kMarked;
    }
    return out;
  }();
  return table.data();
}

// Calls visit(state, symbol, value, extra) for the symbols of the word's key in order, until it
// returns false; `value` is what the `extra` bits after the symbol's code hold. The states below
// kFirstSymbols are the first level's (the symbol before, the end standing for the start), the
// others the marks' (kFirstSymbols + the mark symbol before).
template <typename Visit>
void Walk(QByteArrayView word, const Visit& visit) {
  const KeyWeight* w = GermanKeyWeights();
  const Symbols& t = SymbolTable();
  const auto* s = reinterpret_cast<const unsigned char*>(word.data());
  const std::size_t n = std::size_t(word.size());
  int state = kEnd;
  std::size_t markEnd = 0;  // after the last character whose mark is not plain
  for (std::size_t i = 0; i < n; ++i) {
    const KeyWeight& k = w[s[i]];
    if (k.count == 0) continue;
    if (k.mark != kPlainMark) markEnd = i + 1;
    for (int j = 0; j < k.count; ++j) {
      const Symbol& y = t.first[k.primary[j]];
      if (!visit(state, y.symbol, unsigned(k.primary[j] - y.lo), y.extra)) return;
      state = y.symbol;
    }
  }
  if (markEnd) {
    if (!visit(state, kZero, 0u, 0)) return;
    state = KeyCode::kFirstSymbols;
    for (std::size_t i = 0; i < markEnd; ++i) {
      const KeyWeight& k = w[s[i]];
      if (k.count == 0) continue;
      const Symbol& y = t.mark[k.mark];
      for (int j = 0; j < k.count; ++j) {
        if (!visit(state, y.symbol, unsigned(k.mark - y.lo), y.extra)) return;
        state = KeyCode::kFirstSymbols + y.symbol;
      }
    }
  }
  visit(state, kEnd, 0u, 0);
}

// Codes for the symbols [from, to] in their order: the symbols split where the counts on both
// sides come closest, the first half's codes going on with a 0 and the second's with a 1. At
// most one bit a symbol, so no code is longer than 29 bits.
void Split(const double* weight, int from, int to, std::uint32_t bits, int length,
           std::uint32_t* codeBits, std::uint8_t* codeLength) {
  if (from == to) {
    codeBits[from] = bits;
    codeLength[from] = std::uint8_t(length);
    return;
  }
  double total = 0;
  for (int i = from; i <= to; ++i) total += weight[i];
  double left = 0;
  int cut = from;
  double best = total * 2;
  for (int i = from; i < to; ++i) {
    left += weight[i];
    const double gap = left * 2 > total ? left * 2 - total : total - left * 2;
    if (gap < best) {
      best = gap;
      cut = i;
    }
  }
  Split(weight, from, cut, bits << 1, length + 1, codeBits, codeLength);
  Split(weight, cut + 1, to, (bits << 1) | 1u, length + 1, codeBits, codeLength);
}

}  // namespace

void KeyCode::Counts::Add(const Counts& other) {
  for (std::size_t i = 0; i < n.size(); ++i) n[i] += other.n[i];
}

void KeyCode::Count(QByteArrayView cp1252, Counts* counts) {
  Walk(cp1252, [counts](int state, int symbol, unsigned, int) {
    ++counts->n[std::size_t(state) * kFirstSymbols + std::size_t(symbol)];
    return true;
  });
}

int KeyCode::Lead(QByteArrayView cp1252) {
  const ByteSymbols* table = ByteTable();
  const auto* s = reinterpret_cast<const unsigned char*>(cp1252.data());
  const std::size_t n = std::size_t(cp1252.size());
  int first = -1;
  bool marked = false;
  for (std::size_t i = 0; i < n; ++i) {
    const ByteSymbols e = table[s[i]];
    if (e.first == kNone) continue;
    if (first >= 0) return first * kFirstSymbols + e.first;
    // The bits after a first symbol come before the second: that one is no longer the lead's.
    if (e.first == kBelow || e.first == kAbove) return e.first * kFirstSymbols;
    if (e.second != kNone) return e.first * kFirstSymbols + e.second;
    first = e.first;
    marked = (e.flags & kMarked) != 0;
  }
  // One first-level symbol at most: the zero before the marks or the end comes next. Only a
  // byte that counts can carry a mark, and after the one that did, only hyphens followed.
  if (first < 0) return 0;
  return first * kFirstSymbols + (marked ? kZero : kEnd);
}

KeyCode::KeyCode(const Counts& counts) {
  for (int state = 0; state < kStates; ++state) {
    const int symbols = state < kFirstSymbols ? kFirstSymbols : kMarkSymbols;
    // Half a word for what was never seen, so that every symbol has a code.
    double weight[kFirstSymbols];
    std::uint32_t bits[kFirstSymbols];
    std::uint8_t length[kFirstSymbols];
    for (int s = 0; s < symbols; ++s)
      weight[s] = 0.5 + double(counts.n[std::size_t(state) * kFirstSymbols + std::size_t(s)]);
    Split(weight, 0, symbols - 1, 0, 0, bits, length);
    for (int s = 0; s < symbols; ++s)
      code_[std::size_t(state) * kRow + std::size_t(s)] =
          Code{std::uint64_t(bits[s]) << (64 - length[s]), length[s]};
  }
}

KeyCode::Bits KeyCode::Encode(QByteArrayView cp1252) const {
  const ByteSymbols* table = ByteTable();
  const Symbols& symbols = SymbolTable();
  const KeyWeight* weights = GermanKeyWeights();
  const auto* s = reinterpret_cast<const unsigned char*>(cp1252.data());
  const std::size_t n = std::size_t(cp1252.size());
  // The code so far, its first bit the number's highest: `used` bits of it, of which the first
  // kBits count. Each code goes in at its place (codes are kept with their first bit highest),
  // so that no step waits for the one before but through `used`. A code starts before bit
  // kBits and is at most 29 bits long (extra bits 8), so all fit.
  unsigned __int128 acc = 0;
  int used = 0;
  int state = kEnd;
  int lead = 0;
  int seen = 0;
  auto putBits = [&](std::uint64_t aligned, int length) TBX_INLINE {
    acc |= (static_cast<unsigned __int128>(aligned) << 64) >> used;
    used += length;
  };
  // A symbol: its code in the state, the bits after it, and the state it leaves. The lead's
  // symbols (see Lead) are the same for all words of a bucket: their codes are left out.
  auto put = [&](int symbol, std::uint32_t value, int extra, int next) TBX_INLINE {
    if (seen == 0) {
      lead = symbol;
      seen = extra ? 2 : 1;
      if (extra) lead *= kFirstSymbols;
    } else if (seen == 1) {
      lead = lead * kFirstSymbols + symbol;
      seen = 2;
    } else {
      const Code c = code_[std::size_t(state) * kRow + std::size_t(symbol)];
      putBits(c.bits, int(c.length));
    }
    if (extra && used < kBits) putBits(std::uint64_t(value) << (64 - extra), extra);
    state = next;
  };
  auto done = [&](bool whole) {
    constexpr int kLow = kBits - 64;
    return Bits{std::uint64_t(acc >> 64),
                std::uint64_t(acc >> (64 - kLow)) & ((std::uint64_t{1} << kLow) - 1), whole,
                seen == 2 ? lead : lead * kFirstSymbols};
  };
  // A byte of two weights or with bits after its code: symbol by symbol.
  auto slow = [&](std::size_t i) TBX_INLINE {
    const KeyWeight& k = weights[s[i]];
    for (int j = 0; j < k.count && used < kBits; ++j) {
      const Symbol& y = symbols.first[k.primary[j]];
      put(y.symbol, unsigned(k.primary[j] - y.lo), y.extra, y.symbol);
    }
  };
  // The first level, as Walk reads it: the lead symbol by symbol, then the rest, where most
  // bytes are a letter or a hyphen, one look each and no branch but the loop's (a hyphen's
  // symbol has a code of no bits and keeps the state).
  std::size_t markEnd = 0;
  std::size_t i = 0;
  for (; i < n && seen < 2; ++i) {
    const ByteSymbols e = table[s[i]];
    if (e.first == kNone) continue;
    if (e.flags & kMarked) markEnd = i + 1;
    slow(i);
  }
  for (; i < n && used < kBits; ++i) {
    const ByteSymbols e = table[s[i]];
    markEnd = (e.flags & kMarked) ? i + 1 : markEnd;
    if (e.flags & kSlow) {
      slow(i);
      continue;
    }
    const Code c = code_[std::size_t(state) * kRow + e.first];
    putBits(c.bits, int(c.length));
    state = e.first == kNone ? state : e.first;
  }
  if (used >= kBits) return done(false);
  if (markEnd) {
    put(kZero, 0, 0, kFirstSymbols);
    // As on the first level: one look a byte, and symbol by symbol only for what is rare.
    for (std::size_t j = 0; j < markEnd && used < kBits; ++j) {
      const ByteSymbols e = table[s[j]];
      if (e.flags & kSlowMark) {
        const Symbol& y = symbols.mark[weights[s[j]].mark];
        for (int t = (e.flags & kTwoWeights) ? 2 : 1; t > 0 && used < kBits; --t)
          put(y.symbol, unsigned(weights[s[j]].mark - y.lo), y.extra, kFirstSymbols + y.symbol);
        continue;
      }
      const Code c = code_[std::size_t(state) * kRow + e.mark];
      putBits(c.bits, int(c.length));
      state = e.mark == kNone ? state : kFirstSymbols + e.mark;
    }
    if (used >= kBits) return done(false);
  }
  // The end's code is all zeros (it sorts first, so it is the left half at every split): the
  // padding holds it, when it fits.
  const bool whole = seen < 2 || code_[std::size_t(state) * kRow + kEnd].length <= kBits - used;
  put(kEnd, 0, 0, state);
  return done(whole);
}

}  // namespace tbx
