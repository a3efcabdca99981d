// The search training window: layout, activation, turns, scoring, the time bar and its boxes.
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>

#include "data/collation.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"
#include "support/testsupport.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/twips.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

// The idle prompt, expected in Bezeichnung17 after each activation, whether the window is opened
// directly or from its tile.
const QString kStart = QStringLiteral("Zum Starten auf 'ABC' oder 'TEXT' klicken.");

// A started program with the search training open and no box left from start-up.
struct Fixture {
  test::Harness h;
  SearchTraining* w = nullptr;
  Fixture() {
    h.dialogs.autoOk = true;
    h.Start();
    h.dialogs.Clear();
    // What start-up puts into the pools, also before the main window does it.
    h.program->data().series.FillPools(PoolSource::AllLetters);
    w = h.program->searchTraining();
    h.program->OpenSecondaryWindow(w);
  }
  Program& p() { return *h.program; }
  QLabel* Label(const char* name) { return test::Find<QLabel>(w, name); }
  QString Text(const char* name) { return Label(name)->text(); }
  void Click(const char* name) { QTest::mouseClick(Label(name), Qt::LeftButton); }
  void SetLearningWords(const QStringList& words) {
    ProgramData& d = p().data();
    QVERIFY(d.wordStore.Replace(words).ok);
    QStringList letters;
    for (QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß")) letters << QString(c);
    DeriveLearningWords(letters, &d.learning);
  }
  QStringList Fields() {
    QStringList out;
    for (int k = 1; k <= 10; ++k)
      out << w->findChild<QLabel*>(QStringLiteral("Bezeichnung%1").arg(k))->text();
    return out;
  }
  // A field showing the target, or one that does not.
  QLabel* Field(bool right) {
    const QString target = Text("Bezeichnung11");
    for (int k = 1; k <= 10; ++k) {
      auto* f = w->findChild<QLabel*>(QStringLiteral("Bezeichnung%1").arg(k));
      if ((f->text() == target) == right) return f;
    }
    return nullptr;
  }
  // The bar's width in twips, or -1 when the drawn bar does not show it.
  int BarWidthTw() {
    const int tw = w->session().barWidth();
    return test::Find<QWidget>(w, "Figur2")->width() == Tw(tw) ? tw : -1;
  }
};

}  // namespace

// Most tests drive the turn by calling SearchTimerTick themselves instead of waiting for Zeit1,
// which makes the bar width after a given number of ticks predictable.
class SearchTrainingTest : public QObject {
  Q_OBJECT
 private slots:
  void layout_data();
  void layout();
  void windowAndInitialState();
  void activationResetsCountersButNotSliders();
  void messageBoxClosingIsNoActivation();
  void syllableTurn();
  void answersAreScored();
  void duplicatesCountAsRight();
  void clicksWhileIdleCountNothing();
  void timeRunsOutAfter83Ticks();
  void noTickWhileABoxIsOpen();
  void wordModeWithoutUsableWords_data();
  void wordModeWithoutUsableWords();
  void wordModeTurn();
  void soundSlider();
  void speedSliderSetsTheInterval();
  void stopAndExitTiles();
  void chosenFontReachesTheTarget();
  void openedFromItsTileWithTheChosenFont();
  void wordModeWithTheLearningWordsOfTheFiles();
};

