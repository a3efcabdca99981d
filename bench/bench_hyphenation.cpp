// Syllable suggestions for 100,000 words, with and without a teacher's list to learn from; the
// first use of the compiled patterns; and "tamborix --hyphenate" as a user runs it: the whole
// program, started for 100,000 and 1,000,000 words, one line of a megabyte, and 50 MB of empty
// lines, with the program's peak resident memory (maxRSS_MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>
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

// Runs the program beside this benchmark on a file as standard input; returns its peak
// resident memory in kB, or -1.
long RunCommand(const QString& input) {
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QByteArray exe =
      (QFileInfo(program).absolutePath() + QStringLiteral("/tamborix")).toLocal8Bit();
  const QByteArray in = input.toLocal8Bit();
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(in.constData(), "rb", stdin) || !std::freopen("/dev/null", "wb", stdout))
      _exit(3);
    execl(exe.constData(), exe.constData(), "--hyphenate", static_cast<char*>(nullptr));
    _exit(4);
  }
  int status = 0;
  struct rusage usage {};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  return usage.ru_maxrss;
}

// The input file of a command benchmark, written once.
QString InputFile(const char* name, const std::function<QByteArray()>& make) {
  const QString path = QStringLiteral("%1/tbx_bench_hyphenate_%2.txt")
                           .arg(QDir::tempPath(), QString::fromLatin1(name));
  if (!QFileInfo::exists(path)) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(make());
  }
  return path;
}

void RunCommandBenchmark(benchmark::State& state, const QString& path) {
  long rss = 0;
  for (auto _ : state) {
    rss = std::max(rss, RunCommand(path));
    if (rss < 0) state.SkipWithError("tamborix --hyphenate failed");
  }
  state.counters["maxRSS_MB"] = double(rss) / 1024.0;
}

void BM_Command100kWords(benchmark::State& state) {
  RunCommandBenchmark(state, InputFile("100k", [] {
                        return Unbroken(GeneratedWords(kWords, 20261223)).join(u'\n').toUtf8();
                      }));
}
BENCHMARK(BM_Command100kWords)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Command1MWords(benchmark::State& state) {
  RunCommandBenchmark(state, InputFile("1m", [] {
                        return Unbroken(GeneratedWords(10 * kWords, 4242)).join(u'\n').toUtf8();
                      }));
}
BENCHMARK(BM_Command1MWords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_CommandOneLineOf1MB(benchmark::State& state) {
  RunCommandBenchmark(state, InputFile("line", [] {
                        return QByteArray("Banane, Zucker und Ofen ").repeated(1 << 20 / 24);
                      }));
}
BENCHMARK(BM_CommandOneLineOf1MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Command50MBEmptyLines(benchmark::State& state) {
  RunCommandBenchmark(state, InputFile("empty", [] { return QByteArray(50 << 20, '\n'); }));
}
BENCHMARK(BM_Command50MBEmptyLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
