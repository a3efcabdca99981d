// The learning words derived from the word list by their letter masks, and their statistics.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "data/wordlist.h"
#include "data/wordlistbytes.h"

namespace tbx {
namespace {

constexpr char16_t kVowelTestLetters[] = u"AEIOUÄÖÜaeiouäöü";

}  // namespace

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
