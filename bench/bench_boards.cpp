// Speed of the exercise boards when the word list holds a million words: what an opening of the
// separation or carpet window and each next word cost.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "data/carpet.h"
#include "data/memoryboard.h"
#include "data/random.h"
#include "data/separation.h"
#include "data/wordlist.h"

using namespace tbx;

namespace {

// Written into the list before Assign is called, so it is the size of the input.
constexpr int kWords = 1'000'000;

// Words of two to five syllables, most of them short enough for the separation window.
const WordList& MillionWords() {
  // Built once, on the first call, and shared by the separation and carpet benchmarks. Each of
  // them fetches it before its timed loop, so the building is not measured.
  static const WordList list = [] {
    const QStringList syl{"ba",  "ne",  "to", "mat", "ler", "schu", "gra", "ben", "kü",  "ßen",
                          "zei", "ger", "Ho", "Ma",  "lö",  "wen",  "qua", "dra", "fen", "sta"};
    // The fixed seed gives the same words in every run, which keeps the figures comparable.
    Random r(1);
    QStringList words;
    words.reserve(kWords);
    for (int i = 0; i < kWords; ++i) {
      QStringList pieces;
      // Fragments are drawn independently, so words repeat: 20 fragments allow only 20 × 20 = 400
      // different words of two syllables.
      for (int k = 2 + r.Index(4); k > 0; --k) pieces << syl.at(r.Index(int(syl.size())));
      words << pieces.join(QLatin1Char('-'));
    }
    WordList l;
    l.Assign(words);
    return l;
  }();
  return list;
}

// Refilling the pool is inside the loop, so each pass costs a full refill plus the first word.
void BM_SeparationOpen(benchmark::State& state) {
  const WordList& words = MillionWords();
  SeparationBoard b;
  // Every character gets the same width, so no font is needed and a word's width depends only on
  // its length.
  b.SetCharWidth([](QChar) { return 300; });
  Random r(2);
  for (auto _ : state) {
    b.RefillPool(words);
    benchmark::DoNotOptimize(b.NextWord(words, r));
  }
}
BENCHMARK(BM_SeparationOpen)->Unit(benchmark::kMillisecond);

void BM_SeparationNextWord(benchmark::State& state) {
  const WordList& words = MillionWords();
  SeparationBoard b;
  b.SetCharWidth([](QChar) { return 300; });
  Random r(3);
  // Filled once before the loop, so only the drawing of the next word is timed.
  b.RefillPool(words);
  for (auto _ : state) benchmark::DoNotOptimize(b.NextWord(words, r));
}
BENCHMARK(BM_SeparationNextWord)->Unit(benchmark::kMicrosecond);

// The same measurement as BM_SeparationOpen for the carpet board, which needs no character width.
void BM_CarpetOpen(benchmark::State& state) {
  const WordList& words = MillionWords();
  CarpetBoard b;
  Random r(4);
  for (auto _ : state) {
    b.RefillPool(words);
    benchmark::DoNotOptimize(b.NextWord(words, r));
  }
}
BENCHMARK(BM_CarpetOpen)->Unit(benchmark::kMillisecond);

void BM_CarpetNextWord(benchmark::State& state) {
  const WordList& words = MillionWords();
  CarpetBoard b;
  Random r(5);
  // As in BM_SeparationNextWord, the refill stays outside the timed loop.
  b.RefillPool(words);
  for (auto _ : state) benchmark::DoNotOptimize(b.NextWord(words, r));
}
BENCHMARK(BM_CarpetNextWord)->Unit(benchmark::kMicrosecond);

// Needs no word list. One board is dealt again and again, and reading a syllable afterwards keeps
// the compiler from dropping the work.
void BM_MemoryDeal(benchmark::State& state) {
  MemoryBoard b;
  Random r(6);
  for (auto _ : state) {
    b.Deal(r);
    benchmark::DoNotOptimize(b.syllable(1));
  }
}
BENCHMARK(BM_MemoryDeal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
