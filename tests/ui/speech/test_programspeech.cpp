// The program's voice follows the settings, and the listening search is driven through its
// controls: the target is heard, heard again on request, and the choice is remembered.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/speech/listeningcontrols.h"
#include "ui/speech/programspeech.h"

using namespace tbx;

class ProgramSpeechTest : public QObject {
  Q_OBJECT

 private slots:
  void theSeriesIsSaidOnlyWhenTurnedOn() {
    test::WorkDir dir;
    Preferences preferences;
    test::FakeAudioOutput output;
    ProgramSpeech speech(preferences, &output);
    QVERIFY(!speech.SaySeries("Banane Bunane", true, {"Ba-na-ne"}));
    preferences.SetValue(kSpeechEnabled, true);
    QVERIFY(speech.SaySeries("Banane Bunane", true, {"Ba-na-ne"}));
    QTRY_COMPARE(output.played.size(), 1);
    QCOMPARE(test::Measure(output.played[0]).pausesMs.size(), 0);
    preferences.SetValue(kSpeechSyllables, true);
    QVERIFY(speech.SaySeries("Banane Bunane", true, {"Ba-na-ne"}));
    QTRY_COMPARE(output.played.size(), 2);
    QCOMPARE(test::Measure(output.played[1]).pausesMs.size(), 2);
    QVERIFY(!speech.SaySeries("?", false, {}));
  }

  void glanceAndMemoryHaveTheirOwnSwitches() {
    test::WorkDir dir;
    Preferences preferences;
    test::FakeAudioOutput output;
    ProgramSpeech speech(preferences, &output);
    QVERIFY(!speech.SayGlanceTarget("bam", true, false));
    QVERIFY(!speech.SayCard("ba"));
    preferences.SetValue(kSpeechGlanceFeedback, true);
    preferences.SetValue(kSpeechMemoryCards, true);
    QVERIFY(speech.SayCard("ba"));
    QTRY_COMPARE(output.played.size(), 1);
    QVERIFY(speech.SayGlanceTarget("ba", true, true));
    QTRY_COMPARE(output.played.size(), 2);
    // The right sound leads the target when the window shows its own feedback.
    QVERIFY(output.played[1].durationMs() > output.played[0].durationMs() + 300);
    QVERIFY(!speech.feedbackMode());
    preferences.SetValue(kSpeechFeedbackMode, true);
    QVERIFY(speech.feedbackMode());
  }

  void theListeningSearchIsDrivenThroughItsControls() {
    test::WorkDir dir;
    test::FakeAudioOutput output;
    {
      Preferences preferences;
      ProgramSpeech speech(preferences, &output);
      QWidget window;
      window.resize(608, 353);
      auto* target = new QLabel(&window);
      target->setGeometry(32, 104, 545, 49);
      ListeningControls controls(speech, &window, target, QRect(450, 64, 140, 17));
      window.show();
      QVERIFY(!controls.listening());
      QVERIFY(controls.toggle()->isVisible());
      QVERIFY(!controls.again()->isVisible());
      // Seeing: a new target is not spoken, and the target field is what is in view.
      target->setText("kemo");
      controls.SetTarget("kemo");
      QTest::qWait(0);
      QVERIFY(output.played.isEmpty());
      QCOMPARE(window.childAt(target->geometry().center()), target);
      // Switching to hearing says the target of the turn at once and covers the field.
      controls.toggle()->click();
      QVERIFY(controls.listening());
      QTRY_COMPARE(output.played.size(), 1);
      QCOMPARE(window.childAt(target->geometry().center()), controls.again());
      QCOMPARE(target->text(), QStringLiteral("kemo"));
      QTest::mouseClick(controls.again(), Qt::LeftButton);
      QTRY_COMPARE(output.played.size(), 2);
      // The same target again (the voice varies its timing by a few milliseconds).
      QVERIFY(qAbs(output.played[1].durationMs() - output.played[0].durationMs()) < 60);
      controls.SetTarget("bamu");
      QTRY_COMPARE(output.played.size(), 3);
      controls.SetTarget(QString());
      QVERIFY(!controls.again()->isEnabled());
    }
    // Remembered for the next time the window is built.
    Preferences again;
    QVERIFY(SearchListening(again));
    ProgramSpeech speech(again, &output);
    QWidget window;
    auto* target = new QLabel(&window);
    ListeningControls controls(speech, &window, target, QRect(0, 0, 100, 20));
    QVERIFY(controls.listening());
  }
};

QTEST_MAIN(ProgramSpeechTest)
#include "test_programspeech.moc"