void SearchTrainingTest::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("tw");
  // The control's name serves both as the label of the data row and as the value to look up, so a
  // failure names the control.
  auto row = [](const char* n, int l, int t, int w, int h) {
    QTest::newRow(n) << QString::fromLatin1(n) << QRect(l, t, w, h);
  };
  row("Bild1", 240, 240, 495, 495);
  row("Bild2", 960, 240, 495, 495);
  row("Bild3", 1680, 240, 495, 495);
  row("Bild4", 2400, 240, 495, 495);
  row("Bild6", 3120, 240, 495, 495);
  row("Bezeichnung13", 3600, 240, 375, 255);
  row("Bild5", 4080, 240, 495, 495);
  row("Bezeichnung14", 4560, 240, 375, 375);
  row("Bezeichnung16", 5040, 240, 1935, 255);
  row("HBildlauf2", 5040, 480, 1935, 255);
  row("Bezeichnung15", 7080, 240, 1095, 255);
  row("Bezeichnung12", 8160, 240, 735, 255);
  row("HBildlauf1", 7080, 480, 1815, 255);
  row("Figur1", 120, 120, 8895, 735);
  row("Bezeichnung17", 120, 960, 8895, 255);
  row("Figur4", 120, 1320, 8895, 3855);
  row("Figur3", 360, 1560, 8415, 975);
  row("Bezeichnung11", 480, 1560, 8175, 735);
  // 8415 twips is the full bar; the tests of the time bar count down from this width.
  row("Figur2", 360, 2280, 8415, 255);
  // The ten fields stand in staggered rows of two, three, two and three, 600 twips apart.
  row("Bezeichnung1", 1680, 2760, 2895, 495);
  row("Bezeichnung2", 4560, 2760, 2895, 495);
  row("Bezeichnung3", 240, 3360, 2895, 495);
  row("Bezeichnung4", 3120, 3360, 2895, 495);
  row("Bezeichnung5", 6000, 3360, 2895, 495);
  row("Bezeichnung6", 1680, 3960, 2895, 495);
  row("Bezeichnung7", 4560, 3960, 2895, 495);
  row("Bezeichnung8", 240, 4560, 2895, 495);
  row("Bezeichnung9", 3120, 4560, 2895, 495);
  row("Bezeichnung10", 6000, 4560, 2895, 495);
}

void SearchTrainingTest::layout() {
  QFETCH(QString, name);
  QFETCH(QRect, tw);
  test::Harness h;
  // Build without Start is enough, as the geometry is set when the window is created and needs
  // neither start-up nor activation.
  h.Build();
  auto* c = h.program->searchTraining()->findChild<QWidget*>(name);
  QVERIFY(c);
  QCOMPARE(c->geometry(), TwRect(tw.x(), tw.y(), tw.width(), tw.height()));
}

void SearchTrainingTest::windowAndInitialState() {
  test::Harness h;
  // The window is only built, not opened, so these are the values from its construction, before an
  // activation could set them.
  SearchTraining* w = h.Build().searchTraining();
  QCOMPARE(w->objectName(), QStringLiteral("Form3"));
  QCOMPARE(w->windowTitle(), QStringLiteral("Tamborix: Suchtraining"));
  QCOMPARE(w->size(), QSize(Tw(9120), Tw(5295)));
  QCOMPARE(w->palette().color(QPalette::Window), QColor(224, 224, 224));
  auto* timer = test::Find<QTimer>(w, "Zeit1");
  QVERIFY(timer);
  QVERIFY(!timer->isActive());
  // Equal to the lower end of the speed slider below: the slider's value is used directly as the
  // timer interval in milliseconds, so left is fast and right is slow.
  QCOMPARE(timer->interval(), 100);
  auto* speed = test::Find<QScrollBar>(w, "HBildlauf2");
  QCOMPARE(speed->minimum(), 100);
  QCOMPARE(speed->maximum(), 1000);
  QCOMPARE(speed->singleStep(), 10);
  QCOMPARE(speed->pageStep(), 10);
  QCOMPARE(speed->value(), 100);
  auto* sounds = test::Find<QScrollBar>(w, "HBildlauf1");
  QCOMPARE(sounds->minimum(), 2);
  // The slider's value is the number of sounds in a syllable string, and Bezeichnung12 repeats it
  // as text.
  QCOMPARE(sounds->maximum(), 7);
  QCOMPARE(sounds->value(), 2);
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung16")->text(),
           QStringLiteral("schnell    -    langsam"));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung15")->text(), QStringLiteral("Silbenfolge:"));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung12")->text(), QStringLiteral("2 Laute"));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung13")->text(), QStringLiteral("0"));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung14")->text(), QStringLiteral("0"));
  auto* target = test::Find<QLabel>(w, "Bezeichnung11");
  QCOMPARE(target->font().pointSize(), 24);
  QCOMPARE(target->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung1")->font().pointSize(), 18);
  // pointSizeF is needed here because 9.75 is not a whole number and pointSize would return an
  // integer.
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung17")->font().pointSizeF(), 9.75);
  for (const char* tile : {"Bild1", "Bild2", "Bild3", "Bild4", "Bild5", "Bild6"})
    QVERIFY2(!test::Find<QLabel>(w, tile)->pixmap().isNull(), tile);
}

