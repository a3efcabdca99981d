// The sort behind loading a word list that is not in German order yet: every word's key as 97
// bits of an order-keeping code (data/keycode.h) and its position, 16 bytes a word, put into
// buckets by the key's first two symbols as the words come, each bucket sorted by a radix sort
// on one of the cores; only words that tie in all those bits have their whole keys made, once.
// Shared by the word list's files only.
#pragma once

#include <QByteArrayView>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "data/collation.h"
#include "data/keycode.h"
#include "data/parallel.h"
#include "data/textfile.h"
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

// Marks how far a load got; a load without a progress bar passes null.
inline void Reached(LoadProgress* progress, int thousandths) {
  if (progress) progress->store(thousandths, std::memory_order_relaxed);
}

// Positions the items can carry: a file's byte offsets (a file is at most kMaxFileSize bytes)
// or a list's indices.
constexpr std::uint32_t kSortPositions = std::uint32_t{1} << 30;
static_assert(kMaxFileSize <= kSortPositions);

// One word: the bits of its key's code, its position in the input and whether the code is
// whole, as one 128-bit number that sorts by code and then position. Equal keys therefore keep
// the input's order with no stable sort needed, and the sort never looks at a word unless
// two codes tie in all their bits while neither is whole.
struct SortItem {
  std::uint64_t high;  // code bits 0..63
  std::uint64_t low;   // code bits 64..96, the position (30 bits), whether whole
  std::uint32_t position() const { return std::uint32_t(low >> 1) & (kSortPositions - 1); }
  bool whole() const { return (low & 1) != 0; }
  bool SameCode(const SortItem& o) const { return high == o.high && (low >> 31) == (o.low >> 31); }
  bool operator<(const SortItem& o) const { return high != o.high ? high < o.high : low < o.low; }
};
static_assert(sizeof(SortItem) == 16);
static_assert((KeyCode::kBits - 64) + 30 + 1 == 64 && kSortPositions == std::uint32_t{1} << 30);

// What one part of the input tells the sort before any item is made: how many of its words
// fall into each bucket, and which symbols follow which in every sixteenth, for the code.
struct SortCensus {
  std::vector<std::uint32_t> leads = std::vector<std::uint32_t>(KeyCode::kLeads, 0);
  KeyCode::Counts counts;
  std::size_t words = 0;
  void Count(QByteArrayView word) {
    ++leads[std::size_t(KeyCode::Lead(word))];
    if ((words++ & 15) == 0) KeyCode::Count(word, &counts);
  }
};

