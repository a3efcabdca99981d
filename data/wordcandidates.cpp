// Filtering the learning words for a word series, by the first byte of each word.
#include "data/wordcandidates.h"

#include <array>

#include "data/textfile.h"

namespace tbx {

namespace {

constexpr char16_t kVowelTestLetters[] = u"AEIOUÄÖÜaeiouäöü";

// What the options look at in a word's first character, for every byte of the code page: the
// filter runs over all learning words for every series, so it reads one byte per word instead
// of decoding each word.
struct FirstLetter {
  bool equalsLower;
  bool equalsUpper;
  bool vowel;
};

const std::array<FirstLetter, 256>& FirstLetters() {
  static const std::array<FirstLetter, 256> table = [] {
    std::array<FirstLetter, 256> t{};
    const QStringView vowels(kVowelTestLetters);
    for (int b = 0; b < 256; ++b) {
      const char byte = char(b);
      const QChar c = DecodeCp1252(QByteArrayView(&byte, 1)).at(0);
      t[size_t(b)] = FirstLetter{c == c.toLower(), c == c.toUpper(), vowels.contains(c)};
    }
    return t;
  }();
  return table;
}

// An empty entry has no first character; like an empty text it equals both its case forms and
// is found in every text, so it fails "groß", "klein" and "Mitlaut" and passes "Selbstlaut".
constexpr FirstLetter kEmptyEntry{true, true, true};

bool Passes(const SeriesOptions& options, const FirstLetter& f) {
  if (options.textCase == TextCase::Capital && f.equalsLower) return false;
  if (options.textCase == TextCase::Small && f.equalsUpper) return false;
  if (options.start == StartClass::Consonant && f.vowel) return false;
  if (options.start == StartClass::Vowel && !f.vowel) return false;
  return true;
}

}  // namespace

std::vector<int> WordCandidateRows(const SeriesOptions& options, const LearningWords& learning) {
  // Whether a first byte passes, decided once per call; the loop then takes every word
  // without a branch, since which words pass is as good as random for the processor.
  std::array<std::uint8_t, 256> pass{};
  for (int b = 0; b < 256; ++b) pass[size_t(b)] = Passes(options, FirstLetters()[size_t(b)]);
  const bool emptyPasses = Passes(options, kEmptyEntry);
  const int n = learning.size();
  std::vector<int> rows(static_cast<std::size_t>(n));
  std::size_t k = 0;
  for (int i = 0; i < n; ++i) {
    const std::uint8_t first = learning.firstByteAt(i);
    rows[k] = i;
    // The byte 0 stands for an empty entry as well as for a leading NUL.
    k += first == 0 && learning.bytesAt(i).isEmpty() ? emptyPasses : pass[first];
  }
  rows.resize(k);
  return rows;
}

std::shared_ptr<const std::vector<int>> SharedWordCandidateRows(const SeriesOptions& options,
                                                                const LearningWords& learning) {
  struct Kept {
    const LearningWords* learning = nullptr;
    std::uint64_t learningGeneration = 0;
    std::uint64_t wordsGeneration = 0;
    TextCase textCase = TextCase::Mixed;
    StartClass start = StartClass::Mixed;
    std::shared_ptr<const std::vector<int>> rows;
  };
  static Kept kept;
  if (!kept.rows || kept.learning != &learning ||
      kept.learningGeneration != learning.generation() ||
      kept.wordsGeneration != learning.words().generation() || kept.textCase != options.textCase ||
      kept.start != options.start) {
    // The old rows go first: at a million learning words they are 4 MB.
    kept.rows.reset();
    kept.rows = std::make_shared<const std::vector<int>>(WordCandidateRows(options, learning));
    kept.learning = &learning;
    kept.learningGeneration = learning.generation();
    kept.wordsGeneration = learning.words().generation();
    kept.textCase = options.textCase;
    kept.start = options.start;
  }
  return kept.rows;
}

QStringList WordCandidates(const SeriesOptions& options, const LearningWords& learning) {
  // Only the words that pass become texts.
  const std::vector<int> rows = WordCandidateRows(options, learning);
  QStringList out;
  out.reserve(qsizetype(rows.size()));
  for (int row : rows) out.append(learning.at(row));
  return out;
}

}  // namespace tbx
