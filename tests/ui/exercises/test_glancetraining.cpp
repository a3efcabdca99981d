// The glance training window: layout, activation, the flash, scoring and the retry question.
#include <QListWidget>
#include <QtTest>

#include "data/syllableengine.h"
#include "data/wordlist.h"
#include "support/testsupport.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/twips.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

// The expected texts include the carriage returns, both at the end and between the two sentences,
// since the comparison is exact.
const QString kRight = QStringLiteral("Gut gemacht, weiter so!\r");
const QString kWrong = QStringLiteral("Das ist leider falsch!\rNochmal probieren?");

// A started program with the glance training open and no box left from start-up.
struct Fixture {
  test::Harness h;
  GlanceTraining* w = nullptr;
  Fixture() {
    h.dialogs.autoOk = true;
    h.Start();
    h.dialogs.Clear();
    h.dialogs.autoOk = false;
    h.program->data().series.FillPools(PoolSource::AllLetters);
    w = h.program->glanceTraining();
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
  QLabel* FieldAt(int k) {
    return w->findChild<QLabel*>(QStringLiteral("Bezeichnung%1").arg(k + 4));
  }
  QStringList Fields() {
    QStringList out;
    for (int k = 0; k < 10; ++k) out << FieldAt(k)->text();
    return out;
  }
  QLabel* Field(bool right) {
    for (int k = 0; k < 10; ++k)
      if ((FieldAt(k)->text() == w->session().target()) == right) return FieldAt(k);
    return nullptr;
  }
  QString Flash() { return Text("Bezeichnung2"); }
};

}  // namespace

class GlanceTrainingTest : public QObject {
  Q_OBJECT
 private slots:
  void layout_data();
  void layout();
  void windowAndInitialState();
  void speedSlider_data();
  void speedSlider();
  void startTileFlashesUntilTheSecondTick();
  void rightAnswerThenNextTargetVanishesAtFirstTick();
  void wrongAnswerRetried();
  void wrongAnswerDeclined();
  void flashMayEndWhileTheQuestionIsOpen();
  void clicksWhileIdleAreIgnored();
  void wordModePutsTheWordFirst();
  void wordModeWithoutUsableWords_data();
  void wordModeWithoutUsableWords();
  void soundSliderChangesOnlyItsLabel();
  void activationResetsCountersButNotSliders();
  void chosenFontReachesTheFlashField();
  void openedFromItsTileWithTheChosenFont();
};

void GlanceTrainingTest::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("tw");
  // The name serves both as row title and as first column, so a failure names the control
  // directly.
  auto row = [](const char* n, int l, int t, int w, int h) {
    QTest::newRow(n) << QString::fromLatin1(n) << QRect(l, t, w, h);
  };
  row("Bild1", 240, 240, 495, 495);
  row("Bild3", 960, 240, 495, 495);
  row("Bild2", 1680, 240, 495, 495);
  row("Bild4", 2400, 240, 495, 495);
  row("Bild5", 3120, 240, 495, 495);
  row("Bezeichnung16", 3600, 240, 495, 255);
  row("Bild6", 4080, 240, 495, 495);
  row("Bezeichnung17", 4560, 240, 495, 255);
  row("Bezeichnung1", 5040, 240, 1935, 255);
  row("HBildlauf1", 5040, 480, 1935, 255);
  row("Bezeichnung14", 7080, 240, 1095, 255);
  row("Bezeichnung15", 8160, 240, 735, 255);
  row("HBildlauf2", 7080, 480, 1815, 255);
  row("Figur1", 120, 120, 8895, 735);
  row("Bezeichnung18", 120, 960, 8895, 255);
  row("Figur2", 120, 1320, 8895, 3855);
  // Figur3 frames the flash field: Bezeichnung2 lies 240 twips inside its left, top, right and
  // bottom edges, for example 600 - 360 on the left.
  row("Figur3", 360, 1560, 8415, 1095);
  row("Bezeichnung2", 600, 1800, 7935, 615);
  row("Bezeichnung4", 1560, 2760, 2775, 495);
  row("Bezeichnung5", 4440, 2760, 2775, 495);
  row("Bezeichnung6", 240, 3360, 2775, 495);
  row("Bezeichnung7", 3000, 3360, 2775, 495);
  row("Bezeichnung8", 5760, 3360, 2775, 495);
  row("Bezeichnung9", 1560, 3960, 2775, 495);
  row("Bezeichnung10", 4440, 3960, 2775, 495);
  row("Bezeichnung11", 240, 4560, 2775, 495);
  // This field starts further left and is wider than its neighbours, yet ends level with
  // Bezeichnung7: 2880 + 2895 and 3000 + 2775 both give 5775.
  row("Bezeichnung12", 2880, 4560, 2895, 495);
  row("Bezeichnung13", 5760, 4560, 2775, 495);
}

