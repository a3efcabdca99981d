// Syllable suggestions for 100,000 words, with and without a teacher's list to learn from, and
// the one-time reading of the hyphenation patterns.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <random>

#include "data/hyphenation/syllabifier.h"

using namespace tbx;

namespace {

constexpr int kWords = 100'000;

// Words of two to five syllables, hyphenated; fixed seed.
QStringList GeneratedWords(int count, unsigned seed) {
  static const char16_t* const kOnsets[] = {
      u"b", u"d",   u"f",  u"g",  u"h",  u"k",  u"l",  u"m",  u"n",  u"p",  u"r", u"s", u"t",  u"w",
      u"z", u"sch", u"st", u"br", u"kr", u"tr", u"qu", u"pf", u"gl", u"sp", u"v", u"j", u"ch", u""};
  static const char16_t* const kVowels[] = {u"a",  u"e",  u"i",  u"o", u"u", u"ei",
                                            u"au", u"ie", u"eu", u"ä", u"ö", u"ü"};
  static const char16_t* const kCodas[] = {u"",  u"",  u"",   u"n",  u"r", u"l",  u"s",
                                           u"t", u"m", u"ck", u"ng", u"ß", u"tz", u"ch"};
  std::mt19937 gen(seed);
  QStringList words;
  words.reserve(count);
  for (int i = 0; i < count; ++i) {
    const int syllables = 2 + int(gen() % 4);
    QString w;
    for (int s = 0; s < syllables; ++s) {
      if (s > 0) w += u'-';
      w += QString::fromUtf16(kOnsets[gen() % std::size(kOnsets)]);
      w += QString::fromUtf16(kVowels[gen() % std::size(kVowels)]);
      w += QString::fromUtf16(kCodas[gen() % std::size(kCodas)]);
    }
    if (gen() % 2) w[0] = w[0].toUpper();
    words << w;
  }
  return words;
}

QStringList Unbroken(QStringList words) {
  for (QString& w : words) w.remove(u'-');
  return words;
}

void BM_LoadPatterns(benchmark::State& state) {
  for (auto _ : state) {
    // A path of its own each round would defeat the process-wide copy; this measures the first.
    Syllabifier s;
    benchmark::DoNotOptimize(s.hasPatterns());
  }
}
BENCHMARK(BM_LoadPatterns)->Iterations(1)->Unit(benchmark::kMillisecond);

// state.range(0): words in the teacher's list the suggestions learn from; state.range(1): 1 to
// spread the words over all cores as the import and the command line do, 0 for one core.
void BM_Hyphenate100k(benchmark::State& state) {
  const QStringList words = Unbroken(GeneratedWords(kWords, 20261223));
  Syllabifier s;
  KnownWords known;
  known.AddAll(GeneratedWords(int(state.range(0)), 4711));
  s.SetKnownWords(std::move(known));
  for (auto _ : state) {
    if (state.range(1)) {
      benchmark::DoNotOptimize(s.HyphenateAll(words));
    } else {
      qsizetype letters = 0;
      for (const QString& w : words) letters += s.Hyphenate(w).size();
      benchmark::DoNotOptimize(letters);
    }
  }
  state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(BM_Hyphenate100k)
    ->ArgNames({"listWords", "allCores"})
    ->ArgsProduct({{0, 5'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
