// Feedback in the window waits for the child, with the real timers: nothing of the next turn
// appears while the answer is shown, the glow stays on the board that was answered, the message
// fits its band clear of what is read, and a question is answered in the window.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "data/carpet.h"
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
  test::FakeAudioOutput output;
  test::Harness h;
  Fixture() {
    h.dialogs.autoOk = true;
    h.Build();
    h.program->speech().UseOutput(&output);
    h.program->preferences().SetValue(kSpeechFeedbackMode, true);
    h.Start();
    h.dialogs.Clear();
    h.program->data().series.FillPools(PoolSource::AllLetters);
  }
  Program& p() { return *h.program; }
};

QStringList Fields(QWidget* w, int first) {
  QStringList out;
  for (int k = first; k < first + 10; ++k)
    out << test::Find<QLabel>(w, qPrintable(QStringLiteral("Bezeichnung%1").arg(k)))->text();
  return out;
}

QLabel* FieldWith(QWidget* w, int first, const QString& text, bool equal) {
  for (int k = first; k < first + 10; ++k) {
    auto* f = test::Find<QLabel>(w, qPrintable(QStringLiteral("Bezeichnung%1").arg(k)));
    if ((f->text() == text) == equal) return f;
  }
  return nullptr;
}

// Watches, on a fast timer, that nothing of the board changes while the window shows an answer.
struct Watch {
  QTimer timer;
  int changes = 0;
  int looks = 0;
  template <typename Look>
  Watch(ExerciseWindow* w, Look look) {
    QObject::connect(&timer, &QTimer::timeout, [this, w, look, before = look()] {
      if (!w->findChild<AnswerFeedback*>()->showing()) return;
      ++looks;
      if (look() != before) ++changes;
    });
    timer.start(5);
  }
};

AnswerFeedback* FeedbackOf(QWidget* w) { return w->findChild<AnswerFeedback*>(); }

}  // namespace

