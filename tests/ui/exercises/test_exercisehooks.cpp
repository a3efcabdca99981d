// What the exercise bases announce: a session starting, each answered turn with its target,
// answer, verdict and reaction time, and the session ending.
#include <QSignalSpy>
#include <QtTest>

#include "data/syllableengine.h"
#include "support/testsupport.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/program.h"

using namespace tbx;

namespace {

struct Fixture {
  test::Harness h;
  Fixture() {
    h.dialogs.autoOk = true;
    h.Start();
    h.dialogs.Clear();
    h.program->data().series.FillPools(PoolSource::AllLetters);
  }
  Program& p() { return *h.program; }
  static void Click(QWidget* w, const char* name) {
    QTest::mouseClick(test::Find<QWidget>(w, name), Qt::LeftButton);
  }
  // A field of a timed training showing (or not showing) the target.
  static QLabel* Field(QWidget* w, int first, const QString& target, bool right) {
    for (int k = first; k < first + 10; ++k) {
      auto* f = w->findChild<QLabel*>(QStringLiteral("Bezeichnung%1").arg(k));
      if ((f->text() == target) == right) return f;
    }
    return nullptr;
  }
};

records::SessionStart Start(const QSignalSpy& spy, int k) {
  return spy.at(k).at(0).value<records::SessionStart>();
}
records::Turn TurnOf(const QSignalSpy& spy, int k) {
  return spy.at(k).at(0).value<records::Turn>();
}

}  // namespace

class ExerciseHooksTest : public QObject {
  Q_OBJECT
 private slots:
  void searchAnnouncesItsSession();
  void glanceAnnouncesAWrongAnswer();
  void memoryAnnouncesEachMove();
};

void ExerciseHooksTest::searchAnnouncesItsSession() {
  Fixture f;
  SearchTraining* w = f.p().searchTraining();
  QSignalSpy started(w, &TimedExercise::sessionStarted);
  QSignalSpy answered(w, &TimedExercise::turnAnswered);
  QSignalSpy ended(w, &TimedExercise::sessionEnded);
  f.p().OpenSecondaryWindow(w);
  QCOMPARE(started.count() + ended.count(), 0);  // activation alone starts nothing
  Fixture::Click(w, "Bild3");
  QCOMPARE(started.count(), 1);
  QCOMPARE(Start(started, 0).mode, QStringLiteral("Silben"));
  const QString target = w->session().target();
  QTest::mouseClick(Fixture::Field(w, 1, target, true), Qt::LeftButton);
  QCOMPARE(answered.count(), 1);
  QCOMPARE(TurnOf(answered, 0).target, target);
  QCOMPARE(TurnOf(answered, 0).answer, target);
  QVERIFY(TurnOf(answered, 0).right);
  QVERIFY(TurnOf(answered, 0).reactionMs >= 0);
  // The time running out is a wrong turn without an answer.
  const QString next = w->session().target();
  for (int tick = 0; tick < 83; ++tick) w->SearchTimerTick();
  QCOMPARE(answered.count(), 2);
  QCOMPARE(TurnOf(answered, 1).target, next);
  QVERIFY(TurnOf(answered, 1).answer.isEmpty());
  QVERIFY(!TurnOf(answered, 1).right);
  Fixture::Click(w, "Bild2");
  QCOMPARE(ended.count(), 1);
  Fixture::Click(w, "Bild1");  // already ended: no second end
  QCOMPARE(ended.count(), 1);
  QCOMPARE(f.h.dialogs.records.size(), 2);  // one box per answered turn
}

void ExerciseHooksTest::glanceAnnouncesAWrongAnswer() {
  Fixture f;
  GlanceTraining* w = f.p().glanceTraining();
  QSignalSpy answered(w, &TimedExercise::turnAnswered);
  QSignalSpy ended(w, &TimedExercise::sessionEnded);
  f.p().OpenSecondaryWindow(w);
  Fixture::Click(w, "Bild2");
  const QString target = w->session().target();
  QLabel* wrong = Fixture::Field(w, 4, target, false);
  QVERIFY(wrong);
  const QString answer = wrong->text();
  f.h.dialogs.ExpectAnswer(Answer::No);
  QTest::mouseClick(wrong, Qt::LeftButton);
  QCOMPARE(answered.count(), 1);
  QCOMPARE(TurnOf(answered, 0).target, target);
  QCOMPARE(TurnOf(answered, 0).answer, answer);
  QVERIFY(!TurnOf(answered, 0).right);
  // Leaving the window ends the session.
  Fixture::Click(w, "Bild1");
  QCOMPARE(ended.count(), 1);
}

void ExerciseHooksTest::memoryAnnouncesEachMove() {
  Fixture f;
  SyllableMemory* w = f.p().syllableMemory();
  QSignalSpy started(w, &BoardExercise::sessionStarted);
  QSignalSpy answered(w, &BoardExercise::turnAnswered);
  QSignalSpy ended(w, &BoardExercise::sessionEnded);
  f.p().OpenSecondaryWindow(w);
  QCOMPARE(started.count(), 1);
  const MemoryBoard& b = w->board();
  int partner = 0;
  int stranger = 0;
  for (int k = 2; k <= 18; ++k) {
    if (b.pairId(k) == b.pairId(1))
      partner = k;
    else if (!stranger)
      stranger = k;
  }
  auto card = [w](int k) {
    return test::Find<QWidget>(w, qPrintable(QStringLiteral("Bezeichnung%1").arg(k)));
  };
  QTest::mouseClick(card(1), Qt::LeftButton);
  QCOMPARE(answered.count(), 0);  // one open card answers nothing yet
  QTest::mouseClick(card(stranger), Qt::LeftButton);
  QCOMPARE(answered.count(), 1);
  QCOMPARE(TurnOf(answered, 0).target, b.syllable(1));
  QCOMPARE(TurnOf(answered, 0).answer, b.syllable(stranger));
  QVERIFY(!TurnOf(answered, 0).right);
  QTest::mouseClick(card(1), Qt::LeftButton);
  QTest::mouseClick(card(partner), Qt::LeftButton);
  QCOMPARE(answered.count(), 2);
  QVERIFY(TurnOf(answered, 1).right);
  Fixture::Click(w, "Bild1");
  QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(ExerciseHooksTest)
#include "test_exercisehooks.moc"
