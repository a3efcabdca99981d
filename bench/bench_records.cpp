// What recording costs: the window thread's part of handing over a turn (all it ever waits
// for), the writer thread's commit of one turn to the disk, the two together, and reading a
// week of records into the progress window.
//
// The database lives in a fresh folder under $TMPDIR (default /tmp), on the disk the data
// folder would be on; every commit is synced to it, as the program does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "bench/recordsweek.h"
#include "data/records/recorder.h"
#include "support/testseams.h"
#include "ui/progress/progresswindow.h"

using namespace tbx;
using namespace tbx::records;

namespace {

Turn SomeTurn(int n) {
  Turn t;
  t.at = QDateTime::currentDateTime();
  t.target = QStringLiteral("Ba-na-ne");
  t.answer = n % 3 ? t.target : QStringLiteral("Ba-na-ni");
  t.right = n % 3 != 0;
  t.reactionMs = 900 + n % 700;
  t.flashMs = 250;
  return t;
}

SessionStart SomeSession() {
  return {
      QStringLiteral("Anna"),   QString::fromLatin1(kGlance), QDateTime::currentDateTime(), 3, 25,
      QStringLiteral("Silben"), QStringLiteral("Laute")};
}

QString Path(const QTemporaryDir& dir) {
  return QDir(dir.path()).filePath(QString::fromLatin1(kDatabaseFile));
}

// The window's side: the call returns once the turn is queued for the writer.
void BM_RecordTurnOnWindowThread(benchmark::State& state) {
  QTemporaryDir dir;
  Recorder recorder;
  if (!recorder.Open(Path(dir)).ok()) return state.SkipWithError("cannot open");
  const auto session = recorder.StartSession(SomeSession());
  int n = 0;
  for (auto _ : state) {
    recorder.RecordTurn(session, SomeTurn(++n));
    // A child answers a few times a second; let the writer keep up between answers.
    if (n % 16 == 0) {
      state.PauseTiming();
      recorder.Flush();
      state.ResumeTiming();
    }
  }
  recorder.Flush();
}
BENCHMARK(BM_RecordTurnOnWindowThread)->Unit(benchmark::kMicrosecond);

// The writer's side: one turn committed and synced, in its own transaction.
void BM_CommitTurn(benchmark::State& state) {
  QTemporaryDir dir;
  Database db(QStringLiteral("bench"));
  if (!db.OpenForWriting(Path(dir)).ok()) return state.SkipWithError("cannot open");
  const qint64 session = db.AddSession(SomeSession());
  int n = 0;
  for (auto _ : state) {
    if (!db.AddTurn(session, SomeTurn(++n))) return state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_CommitTurn)->Unit(benchmark::kMillisecond);

// Handing over and waiting until the turn is on disk: the latest a crash could strike and still
// keep it.
void BM_TurnUntilCommitted(benchmark::State& state) {
  QTemporaryDir dir;
  Recorder recorder;
  if (!recorder.Open(Path(dir)).ok()) return state.SkipWithError("cannot open");
  const auto session = recorder.StartSession(SomeSession());
  recorder.Flush();
  int n = 0;
  for (auto _ : state) {
    recorder.RecordTurn(session, SomeTurn(++n));
    recorder.Flush();
  }
}
BENCHMARK(BM_TurnUntilCommitted)->Unit(benchmark::kMillisecond);

// Opening the progress window's view of a child after a week of three children's sessions.
void BM_ProgressReloadAfterAWeek(benchmark::State& state) {
  QTemporaryDir dir;
  {
    Database db(QStringLiteral("week"));
    if (!db.OpenForWriting(Path(dir)).ok()) return state.SkipWithError("cannot open");
    bench::GenerateWeek(db, QDate::currentDate());
  }
  ScriptedDialogs dialogs;
  ProgressWindow window(dialogs, Path(dir));
  for (auto _ : state) window.Reload();
}
BENCHMARK(BM_ProgressReloadAfterAWeek)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
