// The star counter of the feedback mode in the real exercise windows: two-digit counts fit in
// their place, and in the memory window the counter and the child's name never cover each other.
#include <QLabel>
#include <QStyle>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/feedback/answerfeedback.h"
#include "ui/kit/twips.h"
#include "ui/program.h"
#include "ui/speech/programspeech.h"

using namespace tbx;

namespace {

struct Fixture {
  test::FakeAudioOutput output;  // outlives the program that plays on it
  test::Harness h;
  explicit Fixture(bool feedback) {
    h.dialogs.autoOk = true;
    h.Build();
    h.program->speech().UseOutput(&output);
    h.program->preferences().SetValue(kSpeechFeedbackMode, feedback);
    h.Start();
    h.dialogs.Clear();
  }
  Program& p() { return *h.program; }
};

// Where the ink of a label's text lies, from its alignment and its font.
QRect TextArea(const QLabel* label) {
  const QFontMetrics fm(label->font());
  const QRect box = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                        QSize(fm.horizontalAdvance(label->text()), fm.height()),
                                        label->contentsRect());
  const QRect ink = fm.tightBoundingRect(label->text());
  return QRect(box.x() + ink.x(), box.y(), ink.width(), box.height()).translated(label->pos());
}

// How wide the painted star, mark and digits of these counts are, on a counter with room to spare.
int InkWidth(int right, int wrong) {
  StarCounter counter;
  counter.SetCounts(right, wrong);
  counter.resize(counter.sizeHint() + QSize(40, 0));
  const QImage image = counter.grab().toImage();
  const QRgb background = image.pixel(0, 0);
  int left = image.width(), rightmost = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      left = std::min(left, x);
      rightmost = std::max(rightmost, x);
    }
  }
  return rightmost < 0 ? 0 : (rightmost - left + 1) / image.devicePixelRatio();
}

}  // namespace

class StarsRoomTest : public QObject {
  Q_OBJECT
 private slots:
  void twoDigitCountsFit_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("search") << "search";
    QTest::newRow("glance") << "glance";
    QTest::newRow("carpet") << "carpet";
    QTest::newRow("memory") << "memory";
  }
  void twoDigitCountsFit() {
    QFETCH(QString, window);
    Fixture f(true);
    ProgramWindow* w = window == "search"   ? static_cast<ProgramWindow*>(f.p().searchTraining())
                       : window == "glance" ? static_cast<ProgramWindow*>(f.p().glanceTraining())
                       : window == "carpet" ? static_cast<ProgramWindow*>(f.p().syllableCarpet())
                                            : static_cast<ProgramWindow*>(f.p().syllableMemory());
    f.p().OpenSecondaryWindow(w);
    auto* stars = w->findChild<StarCounter*>();
    QVERIFY(stars && stars->isVisible());
    QVERIFY2(
        InkWidth(99, 99) <= stars->width(),
        qPrintable(QStringLiteral("%1 of %2 pixels").arg(InkWidth(99, 99)).arg(stars->width())));
  }

  void memoryNameAndStarsShareTheLine_data() {
    QTest::addColumn<bool>("feedback");
    QTest::newRow("feedback in the window") << true;
    QTest::newRow("boxes") << false;
  }
  void memoryNameAndStarsShareTheLine() {
    QFETCH(bool, feedback);
    Fixture f(feedback);
    SyllableMemory* w = f.p().syllableMemory();
    f.p().OpenSecondaryWindow(w);
    auto* name = test::Find<QLabel>(w, "Bezeichnung19");
    QCOMPARE(name->text(), QStringLiteral("Freund und Gast"));
    if (!feedback) {
      // Without the stars the name line looks as it always did.
      QCOMPARE(name->geometry(), TwRect(720, 240, 5055, 495));
      QCOMPARE(name->alignment(), Qt::AlignCenter);
      return;
    }
    auto* stars = w->findChild<StarCounter*>();
    QVERIFY(stars && stars->isVisible());
    const QRect text = TextArea(name);
    QVERIFY2(
        name->geometry().contains(text),
        qPrintable(QStringLiteral("%1 pixels of text in %2").arg(text.width()).arg(name->width())));
    QVERIFY(!text.intersects(stars->geometry()));
    QVERIFY(!text.intersects(test::Find<QWidget>(w, "Bild1")->geometry()));
    QVERIFY(!stars->geometry().intersects(test::Find<QWidget>(w, "Bild3")->geometry()));
  }
};

QTEST_MAIN(StarsRoomTest)
#include "test_starsroom.moc"
