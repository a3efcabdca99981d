// The speech part of the settings window: off until the teacher turns it on, slow by default,
// kept in tamborix.conf, and one line that says why the program stays silent.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/speech/speaker.h"
#include "data/speech/speechoptions.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/speech/speechsection.h"

using namespace tbx;

class SpeechSectionTest : public QObject {
  Q_OBJECT

 private slots:
  void everythingStartsOffAndSlow() {
    test::WorkDir dir;
    Preferences preferences;
    SpeechSection section(preferences, nullptr);
    for (const char* name : {"speechEnabled", "speechGlance", "speechMemory", "feedbackMode"}) {
      QVERIFY2(!test::Find<QCheckBox>(&section, name)->isChecked(), name);
    }
    QVERIFY(test::Find<QRadioButton>(&section, "speechWholeWords")->isChecked());
    QCOMPARE(test::Find<QSlider>(&section, "speechRate")->value(), kChildSpeechRate);
    // Building the section sets its widgets from the defaults, and that must not count as a choice
    // worth saving.
    QVERIFY(!dir.Exists("tamborix.conf"));
    // The section is never shown here, so isVisible() would be false in any case; isVisibleTo()
    // asks whether the note itself is hidden.
    QVERIFY(!section.note()->isVisibleTo(&section));
  }

  void choicesAreKeptInTheConfFile() {
    test::WorkDir dir;
    {
      Preferences preferences;
      SpeechSection section(preferences, nullptr);
      test::Find<QCheckBox>(&section, "speechEnabled")->click();
      test::Find<QCheckBox>(&section, "feedbackMode")->click();
      test::Find<QCheckBox>(&section, "speechMemory")->click();
      test::Find<QRadioButton>(&section, "speechSyllables")->click();
      test::Find<QSlider>(&section, "speechRate")->setValue(90);
    }
    // The first preferences object is gone by now, so these values can only come from the file.
    Preferences again;
    QVERIFY(SpeechEnabled(again));
    QVERIFY(FeedbackMode(again));
    QVERIFY(SpeakMemoryCards(again));
    // The one box left alone must stay off, which shows that the four switches are stored
    // separately.
    QVERIFY(!SpeakGlanceFeedback(again));
    QVERIFY(SpeakSyllables(again));
    QCOMPARE(SpeechRate(again), 90);
    SpeechSection section(again, nullptr);
    QVERIFY(test::Find<QRadioButton>(&section, "speechSyllables")->isChecked());
    QCOMPARE(test::Find<QSlider>(&section, "speechRate")->value(), 90);
  }

