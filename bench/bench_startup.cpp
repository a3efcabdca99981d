// One start of the program as a fresh process, for bench/compare to time from outside, and the
// empty window it is measured against.
//
//   bench_startup tamborix [--open-word-list | --word-mode-mixed | --add-word]
//                                               the real program in the working directory, up to
//                                               the first series shown; then it ends
//   bench_startup empty                         an empty window shown and closed
//
// Both print "maxrss_kb <peak resident memory>" before they end. --open-word-list also shows
// the word list window, whose lists hold the whole vocabulary, before measuring the memory;
// --word-mode-mixed shows two word series with "gemischt" in both filter frames. --add-word opens
// the word list window, waits until the program is at rest, resets the peak to what is resident
// then ("steady_kb") and adds a word through "Wort eingeben"; its "maxrss_kb" is the peak of that
// first AddWord alone. Every run prints "main_built_ms", how long making the program with its main
// window took.
// Message boxes with only an OK button (a missing word list) are answered at once, as a user
// would; the program runs on the test seams, so no box waits for a click.
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "bench/procstatus.h"
#include "data/stores.h"
#include "support/testseams.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;
using tbx::bench::ResetPeak;
using tbx::bench::StatusKb;

namespace {

// TBX_BENCH_PHASES=1 prints how long each step of the start took and the memory then held, for
// finding where time and memory go.
QElapsedTimer clock0;
void Phase(const char* what) {
  static const bool on = qEnvironmentVariableIsSet("TBX_BENCH_PHASES");
  if (on)
    std::fprintf(stderr, "%-28s %7.2f ms  rss %6.1f MiB  peak %6.1f MiB\n", what,
                 double(clock0.nsecsElapsed()) / 1e6, double(StatusKb("VmRSS:")) / 1024,
                 double(StatusKb("VmHWM:")) / 1024);
}

// The peak resident memory of this program. /proc's VmHWM belongs to the process's own memory;
// getrusage's figure survives exec and so starts at whatever the parent had (the script that
// runs this one holds the vocabulary itself).
long PeakRssKb() {
  if (const long kb = StatusKb("VmHWM:")) return kb;
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Runs the event loop until `done` holds or ten seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

bool Exposed(QWidget* w) {
  return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

// What the desktop program does before its first window: the toolkit's texts in German.
void InstallGermanTexts(QApplication& app) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

int RunEmpty(QApplication&) {
  QWidget w;
  w.resize(640, 480);
  w.setWindowTitle(QStringLiteral("Leer"));
  w.show();
  if (!WaitFor([&] { return Exposed(&w); })) return 1;
  Phase("window on screen");
  w.close();
  QCoreApplication::processEvents();
  std::printf("maxrss_kb %ld\n", PeakRssKb());
  return 0;
}

enum class After { Nothing, OpenWordList, WordModeMixed, AddWord };

// Lets the events of the last steps run out: the views lay out and paint on timers.
void Rest(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int RunTamborix(QApplication& app, After after, std::unique_ptr<EarlyWordListLoad> early) {
  InstallGermanTexts(app);
  ScriptedDialogs dialogs;
  dialogs.autoOk = true;
  int unexpected = 0;
  dialogs.onUnexpected = [&](const DialogRecord& r) {
    ++unexpected;
    std::fprintf(stderr, "unexpected box: %s\n", qPrintable(r.text));
  };
  RecordingPrinter printer;
  Phase("German texts installed");
  // The program builds its main window, and only that one, when it is made.
  QElapsedTimer building;
  building.start();
  Program program(dialogs, printer);
  const double builtMs = double(building.nsecsElapsed()) / 1e6;
  Phase("main window built");
  program.data().wordStore.TakeEarlyLoad(std::move(early));
  program.onQuit = [] {};
  program.Start();
  Phase("start-up run");
  MainWindow* main = program.mainWindow();
  auto* series = main->findChild<QLabel*>(QStringLiteral("Bezeichnung1"));
  if (!series) {
    std::fprintf(stderr, "Bezeichnung1 not found\n");
    return 1;
  }
  if (!WaitFor([&] { return Exposed(main) && !series->text().isEmpty(); })) {
    std::fprintf(stderr, "no series shown\n");
    return 1;
  }
  Phase("first series on screen");
  if (after == After::WordModeMixed) {
    // "gemischt" in both frames lets every learning word through: the most the main window
    // ever holds as candidates of a word series.
    for (const char* name : {"Option20", "Option21"}) {
      if (auto* option = main->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        option->click();
    }
    auto* words = main->findChild<QAbstractButton*>(QStringLiteral("Befehl3"));
    auto* next = main->findChild<QAbstractButton*>(QStringLiteral("Befehl1"));
    if (!words || !next) {
      std::fprintf(stderr, "Befehl3 or Befehl1 not found\n");
      return 1;
    }
    words->click();
    next->click();
    QCoreApplication::processEvents();
    Phase("two word series shown");
  }
  if (after == After::OpenWordList || after == After::AddWord) {
    program.OpenSecondaryWindow(program.wordListWindow());
    if (!WaitFor([&] { return Exposed(program.wordListWindow()); })) return 1;
    QCoreApplication::processEvents();
  }
  if (after == After::AddWord) {
    auto* add = program.wordListWindow()->findChild<QWidget*>(QStringLiteral("Bild10"));
    if (!add) {
      std::fprintf(stderr, "Bild10 not found\n");
      return 1;
    }
    Rest(500);
    const qsizetype before = program.data().wordStore.words().size();
    std::printf("steady_kb %ld\n", StatusKb("VmRSS:"));
    if (!ResetPeak()) {
      std::fprintf(stderr, "the peak cannot be reset (/proc/self/clear_refs)\n");
      return 1;
    }
    // A word the list does not hold yet, also when an earlier run added one.
    dialogs.ExpectInput(QStringLiteral("Mess-wort-%1").arg(QCoreApplication::applicationPid()));
    QTest::mouseClick(add, Qt::LeftButton, Qt::NoModifier, add->rect().center());
    if (!WaitFor([&] { return program.data().wordStore.words().size() == before + 1; })) {
      std::fprintf(stderr, "the word was not added\n");
      return 1;
    }
    Rest(500);
    Phase("word added");
  }
  std::printf("main_built_ms %.3f\n", builtMs);
  std::printf("maxrss_kb %ld\n", PeakRssKb());
  program.Quit();
  return unexpected ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: bench_startup tamborix [--open-word-list | --word-mode-mixed | "
                 "--add-word] | empty\n");
    return 2;
  }
  clock0.start();
  const bool tamborix = std::strcmp(argv[1], "tamborix") == 0;
  // As the program's own start: the word list loads from before the application on.
  std::unique_ptr<EarlyWordListLoad> early;
  // This thread, not the load's, must be the toolkit's main thread (see app/main.cpp).
  QThread::currentThread();
  if (tamborix) early = std::make_unique<EarlyWordListLoad>();
  QApplication app(argc, argv);
  Phase("application");
  if (std::strcmp(argv[1], "empty") == 0) return RunEmpty(app);
  if (tamborix) {
    After after = After::Nothing;
    if (argc > 2 && std::strcmp(argv[2], "--open-word-list") == 0) after = After::OpenWordList;
    if (argc > 2 && std::strcmp(argv[2], "--word-mode-mixed") == 0) after = After::WordModeMixed;
    if (argc > 2 && std::strcmp(argv[2], "--add-word") == 0) after = After::AddWord;
    return RunTamborix(app, after, std::move(early));
  }
  return 2;
}
