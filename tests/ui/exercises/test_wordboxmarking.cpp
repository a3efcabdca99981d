// The separation word shows its syllables only once it is solved, in the teacher's marking.
#include <QtTest>

#include "support/imagetools.h"
#include "ui/exercises/separation/wordbox.h"

using namespace tbx;

namespace {

// Gives each character, hyphens included, a place 420 apart. The eight characters of "Ba-na-ne"
// run from 300 to 3240.
std::vector<int> Positions(const QString& text) {
  std::vector<int> x;
  for (int i = 0; i < text.size(); ++i) x.push_back(300 + 420 * i);
  return x;
}

// Counts exact matches only. Smoothed letter edges are mixed with the background and do not count,
// which is why the callers ask for a minimum and not a fixed number.
int Count(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

}  // namespace

class WordBoxMarkingTest : public QObject {
  Q_OBJECT
 private slots:
  void solvedWordShowsColoursUntilTheNextWord();
  void solvedWordShowsOneArcPerSyllable();
};

void WordBoxMarkingTest::solvedWordShowsColoursUntilTheNextWord() {
  WordBox box(nullptr);
  box.resize(400, 80);
  box.SetCursorVisible(false);  // the red cutting cursor goes away once a word is solved
  box.ShowLetters("Ba-na-ne", Positions("Ba-na-ne"));
  const QImage plain = box.grab().toImage();
  MarkingStyle style;
  style.marking = SyllableMarking::Colours;
  box.ShowMarked(style);
  const QImage marked = box.grab().toImage();
  // The colours as they read on the box's pale yellow.
  const MarkingStyle shown = style.On(box.palette().color(QPalette::Window));
  QVERIFY(Count(marked, shown.second.rgb()) > 20);  // "na"
  QVERIFY(Count(marked, shown.first.rgb()) > 20);   // "Ba" and "ne"
  QCOMPARE(Count(plain, shown.second.rgb()), 0);
  box.ShowLetters("Ti-ger", Positions("Ti-ger"));
  QCOMPARE(Count(box.grab().toImage(), shown.second.rgb()), 0);
}

void WordBoxMarkingTest::solvedWordShowsOneArcPerSyllable() {
  WordBox box(nullptr);
  box.resize(400, 80);
  box.ShowLetters("Ba-na-ne", Positions("Ba-na-ne"));
  const QImage plain = box.grab().toImage();
  MarkingStyle style;
  style.marking = SyllableMarking::Arcs;
  box.ShowMarked(style);
  // The cursor line is in both pictures and cancels out. What differs are the arcs, and three
  // separate runs of columns mean three arcs that do not touch.
  QCOMPARE(test::DifferingColumnRuns(plain, box.grab().toImage()), 3);
}

QTEST_MAIN(WordBoxMarkingTest)
#include "test_wordboxmarking.moc"