void SearchTrainingTest::activationResetsCountersButNotSliders() {
  Fixture f;
  QVERIFY(f.w->isVisible());
  QCOMPARE(f.p().activeWindow(), f.w);
  QCOMPARE(f.Text("Bezeichnung17"), kStart);
  // The wrong answer below raises a box, which has to be answered for the call to return.
  f.h.dialogs.autoOk = true;
  f.Click("Bild3");
  // This text can't equal a target, so the answer is surely wrong. Clicking would first need a
  // field that differs from the target, and with two sounds there may be none.
  f.w->CheckSearchAnswer(QStringLiteral("no such field"));
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("1"));
  test::Find<QScrollBar>(f.w, "HBildlauf1")->setValue(5);
  test::Find<QScrollBar>(f.w, "HBildlauf2")->setValue(400);
  f.Click("Bild1");
  QVERIFY(!f.w->isVisible());
  QCOMPARE(f.p().activeWindow(), static_cast<ProgramWindow*>(f.p().mainWindow()));
  // Leaving stops the timer; otherwise a hidden window would go on ticking and could raise the
  // time-out box over the main window.
  QVERIFY(!f.w->Zeit1->isActive());
  f.p().OpenSecondaryWindow(f.w);
  QCOMPARE(f.Text("Bezeichnung13"), QStringLiteral("0"));
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("0"));
  QCOMPARE(f.Text("Bezeichnung17"), kStart);
  QCOMPARE(f.Fields(), QStringList(10, QString()));
  QVERIFY(f.Text("Bezeichnung11").isEmpty());
  QCOMPARE(f.w->session().mode(), ExerciseMode::None);
  // The sliders are settings of the user and outlast the reopening, together with what hangs on
  // them: the label and the timer interval.
  QCOMPARE(test::Find<QScrollBar>(f.w, "HBildlauf1")->value(), 5);
  QCOMPARE(f.Text("Bezeichnung12"), QStringLiteral("5 Laute"));
  QCOMPARE(test::Find<QScrollBar>(f.w, "HBildlauf2")->value(), 400);
  QCOMPARE(f.w->Zeit1->interval(), 400);
}

void SearchTrainingTest::messageBoxClosingIsNoActivation() {
  // The real message box: when it closes, the window is activated again by the desktop; that
  // must not reset the counters. Its time bar stays still while the box is open.
  test::WorkDir dir;
  QtDialogs dialogs;
  RecordingPrinter printer;
  Program p(dialogs, printer);
  p.onQuit = [] {};
  {
    // This guard lives only for the block, so it is gone before the box that the test wants to
    // inspect.
    test::ModalGuard guard(200);  // start-up's boxes about missing files
    p.Start();
  }
  SearchTraining* w = p.searchTraining();
  p.OpenSecondaryWindow(w);
  QTest::mouseClick(test::Find<QLabel>(w, "Bild3"), Qt::LeftButton);
  QVERIFY(w->Zeit1->isActive());
  QString shown;
  // Starts as true so that the check below fails if the callback never finds a box.
  bool tickingWhileOpen = true;
  // Has to be armed before the click: the click does not return until the box is closed, and this
  // callback runs inside the box's own event loop. If no box is up after 50 ms, shown stays empty
  // and the comparison fails.
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = box->text();
    tickingWhileOpen = w->Zeit1->isActive();
    box->accept();
  });
  // A fallback that keeps the test from hanging if the callback misses the box. Its closed list
  // must stay empty, which shows that the box went away through accept().
  test::ModalGuard guard(3000);
  QLabel* right = nullptr;
  for (int k = 1; k <= 10 && !right; ++k) {
    auto* f = w->findChild<QLabel*>(QStringLiteral("Bezeichnung%1").arg(k));
    if (f->text() == test::Find<QLabel>(w, "Bezeichnung11")->text()) right = f;
  }
  QVERIFY(right);
  QTest::mouseClick(right, Qt::LeftButton);
  QCOMPARE(shown, QStringLiteral("Richtig gelöst, weiter!"));
  QVERIFY(!tickingWhileOpen);
  QVERIFY(guard.closed.isEmpty());
  // Delivers the activation that the desktop may already have queued; the one sent by hand below
  // covers a late one.
  QApplication::processEvents();
  // The desktop's activation after the box closed, also when it arrives late.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(w, &activate);
  // The right answer is still counted. Had the activation been taken for a fresh opening, the
  // counter would be back at 0, the timer stopped and the mode None.
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung13")->text(), QStringLiteral("1"));
  QVERIFY(w->Zeit1->isActive());
  QCOMPARE(w->session().mode(), ExerciseMode::Syllables);
}