void GlanceTrainingTest::layout() {
  QFETCH(QString, name);
  QFETCH(QRect, tw);
  // Building without starting is enough, as the geometry does not depend on the program running.
  test::Harness h;
  h.Build();
  auto* c = h.program->glanceTraining()->findChild<QWidget*>(name);
  QVERIFY(c);
  QCOMPARE(c->geometry(), TwRect(tw.x(), tw.y(), tw.width(), tw.height()));
}

void GlanceTrainingTest::windowAndInitialState() {
  // The program is built but not started, so these are the values the window has from
  // construction.
  test::Harness h;
  GlanceTraining* w = h.Build().glanceTraining();
  QCOMPARE(w->objectName(), QStringLiteral("Form4"));
  QCOMPARE(w->windowTitle(), QStringLiteral("Tamborix: Blicktraining"));
  QCOMPARE(w->size(), QSize(Tw(9150), Tw(5310)));
  auto* timer = test::Find<QTimer>(w, "Zeit1");
  QVERIFY(timer);
  QVERIFY(!timer->isActive());
  // The interval follows from the slider: its initial value 25 times 10 gives 250 milliseconds.
  QCOMPARE(timer->interval(), 250);
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung1")->text(), QStringLiteral("250 Millisekunden"));
  auto* speed = test::Find<QScrollBar>(w, "HBildlauf1");
  QCOMPARE(speed->minimum(), 10);
  QCOMPARE(speed->maximum(), 100);
  QCOMPARE(speed->value(), 25);
  auto* sounds = test::Find<QScrollBar>(w, "HBildlauf2");
  QCOMPARE(sounds->minimum(), 2);
  QCOMPARE(sounds->maximum(), 7);
  QCOMPARE(sounds->value(), 2);
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung15")->text(), QStringLiteral("2 Laute"));
  QVERIFY(test::Find<QLabel>(w, "Bezeichnung14")->text().isEmpty());
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung16")->text(), QStringLiteral("0"));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung17")->text(), QStringLiteral("0"));
  auto* flash = test::Find<QLabel>(w, "Bezeichnung2");
  QCOMPARE(flash->font().pointSize(), 24);
  QCOMPARE(flash->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  QCOMPARE(flash->palette().color(QPalette::Window), QColor(0, 255, 0));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung4")->font().pointSize(), 18);
  // The tile's name is passed as the message, so a missing picture can be told apart within the
  // loop.
  for (const char* tile : {"Bild1", "Bild2", "Bild3", "Bild4", "Bild5", "Bild6"})
    QVERIFY2(!test::Find<QLabel>(w, tile)->pixmap().isNull(), tile);
}

void GlanceTrainingTest::speedSlider_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("label");
  QTest::newRow("25") << 25 << "250 Millisekunden";
  QTest::newRow("10, fastest") << 10 << "100 Millisekunden";
  QTest::newRow("100, slowest") << 100 << "1000 Millisekunden";
  QTest::newRow("37") << 37 << "370 Millisekunden";
}

void GlanceTrainingTest::speedSlider() {
  QFETCH(int, value);
  QFETCH(QString, label);
  Fixture f;
  auto* slider = test::Find<QScrollBar>(f.w, "HBildlauf1");
  // A scroll bar reports a change only when its value differs. For 25, the initial value, it is
  // moved to 26 first; without that detour the handler would not run and the row would prove
  // nothing.
  slider->setValue(value == 25 ? 26 : 25);
  slider->setValue(value);
  QCOMPARE(f.Text("Bezeichnung1"), label);
  // The label and the timer must agree: 37 gives "370 Millisekunden" and an interval of 370.
  QCOMPARE(f.w->Zeit1->interval(), 10 * value);
}

