// Speed and memory of the word list at a vocabulary of a million words.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "bench/vocabulary.h"
#include "data/collation.h"
#include "data/fontlist.h"
#include "data/random.h"
#include "data/settings.h"
#include "data/textfile.h"
#include "data/wordlist.h"

using namespace tbx;

namespace {

// Measures loading, deriving, saving, inserting and removing on a list of kWords words. Files()
// prepares the input files on first use, and LoadedList() reads the sorted one once for the
// benchmarks that follow the load. Those that only read the list take a reference, while insert
// and remove edit a copy, so neither changes what a later benchmark sees.
constexpr int kWords = 1'000'000;

// The vocabulary files, generated once into the temporary folder: the words in random order
// (a file from elsewhere) and sorted (a file the program wrote itself).
struct Vocabulary {
  QString shuffled;
  QString sorted;
};

const Vocabulary& Files() {
  static const Vocabulary v = [] {
    Vocabulary out;
    const QString dir = QDir::tempPath() + QStringLiteral("/tamborix-bench");
    QDir().mkpath(dir);
    out.shuffled = dir + QStringLiteral("/vocabulary-1M-random.lst");
    out.sorted = dir + QStringLiteral("/vocabulary-1M-german.lst");
    // Files are reused by name alone: after a change to the generator or kWords, delete one of
    // them and both are written anew.
    if (QFileInfo::exists(out.shuffled) && QFileInfo::exists(out.sorted)) return out;
    const QByteArray words = bench::GenerateVocabulary(kWords);
    for (const auto& [path, bytes] :
         {std::pair{out.shuffled, words}, std::pair{out.sorted, bench::InGermanOrder(words)}}) {
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    return out;
  }();
  return v;
}

double PeakRssBytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process and never falls, so a
  // later run also reports what an earlier one reached.
  return double(u.ru_maxrss) * 1024.0;
}

const WordList& LoadedList() {
  static const WordList list = [] {
    WordList l;
    LoadWordList(Files().sorted, &l);
    return l;
  }();
  return list;
}

void BM_LoadWordList(benchmark::State& state) {
  // Fetched before the loop, so that generating the files on first use is not timed.
  const QString path = state.range(0) ? Files().sorted : Files().shuffled;
  std::size_t memory = 0;
  for (auto _ : state) {
    WordList list;
    const WordListLoad r = LoadWordList(path, &list);
    if (!r.ok || list.size() != kWords) state.SkipWithError("vocabulary did not load");
    memory = list.MemoryBytes();
    benchmark::DoNotOptimize(list);
  }
  state.counters["words"] = kWords;
  state.counters["MemoryBytes_MB"] = double(memory) / 1e6;
  state.counters["PeakRSS_MB"] = PeakRssBytes() / 1e6;
}
BENCHMARK(BM_LoadWordList)->ArgName("sortedFile")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DeriveLearningWords(benchmark::State& state) {
  const WordList& list = LoadedList();
  QStringList elements;
  switch (state.range(0)) {
    case 0: break;
    case 1:
      elements = QStringList{"a", "e", "i", "o", "u", "l", "m", "n", "s", "t", "r", "sch"};
      break;
    case 2: elements = ParseSequenceString(DefaultSequenceString()); break;
  }
  // Keeps a pointer to the list, which must outlive it; the static in LoadedList() does.
  LearningWords learning(&list);
  for (auto _ : state) {
    DeriveLearningWords(elements, &learning);
    benchmark::DoNotOptimize(learning);
  }
  state.counters["learning"] = learning.size();
}
BENCHMARK(BM_DeriveLearningWords)
    ->ArgName("elements")  // 0: none, 1: twelve sounds, 2: the default thirty
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

void BM_SaveWordList(benchmark::State& state) {
  // Must come before the save: on the way Files() creates the folder that saved.lst goes into.
  const WordList& list = LoadedList();
  const QString path = QDir::tempPath() + QStringLiteral("/tamborix-bench/saved.lst");
  for (auto _ : state) {
    if (!SaveWordList(path, list).ok) state.SkipWithError("save failed");
  }
  state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_SaveWordList)->Unit(benchmark::kMillisecond);

QStringList ProbeWords() {
  QStringList probes;
  Random random(5);
  const QStringList syl{"Ba", "ne", "to", "mat", "ler", "schu", "gra", "ben", "kü", "ßen"};
  for (int i = 0; i < 1024; ++i) {
    QString w;
    // Two to four syllables, each followed by a hyphen; the chop takes off the last one, so
    // "Ba-ne-" becomes "Ba-ne".
    for (int k = 2 + random.Index(3); k > 0; --k) w += syl.at(random.Index(10)) + u'-';
    w.chop(1);
    probes.append(w);
  }
  return probes;
}

void BM_Insert(benchmark::State& state) {
  WordList list = LoadedList();
  const QStringList probes = ProbeWords();
  int i = 0;
  for (auto _ : state) {
    // The mask wraps around the 1024 probes (1023, then 0 again), so it needs a power of two that
    // matches the count in ProbeWords().
    const int at = list.Insert(probes.at(i++ & 1023));
    state.PauseTiming();
    // Untimed, and keeps the list from growing with the number of rounds.
    list.RemoveAt(at);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Insert)->Unit(benchmark::kMicrosecond);

void BM_RemoveAt(benchmark::State& state) {
  WordList list = LoadedList();
  Random random(6);
  for (auto _ : state) {
    const int at = random.Index(list.size());
    state.PauseTiming();
    // Copied out before the removal so that the same word can go back in afterwards, which keeps
    // the size, and with it the range of random positions, constant.
    const QString word = list.at(at);
    state.ResumeTiming();
    list.RemoveAt(at);
    state.PauseTiming();
    list.Insert(word);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoveAt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
