// Filtering the learning words for a word series.
#include "data/wordcandidates.h"

namespace tbx {

namespace {

constexpr char16_t kVowelTestLetters[] = u"AEIOUÄÖÜaeiouäöü";

// An empty entry has no first character; like an empty text it equals both its case forms and
// is found in every text, so it fails "groß", "klein" and "Mitlaut" and passes "Selbstlaut".
bool Passes(const SeriesOptions& options, const QString& word) {
  const QStringView vowels(kVowelTestLetters);
  const bool empty = word.isEmpty();
  const QChar c = empty ? QChar() : word.at(0);
  const bool equalsLower = empty || c == c.toLower();
  const bool equalsUpper = empty || c == c.toUpper();
  const bool vowel = empty || vowels.contains(c);
  if (options.textCase == TextCase::Capital && equalsLower) return false;
  if (options.textCase == TextCase::Small && equalsUpper) return false;
  if (options.start == StartClass::Consonant && vowel) return false;
  if (options.start == StartClass::Vowel && !vowel) return false;
  return true;
}

}  // namespace

QStringList WordCandidates(const SeriesOptions& options, const LearningWords& learning) {
  QStringList out;
  for (int i = 0; i < learning.size(); ++i) {
    QString word = learning.at(i);
    if (Passes(options, word)) out.append(std::move(word));
  }
  return out;
}

}  // namespace tbx
