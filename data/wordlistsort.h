// The sort behind loading a word list that is not in German order yet: key prefixes and
// positions sorted per part on the cores, ties settled by whole keys, the parts merged. Shared
// by the word list's files only.
#pragma once

#include <QByteArrayView>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/collation.h"
#include "data/parallel.h"
#include "data/wordlist.h"
#include "data/wordlistbytes.h"

namespace tbx {

// Below this many entries (or bytes of a file, divided by twenty) a list is loaded on the
// calling thread alone: starting threads would cost more than they save.
constexpr std::size_t kParallelFrom = 32768;
constexpr int kMaxWorkers = 8;

inline int WorkerCount(std::size_t entries) {
  return PartsFor(entries, kParallelFrom / 2, kMaxWorkers);
}

// The first sizeof(T) bytes of s (zeros past its n bytes) as a big-endian number.
template <typename T>
T BigEndian(const unsigned char* s, std::size_t n) {
  T p = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) p = T(p << 8) | T(i < n ? s[i] : 0);
  return p;
}

// A key's first twelve bytes as two numbers and the entry's position in the input. Compounds
// share their first eight letters often (seven entries in ten of a million made-up ones), their
// first twelve about one in three; those runs are settled by the whole keys, each made once, and
// equal keys keep input order. Sixteen bytes a word: the sort's array is the largest thing a
// load of a list out of order holds beside the words themselves.
struct SortItem {
  std::uint64_t high;
  std::uint32_t low;
  std::uint32_t index;
};
static_assert(sizeof(SortItem) == 16);

constexpr std::size_t kPrefixBytes = 12;

inline SortItem PrefixItem(QByteArrayView word, std::uint32_t index) {
  unsigned char k[kPrefixBytes];
  const std::size_t len = WriteGermanSortKeyPrefix(word, k, sizeof k);
  return SortItem{BigEndian<std::uint64_t>(k, len),
                  len > 8 ? BigEndian<std::uint32_t>(k + 8, len - 8) : 0, index};
}

// Prefix, then position, as one 128-bit number: one comparison the processor need not guess.
inline bool PrefixLess(const SortItem& a, const SortItem& b) {
  using Wide = unsigned __int128;
  const auto whole = [](const SortItem& x) {
    return (Wide(x.high) << 64) | (Wide(x.low) << 32) | Wide(x.index);
  };
  return whole(a) < whole(b);
}

// Growing room for one key, reused from word to word.
struct KeyRoom {
  std::vector<unsigned char> bytes;
  std::size_t size = 0;
  void Write(QByteArrayView word) {
    const std::size_t need = 4 * std::size_t(word.size()) + 1;
    if (bytes.size() < need) bytes.resize(std::max<std::size_t>(need, 256));
    size = WriteGermanSortKey(word, bytes.data());
  }
  QByteArrayView view() const {
    return QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(size));
  }
};

// Marks how far a load got; a load without a progress bar passes null.
inline void Reached(LoadProgress* progress, int thousandths) {
  if (progress) progress->store(thousandths, std::memory_order_relaxed);
}

// The items [first, last), sorted by the key bytes [depth - 12, depth) and position, sorted
// further where they tie there: each run of ties by the next twelve bytes of its keys, until the
// keys end. The keys' bytes are written into the items in place of their prefixes for that and
// the prefixes put back after, so that the comparisons never go back to the words; a word is
// only looked up when its run is sorted one level deeper. A key holds at most one zero byte and
// never ends in it, so its twelve bytes from any place before its end are not all zero: bytes
// that are all zero (padding) mean that the key has ended.
// Runs that tie this deep (long words, or the same long word many times) are settled by their
// whole keys, each made once: twelve bytes a level would make every level look at every word of
// the run again.
constexpr std::size_t kDeepestPrefix = 4 * kPrefixBytes;

