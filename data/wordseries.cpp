// The word series: a learning word followed by look-alike variants, or its beginnings.
#include "data/wordseries.h"

#include <vector>

#include "data/collation.h"
#include "data/wordcandidates.h"

namespace tbx {
namespace {

constexpr char16_t kExchangeVowels[] = u"aeiouäöü";
constexpr char16_t kExchangeConsonants[] = u"bcdfghjklmnpqrstvwxyz";

// Exchanges at most one letter, and only for one of the same kind: a vowel stays a vowel, a
// consonant a consonant. Capitals and "ß" are in neither set, so drawing the "H" of "Hut" leaves
// the word as it is.
QString MakeVariant(const QString& base, Random& random) {
  QString v = base;
  if (v.isEmpty()) return v;
  const int p = random.Index(int(v.size()));
  const QChar x = v.at(p);
  // The view ends before the array's closing null, so its size is the number of letters: 8 vowels
  // here, 21 consonants below.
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

WordSeriesResult BuildWordSeries(const SeriesOptions& options, const LearningWords& learning,
                                 Random& random) {
  WordSeriesResult result;
  if (learning.isEmpty()) {
    result.status = WordSeriesResult::Status::NoLearningWords;
    return result;
  }
  const std::shared_ptr<const std::vector<int>> rows = SharedWordCandidateRows(options, learning);
  const std::vector<int>& candidates = *rows;
  const int n = int(candidates.size());
  // Set before the check for zero, because the window shows the count in that case too: " 0
  // Wörter".
  result.modeLabel = n == 1 ? QStringLiteral(" 1 Wort")
                            : QLatin1Char(' ') + QString::number(n) + QStringLiteral(" Wörter");
  if (n == 0) {
    result.status = WordSeriesResult::Status::NoCandidates;
    return result;
  }
  QString base = learning.at(candidates[size_t(random.Index(n))]);
  // The result keeps the hyphens that mark the syllables; the series is built without them, so
  // "Ha-se" becomes "Hase".
  result.word = base;
  base.remove(QLatin1Char('-'));
  random.SeedFromClock();

  QString text = base;
  QString shown;
  // shown trails text by one variant, so groups counts the base word too: 1 gives the word alone,
  // 3 the word and two variants.
  const int groups = std::max(1, options.groups);
  for (int g = 0; g < groups; ++g) {
    shown = text;
    text = shown + QLatin1Char(' ') + MakeVariant(base, random);
  }
  // The beginnings replace the variants built above: "Hut" grows as "H Hu Hut ", with a space
  // after the last one too.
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
