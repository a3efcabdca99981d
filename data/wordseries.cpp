// The word series: a learning word followed by look-alike variants, or its beginnings.
#include "data/wordseries.h"

#include <array>
#include <vector>

#include "data/collation.h"
#include "data/textfile.h"

namespace tbx {
namespace {

constexpr char16_t kExchangeVowels[] = u"aeiouäöü";
constexpr char16_t kExchangeConsonants[] = u"bcdfghjklmnpqrstvwxyz";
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
bool Passes(const SeriesOptions& options, const FirstLetter& f) {
  if (options.textCase == TextCase::Capital && f.equalsLower) return false;
  if (options.textCase == TextCase::Small && f.equalsUpper) return false;
  if (options.start == StartClass::Consonant && f.vowel) return false;
  if (options.start == StartClass::Vowel && !f.vowel) return false;
  return true;
}

QString MakeVariant(const QString& base, Random& random) {
  QString v = base;
  if (v.isEmpty()) return v;
  const int p = random.Index(int(v.size()));
  const QChar x = v.at(p);
  const QStringView vowels(kExchangeVowels);
  const QStringView consonants(kExchangeConsonants);
  if (vowels.contains(x)) {
    v[p] = vowels.at(random.Index(int(vowels.size())));
  } else if (consonants.contains(x)) {
    v[p] = consonants.at(random.Index(int(consonants.size())));
  }
  return v;
}

}  // namespace

QString NoCandidatesMessage() {
  return QStringLiteral(
      "Es sind keine Wörter mit solchen Merkmalen vorhanden,\r"
      "ändern Sie die Merkmale oder laden Sie eine neue Liste!\r\r");
}

std::vector<int> WordCandidateRows(const SeriesOptions& options, const LearningWords& learning) {
  // Whether a first byte passes, decided once per call; the loop then takes every word
  // without a branch, since which words pass is as good as random for the processor.
  std::array<std::uint8_t, 256> pass{};
  for (int b = 0; b < 256; ++b) pass[size_t(b)] = Passes(options, FirstLetters()[size_t(b)]);
  const bool emptyPasses = Passes(options, FirstLetter{true, true, true});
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

WordSeriesResult BuildWordSeries(const SeriesOptions& options, const LearningWords& learning,
                                 Random& random) {
  WordSeriesResult result;
  if (learning.isEmpty()) {
    result.status = WordSeriesResult::Status::NoLearningWords;
    return result;
  }
  const std::vector<int> candidates = WordCandidateRows(options, learning);
  const int n = int(candidates.size());
  result.modeLabel = n == 1 ? QStringLiteral(" 1 Wort")
                            : QLatin1Char(' ') + QString::number(n) + QStringLiteral(" Wörter");
  if (n == 0) {
    result.status = WordSeriesResult::Status::NoCandidates;
    return result;
  }
  QString base = learning.at(candidates[size_t(random.Index(n))]);
  base.remove(QLatin1Char('-'));
  random.SeedFromClock();

  QString text = base;
  QString shown;
  const int groups = std::max(1, options.groups);
  for (int g = 0; g < groups; ++g) {
    shown = text;
    text = shown + QLatin1Char(' ') + MakeVariant(base, random);
  }
  if (options.shape == Shape::Growing) {
    shown.clear();
    for (qsizetype len = 1; len <= base.size(); ++len) shown += base.left(len) + QLatin1Char(' ');
  } else if (options.shape == Shape::Shrinking) {
    shown.clear();
    for (qsizetype len = base.size(); len >= 1; --len) shown += base.left(len) + QLatin1Char(' ');
  }
  result.text = options.capitals ? ToUpperSimple(shown) : shown;
  result.status = WordSeriesResult::Status::Built;
  return result;
}

}  // namespace tbx
