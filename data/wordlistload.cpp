// Loading the word list file into German order, and writing it back.
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "data/collation.h"
#include "data/parallel.h"
#include "data/textfile.h"
#include "data/wordlist.h"
#include "data/wordlistbytes.h"
#include "data/wordlistsort.h"

namespace tbx {

// Builds the list from entries in input order: a list already in German order (as the program
// writes its file) is taken as it is, any other is sorted by its keys' codes and positions. The
// words' bytes stay where they came in; only the entries, masks and first bytes are put into
// list order, so that loading never holds a second copy of the words or of their keys.
struct WordListLoader {
  using Entry = WordList::Entry;

  // Whether entries [first, last) are in order.
  static bool ScanKeys(const WordList& list, std::size_t first, std::size_t last) {
    const char* store = list.store_.constData();
    QByteArrayView previous;
    for (std::size_t i = first; i < last; ++i) {
      const Entry e = list.order_[i];
      const QByteArrayView current(store + e.offset, e.length);
      if (i > first && CompareGerman(previous, current) > 0) return false;
      previous = current;
    }
    return true;
  }

  // Whether the first lines of a file's bytes are in order: a file the program wrote is, one
  // from elsewhere almost never.
  static bool FileStartsInOrder(const char* begin, std::size_t size) {
    QByteArrayView previous;
    int line = 0;
    for (const QByteArrayView current : TextLines(begin, begin + size)) {
      if (line > 0 && CompareGerman(previous, current) > 0) return false;
      if (++line == 64) break;
      previous = current;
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
      return TextLines::LineAt(begin + offset, end);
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

  // Puts entries, masks and first bytes into list order. Each gathered value waits in the
  // first eight bytes of its own sorted item (whose code is no longer needed; the position
  // behind it stays), so that no array is copied whole beside the others.
  static void Reorder(WordList& list, SortedItems& sorted) {
    const std::size_t n = sorted.size();
    SortItem* items = sorted.data();
    const int parts = WorkerCount(n);
    auto gather = [&](auto* array) {
      using T = std::remove_reference_t<decltype(*array)>;
      static_assert(sizeof(T) <= sizeof(SortItem::high));
      RunParts(parts, [&](int p) {
        const std::size_t lo = n * std::size_t(p) / std::size_t(parts);
        const std::size_t hi = n * std::size_t(p + 1) / std::size_t(parts);
        for (std::size_t k = lo; k < hi; ++k)
          std::memcpy(&items[k].high, array + items[k].position(), sizeof(T));
      });
      RunParts(parts, [&](int p) {
        const std::size_t lo = n * std::size_t(p) / std::size_t(parts);
        const std::size_t hi = n * std::size_t(p + 1) / std::size_t(parts);
        for (std::size_t k = lo; k < hi; ++k)
          std::memcpy(static_cast<void*>(array + k), &items[k].high, sizeof(T));
      });
    };
    gather(list.order_.data());
    gather(list.masks_.data());
    gather(list.firsts_.data());
  }

  // Room for n entries, masks and first bytes, and for the words added later: the first added
  // word then copies none of the arrays, and room never written takes no memory.
  static void SizeArrays(WordList& list, std::size_t n) {
    const std::size_t spare = std::max<std::size_t>(n / 16, 4096);
    list.order_.reserve(n + spare);
    list.masks_.reserve(n + spare);
    list.firsts_.reserve(n + spare);
    list.order_.resize(n);
    list.masks_.resize(n);
    list.firsts_.resize(n);
  }

  // The entries of `list` stand in input order, in parts each checked by ScanKeys: finishes
  // them into German order.
  static void Finish(WordList& list, const std::vector<std::size_t>& partStart, bool partsInOrder,
                     LoadProgress* progress = nullptr) {
    const std::size_t n = list.order_.size();
    if (partsInOrder && PartsJoinInOrder(list, partStart)) return;
    const int parts = int(partStart.size() - 1);
    const EntryWord wordAt{list};
    std::vector<SortCensus> census(partStart.size() - 1);
    RunParts(parts, [&](int p) {
      for (std::size_t i = partStart[size_t(p)]; i < partStart[size_t(p) + 1]; ++i)
        census[size_t(p)].Count(wordAt(std::uint32_t(i)));
    });
    SortedItems sorted(census);
    RunParts(parts, [&](int p) {
      for (std::size_t i = partStart[size_t(p)]; i < partStart[size_t(p) + 1]; ++i)
        sorted.Put(size_t(p), wordAt(std::uint32_t(i)), std::uint32_t(i));
    });
    sorted.Sort(wordAt, WorkerCount(n));
    Reached(progress, 900);
    Reorder(list, sorted);
  }

  // Masks, first bytes and order of the entries, in parts; the entries are in place already.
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
      inOrder[size_t(p)] = ScanKeys(list, partStart[size_t(p)], partStart[size_t(p) + 1]);
    });
    const bool all = std::all_of(inOrder.begin(), inOrder.end(), [](char c) { return c != 0; });
    Finish(list, partStart, all);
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
    // A file that does not start in German order is sorted: its first pass also tells the
    // sort what it needs to know before making items.
    const bool startsInOrder = FileStartsInOrder(begin, size);
    std::vector<SortCensus> census(startsInOrder ? 0 : std::size_t(parts));
    // First pass: the lines of each part, and whether a NUL byte marks the file as binary.
    std::vector<std::size_t> lineStart(std::size_t(parts) + 1, 0);
    std::vector<char> nul(std::size_t(parts), 0);
    RunParts(parts, [&](int p) {
      const char* s = begin + cut[size_t(p)];
      const char* end = begin + cut[size_t(p) + 1];
      nul[size_t(p)] = s < end && std::memchr(s, '\0', std::size_t(end - s)) != nullptr;
      std::size_t lines = 0;
      if (census.empty()) {
        for (const QByteArrayView line : TextLines(s, end)) {
          Q_UNUSED(line);
          ++lines;
        }
      } else {
        SortCensus& c = census[size_t(p)];
        for (const QByteArrayView line : TextLines(s, end)) {
          c.Count(line);
          ++lines;
        }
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
    if (!startsInOrder) return FromUnorderedLines(*list, path, cut, census, progress);

    SizeArrays(*list, n);
    // Second pass: entries, masks, first bytes and order, a part per thread, while the part's
    // bytes are still in the cache.
    std::vector<char> longLine(std::size_t(parts), 0);
    std::vector<char> inOrder(std::size_t(parts), 1);
    std::vector<std::size_t> used(std::size_t(parts), 0);
    RunParts(parts, [&](int p) {
      const char* s = begin + cut[size_t(p)];
      const char* end = begin + cut[size_t(p) + 1];
      std::size_t i = lineStart[size_t(p)];
      std::size_t bytes = 0;
      for (const QByteArrayView line : TextLines(s, end)) {
        const std::size_t length = std::size_t(line.size());
        if (length > std::size_t(kMaxLineLength)) {
          longLine[size_t(p)] = 1;
          return;
        }
        list->order_[i] = Entry{std::uint32_t(line.data() - begin), std::uint32_t(length)};
        list->masks_[i] = BytesMask(line);
        list->firsts_[i] = FirstByte(line);
        bytes += length;
        ++i;
      }
      used[size_t(p)] = bytes;
      inOrder[size_t(p)] = ScanKeys(*list, lineStart[size_t(p)], lineStart[size_t(p) + 1]);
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
    Finish(*list, lineStart, all, progress);
    return {};
  }

  // The lines of a file that does not start in German order (the parts as FromFileBytes cut
  // them, each counted by its census): sorted by their keys' codes and their places in the
  // file before any entry exists. The entries, masks and first bytes are made from the sorted
  // items, whose memory is given back as they are read, so that the two are never held whole
  // together.
  static QString FromUnorderedLines(WordList& list, const QString& path,
                                    const std::vector<std::size_t>& cut,
                                    const std::vector<SortCensus>& census, LoadProgress* progress) {
    const char* begin = list.store_.constData();
    const std::size_t size = std::size_t(list.store_.size());
    const int parts = int(cut.size()) - 1;
    SortedItems sorted(census);
    const std::size_t n = sorted.size();
    // Second pass: the items, a part per thread, while the part's bytes are in the cache.
    std::vector<char> longLine(std::size_t(parts), 0);
    std::vector<std::size_t> used(std::size_t(parts), 0);
    RunParts(parts, [&](int p) {
      const char* s = begin + cut[size_t(p)];
      const char* end = begin + cut[size_t(p) + 1];
      std::size_t bytes = 0;
      for (const QByteArrayView line : TextLines(s, end)) {
        const std::size_t length = std::size_t(line.size());
        if (length > std::size_t(kMaxLineLength)) {
          longLine[size_t(p)] = 1;
          return;
        }
        sorted.Put(size_t(p), line, std::uint32_t(line.data() - begin));
        bytes += length;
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
    const LineWord wordAt{begin, begin + size};
    const int workers = WorkerCount(n);
    sorted.Sort(wordAt, workers);
    Reached(progress, 900);
    // In small pages, so that the arrays take memory only as fast as the items give it back.
    SizeArrays(list, n);
    RunParts(workers, [&](int p) {
      const std::size_t lo = n * std::size_t(p) / std::size_t(workers);
      const std::size_t hi = n * std::size_t(p + 1) / std::size_t(workers);
      constexpr std::size_t kAhead = 16;
      // A quarter of a megabyte of items at a time: with every thread's share in flight, the
      // items and the arrays together stay below the items alone by far.
      constexpr std::size_t kReleaseEvery = (std::size_t{256} << 10) / sizeof(SortItem);
      std::size_t done = lo;
      for (std::size_t k = lo; k < hi; ++k) {
        if (k + kAhead < hi) wordAt.Prefetch(sorted[k + kAhead].position());
        const std::uint32_t offset = sorted[k].position();
        const QByteArrayView line = wordAt(offset);
        list.order_[k] = Entry{offset, std::uint32_t(line.size())};
        list.masks_[k] = BytesMask(line);
        list.firsts_[k] = FirstByte(line);
        if (k + 1 - done == kReleaseEvery) {
          sorted.Release(done, k + 1);
          done = k + 1;
        }
      }
      sorted.Release(done, hi);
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
  if (total > std::numeric_limits<std::uint32_t>::max() || n > kSortPositions) return;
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

}  // namespace tbx
