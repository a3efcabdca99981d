// The teacher's desk over a class of 30 children and three school years (about 20,000 sessions
// and 400,000 answers, bench/recordsclass.h): the progress window opened on a child and drawn,
// the class overview, and the page for a child's parents. Goals: 200 ms, 500 ms and 1 s.
//
// The records are generated once per run into a fresh folder under $TMPDIR (default /tmp);
// TBX_BENCH_KEEP=1 keeps it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <memory>

#include "bench/recordsclass.h"
#include "data/records/parentreport.h"
#include "support/testseams.h"
#include "ui/progress/parentspage.h"
#include "ui/progress/progresswindow.h"

using namespace tbx;
using namespace tbx::records;

namespace {

struct Class {
  QTemporaryDir dir;
  QString path;
  bench::ClassSummary summary;
};

// One class for every benchmark of the run.
Class& TheClass() {
  static Class c = [] {
    Class made;
    // TBX_BENCH_KEEP=1 leaves the folder for a look with the program (tamborix --data-dir DIR).
    made.dir.setAutoRemove(qEnvironmentVariableIsEmpty("TBX_BENCH_KEEP"));
    made.path = QDir(made.dir.path()).filePath(QString::fromLatin1(kDatabaseFile));
    made.summary = bench::GenerateClass(made.path, QDate(2026, 12, 14));
    std::fprintf(stderr, "%d children, %d sessions, %d answers in %s\n",
                 int(made.summary.children.size()), made.summary.sessions, made.summary.turns,
                 qPrintable(made.path));
    return made;
  }();
  return c;
}

// "Fortschritt" opened, a child chosen with everything recorded ("Alles"), per day (0) or per
// week (1), and the window drawn once.
void BM_ProgressOpensAChild(benchmark::State& state) {
  Class& c = TheClass();
  if (c.summary.sessions == 0) return state.SkipWithError("no records");
  ScriptedDialogs dialogs;
  int k = 0;
  for (auto _ : state) {
    ProgressWindow window(dialogs, c.path);
    window.SetToday(c.summary.last);
    window.Einteilung->setCurrentIndex(int(state.range(0)));
    window.Zeitraum->setCurrentIndex(2);
    window.KindWahl->setCurrentText(c.summary.children.at(++k % c.summary.children.size()));
    window.resize(1100, 720);
    const QPixmap drawn = window.grab();
    benchmark::DoNotOptimize(drawn.cacheKey());
  }
}
BENCHMARK(BM_ProgressOpensAChild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The parts of the above: choosing another child in an open window (0: its charts, missed
// targets and last sessions read again), drawing the window (1), and reading the records again
// as each showing of the window does (2: the file opened and checked, the chosen child shown).
void BM_ProgressParts(benchmark::State& state) {
  Class& c = TheClass();
  if (c.summary.sessions == 0) return state.SkipWithError("no records");
  ScriptedDialogs dialogs;
  ProgressWindow window(dialogs, c.path);
  window.SetToday(c.summary.last);
  window.Zeitraum->setCurrentIndex(2);
  window.resize(1100, 720);
  int k = 0;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      window.KindWahl->setCurrentText(c.summary.children.at(++k % c.summary.children.size()));
    } else if (state.range(0) == 2) {
      window.Reload();
    } else {
      const QPixmap drawn = window.grab();
      benchmark::DoNotOptimize(drawn.cacheKey());
    }
  }
}
BENCHMARK(BM_ProgressParts)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The page "Die Klasse": every child's sessions, last session and trend read and shown.
void BM_ClassOverview(benchmark::State& state) {
  Class& c = TheClass();
  if (c.summary.sessions == 0) return state.SkipWithError("no records");
  ScriptedDialogs dialogs;
  ProgressWindow window(dialogs, c.path);
  window.resize(1100, 720);
  window.Ansicht->setCurrentIndex(1);
  for (auto _ : state) {
    window.Reload();  // reads the class again
    const QPixmap drawn = window.grab();
    benchmark::DoNotOptimize(drawn.cacheKey());
  }
  if (window.Klasse->rowCount() != 30) state.SkipWithError("not every child shown");
}
BENCHMARK(BM_ClassOverview)->Unit(benchmark::kMillisecond);

// The class overview as CSV, as `tamborix --report --class` writes it.
void BM_ClassCsv(benchmark::State& state) {
  Class& c = TheClass();
  Database db(QStringLiteral("bench-class"));
  if (!db.OpenForReading(c.path).ok()) return state.SkipWithError("cannot open");
  for (auto _ : state) benchmark::DoNotOptimize(ClassCsv(db.ClassOverview()).size());
}
BENCHMARK(BM_ClassCsv)->Unit(benchmark::kMillisecond);

// The page for a child's parents over all three years: the figures, the sentences, the chart and
// the PDF's bytes.
void BM_ParentsPagePdf(benchmark::State& state) {
  Class& c = TheClass();
  Database db(QStringLiteral("bench-page"));
  if (!db.OpenForReading(c.path).ok()) return state.SkipWithError("cannot open");
  int k = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    const QString child = c.summary.children.at(++k % c.summary.children.size());
    const ParentReport report = BuildParentReport(db, child, db.Span(child));
    bytes = ParentsPagePdf(report, c.summary.last).size();
  }
  state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_ParentsPagePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
