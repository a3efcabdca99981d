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
//
// BM_XKeyText1 sends its key through a real X server (XTest) and needs the xcb platform:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bench_endtoend \
//       --benchmark_filter=XKey
// Elsewhere it is skipped with a line that says so.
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

#if TBX_BENCH_XTEST
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

using namespace tbx;

namespace {

constexpr int kWords = 1'000'000;
// The first stored sequence, so it is the one selected at start-up: about a fifth of the
// generated words are learning words with it.
const char kSequence[] = "a-e-i-o-u-ä-ö-ü-au-ei-b-d-g-k-l-m-n-r-s-t-sch-";
const char kAllLetters[] = "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-";

// Counts every event delivered to any object, so that idle can be told from busy; and the key
// releases that reached one widget, so that a key sent from outside can be told to have arrived.
class EventCounter : public QObject {
 public:
  long long count = 0;
  QObject* keyTarget = nullptr;
  long long keyReleases = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    ++count;
    if (o == keyTarget && e->type() == QEvent::KeyRelease) ++keyReleases;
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

// The first opening after start-up, when the window is built: its controls, the index of the
// first letters over every word, the learning words. A new program each time (untimed); run
// before the shared program exists, so that no two programs share the data folder.
void BM_OpenWordListWindowFirst(benchmark::State& state) {
  VocabularyBytes();
  std::optional<Session> s;
  for (auto _ : state) {
    state.PauseTiming();
    s.reset();
    s.emplace(true);
    if (!s->Start()) {
      state.SkipWithError("no series shown");
      break;
    }
    Settle();
    auto* tile = test::Find<QWidget>(s->program().mainWindow(), "Bild7");
    if (!tile) {
      state.SkipWithError("Bild7 not found");
      break;
    }
    state.ResumeTiming();
    Click(tile);
    WaitFor([&] {
      QWidget* w = s->program().wordListWindow();
      return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
    });
    WaitIdle();
  }
  s.reset();  // after the loop: not timed
}
BENCHMARK(BM_OpenWordListWindowFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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

#if TBX_BENCH_XTEST
// A connection of its own to the X server the program shows on, as another program sending keys
// would have: what it sends goes through the server's input devices to the focused window.
class FakeKeyboard {
 public:
  FakeKeyboard() : conn_(xcb_connect(nullptr, nullptr)) {}
  ~FakeKeyboard() { xcb_disconnect(conn_); }
  // Empty when the server can take fake input and both keys have a key code.
  QString Problem() {
    if (xcb_connection_has_error(conn_)) return QStringLiteral("no connection to the X server");
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn_, &xcb_test_id);
    if (!ext || !ext->present) return QStringLiteral("the X server has no XTest extension");
    minus_ = KeyCode(0x2d);        // minus
    backspace_ = KeyCode(0xff08);  // BackSpace
    if (!minus_ || !backspace_) return QStringLiteral("no key code for minus or BackSpace");
    return QString();
  }
  void Focus(xcb_window_t window) {
    xcb_set_input_focus(conn_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(conn_);
  }
  // Press and release, on their way to the server when this returns.
  void Tap(bool minus) {
    const uint8_t code = minus ? minus_ : backspace_;
    xcb_test_fake_input(conn_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(conn_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(conn_);
  }

 private:
  // The first key code whose unshifted symbol is `keysym`; 0 if none.
  uint8_t KeyCode(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(conn_);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        conn_, xcb_get_keyboard_mapping(conn_, setup->min_keycode, count), nullptr);
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    const int per = map->keysyms_per_keycode;
    uint8_t found = 0;
    for (int i = 0; i < count && per > 0 && !found; ++i) {
      if (syms[i * per] == keysym) found = uint8_t(first + i);
    }
    std::free(map);
    return found;
  }
  xcb_connection_t* conn_;
  uint8_t minus_ = 0;
  uint8_t backspace_ = 0;
};
#endif

// The same keystroke as BM_KeystrokeText1 with all 30 letters typed, but as a real key: sent
// through the X server, timed from the moment it is sent until the event loop is idle after its
// release arrived. It includes what the in-process figure leaves out: the server, the socket,
// the reading and translating of the key, and the repaint of the window on the screen.
void BM_XKeyText1(benchmark::State& state) {
#if TBX_BENCH_XTEST
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    state.SkipWithError(
        "skipped: needs an X display and QT_QPA_PLATFORM=xcb (under xvfb-run, say)");
    return;
  }
  FakeKeyboard keyboard;
  if (const QString problem = keyboard.Problem(); !problem.isEmpty()) {
    state.SkipWithError(qPrintable(QStringLiteral("skipped: ") + problem));
    return;
  }
  Session& s = Big();
  ShowWordListWindow(s.program());
  QWidget* window = s.program().wordListWindow();
  auto* text = test::Find<QLineEdit>(window, "Text1");
  if (!text) {
    state.SkipWithError("Text1 not found");
    return;
  }
  // Without a window manager nobody gives the window the keyboard: this does it, as a click
  // of the user would.
  window->activateWindow();
  keyboard.Focus(xcb_window_t(window->winId()));
  if (!WaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); })) {
    state.SkipWithError("the word list window did not get the keyboard focus");
    return;
  }
  QString typed = QString::fromUtf8(kAllLetters);
  typed.chop(1);
  text->setFocus();
  text->setText(typed);
  text->end(false);
  Settle();
  counter->keyTarget = text;
  const int before = s.program().data().learning.size();
  bool dash = true;
  int withDash = -1;
  for (auto _ : state) {
    const long long released = counter->keyReleases;
    keyboard.Tap(dash);
    if (!WaitFor([&] { return counter->keyReleases > released; })) {
      state.SkipWithError("the X key did not reach Text1");
      break;
    }
    WaitIdle();
    const bool endsInDash = text->text().endsWith(QLatin1Char('-'));
    if (endsInDash != dash) {
      state.SkipWithError(
          qPrintable(QStringLiteral("Text1 holds \"%1\" after the key").arg(text->text())));
      break;
    }
    if (dash) withDash = s.program().data().learning.size();
    dash = !dash;
  }
  counter->keyTarget = nullptr;
  state.counters["learning_without_dash"] = before;
  state.counters["learning_with_dash"] = withDash;
  text->setText(QString::fromUtf8(kSequence));
  Settle();
#else
  state.SkipWithError("skipped: built without the XTest library (libxcb-xtest0-dev)");
#endif
}
BENCHMARK(BM_XKeyText1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
