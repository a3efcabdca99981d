// Memory of the first AddWord and DeleteWord after a start: how far the peak resident memory
// rises above what the process held before, at 1,000,000 and 5,000,000 words in random order.
//
//   bench_firstedit                        both sizes, both edits
//   bench_firstedit --benchmark_filter=Add/1000000
//
// Each benchmark loads the list through the word list store in a fresh folder, resets the
// process's peak (VmHWM, through /proc/self/clear_refs) to what it holds then, makes the one edit
// and reports the rise in MiB and as a share of the resident memory before it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "bench/procstatus.h"
#include "bench/vocabulary.h"
#include "data/files.h"
#include "data/stores.h"

using namespace tbx;
using tbx::bench::ResetPeak;
using tbx::bench::StatusKb;

namespace {

void BM_FirstEdit(benchmark::State& state, bool add) {
  const int words = int(state.range(0));
  QTemporaryDir dir;
  const QString before = QDir::currentPath();
  QDir::setCurrent(dir.path());
  {
    QFile f(QString::fromLatin1(kWordListFile));
    const QByteArray bytes = bench::GenerateVocabulary(words);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
      state.SkipWithError("cannot write the word list");
  }
  double rssMiB = 0;
  double riseMiB = 0;
  for (auto _ : state) {
    WordListStore store;
    if (!store.Load().ok) state.SkipWithError("the word list did not load");
    if (!ResetPeak()) state.SkipWithError("the peak cannot be reset here");
    const long rss = StatusKb("VmRSS:");
    int row = -1;
    const WriteResult r =
        add ? store.Add(QStringLiteral("Zz-zwi-schen-wort"), &row) : store.Remove(words / 2);
    if (!r.ok) state.SkipWithError(qPrintable(r.reason));
    rssMiB = double(rss) / 1024;
    riseMiB = double(StatusKb("VmHWM:") - rss) / 1024;
  }
  QDir::setCurrent(before);
  state.counters["rss_before_MiB"] = rssMiB;
  state.counters["peak_rise_MiB"] = riseMiB;
  state.counters["rise_pct"] = rssMiB > 0 ? 100 * riseMiB / rssMiB : 0;
}

void BM_FirstAddWord(benchmark::State& state) { BM_FirstEdit(state, true); }
void BM_FirstDeleteWord(benchmark::State& state) { BM_FirstEdit(state, false); }

BENCHMARK(BM_FirstAddWord)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDeleteWord)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
