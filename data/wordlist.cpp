// The vocabulary held as Windows-1252 bytes in one block, the learning-word rule over per-word
// letter masks, the built-in list and the statistics text.
#include "data/wordlist.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>

#include "data/collation.h"
#include "data/settings.h"

namespace tbx {
namespace {

constexpr char16_t kVowelTestLetters[] = u"AEIOUÄÖÜaeiouäöü";

int ElementLetterIndex(char16_t c) {
  for (int i = 0; kElementLetters[i]; ++i) {
    if (kElementLetters[i] == c) return i;
  }
  return -1;
}

std::uint64_t CharMask(QChar c) {
  const char16_t lower = c.toLower().unicode();
  if (lower == u'-') return 0;
  const int i = ElementLetterIndex(lower);
  return i >= 0 ? std::uint64_t{1} << i : kOtherLetterBit;
}

// The narrow mask contribution of every byte, so that a word's mask needs no QString.
const std::array<std::uint32_t, 256>& ByteMasks() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char c = char(b);
      const std::uint64_t wide = CharMask(DecodeCp1252(QByteArrayView(&c, 1)).at(0));
      t[size_t(b)] = std::uint32_t(wide & 0x3FFFFFFFu) | ((wide & kOtherLetterBit) ? 1u << 31 : 0);
    }
    return t;
  }();
  return table;
}

// The narrow mask of WordList (bit 31 for any other character).
std::uint32_t BytesMask(QByteArrayView bytes) {
  const auto& table = ByteMasks();
  std::uint32_t m = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  for (qsizetype i = 0; i < bytes.size(); ++i) m |= table[s[i]];
  return m;
}

std::uint8_t FirstByte(QByteArrayView bytes) {
  return bytes.isEmpty() ? 0 : static_cast<std::uint8_t>(bytes.front());
}