void SearchTrainingTest::syllableTurn() {
  Fixture f;
  test::Find<QScrollBar>(f.w, "HBildlauf1")->setValue(2);
  f.Click("Bild3");
  QCOMPARE(f.w->session().mode(), ExerciseMode::Syllables);
  const QStringList fields = f.Fields();
  for (int i = 0; i < 10; ++i) {
    QCOMPARE(fields[i].size(), 2);
    // Syllable strings begin with a vowel, so with two sounds each field is a vowel followed by
    // one more letter.
    QVERIFY(QStringView(kVowelLetters).contains(fields[i][0]));
    // Equal neighbours are allowed, because the same string may be drawn more than once; the order
    // is that of GermanCompare, not of the character codes.
    if (i > 0) QVERIFY(GermanCompare(fields[i - 1], fields[i]) <= 0);
  }
  QVERIFY(fields.contains(f.Text("Bezeichnung11")));
  QVERIFY(f.w->Zeit1->isActive());
  QCOMPARE(f.BarWidthTw(), 8415);
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void SearchTrainingTest::answersAreScored() {
  Fixture f;
  test::Find<QScrollBar>(f.w, "HBildlauf1")->setValue(7);  // long strings: hardly ever all equal
  f.h.dialogs.autoOk = true;
  f.Click("Bild3");
  // One tick takes 100 twips off the bar, 8415 - 100 = 8315, so the refill after the answer can be
  // seen.
  f.w->SearchTimerTick();
  QCOMPARE(f.BarWidthTw(), 8315);
  // Field(true) can't be null during a turn, since the target is always one of the ten fields.
  QTest::mouseClick(f.Field(true), Qt::LeftButton);
  QCOMPARE(f.Text("Bezeichnung13"), QStringLiteral("1"));
  QCOMPARE(f.BarWidthTw(), 8415);
  // Looked up again after the right answer, which has already put new strings into the fields.
  QLabel* wrong = f.Field(false);
  QVERIFY(wrong);
  QTest::mouseClick(wrong, Qt::LeftButton);
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("1"));
  QCOMPARE(f.h.dialogs.records.size(), 2);
  const DialogRecord& r = f.h.dialogs.records[0];
  QCOMPARE(r.text, QStringLiteral("Richtig gelöst, weiter!"));
  QCOMPARE(r.title, QStringLiteral("Suchtraining"));
  QCOMPARE(r.buttons, Buttons::Ok);
  QCOMPARE(r.icon, Icon::None);
  QCOMPARE(f.h.dialogs.records[1].text, QStringLiteral("Das war leider falsch."));
  QCOMPARE(f.h.dialogs.records[1].title, QStringLiteral("Suchtraining"));
  // Each answer starts the next turn.
  QVERIFY(f.w->Zeit1->isActive());
  QCOMPARE(f.w->session().mode(), ExerciseMode::Syllables);
  QVERIFY(f.Fields().contains(f.Text("Bezeichnung11")));
}

