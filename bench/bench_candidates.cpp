// Turn building of the timed exercises at a learning-word list of a million words.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "data/candidates.h"
#include "data/random.h"
#include "data/wordlist.h"

using namespace tbx;

namespace {

constexpr int kWords = 1'000'000;

// A million learning words; `usableEvery` > 0 makes every n-th one short enough for a turn.
struct Learning {
  WordList words;
  LearningWords learning{&words};
  explicit Learning(int usableEvery) {
    QStringList list;
    list.reserve(kWords);
    for (int i = 0; i < kWords; ++i) {
      const QString n = QString::number(i, 26);  // letters and digits, distinct
      list << ((usableEvery > 0 && i % usableEvery == 0) ? QStringLiteral("Ba-na-") + n
                                                         : QStringLiteral("Kraft-fahr-zeug-") + n);
    }
    words.Assign(list);
    QStringList letters;
    for (QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß0123456789"))
      letters << QString(c);
    DeriveLearningWords(letters, &learning);
  }
};

void BM_WordTurnMostlyUsable(benchmark::State& state) {
  static Learning data(1);
  Random random(1);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        BuildCandidates(ExerciseMode::Words, 2, Pools{}, data.learning, random));
}
BENCHMARK(BM_WordTurnMostlyUsable)->Unit(benchmark::kMicrosecond);

// One usable word in a thousand: the bounded redraw gives up and searches the list once.
void BM_WordTurnRarelyUsable(benchmark::State& state) {
  static Learning data(1000);
  Random random(2);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        BuildCandidates(ExerciseMode::Words, 2, Pools{}, data.learning, random));
}
BENCHMARK(BM_WordTurnRarelyUsable)->Unit(benchmark::kMillisecond);

// No usable word at all: the message comes after one search.
void BM_WordTurnNoneUsable(benchmark::State& state) {
  static Learning data(0);
  Random random(3);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        BuildCandidates(ExerciseMode::Words, 2, Pools{}, data.learning, random));
}
BENCHMARK(BM_WordTurnNoneUsable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
