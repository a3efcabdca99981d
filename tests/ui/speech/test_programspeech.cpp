// The program's voice follows the settings, and the listening search is driven through its
// controls: the target is heard, heard again on request, and the choice is remembered.
#include <QCheckBox>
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
      ListeningControls controls(speech);
      QVERIFY(!controls.listening());
      QVERIFY(!controls.again()->isEnabled());
      // Seeing: a new target is not spoken.
      controls.SetTarget("kemo");
      QTest::qWait(0);
      QVERIFY(output.played.isEmpty());
      QVERIFY(!controls.again()->isEnabled());
      // Switching to hearing says the target of the turn at once.
      controls.toggle()->click();
      QVERIFY(controls.listening());
      QTRY_COMPARE(output.played.size(), 1);
      QVERIFY(controls.again()->isEnabled());
      controls.again()->click();
      QTRY_COMPARE(output.played.size(), 2);
      // The same target again (the voice varies its timing by a few milliseconds).
      QVERIFY(qAbs(output.played[1].durationMs() - output.played[0].durationMs()) < 60);
      controls.SetTarget("bamu");
      QTRY_COMPARE(output.played.size(), 3);
      controls.ClearTarget();
      QVERIFY(!controls.again()->isEnabled());
    }
    // Remembered for the next time the window is built.
    Preferences again;
    QVERIFY(SearchListening(again));
    ProgramSpeech speech(again, &output);
    ListeningControls controls(speech);
    QVERIFY(controls.listening());
  }
};

QTEST_MAIN(ProgramSpeechTest)
#include "test_programspeech.moc"