void SearchTrainingTest::duplicatesCountAsRight() {
  Fixture f;
  f.p().data().series.SetPools(Pools{{"o"}, {"m"}});
  f.h.dialogs.autoOk = true;
  f.Click("Bild3");
  QCOMPARE(f.Fields(), QStringList(10, QStringLiteral("om")));
  f.Click("Bezeichnung10");
  f.Click("Bezeichnung3");
  QCOMPARE(f.Text("Bezeichnung13"), QStringLiteral("2"));
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("0"));
}

void SearchTrainingTest::clicksWhileIdleCountNothing() {
  Fixture f;
  f.Click("Bezeichnung1");
  // The target label takes part in the test as well: a click on it must be as harmless as one on
  // an empty field.
  f.Click("Bezeichnung11");
  QCOMPARE(f.Text("Bezeichnung13"), QStringLiteral("0"));
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("0"));
  QVERIFY(f.h.dialogs.records.isEmpty());
  QVERIFY(!f.w->Zeit1->isActive());
}

void SearchTrainingTest::timeRunsOutAfter83Ticks() {
  Fixture f;
  f.h.dialogs.autoOk = true;
  f.Click("Bild3");
  const QStringList first = f.Fields();
  // 82 ticks take off 8200 twips and leave 215, which is still enough to go on.
  for (int tick = 1; tick <= 82; ++tick) f.w->SearchTimerTick();
  QCOMPARE(f.BarWidthTw(), 8415 - 8200);
  QVERIFY(f.h.dialogs.records.isEmpty());
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("0"));
  // The 83rd tick would leave 115 twips, so the time is up before the bar reaches zero. At the
  // fastest setting of 100 ms a turn thus lasts 8.3 seconds, at the slowest 83.
  f.w->SearchTimerTick();
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records[0].text, QStringLiteral("Die Zeit ist abgelaufen!\r\r"));
  QCOMPARE(f.h.dialogs.records[0].title, QStringLiteral("Suchtraining"));
  QCOMPARE(f.h.dialogs.records[0].buttons, Buttons::Ok);
  // Running out of time counts as a wrong answer, and the next turn starts with a full bar.
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("1"));
  QCOMPARE(f.Text("Bezeichnung13"), QStringLiteral("0"));
  QCOMPARE(f.BarWidthTw(), 8415);
  QVERIFY(f.w->Zeit1->isActive());
  QCOMPARE(f.w->session().mode(), ExerciseMode::Syllables);
}

void SearchTrainingTest::noTickWhileABoxIsOpen() {
  Fixture f;
  // Without learning words the word tile further down answers with a box, the fourth kind that
  // this test needs.
  f.SetLearningWords({});
  int boxes = 0;
  f.h.dialogs.whileOpen = [&](const DialogRecord&) {
    ++boxes;
    // On failure QVERIFY leaves only this callback, but the test is still marked as failed.
    QVERIFY(!f.w->Zeit1->isActive());
  };
  f.h.dialogs.autoOk = true;
  f.Click("Bild3");
  QTest::mouseClick(f.Field(true), Qt::LeftButton);
  f.w->CheckSearchAnswer(QStringLiteral("no such field"));
  // The wrong answer before has refilled the bar, so it takes the full 83 ticks to bring up the
  // time-out box.
  for (int tick = 0; tick < 83; ++tick) f.w->SearchTimerTick();
  f.Click("Bild4");  // no learning words
  // One box each for the right answer, the wrong answer, the time-out and the missing learning
  // words.
  QCOMPARE(boxes, 4);
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void SearchTrainingTest::wordModeWithoutUsableWords_data() {
  QTest::addColumn<QStringList>("words");
  QTest::addColumn<QString>("message");
  QTest::newRow("no learning words")
      << QStringList{} << "Es sind keine Lernwörter vorhanden, wechseln Sie zum ABC.\r";
  // These words do become learning words but can't be used in this exercise, so the message has to
  // differ from the one for an empty list.
  QTest::newRow("all too long or too few swaps")
      << QStringList{"Fe-ri-en-haus", "Kraft-fahr-zeug-steu-er", "Ei"}
      << NoUsableLearningWordMessage();
}

void SearchTrainingTest::wordModeWithoutUsableWords() {
  QFETCH(QStringList, words);
  QFETCH(QString, message);
  Fixture f;
  f.SetLearningWords(words);
  // Makes sure that the words got through the derivation. Otherwise the second row would test the
  // empty list once more.
  QCOMPARE(f.p().data().learning.size(), words.size());
  f.h.dialogs.autoOk = true;
  f.Click("Bild3");  // a running turn that the word tile replaces
  f.Click("Bild4");
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records[0].text, message);
  QCOMPARE(f.h.dialogs.records[0].title, QStringLiteral("Wörterliste"));
  QCOMPARE(f.h.dialogs.records[0].buttons, Buttons::Ok);
  QCOMPARE(f.h.dialogs.records[0].icon, Icon::None);
  // A failed start doesn't fall back to the syllable turn that was running: the window ends up
  // idle, with empty fields, a stopped timer and a full bar.
  QCOMPARE(f.w->session().mode(), ExerciseMode::None);
  QCOMPARE(f.Fields(), QStringList(10, QString()));
  QVERIFY(f.Text("Bezeichnung11").isEmpty());
  QVERIFY(!f.w->Zeit1->isActive());
  QCOMPARE(f.BarWidthTw(), 8415);
}

