// Taking in a file of 100,000 words: reading, splitting and showing it in the import window,
// and adding the words to a word list with one save.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <random>

#include "data/wordimport.h"
#include "data/wordlist.h"
#include "support/testseams.h"
#include "support/testsupport.h"
#include "ui/import/importwindow.h"

using namespace tbx;

namespace {

constexpr int kWords = 100'000;

// One word a line, two to five syllables, no breaks; fixed seed.
QByteArray GeneratedFile(int count) {
  static const char* const kOnsets[] = {"b",  "d",  "f",  "g",  "h",  "k",  "l",   "m",  "n",
                                        "p",  "r",  "s",  "t",  "w",  "z",  "sch", "st", "br",
                                        "kr", "tr", "qu", "pf", "gl", "sp", "ch",  ""};
  static const char* const kVowels[] = {"a",  "e",  "i",  "o",        "u",        "ei",
                                        "au", "ie", "eu", "\xc3\xa4", "\xc3\xb6", "\xc3\xbc"};
  static const char* const kCodas[] = {"", "", "", "n", "r", "l", "s", "t", "m", "ck", "ng"};
  std::mt19937 gen(20261223);
  QByteArray out;
  for (int i = 0; i < count; ++i) {
    const int syllables = 2 + int(gen() % 4);
    for (int s = 0; s < syllables; ++s) {
      out += kOnsets[gen() % std::size(kOnsets)];
      out += kVowels[gen() % std::size(kVowels)];
      out += kCodas[gen() % std::size(kCodas)];
    }
    out += '\n';
  }
  return out;
}

struct Host : WordImportHost {
  WordList list;
  const WordList& importTarget() const override { return list; }
  BulkAddResult AddImportedWords(const QStringList& words) override {
    return AddWordsAndSave(words, QStringLiteral("TBXSILBE.LST"), &list);
  }
};

// The built-in list as the teacher's vocabulary, as at a first import.
void StartList(Host* host) { host->list.Assign(BuiltInWords()); }

void BM_OpenFile100k(benchmark::State& state) {
  test::WorkDir dir;
  dir.Write(QStringLiteral("woerter.txt"), GeneratedFile(kWords));
  ScriptedDialogs dialogs;
  Host host;
  StartList(&host);
  {
    // The patterns are read once per program run; that is measured in bench_hyphenation.
    ImportWindow warm(host, dialogs);
    warm.OpenText(DecodeImportBytes("Haus\n"), QStringLiteral("warm"));
  }
  for (auto _ : state) {
    ImportWindow window(host, dialogs);
    window.show();
    benchmark::DoNotOptimize(window.OpenFile(QStringLiteral("woerter.txt")));
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFile100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TakeWords100k(benchmark::State& state) {
  test::WorkDir dir;
  dir.Write(QStringLiteral("woerter.txt"), GeneratedFile(kWords));
  ScriptedDialogs dialogs;
  dialogs.autoOk = true;
  for (auto _ : state) {
    state.PauseTiming();
    Host host;
    StartList(&host);
    ImportWindow window(host, dialogs);
    window.OpenFile(QStringLiteral("woerter.txt"));
    state.ResumeTiming();
    window.TakeWords();
    benchmark::DoNotOptimize(host.list.size());
  }
}
BENCHMARK(BM_TakeWords100k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
