// The vocabulary of hyphenated words, the learning words derived from it, and their statistics.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/textfile.h"

namespace tbx {

// Bit i (0..29) stands for the i-th of "abcdefghijklmnopqrstuvwxyzäöüß"; kOtherLetterBit for any
// other character. Built from the lower-case text without its hyphens.
inline constexpr std::uint64_t kOtherLetterBit = std::uint64_t{1} << 63;
std::uint64_t LetterMask(const QString& text);

// Leaves the elements a resize adds uninitialised: loading writes every one of them, on several
// threads, and zeroing them first would touch all their memory twice, once on one thread only.
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
  UninitializedAllocator() = default;
  template <typename U>
  UninitializedAllocator(const UninitializedAllocator<U>&) {}
  template <typename U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  template <typename U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const UninitializedAllocator&, const UninitializedAllocator&) {
    return true;
  }
};

// A number never handed out before, for telling states of lists apart.
std::uint64_t NextGeneration();

// The word list, always in German order without regard to case. Entries are kept as Windows-1252
// bytes in one block so that a million words stay small; callers only store texts that fit the
// code page (FitsCodePage).
class WordList {
 public:
  int size() const { return static_cast<int>(order_.size()); }
  bool isEmpty() const { return order_.empty(); }
  QString at(int i) const;
  QByteArrayView bytesAt(int i) const;
  std::uint64_t maskAt(int i) const { return WideMask(masks_[size_t(i)]); }
  // The first byte of entry i, 0 for an empty entry: the word series filter on it for every
  // series, and one byte per word in a small array is read far faster than each word's text.
  std::uint8_t firstByteAt(int i) const { return firsts_[size_t(i)]; }

  // Inserts at the sorted position, after entries that sort equal; returns the new index,
  // or -1 (nothing inserted) when the word does not fit the code page.
  int Insert(const QString& word);
  // Where Insert would put the word, without inserting it; -1 when it would refuse it.
  int InsertionRow(const QString& word) const;
  void RemoveAt(int i);
  void Clear();
  // Replaces the whole content; the order of `words` is kept among entries that sort equal.
  void Assign(const QStringList& words);
  // Same from raw Windows-1252 lines (the file's bytes), without a QString per word.
  void AssignLines(const std::vector<QByteArrayView>& lines);

  // Index of the first entry spelled exactly like word, or -1.
  int IndexOf(const QString& word) const;
  QStringList ToStringList() const;
  // The file content: every entry followed by CR LF, in list order.
  QByteArray ToFileBytes() const;
  // The file content of entries [from, to) as pieces to be written one after the other, appended
  // to `pieces`: the entries that lie one after the other in memory, each followed by its CR LF,
  // make one piece. Valid until the list changes.
  void AppendFilePieces(int from, int to, std::vector<QByteArrayView>* pieces) const;
  // Whether the file content lies in the store in a few long pieces, as after loading a file in
  // the program's order or saving the list; a list loaded from a file in another order has its
  // words all over the store, one piece a word, and is better gathered word by word.
  bool HasFewFilePieces() const;
  // The size of the file content: every entry and its CR LF.
  std::size_t FileSize() const;
  // Takes over the file content `bytes` (equal to ToFileBytes()) as the block that holds the
  // entries: the next saves write it in a few long pieces instead of gathering every word. A
  // content of 4 GB or more is not taken over.
  void AdoptFileBytes(QByteArray bytes);

  // Insert() of a word together with the file content after it (what ToFileBytes() gives then),
  // which the list takes over as AdoptFileBytes() does.
  int InsertWithFileBytes(const QString& word, QByteArray bytes);
  // Room for `entries` more entries of `bytes` bytes in all. Growing a list of millions of words
  // in place copies it all at once; the room is made beside the list instead (the list is only
  // read meanwhile, so this may run on another thread) and taken over in no time.
  struct Room;
  bool HasRoom(int entries, qsizetype bytes) const;
  Room MakeRoom(int entries, qsizetype bytes) const;
  // Takes over a room made for this very content; one made before a change is dropped.
  void TakeRoom(Room&& room);
  // Bytes held, for the memory figures.
  std::size_t MemoryBytes() const;
  // Changes with every change of the content, and differs between any two lists: what is
  // derived from a list can be kept as long as this stays the same.
  std::uint64_t generation() const { return generation_; }

