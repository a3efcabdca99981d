// BuildCandidates fed with arbitrary pools, learning words, modes and sound counts, with a
// generator the input steers (also one that keeps giving the same number): it must end, and in
// word mode give ten distinct strings, the word and nine one-letter variants of it.
#include "fuzz/fuzzsupport.h"

#include "data/candidates.h"

using namespace tbx;
using namespace tbx::fuzz;

namespace {

QString WithoutHyphens(QString s) {
  s.remove(QLatin1Char('-'));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  FuzzRandom random(in);
  const ExerciseMode mode = ExerciseMode(in.ConsumeIntegralInRange<int>(0, 2));
  const int sounds = in.ConsumeIntegralInRange<int>(-2, 12);
  Pools pools;
  pools.vowels = Texts(in, 5, 3);
  pools.consonants = Texts(in, 5, 3);
  const QStringList learning = Texts(in, 12, 16);

  const CandidateResult r = BuildCandidates(mode, sounds, pools, learning, random);
  if (mode != ExerciseMode::Words) {
    FUZZ_CHECK(r.status == CandidateResult::Status::Built);
    FUZZ_CHECK(r.candidates.size() == kCandidateCount);
    for (const QString& c : r.candidates) FUZZ_CHECK(c.size() <= std::max(0, sounds));
    return 0;
  }
  bool anyUsable = false;
  for (const QString& w : learning) anyUsable |= IsUsableCandidateWord(w);
  if (learning.isEmpty()) {
    FUZZ_CHECK(r.status == CandidateResult::Status::NoLearningWords);
    return 0;
  }
  if (!anyUsable) {
    FUZZ_CHECK(r.status == CandidateResult::Status::NoUsableWord);
    return 0;
  }
  FUZZ_CHECK(r.status == CandidateResult::Status::Built);
  FUZZ_CHECK(r.candidates.size() == kCandidateCount);
  QStringList unique = r.candidates;
  FUZZ_CHECK(unique.removeDuplicates() == 0);
  // The first is a usable learning word without its hyphens.
  bool fromList = false;
  for (const QString& w : learning)
    fromList |= IsUsableCandidateWord(w) && WithoutHyphens(w) == r.candidates.first();
  FUZZ_CHECK(fromList);
  const QString& word = r.candidates.first();
  const QStringView consonants(kReplaceableConsonants);
  const QStringView vowels(kReplaceableVowels);
  for (int i = 1; i < kCandidateCount; ++i) {
    const QString& v = r.candidates.at(i);
    FUZZ_CHECK(v.size() == word.size());
    int differences = 0;
    for (qsizetype p = 0; p < word.size(); ++p) {
      if (v.at(p) == word.at(p)) continue;
      ++differences;
      const bool sameClass = (consonants.contains(word.at(p)) && consonants.contains(v.at(p))) ||
                             (vowels.contains(word.at(p)) && vowels.contains(v.at(p)));
      FUZZ_CHECK(sameClass);
    }
    FUZZ_CHECK(differences == 1);
  }
  return 0;
}