class FeedbackWaitsTest : public QObject {
  Q_OBJECT
 private slots:
  // The glance training: the next flash starts only once the feedback has ended, and the glow
  // stays on the field that was clicked, on the board that was answered.
  void glanceWaitsForTheFeedback_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong, declined by timing out") << false;
  }
  void glanceWaitsForTheFeedback() {
    QFETCH(bool, right);
    Fixture f;
    GlanceTraining* w = f.p().glanceTraining();
    f.p().OpenSecondaryWindow(w);
    QTest::mouseClick(w->Bild2, Qt::LeftButton);
    QTRY_VERIFY(w->Bezeichnung2->text().isEmpty());  // the flash ended
    const QString target = w->session().target();
    QLabel* clicked = FieldWith(w, 4, target, right);
    QVERIFY(clicked);
    Watch watch(w, [w] { return Fields(w, 4) << w->Bezeichnung2->text(); });
    QTest::mouseClick(clicked, Qt::LeftButton);
    AnswerFeedback* feedback = FeedbackOf(w);
    QVERIFY(feedback->showing());
    QVERIFY(!w->Zeit1->isActive());
    QVERIFY(feedback->lastGlow()->geometry().contains(clicked->geometry()));
    // Clicks meanwhile answer nothing.
    QTest::mouseClick(FieldWith(w, 4, target, true), Qt::LeftButton);
    QCOMPARE(w->Bezeichnung16->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(w->Bezeichnung17->text(), right ? QStringLiteral("0") : QStringLiteral("1"));
    if (!right) {
      QVERIFY(feedback->noButton()->isVisible());
      QTRY_VERIFY(watch.looks > 3);
      QTest::keyClick(feedback->noButton(), Qt::Key_Escape);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!feedback->showing(), 5000);
    QVERIFY(watch.looks > 0);
    QCOMPARE(watch.changes, 0);
    QVERIFY(!feedback->lastGlow());
    // Then the next flash.
    QVERIFY(w->Zeit1->isActive());
    QVERIFY(!w->Bezeichnung2->text().isEmpty());
  }

  // The question in the banner: J and Enter on "Ja" retry the same target, N, Esc and Enter on
  // the default "Nein" go on to a new one.
  void theQuestionIsAnsweredInTheWindow_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("retried");
    QTest::newRow("J") << QList<int>{Qt::Key_J} << true;
    QTest::newRow("N") << QList<int>{Qt::Key_N} << false;
    QTest::newRow("Esc") << QList<int>{Qt::Key_Escape} << false;
    QTest::newRow("Enter on the default") << QList<int>{Qt::Key_Return} << false;
    QTest::newRow("left to Ja, Enter") << QList<int>{Qt::Key_Left, Qt::Key_Return} << true;
    QTest::newRow("mouse on Ja") << QList<int>{} << true;
  }
  void theQuestionIsAnsweredInTheWindow() {
    QFETCH(QList<int>, keys);
    QFETCH(bool, retried);
    Fixture f;
    GlanceTraining* w = f.p().glanceTraining();
    f.p().OpenSecondaryWindow(w);
    QTest::mouseClick(w->Bild2, Qt::LeftButton);
    QTRY_VERIFY(w->Bezeichnung2->text().isEmpty());
    const QString target = w->session().target();
    QTest::mouseClick(FieldWith(w, 4, target, false), Qt::LeftButton);
    AnswerFeedback* feedback = FeedbackOf(w);
    QVERIFY(feedback->showing());
    QVERIFY(feedback->yesButton()->isVisible() && feedback->noButton()->isVisible());
    QCOMPARE(feedback->yesButton()->text(), QStringLiteral("Ja"));
    QCOMPARE(feedback->noButton()->text(), QStringLiteral("Nein"));
    QVERIFY(feedback->noButton()->hasFocus());
    // A question waits for its answer, longer than a message stays.
    QTest::qWait(AnswerFeedback::kMessageMs + 200);
    QVERIFY(feedback->showing());
    if (keys.isEmpty()) {
      QTest::mouseClick(feedback->yesButton(), Qt::LeftButton);
    } else {
      for (int key : keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    QVERIFY(!feedback->showing());
    QCOMPARE(w->Zeit1->isActive(), true);
    if (retried) {
      QCOMPARE(w->session().target(), target);
      QCOMPARE(w->Bezeichnung2->text(), target);
    }
    QCOMPARE(w->session().flashHold(), retried || w->session().flashHold());
  }

  // The search training: the bar stands still and the board stays while the answer is shown.
  void searchWaitsForTheFeedback() {
    Fixture f;
    SearchTraining* w = f.p().searchTraining();
    f.p().OpenSecondaryWindow(w);
    QTest::mouseClick(w->Bild3, Qt::LeftButton);
    const QString target = w->Bezeichnung11->text();
    QLabel* clicked = FieldWith(w, 1, target, true);
    const int bar = w->Figur2->width();
    Watch watch(w, [w] { return Fields(w, 1) << w->Bezeichnung11->text(); });
    QTest::mouseClick(clicked, Qt::LeftButton);
    AnswerFeedback* feedback = FeedbackOf(w);
    QVERIFY(feedback->showing());
    QVERIFY(feedback->lastGlow()->geometry().contains(clicked->geometry()));
    QVERIFY(!w->Zeit1->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!feedback->showing(), 5000);
    QCOMPARE(watch.changes, 0);
    QVERIFY(w->Zeit1->isActive());
    QVERIFY(w->Figur2->width() >= bar);
  }

  // The carpet: the glow is on the cell of the solved word, which stays until the feedback has
  // ended; only then the next word is laid, and its time starts then.
  void carpetKeepsTheSolvedWordUnderItsGlow() {
    Fixture f;
    QVERIFY(f.p()
                .data()
                .wordStore
                .Replace({QStringLiteral("Ha-se"), QStringLiteral("Ro-se"), QStringLiteral("Na-se"),
                          QStringLiteral("Do-se")})
                .ok);
    SyllableCarpet* w = f.p().syllableCarpet();
    f.p().OpenSecondaryWindow(w);
    QList<records::Turn> turns;
    connect(w, &ExerciseWindow::turnAnswered, this,
            [&turns](const records::Turn& t) { turns << t; });
    QRect last;
    while (!FeedbackOf(w)->showing()) {
      const QString next = w->board().targetSyllables().value(0);
      QVERIFY(!next.isEmpty());
      int cell = -1;
      for (int k = 0; k < CarpetBoard::kCells && cell < 0; ++k)
        if (w->board().cells().at(k) == next && !w->board().IsMarked(k)) cell = k;
      QVERIFY(cell >= 0);
      const QRect r = CarpetBoard::CellRect(cell);
      w->CarpetClick(r.x() + 1000, r.y() + 900);
      last = TwRect(r.x(), r.y(), r.width(), r.height());
    }
    AnswerFeedback* feedback = FeedbackOf(w);
    QVERIFY(feedback->lastGlow()->geometry().contains(last));
    Watch watch(w, [w] { return w->board().cells(); });
    QTRY_VERIFY_WITH_TIMEOUT(!feedback->showing(), 5000);
    QCOMPARE(watch.changes, 0);
    QVERIFY(!feedback->lastGlow());
    // The next word's first answer is timed from when it was laid, after the feedback.
    const int before = turns.size();
    const QString next = w->board().targetSyllables().value(0);
    for (int k = 0; k < CarpetBoard::kCells; ++k) {
      if (w->board().cells().at(k) != next) continue;
      const QRect r = CarpetBoard::CellRect(k);
      w->CarpetClick(r.x() + 1000, r.y() + 900);
      break;
    }
    QCOMPARE(turns.size(), before + 1);
    QVERIFY2(turns.last().reactionMs < AnswerFeedback::kMessageMs,
             qPrintable(QString::number(turns.last().reactionMs)));
  }

  // The message fits its band in every window, wrapped or smaller, and stays clear of the
  // fields the child reads.
  void theMessageFitsClearOfTheFields_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("question");
    QTest::newRow("glance question") << "glance"
                                     << "Das ist leider falsch!\rNochmal probieren?" << true;
    QTest::newRow("search time out") << "search"
                                     << "Die Zeit ist abgelaufen!\r\r" << false;
    QTest::newRow("carpet") << "carpet"
                            << "Richtig gelöst, weiter zum nächsten Wort ...\r" << false;
    QTest::newRow("memory") << "memory"
                            << "Prima, du hast es geschafft!\r" << false;
  }
  void theMessageFitsClearOfTheFields() {
    QFETCH(QString, window);
    QFETCH(QString, message);
    QFETCH(bool, question);
    Fixture f;
    ProgramWindow* w = window == "search"   ? static_cast<ProgramWindow*>(f.p().searchTraining())
                       : window == "glance" ? static_cast<ProgramWindow*>(f.p().glanceTraining())
                       : window == "carpet" ? static_cast<ProgramWindow*>(f.p().syllableCarpet())
                                            : static_cast<ProgramWindow*>(f.p().syllableMemory());
    f.p().OpenSecondaryWindow(w);
    AnswerFeedback* feedback = FeedbackOf(w);
    const QRect answered(w->width() / 2, w->height() / 2, 10, 10);
    if (question) {
      feedback->Ask(false, message, answered, 0, 1);
    } else {
      feedback->ShowAt(true, message, answered, 1, 0);
    }
    const QRect banner = feedback->banner()->geometry();
    QVERIFY2(w->rect().contains(banner), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(banner.x())
                                                        .arg(banner.y())
                                                        .arg(banner.width())
                                                        .arg(banner.height())));
    // Everything the child reads: answer fields, target, instruction, cards, carpet.
    for (QLabel* l : w->findChildren<QLabel*>()) {
      if (l == feedback->banner() || l == feedback->counter() || !l->isVisible()) continue;
      if (l->y() < Tw(900)) continue;  // the top strip of tiles and counters
      QVERIFY2(!banner.intersects(l->geometry()), qPrintable(l->objectName()));
    }
    if (window == "carpet") QVERIFY(!banner.intersects(TwRect(100, 1000, 10000, 5000)));
    // The whole text is shown: its wrapped height fits the banner.
    const QFontMetrics fm(feedback->banner()->font());
    const QRect inner = feedback->banner()->contentsRect();
    const QRect need =
        fm.boundingRect(QRect(0, 0, inner.width(), 10000), Qt::AlignCenter | Qt::TextWordWrap,
                        feedback->banner()->text());
    QVERIFY(need.height() <= inner.height());
    QVERIFY(need.width() <= inner.width());
    if (question) {
      QVERIFY(banner.contains(feedback->yesButton()->geometry().translated(banner.topLeft())));
      QVERIFY(banner.contains(feedback->noButton()->geometry().translated(banner.topLeft())));
    }
    feedback->Cancel();
  }
};

QTEST_MAIN(FeedbackWaitsTest)
#include "test_feedbackwaits.moc"