 private:
  struct Entry {
    std::uint32_t offset;
    std::uint32_t length;
  };
  // Masks are held in 32 bits (the 30 letters and bit 31 for any other character): a million
  // words are 4 MB less.
  static constexpr std::uint32_t kNarrowOther = std::uint32_t{1} << 31;
  static std::uint32_t NarrowMask(std::uint64_t m) {
    return std::uint32_t(m & 0x3FFFFFFFu) | ((m & kOtherLetterBit) ? kNarrowOther : 0);
  }
  static std::uint64_t WideMask(std::uint32_t m) {
    return (m & 0x3FFFFFFFu) | ((m & kNarrowOther) ? kOtherLetterBit : 0);
  }
  friend struct WordListLoader;
  void Compact();
  // Rows from `first` on (to the next run's first) lie one after the other in the store, each
  // followed by CR LF there; or, without `lineEnd`, one row whose line end is elsewhere.
  struct Run {
    std::uint32_t first;
    bool lineEnd;
  };
  // Finds the runs when the content changed in a way they were not kept up to date with.
  void EnsureRuns() const;
  std::size_t RunOf(int row) const;
  void RunsInserted(int row);
  void RunsRemoved(int row);
  int SortedRow(const QByteArray& bytes) const;
  QByteArray store_;  // all entries' bytes; removed entries and line ends stay
  template <typename T>
  using Array = std::vector<T, UninitializedAllocator<T>>;
  Array<Entry> order_;          // entries in list order
  Array<std::uint32_t> masks_;  // narrow letter mask per entry, parallel to order_
  Array<std::uint8_t> firsts_;  // first byte per entry, parallel to order_
  std::size_t garbage_ = 0;     // bytes of store_ that no entry uses
  std::uint64_t generation_ = NextGeneration();
  // Kept up to date through inserts and removals, so that a save finds its pieces without
  // looking at every entry; valid while runsGeneration_ == generation_.
  mutable std::vector<Run> runs_;
  mutable std::uint64_t runsGeneration_ = 0;
};

struct WordList::Room {
  std::uint64_t generation = 0;  // of the list it was made for; 0 when it holds nothing
  QByteArray store;
  Array<Entry> order;
  Array<std::uint32_t> masks;
  Array<std::uint8_t> firsts;
};

// Inline: filters over a million words call it once per word.
inline QByteArrayView WordList::bytesAt(int i) const {
  if (i < 0 || i >= size()) return {};
  const Entry& e = order_[size_t(i)];
  return QByteArrayView(store_.constData() + e.offset, e.length);
}

// The learning words: the entries of a word list, in its order, that the element list can spell.
class LearningWords {
 public:
  explicit LearningWords(const WordList* words) : words_(words) {}
  int size() const { return static_cast<int>(indices_.size()); }
  bool isEmpty() const { return indices_.empty(); }
  QString at(int i) const { return words_->at(indices_[i]); }
  // The Windows-1252 bytes of entry i, for filters that need no QString per word.
  QByteArrayView bytesAt(int i) const { return words_->bytesAt(indices_[i]); }
  std::uint8_t firstByteAt(int i) const { return words_->firstByteAt(indices_[i]); }
  // Position of entry i in the word list.
  int wordIndex(int i) const { return indices_[i]; }
  const WordList& words() const { return *words_; }
  // Changes every time the learning words are derived (see WordList::generation).
  std::uint64_t generation() const { return generation_; }
  QStringList ToStringList() const;

 private:
  friend void DeriveLearningWords(const QStringList& elements, LearningWords* learning);
  const WordList* words_;
  std::vector<int> indices_;
  std::uint64_t generation_ = NextGeneration();
};

// Recomputes the learning words: an entry passes when every character of its lower-case text
// without hyphens occurs in the elements joined together.
void DeriveLearningWords(const QStringList& elements, LearningWords* learning);

// The 204 built-in entries in their listed order (three of them twice).
const QStringList& BuiltInWords();

struct WordListLoad {
  bool ok = false;  // false: the built-in list was loaded instead
  QString reason;   // why the file could not be used
};
// How far a load got, in thousandths: written by the loading thread, read by a progress bar.
using LoadProgress = std::atomic<int>;

// Fills the list from the file; on any failure the list holds the built-in entries instead,
// never a mixture. Writes nothing.
WordListLoad LoadWordList(const QString& path, WordList* list);
// The same; `read` sees the file's bytes before the list takes them over, so that a caller can
// remember what was read without reading the file twice or holding a copy. `progress`, when
// given, follows the load.
WordListLoad LoadWordList(const QString& path, WordList* list,
                          const std::function<void(QByteArrayView)>& read,
                          LoadProgress* progress = nullptr);
// Rewrites the file whole from the list; refuses (file untouched) when an entry could not be
// read back as one line (see FitsFileLine).
WriteResult SaveWordList(const QString& path, const WordList& list);

// "Die Wörterliste enthielt einen\rFehler und wurde neu erstellt.\r\r"
QString WordListRepairMessage();
// The text of the learning-word statistics box (title "Lernwörterliste").
QString LearningWordStatisticsText(const LearningWords& learning);

}  // namespace tbx