namespace sortdetail {

inline void InsertionSort(SortItem* a, std::size_t n) {
  for (std::size_t i = 1; i < n; ++i) {
    const SortItem x = a[i];
    std::size_t j = i;
    for (; j > 0 && x < a[j - 1]; --j) a[j] = a[j - 1];
    a[j] = x;
  }
}

// Sorts by the 128-bit numbers, eight bits a round from the first bit in which the items
// differ (so that a long shared beginning costs one look, not a round per byte). All numbers
// differ (positions do), so every round splits and at most sixteen rounds nest. A round that
// fits into `room` (of `roomSize` items) goes through it, one pass with no branch per item;
// a bigger one swaps its items into place along cycles.
inline void RadixSort(SortItem* a, std::size_t n, SortItem* room, std::size_t roomSize) {
  if (n < 48) {
    InsertionSort(a, n);
    return;
  }
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  for (std::size_t i = 1; i < n; ++i) {
    high |= a[i].high ^ a[0].high;
    low |= a[i].low ^ a[0].low;
  }
  const int bit = high ? __builtin_clzll(high) : 64 + __builtin_clzll(low);
  const auto digit = [bit](const SortItem& x) {
    const unsigned __int128 v = (static_cast<unsigned __int128>(x.high) << 64) | x.low;
    return unsigned((v << bit) >> 120);
  };
  std::size_t count[256] = {};
  for (std::size_t i = 0; i < n; ++i) ++count[digit(a[i])];
  std::size_t start[257];
  std::size_t next[256];
  start[0] = 0;
  for (int d = 0; d < 256; ++d) {
    start[d + 1] = start[d] + count[d];
    next[d] = start[d];
  }
  if (n <= roomSize) {
    for (std::size_t i = 0; i < n; ++i) room[next[digit(a[i])]++] = a[i];
    std::memcpy(static_cast<void*>(a), room, n * sizeof(SortItem));
  } else {
    for (unsigned d = 0; d < 256; ++d) {
      while (next[d] < start[d + 1]) {
        SortItem x = a[next[d]];
        unsigned e = digit(x);
        while (e != d) {
          std::swap(x, a[next[e]++]);
          e = digit(x);
        }
        a[next[d]++] = x;
      }
    }
  }
  for (int d = 0; d < 256; ++d) {
    if (count[d] > 1) RadixSort(a + start[d], count[d], room, roomSize);
  }
}

// Room for the whole keys of one run of ties, kept from run to run.
struct WholeKeys {
  struct Keyed {
    std::size_t at;
    std::size_t size;
    SortItem item;
  };
  std::vector<unsigned char> bytes;
  std::vector<Keyed> run;
  std::vector<std::pair<std::size_t, std::size_t>> ties;  // the runs of a bucket to settle
};

// Items [a, b) share all their code's bits and none is whole: in order by their whole keys, each
// made once, and positions. Runs of the very same word (a list's doubles) need no keys at all: they
// are in position order already.
template <typename WordAt>
void SettleRun(SortItem* a, SortItem* b, const WordAt& wordAt, WholeKeys* room) {
  const QByteArrayView first = wordAt(a->position());
  bool same = true;
  for (SortItem* x = a + 1; same && x != b; ++x) same = wordAt(x->position()) == first;
  if (same) return;
  room->bytes.clear();
  room->run.clear();
  for (SortItem* x = a; x != b; ++x) {
    const QByteArrayView word = wordAt(x->position());
    const std::size_t at = room->bytes.size();
    room->bytes.resize(at + 4 * std::size_t(word.size()) + 1);
    const std::size_t size = WriteGermanSortKey(word, room->bytes.data() + at);
    room->bytes.resize(at + size);
    room->run.push_back(WholeKeys::Keyed{at, size, *x});
  }
  const unsigned char* keys = room->bytes.data();
  const auto view = [keys](const WholeKeys::Keyed& k) {
    return QByteArrayView(reinterpret_cast<const char*>(keys) + k.at, qsizetype(k.size));
  };
  std::sort(room->run.begin(), room->run.end(),
            [&view](const WholeKeys::Keyed& x, const WholeKeys::Keyed& y) {
              const int c = CompareKeys(view(x), view(y));
              return c != 0 ? c < 0 : x.item.low < y.item.low;
            });
  for (std::size_t k = 0; k < room->run.size(); ++k) a[k] = room->run[k].item;
}

}  // namespace sortdetail

// The items of a list being sorted. Made from the censuses of the input's parts (in input
// order); then every part puts its words in, in input order, each part on a thread of its own;
// then Sort puts them in German order, positions breaking ties.
class SortedItems {
 public:
  explicit SortedItems(const std::vector<SortCensus>& parts) : code_(Merged(parts)) {
    const std::size_t leads = KeyCode::kLeads;
    bucketStart_.assign(leads + 1, 0);
    for (const SortCensus& c : parts) {
      for (std::size_t b = 0; b < leads; ++b) bucketStart_[b + 1] += c.leads[b];
    }
    std::partial_sum(bucketStart_.begin(), bucketStart_.end(), bucketStart_.begin());
    size_ = bucketStart_.back();
    cursor_.resize(parts.size() * leads);
    for (std::size_t b = 0; b < leads; ++b) {
      std::size_t at = bucketStart_[b];
      for (std::size_t p = 0; p < parts.size(); ++p) {
        cursor_[p * leads + b] = at;
        at += parts[p].leads[b];
      }
    }
    items_.reset(new SortItem[size_]);
    PreferLargePages(items_.get(), sizeof(SortItem) * size_);
  }

  std::size_t size() const { return size_; }
  SortItem* data() { return items_.get(); }
  const SortItem& operator[](std::size_t k) const { return items_[k]; }

  // The word at `position` (below kSortPositions) of part `part`: the same words, in the same
  // order, as the part's census counted.
  void Put(std::size_t part, QByteArrayView word, std::uint32_t position) {
    const KeyCode::Bits bits = code_.Encode(word);
    const std::size_t at = cursor_[part * KeyCode::kLeads + std::size_t(bits.lead)]++;
    items_[at] = SortItem{
        bits.high, (bits.low << 31) | (std::uint64_t(position) << 1) | (bits.whole ? 1u : 0u)};
  }

