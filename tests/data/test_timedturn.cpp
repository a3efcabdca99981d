// What the search and glance sessions share, checked on both: judging, counting, clearing and a
// turn that cannot be built.
#include <QtTest>
#include <memory>

#include "data/glanceturn.h"
#include "data/searchturn.h"

using namespace tbx;

namespace {

// Hands out either session behind the common base type, so that the tests can use nothing but the
// shared interface. Text other than "search" gives a GlanceSession.
std::unique_ptr<TimedSession> Make(const QString& kind) {
  if (kind == QLatin1String("search")) return std::make_unique<SearchSession>();
  return std::make_unique<GlanceSession>();
}

}  // namespace

// Each test runs once for each of the two sessions. Qt Test finds the rows by the test's name plus
// "_data", so each test needs a slot of that name, and these slots pass the call on to one shared
// table.
class TimedTurnTest : public QObject {
  Q_OBJECT
 private slots:
  void idleClicksAreIgnored();
  void idleClicksAreIgnored_data() { bothSessions_data(); }
  void judgingComparesTexts();
  void judgingComparesTexts_data() { bothSessions_data(); }
  void clearingKeepsTheCounters();
  void clearingKeepsTheCounters_data() { bothSessions_data(); }
  void unbuildableTurnLeavesIdle();
  void unbuildableTurnLeavesIdle_data() { bothSessions_data(); }

 private:
  // Kept out of the slots, as Qt Test would otherwise run it as a test.
  static void bothSessions_data();
};

void TimedTurnTest::bothSessions_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("search") << "search";
  QTest::newRow("glance") << "glance";
}

void TimedTurnTest::idleClicksAreIgnored() {
  QFETCH(QString, kind);
  auto s = Make(kind);
  // The target of an idle session is empty, so the empty text equals it. It must still be ignored
  // and not judged right.
  QCOMPARE(s->Judge(QString()), TimedSession::Outcome::Ignored);
  QCOMPARE(s->Judge(QStringLiteral("ba")), TimedSession::Outcome::Ignored);
  QVERIFY(s->target().isEmpty());
  QCOMPARE(s->targetIndex(), -1);
}

void TimedTurnTest::judgingComparesTexts() {
  QFETCH(QString, kind);
  auto s = Make(kind);
  Random random(21);
  s->SetMode(ExerciseMode::Words);
  // One learning word and empty pools are enough for a turn of words.
  QCOMPARE(s->BuildTurn(2, Pools{}, QStringList{"Ba-na-ne"}, random),
           CandidateResult::Status::Built);
  QCOMPARE(s->fields().size(), 10);
  QCOMPARE(s->fields().at(s->targetIndex()), s->target());
  QCOMPARE(s->Judge(s->target()), TimedSession::Outcome::Right);
  // The modulo wraps from the last field to the first: index 9 gives (9 + 1) % 10 = 0.
  const QString other = s->fields().at((s->targetIndex() + 1) % 10);
  QCOMPARE(s->Judge(other), TimedSession::Outcome::Wrong);
  // Judging counts nothing by itself.
  QCOMPARE(s->right() + s->wrong(), 0);
}

void TimedTurnTest::clearingKeepsTheCounters() {
  QFETCH(QString, kind);
  auto s = Make(kind);
  Random random(22);
  s->SetMode(ExerciseMode::Syllables);
  s->BuildTurn(3, Pools{{"a"}, {"b"}}, QStringList(), random);
  // Unequal counts, 1 and 2, would reveal swapped counters as well as cleared ones.
  s->CountRight();
  s->CountWrong();
  s->CountWrong();
  s->ClearFields();
  QCOMPARE(s->mode(), ExerciseMode::None);
  QVERIFY(s->fields().isEmpty());
  QVERIFY(s->target().isEmpty());
  QCOMPARE(s->right(), 1);
  QCOMPARE(s->wrong(), 2);
  s->ResetCounters();
  QCOMPARE(s->right() + s->wrong(), 0);
}

void TimedTurnTest::unbuildableTurnLeavesIdle() {
  QFETCH(QString, kind);
  auto s = Make(kind);
  Random random(23);
  s->SetMode(ExerciseMode::Words);
  QCOMPARE(s->BuildTurn(2, Pools{}, QStringList(), random),
           CandidateResult::Status::NoLearningWords);
  QCOMPARE(s->mode(), ExerciseMode::None);
  // The failed build has set the mode back to None, so it must be set again before the next
  // attempt.
  s->SetMode(ExerciseMode::Words);
  QCOMPARE(s->BuildTurn(2, Pools{}, QStringList{"Ei"}, random),
           CandidateResult::Status::NoUsableWord);
  QCOMPARE(s->mode(), ExerciseMode::None);
  QVERIFY(s->fields().isEmpty());
  QVERIFY(s->target().isEmpty());
}

QTEST_APPLESS_MAIN(TimedTurnTest)
#include "test_timedturn.moc"
