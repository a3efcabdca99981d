// What a user waits for, through the real windows, with a vocabulary of a million words:
// start-up to the first series, a keystroke in the sequence text box, opening the word list
// window, adding and deleting a word, and building a syllable list of 50 lines in syllable and in
// word mode.
//
// The vocabulary is the file named by TBX_BENCH_WORDS (bench/compare passes its generated
// 1,000,000-word file), or one generated here. The windows run under QT_QPA_PLATFORM=offscreen
// unless another platform is set. Every timed step runs until the event loop is idle (a whole
// pass delivered no event), so the repaints and the views' layout timers it set off are inside
// the figure: what the user waits for before the window is ready for the next input.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "bench/vocabulary.h"
#include "support/testsupport.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

constexpr int kWords = 1'000'000;
// The first stored sequence, so it is the one selected at start-up: about a fifth of the
// generated words are learning words with it.
const char kSequence[] = "a-e-i-o-u-ä-ö-ü-au-ei-b-d-g-k-l-m-n-r-s-t-sch-";
const char kAllLetters[] = "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-";

// Counts every event delivered to any object, so that idle can be told from busy.
class EventCounter : public QObject {
 public:
  long long count = 0;
  bool eventFilter(QObject*, QEvent*) override {
    ++count;
    return false;
  }
};
EventCounter* counter = nullptr;

// Runs the event loop until a whole pass of it delivered no event: what a step posted (layouts,
// repaints, the views' zero timers) has all been handled, as the user waits for it.
void WaitIdle() {
  QElapsedTimer t;
  t.start();
  for (;;) {
    const long long before = counter->count;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (counter->count == before || t.elapsed() > 20000) return;
  }
}
void Settle() { WaitIdle(); }

bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > 20000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

const QByteArray& VocabularyBytes() {
  static const QByteArray bytes = [] {
    const QByteArray path = qgetenv("TBX_BENCH_WORDS");
    if (!path.isEmpty()) {
      QFile f(QString::fromLocal8Bit(path));
      if (f.open(QIODevice::ReadOnly)) return f.readAll();
      std::fprintf(stderr, "cannot read %s, generating the words instead\n", path.constData());
    }
    return bench::GenerateVocabulary(kWords);
  }();
  return bytes;
}

QByteArray SettingsBytes() {
  return test::Cp1252Lines({QStringLiteral("Laute"), QString::fromUtf8(kSequence),
                            QStringLiteral("ABC"), QString::fromUtf8(kAllLetters)});
}

// A started program with the big vocabulary; built once and shared by the benchmarks, in the
// order they are registered.
struct Session {
  test::Harness h;
  Session(bool bigList) {
    h.dialogs.autoOk = true;
    h.dialogs.onUnexpected = [](const DialogRecord& r) {
      std::fprintf(stderr, "unexpected box: %s\n", qPrintable(r.text));
    };
    h.dir.Write(QStringLiteral("TBXSILBE.INI"), SettingsBytes());
    if (bigList) h.dir.Write(QStringLiteral("TBXSILBE.LST"), VocabularyBytes());
  }
  Program& program() { return *h.program; }
  // Starts and waits for the first series on screen.
  bool Start() {
    h.Start();
    auto* series = test::Find<QLabel>(program().mainWindow(), "Bezeichnung1");
    return series && WaitFor([&] {
             QWindow* w = program().mainWindow()->windowHandle();
             return w && w->isExposed() && !series->text().isEmpty();
           });
  }
};

// Ended in main, before the application object goes.
std::unique_ptr<Session> big;

Session& Big() {
  if (!big) {
    big = std::make_unique<Session>(true);
    if (!big->Start()) std::fprintf(stderr, "the program did not start\n");
  }
  return *big;
}

void ShowWordListWindow(Program& p) {
  if (!p.wordListWindow()->isVisible()) p.OpenSecondaryWindow(p.wordListWindow());
  WaitFor([&] {
    return p.wordListWindow()->windowHandle() && p.wordListWindow()->windowHandle()->isExposed();
  });
  Settle();
}

void ShowMainWindow(Program& p) {
  if (!p.mainWindow()->isVisible()) p.ReturnToMainWindow(p.wordListWindow());
  WaitFor([&] {
    return p.mainWindow()->windowHandle() && p.mainWindow()->windowHandle()->isExposed();
  });
  Settle();
}

void Click(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->click();
  } else {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
  }
}