  void wheelScrollingPastTheTempoLeavesIt() {
    test::WorkDir dir;
    Preferences preferences;
    SpeechSection section(preferences, nullptr);
    auto* rate = test::Find<QSlider>(&section, "speechRate");
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    auto turn = [rate] {
      const QPointF at(rate->width() / 2.0, rate->height() / 2.0);
      // An angle delta of 120 is one notch of an ordinary wheel, turned upwards.
      QWheelEvent wheel(at, rate->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(rate, &wheel);
      // An event left unaccepted is what Qt hands on to the parent widget.
      return wheel.isAccepted();
    };
    // Not chosen: the wheel goes on to the scrolled window around the section.
    QVERIFY(!turn());
    QCOMPARE(rate->value(), kChildSpeechRate);
    QVERIFY(!dir.Exists("tamborix.conf"));
    // Clicked or tabbed to: the wheel sets the tempo.
    QApplication::setActiveWindow(&section);
    rate->setFocus();
    QTRY_VERIFY(rate->hasFocus());
    turn();
    // Only the direction is checked, so the test does not depend on the slider's step per notch.
    QVERIFY(rate->value() > kChildSpeechRate);
    QCOMPARE(SpeechRate(preferences), rate->value());
  }

  void followsChangesMadeElsewhere() {
    test::WorkDir dir;
    Preferences preferences;
    SpeechSection section(preferences, nullptr);
    preferences.SetValue(kSpeechGlanceFeedback, true);
    // Checked without waiting: the section has to follow within the SetValue call.
    QVERIFY(test::Find<QCheckBox>(&section, "speechGlance")->isChecked());
  }

  void aFileThatCannotBeWrittenKeepsTheOldChoice() {
    test::WorkDir dir;
    // A directory with the file's name makes writing fail, whatever rights the user has.
    QVERIFY(QDir(dir.path()).mkdir("tamborix.conf"));
    Preferences preferences;
    SpeechSection section(preferences, nullptr);
    auto* enabled = test::Find<QCheckBox>(&section, "speechEnabled");
    enabled->click();
    // The click had ticked the box, so the section must untick it after the failed write.
    QVERIFY(!enabled->isChecked());
    QVERIFY(!SpeechEnabled(preferences));
    auto* error = test::Find<QLabel>(&section, "speechWriteError");
    QVERIFY(error->isVisibleTo(&section));
    QVERIFY(!error->text().isEmpty());
  }

  void namesWhySoundIsMissingOnce() {
    test::WorkDir dir;
    Preferences preferences;
    test::FakeAudioOutput output;
    // Set before the speaker and the section exist, so both meet the problem from the start.
    output.problem = QStringLiteral("Keine Tonausgabe gefunden");
    speech::Speaker speaker(&output);
    SpeechSection section(preferences, &speaker);
    // The voice check may end later; the wait runs the event loop until it has.
    QTRY_VERIFY(speaker.VoiceChecked());
    QVERIFY(section.note()->isVisibleTo(&section));
    QCOMPARE(section.note()->text(), QStringLiteral("Keine Tonausgabe gefunden"));
    QVERIFY(!test::Find<QPushButton>(&section, "speechSample")->isEnabled());
  }

  // Without sound nothing that only speaks can be chosen, and each control says why; with sound
  // all of them can. The feedback in the window still shows its colours and stars.
  void soundOnlyControlsNeedSound_data() {
    QTest::addColumn<QString>("problem");
    QTest::newRow("sound") << QString();
    QTest::newRow("no sound output") << "Keine Tonausgabe gefunden";
  }
  void soundOnlyControlsNeedSound() {
    QFETCH(QString, problem);
    test::WorkDir dir;
    Preferences preferences;
    preferences.SetValue(kSpeechEnabled, true);
    test::FakeAudioOutput output;
    output.problem = problem;
    speech::Speaker speaker(&output);
    SpeechSection section(preferences, &speaker);
    QTRY_VERIFY(speaker.VoiceChecked());
    for (const char* name : {"speechEnabled", "speechRate", "speechWholeWords", "speechSyllables",
                             "speechGlance", "speechMemory", "speechSample"}) {
      auto* control = test::Find<QWidget>(&section, name);
      QVERIFY2(control, name);
      QCOMPARE(control->isEnabled(), problem.isEmpty());
      QCOMPARE(control->toolTip().contains(QStringLiteral("Ohne Ton nicht möglich: ") + problem),
               !problem.isEmpty());
    }
    auto* feedback = test::Find<QCheckBox>(&section, "feedbackMode");
    QVERIFY(feedback->isEnabled());
    QCOMPARE(feedback->toolTip().isEmpty(), problem.isEmpty());
    // The stored choice stays for a machine with sound.
    QVERIFY(test::Find<QCheckBox>(&section, "speechEnabled")->isChecked());
  }

  void theSampleSpeaksAtTheChosenRate() {
    test::WorkDir dir;
    Preferences preferences;
    test::FakeAudioOutput output;
    speech::Speaker speaker(&output);
    SpeechSection section(preferences, &speaker);
    QTRY_VERIFY(speaker.VoiceChecked());
    QVERIFY(!section.note()->isVisibleTo(&section));
    auto* sample = test::Find<QPushButton>(&section, "speechSample");
    sample->click();
    QTRY_COMPARE(output.played.size(), 1);
    test::Find<QRadioButton>(&section, "speechSyllables")->click();
    sample->click();
    QTRY_COMPARE(output.played.size(), 2);
    QCOMPARE(test::Measure(output.played[0]).pausesMs.size(), 0);
    // Two pauses separate three spoken parts, while the same sample as whole words has none.
    QCOMPARE(test::Measure(output.played[1]).pausesMs.size(), 2);
  }
};

QTEST_MAIN(SpeechSectionTest)
#include "test_speechsection.moc"