void SearchTrainingTest::wordModeTurn() {
  Fixture f;
  // Fe-ri-en-haus is unusable here, as the test above shows, so the turn can only be built from
  // Banane.
  f.SetLearningWords({"Ba-na-ne", "Fe-ri-en-haus"});
  f.Click("Bild4");
  QCOMPARE(f.w->session().mode(), ExerciseMode::Words);
  const QStringList fields = f.Fields();
  QVERIFY(fields.contains(QStringLiteral("Banane")));
  // Unlike syllable turns, word turns have no duplicates, so exactly one field is right. The
  // others keep the length and the first letter of the word.
  QCOMPARE(QSet<QString>(fields.begin(), fields.end()).size(), 10);
  for (const QString& s : fields) {
    QCOMPARE(s.size(), 6);
    QVERIFY(s.startsWith(QLatin1Char('B')));
  }
  QVERIFY(f.w->Zeit1->isActive());
}

void SearchTrainingTest::soundSlider() {
  Fixture f;
  auto* slider = test::Find<QScrollBar>(f.w, "HBildlauf1");
  slider->setValue(5);
  QCOMPARE(f.Text("Bezeichnung12"), QStringLiteral("5 Laute"));
  QCOMPARE(f.Fields(), QStringList(10, QString()));  // idle: only the label
  QVERIFY(!f.w->Zeit1->isActive());
  f.Click("Bild3");
  // Uses up 1000 twips, so that a refilled bar could be told from one that was left alone.
  for (int i = 0; i < 10; ++i) f.w->SearchTimerTick();
  slider->setValue(3);
  QCOMPARE(f.Text("Bezeichnung12"), QStringLiteral("3 Laute"));
  for (const QString& s : f.Fields()) QCOMPARE(s.size(), 3);  // a new turn at once
  QCOMPARE(f.BarWidthTw(), 8415 - 1000);                      // without refilling the bar
  QVERIFY(f.w->Zeit1->isActive());
}

void SearchTrainingTest::speedSliderSetsTheInterval() {
  Fixture f;
  f.Click("Bild3");
  test::Find<QScrollBar>(f.w, "HBildlauf2")->setValue(730);
  // The new interval applies to the running turn at once; the timer is neither stopped nor put off
  // until the next turn.
  QCOMPARE(f.w->Zeit1->interval(), 730);
  QVERIFY(f.w->Zeit1->isActive());
}