// The runs of items [first, last) that tie in their twelve bytes, each sorted by its whole keys
// and position.
template <typename WordAt>
void SettleByWholeKeys(SortItem* first, SortItem* last, const WordAt& wordAt, KeyRoom* room) {
  struct Keyed {
    std::size_t at;
    std::size_t size;
    SortItem item;
  };
  std::vector<unsigned char> keys;
  std::vector<Keyed> run;
  for (SortItem* a = first; a != last;) {
    SortItem* b = a + 1;
    while (b != last && b->high == a->high && b->low == a->low) ++b;
    if (b - a > 1) {
      keys.clear();
      run.clear();
      for (SortItem* x = a; x != b; ++x) {
        room->Write(wordAt(x->index));
        run.push_back(Keyed{keys.size(), room->size, *x});
        keys.insert(keys.end(), room->bytes.data(), room->bytes.data() + room->size);
      }
      const auto view = [&keys](const Keyed& k) {
        return QByteArrayView(reinterpret_cast<const char*>(keys.data()) + k.at, qsizetype(k.size));
      };
      std::sort(run.begin(), run.end(), [&view](const Keyed& x, const Keyed& y) {
        const int c = CompareKeys(view(x), view(y));
        return c != 0 ? c < 0 : x.item.index < y.item.index;
      });
      for (std::size_t k = 0; k < run.size(); ++k) a[k] = run[k].item;
    }
    a = b;
  }
}

template <typename WordAt>
void SettleTies(SortItem* first, SortItem* last, const WordAt& wordAt, std::size_t depth,
                KeyRoom* room) {
  for (SortItem* a = first; a != last;) {
    SortItem* b = a + 1;
    while (b != last && b->high == a->high && b->low == a->low) ++b;
    if (b - a > 1) {
      // Keys that ended before these bytes are equal; any other may go on behind them.
      if (a->high != 0 || a->low != 0) {
        const std::uint64_t high = a->high;
        const std::uint32_t low = a->low;
        for (SortItem* x = a; x != b; ++x) wordAt.Prefetch(x->index);
        for (SortItem* x = a; x != b; ++x) {
          room->Write(wordAt(x->index));
          const std::size_t rest = room->size - std::min(room->size, depth);
          const unsigned char* k = room->bytes.data() + std::min(room->size, depth);
          x->high = BigEndian<std::uint64_t>(k, rest);
          x->low = rest > 8 ? BigEndian<std::uint32_t>(k + 8, rest - 8) : 0;
        }
        std::sort(a, b, [](const SortItem& x, const SortItem& y) { return PrefixLess(x, y); });
        if (depth + kPrefixBytes < kDeepestPrefix) {
          SettleTies(a, b, wordAt, depth + kPrefixBytes, room);
        } else {
          SettleByWholeKeys(a, b, wordAt, room);
        }
        for (SortItem* x = a; x != b; ++x) {
          x->high = high;
          x->low = low;
        }
      }
    }
    a = b;
  }
}

