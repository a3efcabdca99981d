// Candidate strings for the timed exercises: syllable strings from the pools or a word with
// look-alike variants.
#include "data/candidates.h"

#include <QStringView>
#include <vector>

namespace tbx {

namespace {

const QStringView kConsonants(kReplaceableConsonants);
const QStringView kVowels(kReplaceableVowels);

// The letters `ch` may be swapped for, or empty when it stays as written.
QStringView SwapSet(QChar ch) {
  if (kConsonants.contains(ch)) return kConsonants;
  if (kVowels.contains(ch)) return kVowels;
  return {};
}

QString DrawElement(const QStringList& pool, Random& random) {
  if (pool.isEmpty()) return QString();
  return pool.at(random.Index(static_cast<int>(pool.size())));
}

QStringList SyllableCandidates(int soundCount, const Pools& pools, Random& random) {
  QStringList out;
  for (int i = 0; i < kCandidateCount; ++i) {
    QString s;
    for (int pair = 0; pair < 4; ++pair) {
      s += DrawElement(pools.vowels, random);
      s += DrawElement(pools.consonants, random);
    }
    out << s.left(qMax(0, soundCount));
  }
  return out;
}

// Draws one variant that is not among `present`. Drawing a position and then a letter until the
// result is new could run for ever on a word with few swappable letters; weighing every still
// possible swap as that loop would (1/17 for a consonant, 1/8 for a vowel) gives the same odds in
// a single draw. Empty when no new variant exists.
QString DrawNewVariant(const QString& word, const QStringList& present, Random& random) {
  struct Swap {
    int pos;
    QChar letter;
    int weight;
  };
  std::vector<Swap> swaps;
  int total = 0;
  for (int p = 0; p < word.size(); ++p) {
    const QStringView set = SwapSet(word.at(p));
    // 136 = 8 * 17: integer weights in the ratio 1/17 : 1/8.
    const int weight = set.isEmpty() ? 0 : 136 / static_cast<int>(set.size());
    for (QChar c : set) {
      if (c == word.at(p)) continue;
      QString v = word;
      v[p] = c;
      if (present.contains(v)) continue;
      swaps.push_back({p, c, weight});
      total += weight;
    }
  }
  if (total == 0) return QString();
  int r = random.Index(total);
  for (const Swap& s : swaps) {
    if (r < s.weight) {
      QString v = word;
      v[s.pos] = s.letter;
      return v;
    }
    r -= s.weight;
  }
  return QString();
}

template <typename Words>
CandidateResult WordCandidates(const Words& learning, Random& random) {
  CandidateResult result;
  const int n = static_cast<int>(learning.size());
  if (n == 0) {
    result.status = CandidateResult::Status::NoLearningWords;
    return result;
  }
  // Draw again while the word cannot be used, as long as that is quick; lists where usable words
  // are rare are then searched once, so the draw stays uniform among the usable words and ends.
  QString word;
  bool found = false;
  for (int attempt = 0; attempt < 64 && !found; ++attempt) {
    word = learning.at(random.Index(n));
    found = IsUsableCandidateWord(word);
  }
  if (!found) {
    std::vector<int> usable;
    for (int i = 0; i < n; ++i)
      if (IsUsableCandidateWord(learning.at(i))) usable.push_back(i);
    if (usable.empty()) {
      result.status = CandidateResult::Status::NoUsableWord;
      return result;
    }
    word = learning.at(usable[random.Index(static_cast<int>(usable.size()))]);
  }
  QStringList candidates{word};
  while (candidates.size() < kCandidateCount) {
    const QString v = DrawNewVariant(word, candidates, random);
    if (v.isEmpty()) break;  // cannot happen for a usable word
    candidates << v;
  }
  if (candidates.size() < kCandidateCount) {
    result.status = CandidateResult::Status::NoUsableWord;
    return result;
  }
  result.words = candidates;
  for (QString& c : candidates) c.remove(QLatin1Char('-'));
  result.candidates = candidates;
  return result;
}

// Adapts a QStringList to the size()/at() of LearningWords.
struct ListView {
  const QStringList& list;
  qsizetype size() const { return list.size(); }
  QString at(int i) const { return list.at(i); }
};

}  // namespace

QString ExerciseModeText(ExerciseMode mode) {
  switch (mode) {
    case ExerciseMode::None: return QString();
    case ExerciseMode::Syllables: return QStringLiteral("Silbenfolge:");
    case ExerciseMode::Words: return QStringLiteral("Wörterfolge:");
  }
  return QString();
}

int DistinctVariantCount(const QString& word) {
  int count = 0;
  for (QChar ch : word) {
    const QStringView set = SwapSet(ch);
    if (!set.isEmpty()) count += static_cast<int>(set.size()) - 1;
  }
  return count;
}

bool IsUsableCandidateWord(const QString& word) {
  return word.size() <= kMaxCandidateWordLength &&
         DistinctVariantCount(word) >= kCandidateCount - 1;
}

CandidateResult BuildCandidates(ExerciseMode mode, int soundCount, const Pools& pools,
                                const LearningWords& learning, Random& random) {
  if (mode != ExerciseMode::Words) {
    CandidateResult r;
    r.candidates = SyllableCandidates(soundCount, pools, random);
    return r;
  }
  return WordCandidates(learning, random);
}

CandidateResult BuildCandidates(ExerciseMode mode, int soundCount, const Pools& pools,
                                const QStringList& learning, Random& random) {
  if (mode != ExerciseMode::Words) {
    CandidateResult r;
    r.candidates = SyllableCandidates(soundCount, pools, random);
    return r;
  }
  return WordCandidates(ListView{learning}, random);
}

QString NoLearningWordsMessage() {
  return QStringLiteral("Es sind keine Lernwörter vorhanden, wechseln Sie zum ABC.\r");
}

QString NoUsableLearningWordMessage() {
  return QStringLiteral(
      "Keines der Lernwörter eignet sich für diese Übung:\r"
      "jedes ist länger als 12 Zeichen oder hat zu wenige\r"
      "austauschbare Buchstaben. Wechseln Sie zum ABC.\r");
}

QString CandidateMessageTitle() { return QStringLiteral("Wörterliste"); }

}  // namespace tbx
