// Builds syllable and word series from arbitrary pools, word lists, elements and options, with a
// generator the input steers, and checks the shape of what comes out.
#include "fuzz/fuzzsupport.h"

#include "data/syllableengine.h"
#include "data/wordlist.h"
#include "data/wordseries.h"

using namespace tbx;
using namespace tbx::fuzz;

namespace {

// Each choice is drawn from the same input, so adding or reordering a draw changes what a stored
// input means. Once the input is used up every draw gives its lower bound: sounds and groups are
// then -2 and capitals is off.
SeriesOptions Options(FuzzedDataProvider& in) {
  SeriesOptions o;
  o.textCase = TextCase(in.ConsumeIntegralInRange<int>(1, 3));
  o.start = StartClass(in.ConsumeIntegralInRange<int>(1, 3));
  // The option buttons give 2..7 and 1..6; a little beyond that must not break anything either.
  o.sounds = in.ConsumeIntegralInRange<int>(-2, 10);
  o.groups = in.ConsumeIntegralInRange<int>(-2, 10);
  o.shape = Shape(in.ConsumeIntegralInRange<int>(0, 2));
  o.capitals = in.ConsumeBool();
  return o;
}

// The learning-word rule as the user reads it: lower case, no hyphens, every character found in
// the elements joined together.
bool PassesRule(const QString& word, const QString& allowed) {
  for (QChar c : word) {
    const QChar lower = c.toLower();
    if (lower == u'-') continue;
    if (!allowed.contains(lower)) return false;
  }
  // An empty word or one of hyphens alone gets here even when allowed is empty. Characters are
  // looked up singly, so the elements "ma" and "lo" let "Al-ma" pass.
  return true;
}

// Works on a copy because removeDuplicates edits the list in place; a result of 0 means nothing
// was repeated within that pool. An entry found in both pools is not noticed.
void CheckPools(const Pools& pools, int minVowels, int minConsonants) {
  FUZZ_CHECK(pools.vowels.size() >= minVowels);
  FUZZ_CHECK(pools.consonants.size() >= minConsonants);
  for (const QStringList* pool : {&pools.vowels, &pools.consonants}) {
    QStringList sorted = *pool;
    sorted.sort();
    FUZZ_CHECK(sorted.removeDuplicates() == 0);
  }
}

void SyllableSeries(FuzzedDataProvider& in) {
  FuzzRandom random(in);
  Pools pools;
  // Only the random fill is held to minimum sizes and distinct entries. Pools made from arbitrary
  // texts may be empty or repeat themselves, and the series builder has to cope with that.
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: FillPoolsAllLetters(&pools); break;
    case 1:
      FillPoolsRandom(random, &pools);
      CheckPools(pools, 3, 5);
      break;
    case 2: FillPoolsFromSequence(Texts(in, 12, 4), &pools); break;
    default:
      pools.vowels = Texts(in, 6, 4);
      pools.consonants = Texts(in, 6, 4);
      break;
  }
  const SeriesOptions o = Options(in);
  const QString series = BuildSyllableSeries(o, pools, random);
  const int blanks = int(series.count(QLatin1Char(' ')));
  bool blankInPool = false;
  for (const QStringList* pool : {&pools.vowels, &pools.consonants})
    for (const QString& s : *pool) blankInPool |= s.contains(QLatin1Char(' '));
  // A blank inside a pool entry would be counted as a separator, so the exact count is checked
  // only without one.
  if (!blankInPool) {
    // The standard shape has one blank per group, 3 for 3 groups and none for -2; the other shapes
    // have five whatever groups says.
    if (o.shape == Shape::Standard) {
      FUZZ_CHECK(blanks == std::max(0, o.groups));
    } else {
      FUZZ_CHECK(blanks == 5);
    }
  }
  if (o.capitals) FUZZ_CHECK(series == ToUpperSimple(series));
  // The longest entry times the most sounds bounds the length.
  qsizetype longest = 0;
  for (const QStringList* pool : {&pools.vowels, &pools.consonants})
    for (const QString& s : *pool) longest = std::max(longest, s.size());
  // With 3 sounds, 4 groups and a longest entry of 2 the limit is 3 * 4 * 2 + 4 = 28. With empty
  // pools longest stays 0, leaving room for the blanks alone.
  const int sounds =
      o.shape == Shape::Standard ? std::max(0, o.sounds) * std::max(0, o.groups) : 27;
  FUZZ_CHECK(series.size() <= sounds * longest + blanks);
}

void WordSeries(FuzzedDataProvider& in) {
  FuzzRandom random(in);
  WordList words;
  QStringList entries = Texts(in, 30, 24);
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](const QString& w) { return !FitsCodePage(w); }),
                entries.end());
  words.Assign(entries);
  const QStringList elements = Texts(in, 12, 4);
  LearningWords learning(&words);
  DeriveLearningWords(elements, &learning);
  const QString allowed = elements.join(QString());
  // Walks the learning words in step with the word list: if words 1 and 3 pass, the indices must
  // be exactly 1 and 3, in that order. The list must not change after the derivation, as the
  // indices refer to it.
  int next = 0;
  for (int i = 0; i < words.size(); ++i) {
    const bool passes = PassesRule(words.at(i), allowed);
    const bool listed = next < learning.size() && learning.wordIndex(next) == i;
    FUZZ_CHECK(passes == listed);
    if (listed) {
      FUZZ_CHECK(learning.at(next) == words.at(i));
      ++next;
    }
  }
  // Catches surplus entries at the end, which the loop never reaches.
  FUZZ_CHECK(next == learning.size());

  const SeriesOptions o = Options(in);
  const WordSeriesResult r = BuildWordSeries(o, learning, random);
  if (learning.isEmpty()) {
    FUZZ_CHECK(r.status == WordSeriesResult::Status::NoLearningWords);
    return;
  }
  FUZZ_CHECK(r.modeLabel.startsWith(QLatin1Char(' ')));
  if (r.status == WordSeriesResult::Status::NoCandidates) {
    FUZZ_CHECK(r.modeLabel == QStringLiteral(" 0 Wörter"));
    return;
  }
  FUZZ_CHECK(r.status == WordSeriesResult::Status::Built);
  if (o.shape == Shape::Standard) {
    // The base word and groups - 1 variants, each of the base word's length.
    const QStringList parts = r.text.split(QLatin1Char(' '));
    bool blankInWord = false;
    for (int i = 0; i < learning.size(); ++i) blankInWord |= learning.at(i).contains(u' ');
    if (!blankInWord) {
      // The base word stands even when groups is zero or negative, hence at least one part; 4
      // groups give 4 parts.
      FUZZ_CHECK(parts.size() == std::max(1, o.groups));
      for (const QString& p : parts) FUZZ_CHECK(p.size() == parts.first().size());
    }
  }
  if (o.capitals) FUZZ_CHECK(r.text == ToUpperSimple(r.text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // One builder per input, so the remaining bytes all steer it; an empty input reads as false and
  // goes to the word series.
  if (in.ConsumeBool()) {
    SyllableSeries(in);
  } else {
    WordSeries(in);
  }
  return 0;
}
