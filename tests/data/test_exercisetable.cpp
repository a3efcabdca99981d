// The table of exercises: every stored id finds its exercise and German name; an id the program
// does not know finds nothing.
#include <QtTest>

#include "data/exercisetable.h"
#include "data/records/records.h"

using namespace tbx;

class ExerciseTableTest : public QObject {
  Q_OBJECT
 private slots:
  void storedIdsFindTheirExercise_data();
  void storedIdsFindTheirExercise();
  void unknownIdsFindNothing_data();
  void unknownIdsFindNothing();
};

void ExerciseTableTest::storedIdsFindTheirExercise_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<int>("exercise");
  QTest::addColumn<QString>("name");
  QTest::newRow("search") << "search" << int(ExerciseId::Search) << "Silbensuche";
  QTest::newRow("glance") << "glance" << int(ExerciseId::Glance) << "Blicktraining";
  QTest::newRow("separation") << "separation" << int(ExerciseId::Separation) << "Silbentrennung";
  QTest::newRow("carpet") << "carpet" << int(ExerciseId::Carpet) << "Silbenteppich";
  QTest::newRow("memory") << "memory" << int(ExerciseId::Memory) << "Silbenmemory";
}

void ExerciseTableTest::storedIdsFindTheirExercise() {
  QFETCH(QString, id);
  QFETCH(int, exercise);
  QFETCH(QString, name);
  const ExerciseInfo* found = FindExercise(id);
  QVERIFY(found);
  QCOMPARE(int(found->id), exercise);
  QCOMPARE(&Exercise(ExerciseId(exercise)), found);
  QCOMPARE(records::ExerciseName(id), name);
  QVERIFY(records::ExerciseIds().contains(id));
}

void ExerciseTableTest::unknownIdsFindNothing_data() {
  QTest::addColumn<QString>("id");
  QTest::newRow("empty") << "";
  QTest::newRow("a newer program's") << "hoeren";
  QTest::newRow("other case") << "Search";
  QTest::newRow("the German name") << "Silbensuche";
  QTest::newRow("trailing blank") << "memory ";
}

void ExerciseTableTest::unknownIdsFindNothing() {
  QFETCH(QString, id);
  QVERIFY(!FindExercise(id));
  // An export shows what was stored rather than another exercise's name.
  QCOMPARE(records::ExerciseName(id), id);
}

QTEST_GUILESS_MAIN(ExerciseTableTest)
#include "test_exercisetable.moc"