  // Sorts every bucket and settles its ties, the buckets spread over `workers` threads, the
  // biggest first. `wordAt` gives the word of a position.
  template <typename WordAt>
  void Sort(const WordAt& wordAt, int workers) {
    std::vector<std::uint32_t> order;
    for (std::size_t b = 0; b < std::size_t(KeyCode::kLeads); ++b) {
      if (bucketStart_[b + 1] - bucketStart_[b] > 1) order.push_back(std::uint32_t(b));
    }
    std::sort(order.begin(), order.end(), [this](std::uint32_t x, std::uint32_t y) {
      return bucketStart_[x + 1] - bucketStart_[x] > bucketStart_[y + 1] - bucketStart_[y];
    });
    std::atomic<std::size_t> next{0};
    // Room for a round of up to 64 kB of items a thread: a bucket of German words but the
    // biggest, or any part of one after a round in place; nothing that grows with the list.
    constexpr std::size_t kRoundRoom = (std::size_t{64} << 10) / sizeof(SortItem);
    const std::size_t biggest =
        order.empty() ? 0 : bucketStart_[order[0] + 1] - bucketStart_[order[0]];
    const std::size_t roomSize = std::min(kRoundRoom, biggest);
    // One block for all threads, made on this one: given back to the system as a whole when the
    // sort is done, where each thread's own would stay with that thread's heap.
    // The same for the room of the whole keys, made big enough here for any run of German words.
    const std::unique_ptr<SortItem[]> rounds(new SortItem[roomSize * std::size_t(workers)]);
    std::vector<sortdetail::WholeKeys> rooms(static_cast<std::size_t>(workers));
    for (sortdetail::WholeKeys& r : rooms) {
      r.bytes.reserve(std::size_t{32} << 10);
      r.run.reserve(1024);
      r.ties.reserve(4096);
    }
    RunParts(workers, [&](int worker) {
      SortItem* round = rounds.get() + roomSize * std::size_t(worker);
      sortdetail::WholeKeys& room = rooms[std::size_t(worker)];
      for (;;) {
        const std::size_t k = next.fetch_add(1, std::memory_order_relaxed);
        if (k >= order.size()) break;
        SortItem* first = items_.get() + bucketStart_[order[k]];
        SortItem* last = items_.get() + bucketStart_[order[k] + 1];
        sortdetail::RadixSort(first, std::size_t(last - first), round, roomSize);
        room.ties.clear();
        for (SortItem* a = first; a != last;) {
          SortItem* b = a + 1;
          while (b != last && b->SameCode(*a)) ++b;
          if (b - a > 1 && !a->whole()) room.ties.emplace_back(a - first, b - first);
          a = b;
        }
        // The words of a run lie anywhere in the input: asked for a few runs ahead, they are
        // at hand when their run comes.
        constexpr std::size_t kAhead = 4;
        auto prefetch = [&](std::size_t r) {
          for (std::size_t x = room.ties[r].first; x < room.ties[r].second; ++x)
            wordAt.Prefetch(first[x].position());
        };
        for (std::size_t r = 0; r < std::min(kAhead, room.ties.size()); ++r) prefetch(r);
        for (std::size_t r = 0; r < room.ties.size(); ++r) {
          if (r + kAhead < room.ties.size()) prefetch(r + kAhead);
          sortdetail::SettleRun(first + room.ties[r].first, first + room.ties[r].second, wordAt,
                                &room);
        }
      }
    });
  }

  // Gives back the memory of items [from, to), done with while others are still read.
  void Release(std::size_t from, std::size_t to) {
    ReleasePages(items_.get() + from, sizeof(SortItem) * (to - from));
  }

 private:
  static KeyCode Merged(const std::vector<SortCensus>& parts) {
    KeyCode::Counts all;
    for (const SortCensus& c : parts) all.Add(c.counts);
    return KeyCode(all);
  }

  KeyCode code_;
  std::unique_ptr<SortItem[]> items_;
  std::size_t size_ = 0;
  std::vector<std::size_t> bucketStart_;  // kLeads + 1
  std::vector<std::size_t> cursor_;       // per part and bucket: where its next item goes
};

}  // namespace tbx
