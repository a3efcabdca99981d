// Filtering the learning words for a word series.
#include "data/wordcandidates.h"

namespace tbx {

namespace {
const QString kVowelTestLetters = QStringLiteral("AEIOUÄÖÜaeiouäöü");
}  // namespace

QStringList WordCandidates(const SeriesOptions& options, const LearningWords& learning) {
  QStringList out;
  for (int i = 0; i < learning.size(); ++i) {
    const QString word = learning.at(i);
    const QChar c = word.isEmpty() ? QChar() : word.at(0);
    const bool vowel = !word.isEmpty() && kVowelTestLetters.contains(c);
    if (options.textCase == TextCase::Capital && c == c.toLower()) continue;
    if (options.textCase == TextCase::Small && c == c.toUpper()) continue;
    if (options.start == StartClass::Consonant && vowel) continue;
    if (options.start == StartClass::Vowel && !vowel) continue;
    out << word;
  }
  return out;
}

}  // namespace tbx