// Start-up to the first series shown, a new program each time (QApplication already up).
void BM_StartUpToFirstSeries(benchmark::State& state) {
  const bool bigList = state.range(0) != 0;
  if (bigList) VocabularyBytes();
  std::optional<Session> s;
  for (auto _ : state) {
    state.PauseTiming();
    s.emplace(bigList);
    state.ResumeTiming();
    if (!s->Start()) state.SkipWithError("no series shown");
    state.PauseTiming();
    s.reset();  // closing is not start-up
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstSeries)
    ->ArgName("words1M")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// One keystroke in the sequence text box: the last "-" typed and taken back, in turn; each
// rebuilds the elements, the learning words of a million words and the statistics. With the
// sequence of the settings about a fifth of the words are learning words; with all 30 letters
// every word is one, the most the learning-word list can hold.
void BM_KeystrokeText1(benchmark::State& state) {
  const bool allLetters = state.range(0) != 0;
  Session& s = Big();
  ShowWordListWindow(s.program());
  auto* text = test::Find<QLineEdit>(s.program().wordListWindow(), "Text1");
  if (!text) {
    state.SkipWithError("Text1 not found");
    return;
  }
  QString typed = allLetters ? QString::fromUtf8(kAllLetters) : QString::fromUtf8(kSequence);
  typed.chop(1);
  text->setFocus();
  text->setText(typed);
  text->end(false);
  Settle();
  const int before = s.program().data().learning.size();
  bool dash = true;
  int withDash = -1;
  for (auto _ : state) {
    QTest::keyClick(text, dash ? Qt::Key_Minus : Qt::Key_Backspace);
    Settle();
    if (dash) withDash = s.program().data().learning.size();
    dash = !dash;
  }
  // Both counts, so that a keystroke that changed nothing shows.
  state.counters["learning_without_dash"] = before;
  state.counters["learning_with_dash"] = withDash;
  // The steps after this one find the sequence of the settings again.
  text->setText(QString::fromUtf8(kSequence));
  Settle();
}
BENCHMARK(BM_KeystrokeText1)
    ->ArgName("allLetters")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// AddWord through its tile: the input box answered, the word inserted, the file of a million
// words rewritten, the learning words derived again.
void BM_AddWord(benchmark::State& state) {
  Session& s = Big();
  ShowWordListWindow(s.program());
  auto* tile = test::Find<QWidget>(s.program().wordListWindow(), "Bild10");
  if (!tile) {
    state.SkipWithError("Bild10 not found");
    return;
  }
  static int serial = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.h.dialogs.ExpectInput(QStringLiteral("Mess-wort-%1").arg(++serial));
    state.ResumeTiming();
    Click(tile);
    Settle();
  }
}
BENCHMARK(BM_AddWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tile "Silbenwahl" of the main window: the word list window opened over a million words,
// shown and idle; returning to the main window is not timed.
void BM_OpenWordListWindow(benchmark::State& state) {
  Session& s = Big();
  ShowMainWindow(s.program());
  auto* tile = test::Find<QWidget>(s.program().mainWindow(), "Bild7");
  if (!tile) {
    state.SkipWithError("Bild7 not found");
    return;
  }
  for (auto _ : state) {
    Click(tile);
    WaitFor([&] {
      QWidget* w = s.program().wordListWindow();
      return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
    });
    WaitIdle();
    state.PauseTiming();
    ShowMainWindow(s.program());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWordListWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Wort löschen" on the word just added (untimed), with the rewrite of the file.
void BM_DeleteWord(benchmark::State& state) {
  Session& s = Big();
  ShowWordListWindow(s.program());
  auto* add = test::Find<QWidget>(s.program().wordListWindow(), "Bild10");
  auto* remove = test::Find<QWidget>(s.program().wordListWindow(), "Bild2");
  if (!add || !remove) {
    state.SkipWithError("Bild10 or Bild2 not found");
    return;
  }
  static int serial = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.h.dialogs.ExpectInput(QStringLiteral("Weg-wort-%1").arg(++serial));
    Click(add);  // leaves the new word selected
    WaitIdle();
    s.h.dialogs.ExpectAnswer(Answer::Ok);
    state.ResumeTiming();
    Click(remove);
    WaitIdle();
  }
}
BENCHMARK(BM_DeleteWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tile "Silbenliste" with 50 lines: a new list built and shown; a second click, untimed,
// parks it again.
void BM_BuildSyllableList50(benchmark::State& state) {
  const bool wordMode = state.range(0) != 0;
  Session& s = Big();
  ShowMainWindow(s.program());
  QWidget* main = s.program().mainWindow();
  auto* lines = test::Find<QScrollBar>(main, "HBildlauf1");
  auto* tile = test::Find<QWidget>(main, "Bild2");
  auto* mode = test::Find<QWidget>(main, wordMode ? "Befehl3" : "Befehl2");
  if (!lines || !tile || !mode) {
    state.SkipWithError("HBildlauf1, Bild2 or the mode button not found");
    return;
  }
  lines->setValue(50);
  Click(mode);
  Settle();
  for (auto _ : state) {
    Click(tile);
    Settle();
    state.PauseTiming();
    Click(tile);
    Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildSyllableList50)
    ->ArgName("wordMode")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  QApplication app(argc, argv);
  EventCounter events;
  counter = &events;
  app.installEventFilter(&events);
  benchmark::RunSpecifiedBenchmarks();
  big.reset();
  benchmark::Shutdown();
  return 0;
}
