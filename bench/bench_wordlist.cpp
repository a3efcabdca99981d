// The word list window at a vocabulary of a million words: one keystroke in the sequence box,
// adding and deleting a word with the rewrite of the word file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QtTest>
#include <random>

#include "bench/vocabulary.h"
#include "data/files.h"
#include "data/settings.h"
#include "data/wordlist.h"
#include "support/testsupport.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

constexpr int kWords = 1'000'000;

// A program on the test seams in its own folder, the word list window open over a million words.
struct Fixture {
  test::Harness h;
  WordListWindow* window = nullptr;
  QLineEdit* text = nullptr;
  QListView* learning = nullptr;

  Fixture() {
    h.dialogs.autoOk = true;
    h.dir.Write(QString::fromLatin1(kWordListFile), bench::GenerateVocabulary(kWords));
    h.dir.Write(QString::fromLatin1(kSettingsFile),
                test::Cp1252Lines({QStringLiteral("ABC"), DefaultSequenceString()}));
    Program& p = h.Build();
    ProgramData& d = p.data();
    d.sequenceStore.Load();
    QStringList elements;
    ParseFirstSequence(d.sequences(), &elements);
    d.series.SetElements(elements);
    d.wordStore.Load();
    window = p.wordListWindow();
    window->SelectSequence(0);
    p.OpenSecondaryWindow(window);
    text = test::Find<QLineEdit>(window, "Text1");
    learning = test::Find<QListView>(window, "Liste4");
    QCoreApplication::processEvents();
  }
};

Fixture& Shared() {
  static Fixture* f = new Fixture;
  return *f;
}

// One key typed into the sequence box: the box is parsed, the learning words derived and
// counted, and the views lay themselves out and paint before the next key.
void BM_KeystrokeInSequenceText(benchmark::State& state) {
  Fixture& f = Shared();
  // range(0) = 1: all letters but the last element typed (nearly every word a learning word);
  // 0: a short sequence (few learning words).
  const QString base =
      state.range(0)
          ? QStringLiteral("a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß")
          : QStringLiteral("a-e-i-o-u-k-l-spr-dr-gl");
  f.text->setText(base);
  QCoreApplication::processEvents();
  f.text->setFocus();
  bool hyphen = true;
  for (auto _ : state) {
    if (hyphen) {
      QTest::keyClick(f.text, Qt::Key_Minus);
    } else {
      QTest::keyClick(f.text, Qt::Key_Backspace);
    }
    hyphen = !hyphen;
    QCoreApplication::processEvents();
  }
  state.counters["learning_words"] = double(f.h.program->data().learning.size());
}
BENCHMARK(BM_KeystrokeInSequenceText)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same keystroke, timed until Liste4 has laid out every learning word (the scroll range is
// final); the rows on screen are right long before, see above.
void BM_KeystrokeUntilFullyLaidOut(benchmark::State& state) {
  Fixture& f = Shared();
  f.text->setText(QStringLiteral("a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß"));
  QCoreApplication::processEvents();
  f.text->setFocus();
  bool hyphen = true;
  QScrollBar* bar = f.learning->verticalScrollBar();
  for (auto _ : state) {
    QTest::keyClick(f.text, hyphen ? Qt::Key_Minus : Qt::Key_Backspace);
    hyphen = !hyphen;
    const int rows = f.learning->model()->rowCount();
    // Scrolling is by item: the range ends one page before the last row.
    for (int spins = 0; spins < 100000; ++spins) {
      QCoreApplication::processEvents();
      if (bar->maximum() + bar->pageStep() >= rows) break;
    }
  }
  state.counters["learning_words"] = double(f.h.program->data().learning.size());
}
BENCHMARK(BM_KeystrokeUntilFullyLaidOut)->Unit(benchmark::kMillisecond);

// Opening the window again from the main window: the first sequence parsed, the learning words
// derived and counted, the window shown and painted.
void BM_OpenWindow(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    f.window->CloseWordListWindow();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    f.window->OpenFromMainWindow();
    QCoreApplication::processEvents();
  }
  state.counters["learning_words"] = double(f.h.program->data().learning.size());
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

// Dragging the word list's scroll bar to a far place and painting the rows there.
void BM_ScrollWordList(benchmark::State& state) {
  Fixture& f = Shared();
  auto* words = test::Find<QListView>(f.window, "Liste3");
  QScrollBar* bar = words->verticalScrollBar();
  std::mt19937 gen(7);
  for (auto _ : state) {
    bar->setValue(int(gen() % std::uint32_t(bar->maximum() + 1)));
    words->viewport()->repaint();
  }
  state.counters["rows"] = double(words->model()->rowCount());
}
BENCHMARK(BM_ScrollWordList)->Unit(benchmark::kMillisecond);

// "Wort eingeben": insert at the sorted place, rewrite TBXSILBE.LST, select, derive.
void BM_AddWord(benchmark::State& state) {
  Fixture& f = Shared();
  ProgramData& d = f.h.program->data();
  int n = 0;
  for (auto _ : state) {
    const QString word = QStringLiteral("Bench-wort-%1").arg(n++);
    f.h.dialogs.ExpectInput(word);
    f.window->AddWord();
    QCoreApplication::processEvents();
    state.PauseTiming();
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    f.window->DeleteWord();
    state.ResumeTiming();
  }
  state.counters["words"] = double(d.words().size());
}
BENCHMARK(BM_AddWord)->Unit(benchmark::kMillisecond)->Iterations(20);

// "Wort löschen" on the selected word, with the rewrite of TBXSILBE.LST.
void BM_DeleteWord(benchmark::State& state) {
  Fixture& f = Shared();
  ProgramData& d = f.h.program->data();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.h.dialogs.ExpectInput(QStringLiteral("Bench-wort-%1").arg(n++));
    f.window->AddWord();  // leaves the new word selected
    state.ResumeTiming();
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    f.window->DeleteWord();
    QCoreApplication::processEvents();
  }
  state.counters["words"] = double(d.words().size());
}
BENCHMARK(BM_DeleteWord)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
