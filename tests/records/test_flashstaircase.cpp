// The adaptive flash time: answer sequences and the slider values they lead to.
#include <QtTest>

#include "data/flashstaircase.h"

using namespace tbx;

// Runs answer strings through NextFlashStep and compares the slider value after each answer with
// the expected list of a table row. The returned step is fed back in, because it carries the run
// of right answers as well as the value. The rows cover the steps of 10 % and 20 %, the rounding,
// and the limits of 10 and 100.
class FlashStaircaseTest : public QObject {
  Q_OBJECT

 private slots:
  void sequences_data();
  void sequences();
};

void FlashStaircaseTest::sequences_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<QString>("answers");    // r right, f wrong
  QTest::addColumn<QList<int>>("values");  // slider value after each answer

  QTest::newRow("two rights change nothing") << 25 << "rr" << QList<int>{25, 25};
  // 25 less 10 % is 22.5 and 23 is expected, so a half rounds up.
  QTest::newRow("the third right shortens by 10 %") << 25 << "rrr" << QList<int>{25, 25, 23};
  QTest::newRow("six rights shorten twice") << 40 << "rrrrrr" << QList<int>{40, 40, 36, 36, 36, 32};
  QTest::newRow("a wrong answer lengthens by 20 %") << 25 << "f" << QList<int>{30};
  QTest::newRow("a wrong answer breaks the run")
      << 50 << "rrfrrr" << QList<int>{50, 50, 60, 60, 60, 54};
  QTest::newRow("the fastest step holds") << 10 << "rrrrrr" << QList<int>{10, 10, 10, 10, 10, 10};
  QTest::newRow("one above the fastest reaches it") << 11 << "rrr" << QList<int>{11, 11, 10};
  // 90 plus 20 % would be 108, so the first wrong answer already meets the limit of 100.
  QTest::newRow("the slowest step holds") << 90 << "fff" << QList<int>{100, 100, 100};
  QTest::newRow("the fastest step still lengthens") << 10 << "ff" << QList<int>{12, 14};
  // Each step works from the rounded value: 23 gives 20.7, so 21; then 18.9, so 19; then 17.1, so
  // 17.
  QTest::newRow("the default falls over a good run")
      << 25 << "rrrrrrrrrrrr" << QList<int>{25, 25, 23, 23, 23, 21, 21, 21, 19, 19, 19, 17};
}

void FlashStaircaseTest::sequences() {
  QFETCH(int, start);
  QFETCH(QString, answers);
  QFETCH(QList<int>, values);
  FlashStep step{start, 0};
  QList<int> got;
  for (QChar a : answers) {
    step = NextFlashStep(step, a == QLatin1Char('r'));
    got << step.sliderValue;
  }
  QCOMPARE(got, values);
}

QTEST_GUILESS_MAIN(FlashStaircaseTest)
#include "test_flashstaircase.moc"