int CompareKeys(QByteArrayView a, QByteArrayView b) {
  const std::size_t common = std::size_t(std::min(a.size(), b.size()));
  const int c = common ? std::memcmp(a.data(), b.data(), common) : 0;
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

std::uint64_t LetterMask(const QString& text) {
  std::uint64_t m = 0;
  for (QChar c : text) m |= CharMask(c);
  return m;
}

QString WordList::at(int i) const {
  if (i < 0 || i >= size()) return {};
  return DecodeCp1252(bytesAt(i));
}

std::uint64_t NextGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

int WordList::InsertionRow(const QString& word) const {
  QByteArray bytes;
  if (!EncodeCp1252(word, &bytes)) return -1;
  // Insert compacts the removed entries' bytes away before it gives up for room.
  if (std::size_t(store_.size()) - garbage_ + std::size_t(bytes.size()) >
      std::numeric_limits<std::uint32_t>::max())
    return -1;
  return SortedRow(bytes);
}

int WordList::SortedRow(const QByteArray& bytes) const {
  const QByteArray key = GermanSortKey(QByteArrayView(bytes));
  QByteArray probe;
  // After every entry that sorts equal, so that equal entries keep the order they came in.
  int lo = 0;
  int hi = size();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    probe.resize(0);
    AppendGermanSortKey(bytesAt(mid), &probe);
    if (CompareKeys(key, probe) < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

int WordList::Insert(const QString& word) {
  QByteArray bytes;
  if (!EncodeCp1252(word, &bytes)) return -1;
  if (std::size_t(store_.size()) + std::size_t(bytes.size()) + 2 >
      std::numeric_limits<std::uint32_t>::max()) {
    Compact();
    if (std::size_t(store_.size()) + std::size_t(bytes.size()) + 2 >
        std::numeric_limits<std::uint32_t>::max())
      return -1;
  }
  const int lo = SortedRow(bytes);
  const Entry e{std::uint32_t(store_.size()), std::uint32_t(bytes.size())};
  const bool runsValid = runsGeneration_ == generation_;
  generation_ = NextGeneration();
  store_.append(bytes);
  // With its line end, as in the file: a save writes the new word as one piece.
  store_.append("\r\n", 2);
  order_.insert(order_.begin() + lo, e);
  masks_.insert(masks_.begin() + lo, BytesMask(bytes));
  firsts_.insert(firsts_.begin() + lo, FirstByte(bytes));
  if (runsValid) RunsInserted(lo);
  return lo;
}

int WordList::InsertWithFileBytes(const QString& word, QByteArray bytes) {
  if (std::size_t(bytes.size()) > std::numeric_limits<std::uint32_t>::max()) return Insert(word);
  QByteArray encoded;
  if (!EncodeCp1252(word, &encoded)) return -1;
  const int lo = SortedRow(encoded);
  generation_ = NextGeneration();
  // The offset comes from the file content taken over.
  order_.insert(order_.begin() + lo, Entry{0, std::uint32_t(encoded.size())});
  masks_.insert(masks_.begin() + lo, BytesMask(encoded));
  firsts_.insert(firsts_.begin() + lo, FirstByte(encoded));
  AdoptFileBytes(std::move(bytes));
  return lo;
}

void WordList::RemoveAt(int i) {
  if (i < 0 || i >= size()) return;
  const bool runsValid = runsGeneration_ == generation_;
  generation_ = NextGeneration();
  garbage_ += order_[size_t(i)].length;
  if (runsValid) RunsRemoved(i);
  order_.erase(order_.begin() + i);
  masks_.erase(masks_.begin() + i);
  firsts_.erase(firsts_.begin() + i);
  if (order_.empty()) {
    Clear();
  } else if (garbage_ > 4096 && garbage_ > std::size_t(store_.size()) / 2) {
    Compact();
  }
}

void WordList::Clear() {
  generation_ = NextGeneration();
  store_ = QByteArray();
  order_.clear();
  order_.shrink_to_fit();
  masks_.clear();
  masks_.shrink_to_fit();
  firsts_.clear();
  firsts_.shrink_to_fit();
  garbage_ = 0;
}

void WordList::Compact() {
  std::size_t fileSize = 0;
  for (const Entry& e : order_) fileSize += e.length + 2;
  // Laid out as the file: the saves after it write the block in one piece.
  if (fileSize <= std::numeric_limits<std::uint32_t>::max()) {
    AdoptFileBytes(ToFileBytes());
    return;
  }
  QByteArray fresh;
  fresh.reserve(store_.size() - qsizetype(garbage_));
  for (Entry& e : order_) {
    const std::uint32_t offset = std::uint32_t(fresh.size());
    fresh.append(store_.constData() + e.offset, e.length);
    e.offset = offset;
  }
  store_ = std::move(fresh);
  garbage_ = 0;
}

void WordList::AdoptFileBytes(QByteArray bytes) {
  // Offsets are held in 32 bits; a content beyond stays where it is.
  if (std::size_t(bytes.size()) > std::numeric_limits<std::uint32_t>::max()) return;
  std::uint32_t offset = 0;
  for (Entry& e : order_) {
    e.offset = offset;
    offset += e.length + 2;
  }
  store_ = std::move(bytes);
  garbage_ = 0;
  runs_.clear();
  if (!order_.empty()) runs_.push_back(Run{0, true});
  runsGeneration_ = generation_;
}

namespace {

// What a list grows by when it has to: a sixteenth, so that a long list is copied once for
// thousands of words added.
qsizetype Grown(qsizetype size, qsizetype more) {
  return size + std::max(more, std::max<qsizetype>(size / 16, 4096));
}

template <typename A>
void CopyWithRoom(const A& from, qsizetype more, A* to) {
  to->reserve(size_t(Grown(qsizetype(from.size()), more)));
  to->assign(from.begin(), from.end());
}

}  // namespace

bool WordList::HasRoom(int entries, qsizetype bytes) const {
  return store_.capacity() - store_.size() >= bytes && store_.isDetached() &&
         order_.capacity() - order_.size() >= size_t(entries) &&
         masks_.capacity() - masks_.size() >= size_t(entries) &&
         firsts_.capacity() - firsts_.size() >= size_t(entries);
}

WordList::Room WordList::MakeRoom(int entries, qsizetype bytes) const {
  Room room;
  room.generation = generation_;
  if (store_.capacity() - store_.size() < bytes) {
    room.store.reserve(Grown(store_.size(), bytes));
    room.store.append(store_.constData(), store_.size());
  }
  if (order_.capacity() - order_.size() < size_t(entries) ||
      masks_.capacity() - masks_.size() < size_t(entries) ||
      firsts_.capacity() - firsts_.size() < size_t(entries)) {
    CopyWithRoom(order_, entries, &room.order);
    CopyWithRoom(masks_, entries, &room.masks);
    CopyWithRoom(firsts_, entries, &room.firsts);
  }
  return room;
}

void WordList::TakeRoom(Room&& room) {
  if (room.generation != generation_) return;
  // The same content in bigger blocks: the runs stay as they are, offsets and all.
  if (room.store.capacity() > store_.capacity()) store_.swap(room.store);
  if (room.order.capacity() > order_.capacity() && room.order.size() == order_.size()) {
    order_.swap(room.order);
    masks_.swap(room.masks);
    firsts_.swap(room.firsts);
  }
}

namespace {

// More runs than this are not kept up to date: a save then gathers the words into one block.
constexpr std::size_t kMaxRuns = 4096;

}  // namespace

void WordList::EnsureRuns() const {
  if (runsGeneration_ == generation_) return;
  runs_.clear();
  const char* store = store_.constData();
  const std::size_t storeSize = std::size_t(store_.size());
  std::size_t next = std::numeric_limits<std::size_t>::max();  // where the open run goes on
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Entry& e = order_[i];
    const std::size_t end = std::size_t(e.offset) + e.length;
    const bool lineEnd = end + 2 <= storeSize && store[end] == '\r' && store[end + 1] == '\n';
    if (!lineEnd) {
      runs_.push_back(Run{std::uint32_t(i), false});
      next = std::numeric_limits<std::size_t>::max();
      continue;
    }
    if (e.offset != next) runs_.push_back(Run{std::uint32_t(i), true});
    next = end + 2;
  }
  runsGeneration_ = generation_;
}

std::size_t WordList::RunOf(int row) const {
  // The last run that starts at or before the row.
  const auto after =
      std::upper_bound(runs_.begin(), runs_.end(), std::uint32_t(row),
                       [](std::uint32_t r, const Run& run) { return r < run.first; });
  return std::size_t(after - runs_.begin()) - 1;
}

// Called with the new entry at `row` already in order_; its bytes and CR LF end the store.
void WordList::RunsInserted(int row) {
  std::size_t r = runs_.size();
  if (row < size() - 1) {
    r = RunOf(row);
    // The run the row falls into goes on after the new entry.
    if (runs_[r].first < std::uint32_t(row)) {
      runs_.insert(runs_.begin() + std::ptrdiff_t(r) + 1,
                   Run{std::uint32_t(row), runs_[r].lineEnd});
      ++r;
    }
  }
  runs_.insert(runs_.begin() + std::ptrdiff_t(r), Run{std::uint32_t(row), true});
  for (std::size_t j = r + 1; j < runs_.size(); ++j) ++runs_[j].first;
  runsGeneration_ = runs_.size() <= kMaxRuns ? generation_ : 0;
}

// Called before the entry at `row` leaves order_.
void WordList::RunsRemoved(int row) {
  const std::size_t r = RunOf(row);
  const std::uint32_t first = runs_[r].first;
  const std::uint32_t end = r + 1 < runs_.size() ? runs_[r + 1].first : std::uint32_t(size());
  std::size_t shiftFrom = r + 1;
  if (end - first == 1) {
    runs_.erase(runs_.begin() + std::ptrdiff_t(r));
    shiftFrom = r;
  } else if (std::uint32_t(row) != first && std::uint32_t(row) != end - 1) {
    // The rest of the run starts after the gap.
    runs_.insert(runs_.begin() + std::ptrdiff_t(r) + 1,
                 Run{std::uint32_t(row) + 1, runs_[r].lineEnd});
  }
  for (std::size_t j = shiftFrom; j < runs_.size(); ++j) --runs_[j].first;
  runsGeneration_ = runs_.size() <= kMaxRuns ? generation_ : 0;
}

void WordList::Assign(const QStringList& words) {
  std::vector<QByteArray> encoded;
  encoded.reserve(size_t(words.size()));
  for (const QString& w : words) {
    QByteArray b;
    // Texts outside the code page cannot be held; callers check them before (FitsCodePage).
    if (EncodeCp1252(w, &b)) encoded.push_back(std::move(b));
  }
  std::vector<QByteArrayView> views(encoded.begin(), encoded.end());
  AssignLines(views);
}

namespace {

// Below this many entries (or bytes of a file, divided by twenty) a list is loaded on the
// calling thread alone: starting threads would cost more than they save.
constexpr std::size_t kParallelFrom = 32768;
constexpr unsigned kMaxWorkers = 8;

int WorkerCount(std::size_t entries) {
  if (entries < kParallelFrom) return 1;
  const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t byWork = entries / (kParallelFrom / 2);
  return int(std::max<std::size_t>(1, std::min<std::size_t>({hw, kMaxWorkers, byWork})));
}

// Runs work(0) .. work(parts - 1), all but the first on threads of their own. A thread that
// cannot be started leaves its part to the calling thread, so the work is always done.
template <typename Work>
void RunParts(int parts, const Work& work) {
  std::vector<std::thread> threads;
  std::vector<int> leftOver;
  threads.reserve(std::size_t(std::max(0, parts - 1)));
  for (int p = 1; p < parts; ++p) {
    try {
      threads.emplace_back([&work, p] { work(p); });
    } catch (const std::system_error&) {
      leftOver.push_back(p);
    }
  }
  work(0);
  for (int p : leftOver) work(p);
  for (std::thread& t : threads) t.join();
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

SortItem PrefixItem(QByteArrayView word, std::uint32_t index) {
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
void Reached(LoadProgress* progress, int thousandths) {
  if (progress) progress->store(thousandths, std::memory_order_relaxed);
}

}  // namespace

// Builds the list from entries in input order: every entry's key once, in parallel for big
// lists; a list already in German order (as the program writes its file) is taken as it is,
// any other is sorted by key prefix and position. The words' bytes stay where they came in;
// only the entries, masks and first bytes are put into list order, through room in the sort's
// own buffer, so that loading never holds a second copy of the words or of their keys.
struct WordListLoader {
  using Entry = WordList::Entry;

  // The keys of entries [first, last): whether those entries are in order, and their prefixes
  // into items unless items is null.
  static bool ScanKeys(const WordList& list, std::size_t first, std::size_t last, SortItem* items) {
    bool inOrder = true;
    const char* store = list.store_.constData();
    QByteArrayView previous;
    for (std::size_t i = first; i < last; ++i) {
      const Entry e = list.order_[i];
      const QByteArrayView current(store + e.offset, e.length);
      if (items) {
        items[i] = PrefixItem(current, std::uint32_t(i));
      }
      if (inOrder && i > first) {
        inOrder = CompareGerman(previous, current) <= 0;
        if (!inOrder && !items) return false;
      }
      previous = current;
    }
    return inOrder;
  }

  // Whether the first entries are in order: a file the program wrote is, one from elsewhere
  // almost never, and then the keys' prefixes are kept from the first pass on.
  static bool StartsInOrder(const WordList& list, std::size_t n) {
    return ScanKeys(list, 0, std::min<std::size_t>(n, 64), nullptr);
  }

  // The same for the first lines of a file's bytes.
  static bool FileStartsInOrder(const char* begin, std::size_t size) {
    QByteArrayView previous;
    const char* s = begin;
    const char* end = begin + size;
    for (int line = 0; line < 64 && s < end; ++line) {
      const void* hit = std::memchr(s, '\n', std::size_t(end - s));
      const char* lf = hit ? static_cast<const char*>(hit) : end;
      const char* e = lf > s && lf[-1] == '\r' ? lf - 1 : lf;
      const QByteArrayView current(s, e - s);
      if (line > 0 && CompareGerman(previous, current) > 0) return false;
      previous = current;
      s = lf + 1;
    }
    return true;
  }

  // The word of entry i, for sorting entries.
  struct EntryWord {
    const WordList& list;
    QByteArrayView operator()(std::uint32_t i) const {
      const Entry e = list.order_[i];
      return QByteArrayView(list.store_.constData() + e.offset, e.length);
    }
    void Prefetch(std::uint32_t) const {}
  };

  // The word of the line that starts at byte `offset` of the store, for sorting lines of a file
  // before any entry exists. Its end is found as the file's reading finds it.
  struct LineWord {
    const char* begin;
    const char* end;
    QByteArrayView operator()(std::uint32_t offset) const {
      const char* s = begin + offset;
      const void* hit = std::memchr(s, '\n', std::size_t(end - s));
      const char* e = hit ? static_cast<const char*>(hit) : end;
      if (e > s && e[-1] == '\r') --e;
      return QByteArrayView(s, e - s);
    }
    // The lines lie all over the file: asked for ahead of their turn, they are in the cache
    // when it comes.
    void Prefetch(std::uint32_t offset) const { __builtin_prefetch(begin + offset); }
  };

  // Whether the parts, each in order by itself, also follow each other in order.
  static bool PartsJoinInOrder(const WordList& list, const std::vector<std::size_t>& partStart) {
    std::size_t last = std::size_t(-1);
    for (std::size_t p = 0; p + 1 < partStart.size(); ++p) {
      if (partStart[p] == partStart[p + 1]) continue;  // an empty part
      if (last != std::size_t(-1) &&
          CompareGerman(list.bytesAt(int(last)), list.bytesAt(int(partStart[p]))) > 0)
        return false;
      last = partStart[p + 1] - 1;
    }
    return true;
  }

  // Sorts the items of each part by (whole key, position), the parts in parallel, then merges the
  // parts into the list order as the items' positions, a range of keys per thread. `wordAt`
  // gives the word of a position; positions grow with the input order.
  template <typename WordAt>
  static std::unique_ptr<std::uint32_t[]> SortedPositions(const WordAt& wordAt, SortItem* items,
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
      // By prefix and position first; then every run that ties in its prefix by its
      // whole keys, each made once, equal keys staying in position order.
      std::sort(first, last, [](const SortItem& x, const SortItem& y) { return PrefixLess(x, y); });
      std::vector<std::pair<QByteArray, SortItem>> run;
      for (SortItem* a = first; a != last;) {
        SortItem* b = a + 1;
        while (b != last && b->high == a->high && b->low == a->low) ++b;
        if (b - a > 1) {
          run.clear();
          KeyRoom room;
          for (SortItem* x = a; x != b; ++x) wordAt.Prefetch(x->index);
          for (SortItem* x = a; x != b; ++x) {
            room.Write(wordAt(x->index));
            const QByteArrayView key = room.view();
            run.emplace_back(QByteArray(key.data(), key.size()), *x);
          }
          std::stable_sort(run.begin(), run.end(), [](const auto& x, const auto& y) {
            return CompareKeys(x.first, y.first) < 0;
          });
          for (std::size_t k = 0; k < run.size(); ++k) a[k] = run[k].second;
        }
        a = b;
      }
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

  // Puts entries, masks and first bytes into list order, gathered through `room` (the sort's
  // buffer, no longer needed), so that no array is copied whole beside the others.
  static void Reorder(WordList& list, const std::uint32_t* positions, unsigned char* room,
                      std::size_t n) {
    const int parts = WorkerCount(n);
    auto gather = [&](auto* array) {
      using T = std::remove_reference_t<decltype(*array)>;
      static_assert(sizeof(T) <= sizeof(SortItem));
      RunParts(parts, [&](int p) {
        const std::size_t lo = n * std::size_t(p) / std::size_t(parts);
        const std::size_t hi = n * std::size_t(p + 1) / std::size_t(parts);
        for (std::size_t k = lo; k < hi; ++k)
          std::memcpy(room + sizeof(T) * k, array + positions[k], sizeof(T));
      });
      RunParts(parts, [&](int p) {
        const std::size_t lo = n * std::size_t(p) / std::size_t(parts);
        const std::size_t hi = n * std::size_t(p + 1) / std::size_t(parts);
        std::memcpy(static_cast<void*>(array + lo), room + sizeof(T) * lo, sizeof(T) * (hi - lo));
      });
    };
    gather(list.order_.data());
    gather(list.masks_.data());
    gather(list.firsts_.data());
  }

  // The entries of `list` stand in input order, in parts each scanned by ScanKeys (with items,
  // or without when the list looked sorted): finishes them into German order.
  static void Finish(WordList& list, std::unique_ptr<SortItem[]> items,
                     const std::vector<std::size_t>& partStart, bool partsInOrder,
                     LoadProgress* progress = nullptr) {
    const std::size_t n = list.order_.size();
    if (partsInOrder && PartsJoinInOrder(list, partStart)) return;
    if (!items) {
      // In order at its start only: the keys once more, now for sorting.
      items.reset(new SortItem[n]);
      RunParts(int(partStart.size() - 1), [&](int p) {
        ScanKeys(list, partStart[size_t(p)], partStart[size_t(p) + 1], items.get());
      });
    }
    const std::unique_ptr<std::uint32_t[]> positions =
        SortedPositions(EntryWord{list}, items.get(), partStart, progress);
    Reached(progress, 900);
    Reorder(list, positions.get(), reinterpret_cast<unsigned char*>(items.get()), n);
  }

  // Masks, first bytes and keys of the entries, in parts; the entries are in place already.
  static void ScanEntries(WordList& list) {
    const std::size_t n = list.order_.size();
    const int parts = WorkerCount(n);
    std::vector<std::size_t> partStart(std::size_t(parts) + 1);
    for (int p = 0; p <= parts; ++p) partStart[size_t(p)] = n * std::size_t(p) / std::size_t(parts);
    std::vector<char> inOrder(std::size_t(parts), 1);
    RunParts(parts, [&](int p) {
      const char* store = list.store_.constData();
      for (std::size_t i = partStart[size_t(p)]; i < partStart[size_t(p) + 1]; ++i) {
        const QByteArrayView line(store + list.order_[i].offset, list.order_[i].length);
        list.masks_[i] = BytesMask(line);
        list.firsts_[i] = FirstByte(line);
      }
    });
    std::unique_ptr<SortItem[]> items(StartsInOrder(list, n) ? nullptr : new SortItem[n]);
    RunParts(parts, [&](int p) {
      inOrder[size_t(p)] =
          ScanKeys(list, partStart[size_t(p)], partStart[size_t(p) + 1], items.get());
    });
    const bool all = std::all_of(inOrder.begin(), inOrder.end(), [](char c) { return c != 0; });
    Finish(list, std::move(items), partStart, all);
  }

  // The file's lines become the entries; the file's bytes become the store, line ends and all.
  // Empty when it worked; otherwise why the file cannot be used (the list is then empty).
  static QString FromFileBytes(QByteArray data, const QString& path, WordList* list,
                               LoadProgress* progress) {
    list->Clear();
    list->store_ = std::move(data);
    const char* begin = list->store_.constData();
    const std::size_t size = std::size_t(list->store_.size());
    const int parts = WorkerCount(size / 20);
    // Parts of whole lines: each starts after a line end.
    std::vector<std::size_t> cut(std::size_t(parts) + 1, size);
    cut[0] = 0;
    for (int p = 1; p < parts; ++p) {
      // The first line end from just before the even split on, so that a line starting there
      // starts the part.
      const std::size_t at =
          std::max(size * std::size_t(p) / std::size_t(parts), cut[size_t(p) - 1] + 1) - 1;
      const void* hit = at < size ? std::memchr(begin + at, '\n', size - at) : nullptr;
      cut[size_t(p)] = hit ? std::size_t(static_cast<const char*>(hit) - begin) + 1 : size;
      cut[size_t(p)] = std::max(cut[size_t(p)], cut[size_t(p) - 1]);
    }
    // First pass: the lines of each part, and whether a NUL byte marks the file as binary.
    std::vector<std::size_t> lineStart(std::size_t(parts) + 1, 0);
    std::vector<char> nul(std::size_t(parts), 0);
    RunParts(parts, [&](int p) {
      const char* s = begin + cut[size_t(p)];
      const char* end = begin + cut[size_t(p) + 1];
      nul[size_t(p)] = s < end && std::memchr(s, '\0', std::size_t(end - s)) != nullptr;
      std::size_t lines = 0;
      while (s < end) {
        const void* hit = std::memchr(s, '\n', std::size_t(end - s));
        ++lines;
        s = hit ? static_cast<const char*>(hit) + 1 : end;
      }
      lineStart[size_t(p) + 1] = lines;
    });
    if (std::any_of(nul.begin(), nul.end(), [](char c) { return c != 0; })) {
      list->Clear();
      return NotTextFileReason(path);
    }
    for (int p = 0; p < parts; ++p) lineStart[size_t(p) + 1] += lineStart[size_t(p)];
    Reached(progress, 150);
    // At most kMaxFileSize lines, so every position fits the entries' 32 bits.
    const std::size_t n = lineStart.back();
    if (!FileStartsInOrder(begin, size))
      return FromUnorderedLines(*list, path, cut, lineStart, progress);

    list->order_.resize(n);
    list->masks_.resize(n);
    list->firsts_.resize(n);
    std::unique_ptr<SortItem[]> items;
    // Second pass: entries, masks, first bytes and keys, a part per thread, while the part's
    // bytes are still in the cache.
    std::vector<char> longLine(std::size_t(parts), 0);
    std::vector<char> inOrder(std::size_t(parts), 1);
    std::vector<std::size_t> used(std::size_t(parts), 0);
    RunParts(parts, [&](int p) {
      const char* s = begin + cut[size_t(p)];
      const char* end = begin + cut[size_t(p) + 1];
      std::size_t i = lineStart[size_t(p)];
      std::size_t bytes = 0;
      while (s < end) {
        const void* hit = std::memchr(s, '\n', std::size_t(end - s));
        const char* lf = hit ? static_cast<const char*>(hit) : end;
        const char* e = lf;
        // One CR before the line end belongs to the end; the same for a CR that closes the file.
        if (e > s && e[-1] == '\r') --e;
        const std::size_t length = std::size_t(e - s);
        if (length > std::size_t(kMaxLineLength)) {
          longLine[size_t(p)] = 1;
          return;
        }
        const QByteArrayView line(s, qsizetype(length));
        list->order_[i] = Entry{std::uint32_t(s - begin), std::uint32_t(length)};
        list->masks_[i] = BytesMask(line);
        list->firsts_[i] = FirstByte(line);
        bytes += length;
        ++i;
        s = lf + 1;
      }
      used[size_t(p)] = bytes;
      inOrder[size_t(p)] =
          ScanKeys(*list, lineStart[size_t(p)], lineStart[size_t(p) + 1], items.get());
    });
    if (std::any_of(longLine.begin(), longLine.end(), [](char c) { return c != 0; })) {
      list->Clear();
      return LongLineReason(path);
    }
    std::size_t total = 0;
    for (std::size_t u : used) total += u;
    list->garbage_ = size - total;
    const bool all = std::all_of(inOrder.begin(), inOrder.end(), [](char c) { return c != 0; });
    Reached(progress, 400);
    Finish(*list, std::move(items), lineStart, all, progress);
    return {};
  }

  // The lines of a file that does not start in German order (the parts as FromFileBytes cut
  // them): sorted by their keys' prefixes and their places in the file before any entry exists,
  // so that the sort's items and the entries, masks and first bytes are never held together.
  static QString FromUnorderedLines(WordList& list, const QString& path,
                                    const std::vector<std::size_t>& cut,
                                    const std::vector<std::size_t>& lineStart,
                                    LoadProgress* progress) {
    const char* begin = list.store_.constData();
    const std::size_t size = std::size_t(list.store_.size());
    const int parts = int(cut.size()) - 1;
    const std::size_t n = lineStart.back();
    std::unique_ptr<SortItem[]> items(new SortItem[n]);
    PreferLargePages(items.get(), sizeof(SortItem) * n);
    // Second pass: the keys' prefixes, a part per thread, while the part's bytes are in the cache.
    std::vector<char> longLine(std::size_t(parts), 0);
    std::vector<std::size_t> used(std::size_t(parts), 0);
    RunParts(parts, [&](int p) {
      const char* s = begin + cut[size_t(p)];
      const char* end = begin + cut[size_t(p) + 1];
      std::size_t i = lineStart[size_t(p)];
      std::size_t bytes = 0;
      while (s < end) {
        const void* hit = std::memchr(s, '\n', std::size_t(end - s));
        const char* lf = hit ? static_cast<const char*>(hit) : end;
        const char* e = lf;
        if (e > s && e[-1] == '\r') --e;
        const std::size_t length = std::size_t(e - s);
        if (length > std::size_t(kMaxLineLength)) {
          longLine[size_t(p)] = 1;
          return;
        }
        items[i] = PrefixItem(QByteArrayView(s, qsizetype(length)), std::uint32_t(s - begin));
        bytes += length;
        ++i;
        s = lf + 1;
      }
      used[size_t(p)] = bytes;
    });
    if (std::any_of(longLine.begin(), longLine.end(), [](char c) { return c != 0; })) {
      list.Clear();
      return LongLineReason(path);
    }
    std::size_t total = 0;
    for (std::size_t u : used) total += u;
    list.garbage_ = size - total;
    Reached(progress, 400);
    // Its first lines are out of order: sorted whole, ties kept in file order by their offsets.
    std::unique_ptr<std::uint32_t[]> offsets =
        SortedPositions(LineWord{begin, begin + size}, items.get(), lineStart, progress);
    items.reset();
    Reached(progress, 900);
    list.order_.resize(n);
    list.masks_.resize(n);
    list.firsts_.resize(n);
    PreferLargePages(list.order_.data(), sizeof(Entry) * n);
    PreferLargePages(list.masks_.data(), sizeof(std::uint32_t) * n);
    const LineWord wordAt{begin, begin + size};
    const int workers = WorkerCount(n);
    RunParts(workers, [&](int p) {
      const std::size_t lo = n * std::size_t(p) / std::size_t(workers);
      const std::size_t hi = n * std::size_t(p + 1) / std::size_t(workers);
      constexpr std::size_t kAhead = 16;
      for (std::size_t k = lo; k < hi; ++k) {
        if (k + kAhead < hi) wordAt.Prefetch(offsets[k + kAhead]);
        const QByteArrayView line = wordAt(offsets[k]);
        list.order_[k] = Entry{offsets[k], std::uint32_t(line.size())};
        list.masks_[k] = BytesMask(line);
        list.firsts_[k] = FirstByte(line);
      }
    });
    return {};
  }
};

void WordList::AssignLines(const std::vector<QByteArrayView>& lines) {
  Clear();
  const std::size_t n = lines.size();
  if (n == 0) return;
  std::size_t total = 0;
  for (QByteArrayView l : lines) total += std::size_t(l.size());
  if (total > std::numeric_limits<std::uint32_t>::max()) return;
  store_.resize(qsizetype(total));
  order_.resize(n);
  masks_.resize(n);
  firsts_.resize(n);
  char* dst = store_.data();
  std::uint32_t offset = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const QByteArrayView line = lines[i];
    if (!line.isEmpty()) std::memcpy(dst + offset, line.data(), size_t(line.size()));
    order_[i] = Entry{offset, std::uint32_t(line.size())};
    offset += std::uint32_t(line.size());
  }
  WordListLoader::ScanEntries(*this);
}

int WordList::IndexOf(const QString& word) const {
  QByteArray bytes;
  if (!EncodeCp1252(word, &bytes)) return -1;
  const QByteArray key = GermanSortKey(QByteArrayView(bytes));
  QByteArray probe;
  int lo = 0;
  int hi = size();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    probe.resize(0);
    AppendGermanSortKey(bytesAt(mid), &probe);
    if (CompareKeys(probe, key) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  for (int i = lo; i < size(); ++i) {
    const QByteArrayView b = bytesAt(i);
    if (b == QByteArrayView(bytes)) return i;
    probe.resize(0);
    AppendGermanSortKey(b, &probe);
    if (CompareKeys(probe, key) != 0) break;
  }
  return -1;
}

QStringList WordList::ToStringList() const {
  QStringList out;
  out.reserve(size());
  for (int i = 0; i < size(); ++i) out.append(at(i));
  return out;
}

QByteArray WordList::ToFileBytes() const {
  // Every word is saved after each change: copied straight into a buffer of the final size,
  // as two appends per word of a million cost more than the copying itself.
  std::size_t total = 0;
  for (const Entry& e : order_) total += e.length + 2;
  QByteArray out(qsizetype(total), Qt::Uninitialized);
  char* p = out.data();
  const char* store = store_.constData();
  for (const Entry& e : order_) {
    std::memcpy(p, store + e.offset, e.length);
    p += e.length;
    *p++ = '\r';
    *p++ = '\n';
  }
  return out;
}

void WordList::AppendFilePieces(int from, int to, std::vector<QByteArrayView>* pieces) const {
  static constexpr char kLineEnd[] = "\r\n";
  from = std::max(from, 0);
  to = std::min(to, size());
  if (from >= to) return;
  EnsureRuns();
  const char* store = store_.constData();
  for (std::size_t r = RunOf(from); r < runs_.size() && int(runs_[r].first) < to; ++r) {
    const int begin = std::max(from, int(runs_[r].first));
    const int end = std::min(to, r + 1 < runs_.size() ? int(runs_[r + 1].first) : size());
    const Entry& a = order_[size_t(begin)];
    const Entry& z = order_[size_t(end) - 1];
    if (runs_[r].lineEnd) {
      pieces->emplace_back(store + a.offset, qsizetype(z.offset) + z.length + 2 - a.offset);
    } else {
      pieces->emplace_back(store + a.offset, qsizetype(a.length));
      pieces->emplace_back(kLineEnd, 2);
    }
  }
}

std::size_t WordList::MemoryBytes() const {
  return sizeof(*this) + std::size_t(store_.capacity()) + order_.capacity() * sizeof(Entry) +
         masks_.capacity() * sizeof(std::uint32_t) + firsts_.capacity();
}

QStringList LearningWords::ToStringList() const {
  QStringList out;
  out.reserve(size());
  for (int i = 0; i < size(); ++i) out.append(at(i));
  return out;
}

void DeriveLearningWords(const QStringList& elements, LearningWords* learning) {
  learning->indices_.clear();
  learning->generation_ = NextGeneration();
  const WordList& words = *learning->words_;
  const QString allowed = elements.join(QString());
  std::uint64_t allowedMask = 0;
  bool allowsOther = false;
  for (QChar c : allowed) {
    const int i = ElementLetterIndex(c.unicode());
    if (i >= 0) {
      allowedMask |= std::uint64_t{1} << i;
    } else {
      allowsOther = true;
    }
  }
  const std::uint64_t forbidden = ~allowedMask & ~kOtherLetterBit;
  const int n = words.size();
  if (!allowsOther) {
    // The usual case (elements come from the 30 letters): one mask test per word, written
    // without a branch, because whether a word passes is as good as random for the processor.
    const std::uint64_t reject = forbidden | kOtherLetterBit;
    // Counted first: room for every word would hold a million words' worth for as long as the
    // sequence stays chosen, when a quarter of them pass.
    std::size_t passing = 0;
    for (int i = 0; i < n; ++i) passing += (words.maskAt(i) & reject) == 0;
    std::vector<int>& out = learning->indices_;
    // One more than pass: each word is written at the next free place before it is judged.
    const std::size_t need = passing + 1;
    // The room of the last derive is used again while it is not much bigger than needed: every
    // key in the sequence text derives again, and megabytes of fresh room from the system each
    // time cost more than the derive.
    if (out.capacity() < need || out.capacity() / 2 > need + 4096) out = std::vector<int>();
    out.resize(need);
    int* dst = out.data();
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
      dst[k] = i;
      k += (words.maskAt(i) & reject) == 0;
    }
    out.resize(k);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const std::uint64_t m = words.maskAt(i);
    if (m & forbidden) continue;
    if (m & kOtherLetterBit) {
      // Rare: a character outside the 30 letters passes only if the elements hold it exactly.
      if (!allowsOther) continue;
      bool pass = true;
      for (QChar c : words.at(i)) {
        const QChar lower = c.toLower();
        if (lower == u'-' || ElementLetterIndex(lower.unicode()) >= 0) continue;
        if (!allowed.contains(lower)) {
          pass = false;
          break;
        }
      }
      if (!pass) continue;
    }
    learning->indices_.push_back(i);
  }
}

const QStringList& BuiltInWords() {
  // Grouped by initial as the program has always listed them; the list sorts them on loading.
  // clang-format off
  static const char16_t* const kWords[] = {
      // A
      u"a-ber", u"A-ber-glau-be", u"al-le", u"Au-to", u"Au-to-mat", u"A-lu-mi-ni-um",
      u"an-ge-ben",
      // B
      u"Ba-by", u"Bag-ger", u"Ba-na-ne", u"bas-teln", u"Be-du-i-ne", u"Be-ne-dik-ti-ner",
      u"bit-ten", u"Bla-se", u"brem-sen", u"bun-te",
      // C
      u"cam-pen", u"cle-ver", u"Cow-boy-hut", u"Com-pu-ter-maus", u"Co-cker-spa-ni-el",
      // D
      u"Da-me", u"Del-fin-flos-se", u"den-ken", u"De-zi-mal-sys-tem", u"die-nen", u"Dis-tel",
      u"Do-se", u"Do-ku-ment", u"düm-mer",
      // E
      u"E-sel", u"ei-ne", u"ein-fach", u"El-fen-bein", u"Ei-er-li-kör", u"ein-bal-sa-mie-ren",
      u"En-te", u"e-lend", u"En-gel",
      // F
      u"Fahr-rad", u"Fan-ta-sie", u"feh-len", u"Fe-ri-en-haus", u"Fle-xi-bi-li-tät",
      u"Fo-to-al-bum", u"Frei-heit", u"fra-gen", u"Frosch-laich",
      // G
      u"Ga-bel", u"Gar-ten-haus", u"Ge-burts-tag", u"gra-ben", u"gra-tu-lie-ren",
      u"Groß-bri-tan-ni-en", u"grun-zen",
      // H
      u"Hals-weh", u"He-fe-ku-chen", u"hin-ter-ein-an-der", u"Hun-de", u"hur-tig",
      u"Hus-ten-saft",
      // I
      u"I-gel", u"Ig-lu", u"im-mer", u"In-sel-strand", u"In-di-a-ner", u"In-du-strie",
      u"ins-be-son-de-re", u"In-sel-strand",
      // J
      u"Ja-pan", u"Jagd-hüt-te", u"jau-len", u"Ju-we-len-dieb", u"ju-beln", u"Jo-han-nis-bee-re",
      u"Jo-jo",
      // K
      u"kau-fen", u"Kuh-stall", u"Ka-len-der", u"Ka-no-ne", u"Ko-kos-nüs-se", u"Krab-be",
      u"krab-beln", u"Kraft-fahr-zeug-steu-er", u"Kuh-stall", u"küs-sen",
      // L
      u"la-chen", u"Las-so", u"Last-au-to", u"le-gen", u"lei-der", u"Le-go", u"Lie-der-buch",
      u"Li-no-le-um", u"Lo-ko-mo-ti-ve", u"lüf-ten", u"lus-tig",
      // M
      u"Ma-ma", u"Mar-me-la-de", u"Ma-schi-nen-scha-den", u"Mäus-lein", u"me-ckern", u"mel-den",
      u"mei-ne", u"mi-schen", u"mu-tig", u"Mut-ter-tag",
      // N
      u"na-gen", u"Na-se", u"Nach-rich-ten", u"ne-ben", u"Ni-be-lun-gen", u"nie-mals",
      u"noch-mal", u"Nu-gat-pra-li-ne",
      // O
      u"O-fen-rohr", u"of-fen", u"oh-ne", u"O-pa", u"Om-ni-bus", u"Os-ter-ha-se",
      u"O-ri-en-tie-rung",
      // P
      u"pas-sen", u"Pau-se", u"Pis-to-le", u"pin-seln", u"pol-tern", u"Pus-te-blu-me",
      u"pur-zeln",
      // Q
      u"Qua-drat", u"quä-len", u"quer-feld-ein", u"quie-ken", u"Qua-ran-tä-ne",
      u"qua-li-täts-be-wusst", u"quas-seln",
      // R
      u"ra-sen", u"re-den", u"Rie-se", u"Ro-se", u"röt-lich", u"Ra-ke-te", u"Ret-tich-sa-lat",
      u"Rha-bar-ber-ku-chen", u"ru-fen",
      // S
      u"sa-gen", u"So-fa", u"so-was", u"sa-gen-haft", u"Sa-la-mi-brot", u"Se-kun-den-zei-ger",
      u"sie-gen", u"sin-gen", u"Sucht-ge-fahr", u"su-per",
      // T
      u"Ta-fel", u"täg-lich", u"tan-ken", u"Te-le-fon", u"Tin-ten-fass", u"Ti-ger",
      u"Tor-ten-ga-bel", u"Trans-plan-ta-ti-on", u"ty-pisch",
      // U
      u"U-hu", u"U-fer-rand", u"ul-kig", u"un-gern", u"un-ser", u"un-ter", u"Un-ver-schämt-heit",
      u"un-an-ge-mel-det",
      // V
      u"Va-se", u"Vul-kan", u"ver-lau-fen", u"Ven-ti-la-tor", u"Ve-ge-ta-ri-er", u"Vor-rat",
      u"vor-sa-gen", u"Vul-kan",
      // W
      u"wa-rum", u"wes-halb", u"we-gen", u"Wes-ten", u"wich-tig", u"Wa-gen-rad",
      u"Wich-tel-kö-nig", u"wei-ter-ar-bei-ten", u"woh-nen", u"Wohn-zim-mer", u"wo-zu",
      // X
      u"Xa-ver", u"Xy-lo-fon",
      // Y
      u"Yan-kee", u"Yp-si-lon",
      // Z
      u"zag-haft", u"zäh-len", u"Zie-ge", u"Zim-mer", u"Zoo-hand-lung", u"Ze-bra-strei-fen",
      u"Zu-sam-men-ar-beit", u"Zun-ge",
  };
  // clang-format on
  static const QStringList words = [] {
    QStringList w;
    for (const char16_t* word : kWords) w.append(QString::fromUtf16(word));
    return w;
  }();
  return words;
}

WordListLoad LoadWordList(const QString& path, WordList* list) {
  return LoadWordList(path, list, {});
}

WordListLoad LoadWordList(const QString& path, WordList* list,
                          const std::function<void(QByteArrayView)>& read, LoadProgress* progress) {
  RawLines raw = ReadRawBytes(path);
  WordListLoad result;
  QString reason = raw.reason;
  if (raw.ok()) {
    Reached(progress, 80);
    if (read) read(QByteArrayView(raw.data));
    Reached(progress, 100);
    reason = WordListLoader::FromFileBytes(std::move(raw.data), path, list, progress);
    if (reason.isEmpty()) {
      result.ok = true;
      return result;
    }
  }
  // Never a mixture: whatever was read is dropped in favour of the built-in words.
  list->Assign(BuiltInWords());
  result.reason = reason;
  return result;
}

WriteResult SaveWordList(const QString& path, const WordList& list) {
  // An entry the reader would refuse would cost the whole list at the next start.
  for (int i = 0; i < list.size(); ++i) {
    const QString problem = LineProblem(list.bytesAt(i));
    if (!problem.isEmpty()) {
      WriteResult r;
      r.reason = QStringLiteral("Die Datei %1 wurde nicht gespeichert: %2 (\"%3\").")
                     .arg(QFileInfo(path).fileName(), problem, list.at(i).left(40));
      return r;
    }
  }
  return WriteFileBytes(path, list.ToFileBytes());
}

QString WordListRepairMessage() {
  return QStringLiteral("Die Wörterliste enthielt einen\rFehler und wurde neu erstellt.\r\r");
}

QString LearningWordStatisticsText(const LearningWords& learning) {
  int capital = 0;
  int small = 0;
  int consonant = 0;
  int vowel = 0;
  const QString vowels = QString::fromUtf16(kVowelTestLetters);
  for (int i = 0; i < learning.size(); ++i) {
    const QString word = learning.at(i);
    // An empty entry has no first character; like an empty text it equals both its case forms
    // and is found in every text, so it counts as capital, small and vowel start.
    if (word.isEmpty()) {
      ++capital;
      ++small;
      ++vowel;
      continue;
    }
    const QChar c = word.at(0);
    if (c == c.toUpper()) ++capital;
    if (c == c.toLower()) ++small;
    if (vowels.contains(c)) {
      ++vowel;
    } else {
      ++consonant;
    }
  }
  auto num = [](int n) { return QLatin1Char(' ') + QString::number(n); };
  return num(learning.size()) + QStringLiteral(" Wörter insgesamt:     \r\r") + num(capital) +
         QStringLiteral(" mit großem Anfang,\r") + num(small) +
         QStringLiteral(" mit kleinem Anfang;\r\r") + num(consonant) +
         QStringLiteral(" mit Mitlautanfang,\r") + num(vowel) +
         QStringLiteral(" mit Selbstlautanfang;\r\r");
}

}  // namespace tbx