// Sorts the items of each part by (whole key, position), the parts in parallel, then merges the
// parts into the list order as the items' positions, a range of keys per thread. `wordAt`
// gives the word of a position; positions grow with the input order.
template <typename WordAt>
std::unique_ptr<std::uint32_t[]> SortedPositions(const WordAt& wordAt, SortItem* items,
                                                 const std::vector<std::size_t>& part,
                                                 LoadProgress* progress) {
  const std::size_t parts = part.size() - 1;
  const std::size_t n = part.back();
  auto keyAt = [&wordAt](std::uint32_t position, KeyRoom* room) {
    room->Write(wordAt(position));
    return room->view();
  };
  // Whole keys only where the prefixes tie.
  auto less = [&keyAt](const SortItem& x, const SortItem& y, KeyRoom* a, KeyRoom* b) {
    if (x.high != y.high) return x.high < y.high;
    if (x.low != y.low) return x.low < y.low;
    const int c = CompareKeys(keyAt(x.index, a), keyAt(y.index, b));
    if (c != 0) return c < 0;
    return x.index < y.index;
  };
  RunParts(int(parts), [&](int p) {
    SortItem* first = items + part[size_t(p)];
    SortItem* last = items + part[size_t(p) + 1];
    // By prefix and position first; then every run that ties in its prefix by the next bytes
    // of its keys, twelve at a time, equal keys staying in position order.
    std::sort(first, last, [](const SortItem& x, const SortItem& y) { return PrefixLess(x, y); });
    KeyRoom room;
    SettleTies(first, last, wordAt, kPrefixBytes, &room);
  });
  Reached(progress, 750);
  std::unique_ptr<std::uint32_t[]> positions(new std::uint32_t[n]);
  PreferLargePages(positions.get(), sizeof(std::uint32_t) * n);
  if (parts == 1) {
    for (std::size_t k = 0; k < n; ++k) positions[k] = items[k].index;
    return positions;
  }
  // Splitters from a sample of every part; each thread takes the keys between two of them.
  // Items whose prefixes tie stay on one side of every cut, so that no thread needs
  // another's items to order them.
  std::vector<SortItem> sample;
  constexpr std::size_t kSamplesPerPart = 64;
  for (std::size_t p = 0; p < parts; ++p) {
    const std::size_t size = part[p + 1] - part[p];
    for (std::size_t k = 0; size && k < kSamplesPerPart; ++k)
      sample.push_back(items[part[p] + size * k / kSamplesPerPart]);
  }
  {
    KeyRoom a;
    KeyRoom b;
    std::sort(sample.begin(), sample.end(),
              [&](const SortItem& x, const SortItem& y) { return less(x, y, &a, &b); });
  }
  auto prefixLess = [](const SortItem& x, const SortItem& y) {
    return x.high != y.high ? x.high < y.high : x.low < y.low;
  };
  // cut[t * (parts + 1) + p]: where thread t's share of part p begins.
  std::vector<std::size_t> cut((parts + 1) * (parts + 1));
  for (std::size_t p = 0; p < parts; ++p) {
    cut[p] = part[p];
    cut[parts * (parts + 1) + p] = part[p + 1];
    for (std::size_t t = 1; t < parts; ++t) {
      const SortItem& splitter = sample[sample.size() * t / parts];
      cut[t * (parts + 1) + p] = std::size_t(
          std::lower_bound(items + part[p], items + part[p + 1], splitter, prefixLess) - items);
    }
  }
  RunParts(int(parts), [&](int tt) {
    const std::size_t t = std::size_t(tt);
    std::size_t out = 0;
    std::vector<std::size_t> head(parts);
    std::vector<std::size_t> end(parts);
    for (std::size_t p = 0; p < parts; ++p) {
      head[p] = cut[t * (parts + 1) + p];
      end[p] = cut[(t + 1) * (parts + 1) + p];
      out += head[p] - part[p];
    }
    // The whole key of each part's head, made once when a tie first needs it: big lists tie
    // in their prefixes often enough that making keys anew at every comparison would cost
    // most of the merge.
    std::vector<KeyRoom> rooms(parts);
    std::vector<std::size_t> keyed(parts, std::size_t(-1));
    auto headKey = [&](std::size_t p) {
      if (keyed[p] != head[p]) {
        rooms[p].Write(wordAt(items[head[p]].index));
        keyed[p] = head[p];
      }
      return rooms[p].view();
    };
    auto headLess = [&](std::size_t p, std::size_t q) {
      const SortItem& x = items[head[p]];
      const SortItem& y = items[head[q]];
      if (x.high != y.high) return x.high < y.high;
      if (x.low != y.low) return x.low < y.low;
      const int c = CompareKeys(headKey(p), headKey(q));
      if (c != 0) return c < 0;
      return x.index < y.index;
    };
    // A tournament of the parts' heads: after each word only the games on the way of its part
    // to the top are played again, three comparisons for eight parts instead of seven.
    // `parts` stands for a part with nothing left.
    std::size_t leaves = 1;
    while (leaves < parts) leaves *= 2;
    auto winner = [&](std::size_t p, std::size_t q) {
      const bool pLeft = p != parts && head[p] != end[p];
      const bool qLeft = q != parts && head[q] != end[q];
      if (!pLeft) return qLeft ? q : parts;
      if (!qLeft) return p;
      return headLess(q, p) ? q : p;
    };
    std::vector<std::size_t> game(2 * leaves, parts);
    for (std::size_t p = 0; p < parts; ++p) game[leaves + p] = p;
    for (std::size_t g = leaves - 1; g >= 1; --g) game[g] = winner(game[2 * g], game[2 * g + 1]);
    for (;;) {
      const std::size_t best = game[1];
      if (best == parts) break;
      positions[out++] = items[head[best]++].index;
      if (head[best] != end[best]) wordAt.Prefetch(items[head[best]].index);
      for (std::size_t g = (leaves + best) / 2; g >= 1; g /= 2)
        game[g] = winner(game[2 * g], game[2 * g + 1]);
    }
  });
  return positions;
}

}  // namespace tbx