void GlanceTrainingTest::startTileFlashesUntilTheSecondTick() {
  Fixture f;
  f.Click("Bild2");
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("Silbenfolge:"));
  const QStringList fields = f.Fields();
  // The slider for sounds stands at its minimum of 2, so each field shows two characters.
  for (const QString& s : fields) QCOMPARE(s.size(), 2);
  const QString target = f.Flash();
  QCOMPARE(target, f.w->session().target());
  // The flashed text must also be among the fields, at the index the session remembers, or the
  // turn could not be answered.
  QCOMPARE(fields.at(f.w->session().targetIndex()), target);
  QVERIFY(f.w->Zeit1->isActive());
  // The first flash of a session is held over one tick: the first leaves it standing and the
  // second clears it and stops the timer. Calling the tick directly spares the wait.
  f.w->GlanceTimerTick();
  QCOMPARE(f.Flash(), target);
  QVERIFY(f.w->Zeit1->isActive());
  f.w->GlanceTimerTick();
  QVERIFY(f.Flash().isEmpty());
  QVERIFY(!f.w->Zeit1->isActive());
  // The answer fields outlast the flash, since they are what gets clicked next.
  QCOMPARE(f.Fields(), fields);
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void GlanceTrainingTest::rightAnswerThenNextTargetVanishesAtFirstTick() {
  Fixture f;
  f.Click("Bild2");
  // Both ticks are needed to end the held first flash before the answer.
  f.w->GlanceTimerTick();
  f.w->GlanceTimerTick();
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  QTest::mouseClick(f.Field(true), Qt::LeftButton);
  QCOMPARE(f.h.dialogs.records.size(), 1);
  // A right answer brings a plain OK box, in contrast to the yes/no question after a wrong one.
  const DialogRecord& r = f.h.dialogs.records[0];
  QCOMPARE(r.text, kRight);
  QCOMPARE(r.title, QStringLiteral("Blicktraining"));
  QCOMPARE(r.buttons, Buttons::Ok);
  QCOMPARE(r.icon, Icon::None);
  QCOMPARE(f.Text("Bezeichnung16"), QStringLiteral("1"));
  QCOMPARE(f.Text("Bezeichnung17"), QStringLiteral("0"));
  QVERIFY(!f.Flash().isEmpty());  // the next turn flashes
  QVERIFY(f.w->Zeit1->isActive());
  // From the second turn on the flash is not held, so a single tick ends it.
  f.w->GlanceTimerTick();
  QVERIFY(f.Flash().isEmpty());
  QVERIFY(!f.w->Zeit1->isActive());
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void GlanceTrainingTest::wrongAnswerRetried() {
  Fixture f;
  test::Find<QScrollBar>(f.w, "HBildlauf2")->setValue(7);  // distinct strings, nearly always
  f.Click("Bild2");
  f.w->GlanceTimerTick();
  f.w->GlanceTimerTick();
  // Fields and target are noted before the click so that the retry can be shown to keep both.
  const QStringList fields = f.Fields();
  const QString target = f.w->session().target();
  QLabel* wrong = f.Field(false);
  QVERIFY(wrong);
  f.h.dialogs.ExpectAnswer(Answer::Yes);
  QTest::mouseClick(wrong, Qt::LeftButton);
  QCOMPARE(f.h.dialogs.records.size(), 1);
  const DialogRecord& r = f.h.dialogs.records[0];
  QCOMPARE(r.text, kWrong);
  QCOMPARE(r.title, QStringLiteral("Blicktraining"));
  QCOMPARE(r.buttons, Buttons::YesNo);
  QCOMPARE(r.icon, Icon::Question);
  // The default is No: a box without a scripted answer therefore declines, which
  // wrongAnswerDeclined makes use of.
  QCOMPARE(r.defaultButton, Answer::No);
  QCOMPARE(f.Text("Bezeichnung17"), QStringLiteral("1"));
  // Yes repeats the same turn: the old target flashes again over unchanged fields, and the miss is
  // already counted.
  QCOMPARE(f.Flash(), target);
  QCOMPARE(f.Fields(), fields);
  QVERIFY(f.w->Zeit1->isActive());
  // The retry is held like the first flash, so the target survives this tick and goes with the
  // next.
  f.w->GlanceTimerTick();
  QCOMPARE(f.Flash(), target);
  f.w->GlanceTimerTick();
  QVERIFY(f.Flash().isEmpty());
  // Each further wrong click counts once more.
  f.h.dialogs.ExpectAnswer(Answer::Yes);
  QTest::mouseClick(wrong, Qt::LeftButton);
  QCOMPARE(f.Text("Bezeichnung17"), QStringLiteral("2"));
  QCOMPARE(f.Fields(), fields);
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void GlanceTrainingTest::wrongAnswerDeclined() {
  Fixture f;
  // Long strings make it very unlikely that the next turn brings the same ten texts, on which the
  // comparison of the fields below relies.
  test::Find<QScrollBar>(f.w, "HBildlauf2")->setValue(7);
  f.Click("Bild2");
  f.w->GlanceTimerTick();
  f.w->GlanceTimerTick();
  const QStringList fields = f.Fields();
  // Unanswered, the box returns its default button: No.
  QTest::mouseClick(f.Field(false), Qt::LeftButton);
  // With autoOk off and nothing scripted, the question lands in `unexpected`, which is intended
  // here and proves that it was asked.
  QCOMPARE(f.h.dialogs.unexpected.size(), 1);
  QCOMPARE(f.Text("Bezeichnung17"), QStringLiteral("1"));
  QVERIFY(f.Fields() != fields);  // a new turn
  QVERIFY(!f.Flash().isEmpty());
  f.w->GlanceTimerTick();
  QVERIFY(f.Flash().isEmpty());  // the hold ended with the previous flash
}

void GlanceTrainingTest::flashMayEndWhileTheQuestionIsOpen() {
  Fixture f;
  test::Find<QScrollBar>(f.w, "HBildlauf2")->setValue(7);
  f.Click("Bild2");
  const QString target = f.Flash();
  // Set from within the callback, which captures the test's variables by reference; it stays false
  // if the box never opens, so the check below also proves that the callback ran.
  bool timerOnWhileOpen = false;
  f.h.dialogs.whileOpen = [&](const DialogRecord&) {
    timerOnWhileOpen = f.w->Zeit1->isActive();
    // Two ticks would end the held flash and stop the timer while the question is still waiting
    // for its answer.
    f.w->GlanceTimerTick();  // the ticks the desktop delivers meanwhile
    f.w->GlanceTimerTick();
  };
  f.h.dialogs.ExpectAnswer(Answer::Yes);
  QTest::mouseClick(f.Field(false), Qt::LeftButton);  // clicked while the target still shows
  QVERIFY(timerOnWhileOpen);
  // The answer arrives after the flash has ended, so the retry has to set target, hold and timer
  // again instead of counting on what was there when the field was clicked.
  QCOMPARE(f.Flash(), target);  // the retry shows it again, held
  QVERIFY(f.w->session().flashHold());
  QVERIFY(f.w->Zeit1->isActive());
}

void GlanceTrainingTest::clicksWhileIdleAreIgnored() {
  Fixture f;
  // No mode has been chosen yet, so none of the ten fields may count a point or open a box.
  for (int k = 0; k < 10; ++k) QTest::mouseClick(f.FieldAt(k), Qt::LeftButton);
  QVERIFY(f.h.dialogs.records.isEmpty());
  QCOMPARE(f.Text("Bezeichnung16"), QStringLiteral("0"));
  QCOMPARE(f.Text("Bezeichnung17"), QStringLiteral("0"));
  // Stopped, too.
  f.Click("Bild2");
  // Stopping in the middle of a flash must clear timer, hold, caption, fields and target together;
  // a tick left over would otherwise act on a finished turn.
  f.Click("Bild3");
  QVERIFY(!f.w->Zeit1->isActive());
  QVERIFY(!f.w->session().flashHold());
  QVERIFY(f.Text("Bezeichnung14").isEmpty());
  // Ten empty strings: the fields stay in place and lose just their text.
  QCOMPARE(f.Fields(), QStringList(10, QString()));
  QVERIFY(f.Flash().isEmpty());
  QTest::mouseClick(f.FieldAt(0), Qt::LeftButton);
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void GlanceTrainingTest::wordModePutsTheWordFirst() {
  Fixture f;
  f.SetLearningWords({"Ba-na-ne", "Kraft-fahr-zeug-steu-er"});
  // Starts the mode anew five times, because a single start could put the word first by chance.
  for (int turn = 0; turn < 5; ++turn) {
    f.Click("Bild4");
    QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("Wörterfolge:"));
    // The field shows the word without its hyphens. The longer word of the list must not turn up
    // in any of the five turns.
    QCOMPARE(f.Text("Bezeichnung4"), QStringLiteral("Banane"));
    const QStringList fields = f.Fields();
    // A set drops duplicates, so a size of 10 means that all ten fields differ and one alone shows
    // the right word.
    QCOMPARE(QSet<QString>(fields.begin(), fields.end()).size(), 10);
  }
}

void GlanceTrainingTest::wordModeWithoutUsableWords_data() {
  QTest::addColumn<QStringList>("words");
  QTest::addColumn<QString>("message");
  QTest::newRow("no learning words")
      << QStringList{} << "Es sind keine Lernwörter vorhanden, wechseln Sie zum ABC.\r";
  // Here learning words do exist but none can be used, which has its own message; the empty list
  // above gets a different one.
  QTest::newRow("all too long or too few swaps")
      << QStringList{"Fe-ri-en-haus", "Ei"} << NoUsableLearningWordMessage();
}

void GlanceTrainingTest::wordModeWithoutUsableWords() {
  QFETCH(QStringList, words);
  QFETCH(QString, message);
  Fixture f;
  f.SetLearningWords(words);
  // A syllable session is started first, so the failed change of mode has something to clear: the
  // old turn must not go on running behind the message.
  f.Click("Bild2");
  f.h.dialogs.autoOk = true;
  f.Click("Bild4");
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records[0].text, message);
  QCOMPARE(f.h.dialogs.records[0].title, QStringLiteral("Wörterliste"));
  QCOMPARE(f.h.dialogs.records[0].buttons, Buttons::Ok);
  QCOMPARE(f.h.dialogs.records[0].icon, Icon::None);
  QVERIFY(!f.w->Zeit1->isActive());
  QVERIFY(!f.w->session().flashHold());
  // The session falls back to no mode at all rather than to the syllables that were running
  // before.
  QCOMPARE(f.w->session().mode(), ExerciseMode::None);
  QVERIFY(f.Text("Bezeichnung14").isEmpty());
  QCOMPARE(f.Fields(), QStringList(10, QString()));
  QVERIFY(f.Flash().isEmpty());
}

void GlanceTrainingTest::soundSliderChangesOnlyItsLabel() {
  Fixture f;
  f.Click("Bild2");
  const QStringList fields = f.Fields();
  const QString flash = f.Flash();
  // The slider is moved in the middle of a turn. Its label follows at once, while the running turn
  // keeps its two-character strings and its flash.
  test::Find<QScrollBar>(f.w, "HBildlauf2")->setValue(5);
  QCOMPARE(f.Text("Bezeichnung15"), QStringLiteral("5 Laute"));
  QCOMPARE(f.Fields(), fields);
  QCOMPARE(f.Flash(), flash);
  f.w->GlanceTimerTick();
  f.w->GlanceTimerTick();
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  QTest::mouseClick(f.Field(true), Qt::LeftButton);
  // The right answer has begun the next turn, and this one is built with the new length of 5.
  for (const QString& s : f.Fields()) QCOMPARE(s.size(), 5);  // the next turn
}

void GlanceTrainingTest::activationResetsCountersButNotSliders() {
  Fixture f;
  QCOMPARE(f.Text("Bezeichnung18"), QStringLiteral("Zum Starten auf 'ABC' oder 'TEXT' klicken."));
  f.Click("Bild2");
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  QTest::mouseClick(f.Field(true), Qt::LeftButton);
  // Both sliders leave their initial values, so that a reset of them on the next opening would
  // show.
  test::Find<QScrollBar>(f.w, "HBildlauf1")->setValue(60);
  test::Find<QScrollBar>(f.w, "HBildlauf2")->setValue(4);
  // A box of the window closing brings the desktop's activation: it is no new start.
  QEvent activate(QEvent::WindowActivate);
  // The counter and caption must survive this event; the reset belongs to OpenSecondaryWindow,
  // which is used further down.
  QApplication::sendEvent(f.w, &activate);
  QCOMPARE(f.Text("Bezeichnung16"), QStringLiteral("1"));
  QCOMPARE(f.Text("Bezeichnung14"), QStringLiteral("Silbenfolge:"));
  f.Click("Bild1");
  QVERIFY(!f.w->isVisible());
  // Leaving during a flash has to stop the timer, or it would go on ticking in a hidden window.
  QVERIFY(!f.w->Zeit1->isActive());
  f.p().OpenSecondaryWindow(f.w);
  QCOMPARE(f.Text("Bezeichnung16"), QStringLiteral("0"));
  QCOMPARE(f.Text("Bezeichnung17"), QStringLiteral("0"));
  QVERIFY(f.Text("Bezeichnung14").isEmpty());
  QCOMPARE(f.Fields(), QStringList(10, QString()));
  QVERIFY(f.Flash().isEmpty());
  QCOMPARE(f.Text("Bezeichnung1"), QStringLiteral("600 Millisekunden"));
  // The timer keeps the chosen speed too: 60 times 10 gives 600, the same figure as in the label.
  QCOMPARE(f.w->Zeit1->interval(), 600);
  QCOMPARE(f.Text("Bezeichnung15"), QStringLiteral("4 Laute"));
  f.w->close();  // the frame's close goes back as well
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void GlanceTrainingTest::chosenFontReachesTheFlashField() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  // The font is set while the window is still closed, and a second time below while it is open;
  // both have to reach the flash field.
  p.ApplySyllableFont(QStringLiteral("Courier New"));
  GlanceTraining* w = p.glanceTraining();
  p.OpenSecondaryWindow(w);
  auto* flash = test::Find<QLabel>(w, "Bezeichnung2");
  QCOMPARE(flash->font().family(), QStringLiteral("Courier New"));
  // The choice replaces the family alone, and the size stays at 24.
  QCOMPARE(flash->font().pointSize(), 24);
  p.ApplySyllableFont(QStringLiteral("Verdana"));
  QCOMPARE(flash->font().family(), QStringLiteral("Verdana"));
  // The answer fields keep their own font, so the choice must not be applied to the whole window.
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung4")->font().family(), QStringLiteral("MS Sans Serif"));
}

void GlanceTrainingTest::openedFromItsTileWithTheChosenFont() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  auto* fonts = test::Find<QListWidget>(p.mainWindow(), "Liste4");
  // At least two fonts are needed, so that the last row is a different one from the first.
  QVERIFY(fonts && fonts->count() > 1);
  fonts->setCurrentRow(fonts->count() - 1);
  // The family is read from the list instead of written out, so the test does not depend on which
  // fonts the printer offers or how they are sorted.
  const QString family = fonts->currentItem()->text();
  QTest::mouseClick(test::Find<QWidget>(p.mainWindow(), "Bild11"), Qt::LeftButton);
  GlanceTraining* w = p.glanceTraining();
  QVERIFY(w->isVisible());
  QVERIFY(!p.mainWindow()->isVisible());
  QCOMPARE(p.activeWindow(), static_cast<ProgramWindow*>(w));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung18")->text(),
           QStringLiteral("Zum Starten auf 'ABC' oder 'TEXT' klicken."));
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung2")->font().family(), family);
  QTest::mouseClick(test::Find<QLabel>(w, "Bild1"), Qt::LeftButton);
  QVERIFY(!w->isVisible());
  QVERIFY(p.mainWindow()->isVisible());
}

QTEST_MAIN(GlanceTrainingTest)
#include "test_glancetraining.moc"
