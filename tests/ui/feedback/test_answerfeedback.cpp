// The answer shown inside the window: a glow over the answered field that lets clicks through
// and goes away by itself, the sound, a counter large enough to read from afar, the message.
#include <QLabel>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/speech/speaker.h"
#include "data/speech/speechoptions.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/feedback/answerfeedback.h"
#include "ui/feedback/inlineanswers.h"
#include "ui/speech/programspeech.h"

using namespace tbx;

class AnswerFeedbackTest : public QObject {
  Q_OBJECT

 private slots:
  // Message and expected text are separate columns because they differ in the last row, where the
  // two trailing carriage returns must not reach the banner.
  void showsTheAnswerOverTheField_data() {
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("right") << true << "Richtig gelöst, weiter!"
                           << "Richtig gelöst, weiter!";
    QTest::newRow("wrong") << false << "Das war leider falsch."
                           << "Das war leider falsch.";
    QTest::newRow("time out, carriage returns dropped") << false << "Die Zeit ist abgelaufen!\r\r"
                                                        << "Die Zeit ist abgelaufen!";
  }
  void showsTheAnswerOverTheField() {
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QWidget window;
    window.resize(600, 400);
    auto* field = new QLabel(QStringLiteral("bam"), &window);
    field->setGeometry(100, 200, 190, 33);
    // Declared before the speaker that plays on it, so it is destroyed after it.
    test::FakeAudioOutput output;
    speech::Speaker speaker(&output);
    AnswerFeedback feedback(&window, &speaker);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    feedback.Show(right, message, field, 3, 1);
    AnswerGlow* glow = feedback.lastGlow();
    QVERIFY(glow);
    // The glow may reach beyond the field but must cover it fully.
    QVERIFY(glow->geometry().contains(field->geometry()));
    // The glow takes no clicks: the field beneath is still what a click reaches.
    QCOMPARE(window.childAt(field->geometry().center()), field);
    QVERIFY(feedback.banner()->isVisible());
    // The message leaves the answered field in view.
    QVERIFY(!feedback.banner()->geometry().intersects(field->geometry()));
    QCOMPARE(feedback.banner()->text(), shown);
    QCOMPARE(feedback.counter()->right(), 3);
    QCOMPARE(feedback.counter()->wrong(), 1);
    QVERIFY(feedback.counter()->text().contains(QStringLiteral("\u2605&nbsp;3")) ||
            feedback.counter()->text().contains(QStringLiteral("&nbsp;3")));
    // One answer plays one sound. Its samples are compared with the tone made for right or wrong,
    // so a mix-up of the two would show.
    QCOMPARE(output.played.size(), 1);
    QCOMPARE(output.played.first().samples,
             speech::MakeTone(right ? speech::Tone::kRight : speech::Tone::kWrong).samples);

    // Calm: it rises, then fades and is gone on its own, and so is the message.
    QTRY_VERIFY(glow->strength() > 0.5);
    // The glow deletes itself, after which the plain pointer must not be used. QPointer turns null
    // at that moment and can be waited on.
    QPointer<AnswerGlow> watched(glow);
    QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!feedback.banner()->isVisible(), 5000);
  }

  // Two quick answers must not leave two glows, or the child would see the old verdict beside the
  // new one.
  void aNewAnswerReplacesTheGlowStillShowing() {
    QWidget window;
    window.resize(600, 400);
    auto* first = new QLabel(&window);
    first->setGeometry(10, 10, 100, 30);
    auto* second = new QLabel(&window);
    second->setGeometry(300, 10, 100, 30);
    // Without a speaker the feedback still has to show the glow, just with no sound.
    AnswerFeedback feedback(&window, nullptr);
    window.show();
    feedback.Show(false, QStringLiteral("Das war leider falsch."), first, 0, 1);
    QPointer<AnswerGlow> old(feedback.lastGlow());
    feedback.Show(true, QStringLiteral("Richtig gelöst, weiter!"), second, 1, 1);
    // Waits, since the old glow need not be gone by the time Show() returns. The fields lie far
    // apart, so the next check can tell which one the new glow belongs to.
    QTRY_VERIFY(old.isNull());
    QVERIFY(feedback.lastGlow()->geometry().contains(second->geometry()));
  }

  // Off by default: the window shows its box as before, and no counter is in sight.
  void inlineOnlyInFeedbackMode() {
    test::WorkDir dir;
    Preferences preferences;
    test::FakeAudioOutput output;
    ProgramSpeech speech(preferences, &output);
    QWidget window;
    window.resize(600, 400);
    auto* field = new QLabel(&window);
    field->setGeometry(10, 300, 100, 30);
    InlineAnswers answers(&window, speech, QRect(450, 10, 140, 40));
    window.show();
    // False tells the caller that nothing was shown here and that its own box is still needed. The
    // call must leave no glow and no sound behind.
    QVERIFY(!answers.Show(true, QStringLiteral("Richtig gelöst, weiter!"), field, 1, 0));
    QVERIFY(!answers.feedback().counter()->isVisible());
    QVERIFY(!answers.feedback().lastGlow());
    QVERIFY(output.played.isEmpty());
    // The mode is switched on after the window was built and shown. The counter has to appear at
    // once, in the rectangle given to the constructor.
    preferences.SetValue(kSpeechFeedbackMode, true);
    QVERIFY(answers.feedback().counter()->isVisible());
    QCOMPARE(answers.feedback().counter()->geometry(), QRect(450, 10, 140, 40));
    QVERIFY(answers.Show(false, QStringLiteral("Das war leider falsch."), field, 1, 1));
    QVERIFY(answers.feedback().lastGlow());
    // Just one sound in all: the refused call before the switch added none.
    QCOMPARE(output.played.size(), 1);
    // Sets the numbers without an answer, so neither a glow nor a sound is asked for.
    answers.SetCounts(0, 0);
    QCOMPARE(answers.feedback().counter()->right(), 0);
  }

  void theCounterIsLarge() {
    StarCounter counter;
    // A lower limit rather than an exact size, so the counter may grow but not shrink below what
    // can be read from afar.
    QVERIFY(counter.font().pointSize() >= 18);
    QVERIFY(counter.font().bold());
    counter.SetCounts(12, 4);
    // The tool tip spells out in words what the counter shows as signs and digits, the right
    // answers first.
    QCOMPARE(counter.toolTip(), QStringLiteral("Richtig: 12, falsch: 4"));
  }
};

QTEST_MAIN(AnswerFeedbackTest)
#include "test_answerfeedback.moc"