void SearchTrainingTest::stopAndExitTiles() {
  Fixture f;
  f.Click("Bild3");
  f.w->SearchTimerTick();
  f.Click("Bild2");
  QVERIFY(!f.w->Zeit1->isActive());
  // The stop tile also refills the bar, so the idle window looks the same wherever the turn was
  // broken off.
  QCOMPARE(f.BarWidthTw(), 8415);
  QCOMPARE(f.Fields(), QStringList(10, QString()));
  QCOMPARE(f.w->session().mode(), ExerciseMode::None);
  // A second turn with a shortened bar, to check that the frame's close button cleans up as the
  // tiles do.
  f.Click("Bild3");
  f.w->SearchTimerTick();
  f.w->close();  // the frame's close button
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.p().mainWindow()->isVisible());
  QVERIFY(!f.w->Zeit1->isActive());
  QCOMPARE(f.BarWidthTw(), 8415);
}

void SearchTrainingTest::chosenFontReachesTheTarget() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  // The choice has to be kept for a window that has not been opened yet, and opening it must not
  // put the default font back.
  p.ApplySyllableFont(QStringLiteral("Courier New"));  // before the window was ever shown
  SearchTraining* w = p.searchTraining();
  p.OpenSecondaryWindow(w);
  auto* target = test::Find<QLabel>(w, "Bezeichnung11");
  QCOMPARE(target->font().family(), QStringLiteral("Courier New"));
  // Only the family is replaced; the target keeps its size. The answer fields stay in their own
  // font, as the last check shows.
  QCOMPARE(target->font().pointSize(), 24);
  p.ApplySyllableFont(QStringLiteral("Arial"));
  QCOMPARE(target->font().family(), QStringLiteral("Arial"));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung1")->font().family(), QStringLiteral("MS Sans Serif"));
}

void SearchTrainingTest::openedFromItsTileWithTheChosenFont() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  auto* fonts = test::Find<QListWidget>(p.mainWindow(), "Liste4");
  // At least two fonts are needed, so that choosing the last row really changes the selection;
  // selecting the current row again would signal nothing.
  QVERIFY(fonts && fonts->count() > 1);
  fonts->setCurrentRow(fonts->count() - 1);  // chosen before the window is ever shown
  // The family is read from the list, because the fonts on offer depend on the machine.
  const QString family = fonts->currentItem()->text();
  QTest::mouseClick(test::Find<QWidget>(p.mainWindow(), "Bild12"), Qt::LeftButton);
  SearchTraining* w = p.searchTraining();
  QVERIFY(w->isVisible());
  QVERIFY(!p.mainWindow()->isVisible());
  QCOMPARE(p.activeWindow(), static_cast<ProgramWindow*>(w));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung17")->text(), kStart);
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung11")->font().family(), family);
  QTest::mouseClick(test::Find<QLabel>(w, "Bild1"), Qt::LeftButton);
  QVERIFY(!w->isVisible());
  QVERIFY(p.mainWindow()->isVisible());
}

void SearchTrainingTest::wordModeWithTheLearningWordsOfTheFiles() {
  test::Harness h;
  // Both files have to exist before Start, which reads them. The INI holds the learned letters a,
  // b, e and n.
  h.dir.Write(QStringLiteral("TBXSILBE.INI"), test::Cp1252Lines({"Erste", "a-b-e-n-"}));
  h.dir.Write(QStringLiteral("TBXSILBE.LST"), test::Cp1252Lines({"Ba-na-ne", "Ti-ger"}));
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  // Ba-na-ne needs only b, a, n and e and is kept; Ti-ger needs t, i, g and r and is dropped.
  QCOMPARE(p.data().learning.ToStringList(), QStringList{"Ba-na-ne"});
  QTest::mouseClick(test::Find<QWidget>(p.mainWindow(), "Bild12"), Qt::LeftButton);
  SearchTraining* w = p.searchTraining();
  QTest::mouseClick(test::Find<QLabel>(w, "Bild4"), Qt::LeftButton);
  QCOMPARE(w->session().mode(), ExerciseMode::Words);
  // Covers the whole path from the files on disk through the derived learning words to the fields
  // of a running turn, without the shortcut of SetLearningWords.
  QVERIFY(w->session().fields().contains(QStringLiteral("Banane")));
  QVERIFY(w->Zeit1->isActive());
}

QTEST_MAIN(SearchTrainingTest)
#include "test_searchtraining.moc"
