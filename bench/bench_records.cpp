// What recording costs: the window thread's part of handing over a turn (all it ever waits
// for), the writer thread's commit of one turn to the disk, the two together, and reading a
// week of records into the progress window. Beside the commit: the lock every commit takes for
// programs sharing the folder, and a commit the way earlier versions made it (write-ahead log,
// no lock) for comparison.
//
// The database lives in a fresh folder under $TMPDIR (default /tmp), on the disk the data
// folder would be on; every commit is synced to it, as the program does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "bench/recordsweek.h"
#include "data/records/recorder.h"
#include "data/sharedfile.h"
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
// A fixed count: each pause lets the writer commit 16 turns, which costs far more than the
// measured part, and would stretch a run timed by the measured part to minutes.
BENCHMARK(BM_RecordTurnOnWindowThread)->Unit(benchmark::kMicrosecond)->Iterations(4000);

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

// The lock beside the file alone, as each commit takes and releases it.
void BM_RecordsLock(benchmark::State& state) {
  QTemporaryDir dir;
  for (auto _ : state) {
    SaveLock lock(Path(dir));
    if (lock.Acquire() != SaveLock::Outcome::Held) return state.SkipWithError("no lock");
  }
}
BENCHMARK(BM_RecordsLock)->Unit(benchmark::kMillisecond);

// The peer of BM_CommitTurn: the same turn committed in the write-ahead log's mode, without the
// lock, as earlier versions wrote it.
void BM_CommitTurnInTheLogsMode(benchmark::State& state) {
  QTemporaryDir dir;
  {
    Database db(QStringLiteral("schema"));
    if (!db.OpenForWriting(Path(dir)).ok()) return state.SkipWithError("cannot open");
    db.AddSession(SomeSession());
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("log"));
    db.setDatabaseName(Path(dir));
    if (!db.open()) return state.SkipWithError("cannot open");
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    int n = 0;
    for (auto _ : state) {
      const Turn t = SomeTurn(++n);
      bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
      q.prepare(
          QStringLiteral("INSERT INTO turns (session, at, target, answer, is_right, reaction_ms, "
                         "flash_ms) VALUES (1, ?, ?, ?, ?, ?, ?)"));
      q.addBindValue(t.at.toMSecsSinceEpoch());
      q.addBindValue(t.target);
      q.addBindValue(t.answer);
      q.addBindValue(t.right ? 1 : 0);
      q.addBindValue(t.reactionMs);
      q.addBindValue(t.flashMs);
      ok = ok && q.exec();
      ok =
          ok && q.exec(t.right ? QStringLiteral("UPDATE sessions SET right_count = right_count + 1 "
                                                "WHERE id = 1")
                               : QStringLiteral("UPDATE sessions SET wrong_count = wrong_count + 1 "
                                                "WHERE id = 1"));
      ok = ok && q.exec(QStringLiteral("COMMIT"));
      if (!ok) return state.SkipWithError("write failed");
    }
    q.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("log"));
}
BENCHMARK(BM_CommitTurnInTheLogsMode)->Unit(benchmark::kMillisecond);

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
