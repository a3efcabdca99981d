// Suggested reading syllables for German words: where a child reading aloud breaks "Banane"
// ("Ba-na-ne"), not where a typesetter would break a line.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace tbx {

class WordList;
namespace hyphenation {
struct Tables;
}

// Words whose syllables the teacher has already written down. A word found here is split as
// written, and a compound made of such words is split as its parts are.
class KnownWords {
 public:
  KnownWords();
  ~KnownWords();
  KnownWords(KnownWords&&) noexcept;
  KnownWords& operator=(KnownWords&&) noexcept;

  // Takes an entry such as "Ba-na-ne". Entries that are not words, and entries of several
  // syllables written without any break (typed before suggestions existed), teach nothing.
  void Add(const QString& hyphenated);
  void AddAll(const QStringList& hyphenated);
  void AddAll(const WordList& list);
  bool isEmpty() const;
  int size() const;

  // Breaks of a whole known word, as a mask over its letters (bit i: break before letter i);
  // false when the word is unknown. `exact` is the word as written, `lower` its lower-case
  // letters without apostrophes.
  bool Lookup(const QString& exact, const std::u16string& lower, std::uint64_t* breaks) const;
  // Calls found(end, breaks) for every known word that is lower[start, end).
  template <typename F>
  void ForEachAt(const std::u16string& lower, std::size_t start, F&& found) const;

 private:
  struct Data;
  // False when no known word of three letters or more starts with lower[start, start + 3): most
  // places of most words are ruled out without walking the letter tree.
  bool MayStartAt(const std::u16string& lower, std::size_t start) const;
  int Child(int node, char16_t c) const;
  std::int64_t Terminal(int node) const;
  std::unique_ptr<Data> d_;
};

class Syllabifier {
 public:
  // Splits with the German patterns the program was built with.
  Syllabifier();
  // An empty path: the rules alone split, as without patterns (tests); any other path means the
  // patterns compiled into the program.
  explicit Syllabifier(const QString& patternPath);
  ~Syllabifier();
  Syllabifier(const Syllabifier&) = delete;
  Syllabifier& operator=(const Syllabifier&) = delete;

  bool hasPatterns() const { return tables_ != nullptr; }
  // The file the built-in patterns were compiled from.
  static QString DefaultPatternPath();
  // Kept for the windows that call it before their first suggestion: the patterns are compiled
  // into the program, so there is nothing left to read.
  static void PreloadDefaultPatterns();

  void SetKnownWords(KnownWords known) { known_ = std::move(known); }
  const KnownWords& knownWords() const { return known_; }

  // The word with its syllable breaks written as "-". Letters and their case stay as they are;
  // hyphens already in the word stay and split it into parts. Text that is not a word (IsWord)
  // comes back unchanged.
  QString Hyphenate(const QString& word) const;
  // The same, and whether a break of it is a guess a teacher should check: a reading rule
  // moved a break of the patterns, or a compound seam was taken from the stems.
  QString Hyphenate(const QString& word, bool* guess) const;
  // Hyphenate for each of words[from, to), spread over the processor's cores; the result holds
  // one entry per word, in order.
  QStringList HyphenateAll(const QStringList& words, qsizetype from = 0, qsizetype to = -1) const;
  // The same, and for each word whether its split is a guess (Hyphenate(word, guess)).
  QStringList HyphenateAll(const QStringList& words, qsizetype from, qsizetype to,
                           QList<bool>* guesses) const;

  // Letters, with apostrophes and single hyphens inside; starts and ends with a letter.
  static bool IsWord(const QString& text);

 private:
  // Breaks of one part (lower-case letters), bit i: break before letter i.
  // guess: set when a break rests on a guess.
  std::vector<bool> PartBreaks(const QString& exact, const std::u16string& lower,
                               bool& guess) const;
  std::vector<bool> PatternBreaks(const std::u16string& lower) const;

  const hyphenation::Tables* tables_ = nullptr;
  KnownWords known_;
};

template <typename F>
void KnownWords::ForEachAt(const std::u16string& lower, std::size_t start, F&& found) const {
  if (!MayStartAt(lower, start)) return;
  int node = 0;
  for (std::size_t i = start; i < lower.size(); ++i) {
    node = Child(node, lower[i]);
    if (node < 0) return;
    const std::int64_t t = Terminal(node);
    if (t >= 0) found(i + 1, std::uint64_t(t));
  }
}

}  // namespace tbx
