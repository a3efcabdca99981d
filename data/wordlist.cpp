// The vocabulary held as Windows-1252 bytes in one block: entries, letter masks and first bytes
// in German order, kept up to date by every insert and removal.
#include "data/wordlist.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <limits>

#include "data/collation.h"
#include "data/settings.h"
#include "data/wordlistbytes.h"

namespace tbx {
namespace {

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

}  // namespace

int ElementLetterIndex(char16_t c) {
  for (int i = 0; kElementLetters[i]; ++i) {
    if (kElementLetters[i] == c) return i;
  }
  return -1;
}

// The narrow mask of WordList (bit 31 for any other character).
std::uint32_t BytesMask(QByteArrayView bytes) {
  const auto& table = ByteMasks();
  std::uint32_t m = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  for (qsizetype i = 0; i < bytes.size(); ++i) m |= table[s[i]];
  return m;
}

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

bool WordList::HasFewFilePieces() const {
  EnsureRuns();
  return runsGeneration_ == generation_;
}

std::size_t WordList::FileSize() const {
  std::size_t total = 0;
  for (const Entry& e : order_) total += e.length + 2;
  return total;
}

void WordList::EnsureRuns() const {
  if (runsGeneration_ == generation_) return;
  runs_.clear();
  const char* store = store_.constData();
  const std::size_t storeSize = std::size_t(store_.size());
  std::size_t next = std::numeric_limits<std::size_t>::max();  // where the open run goes on
  for (std::size_t i = 0; i < order_.size(); ++i) {
    // Scattered: found out after the first few thousand words, not after the last.
    if (runs_.size() > kMaxRuns) {
      runs_.clear();
      return;
    }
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
  if (runsGeneration_ != generation_) {
    for (int i = from; i < to; ++i) {
      pieces->push_back(bytesAt(i));
      pieces->emplace_back(kLineEnd, 2);
    }
    return;
  }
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

}  // namespace tbx
