// The desktop's sound device: named when it is missing; where there is one (a desktop, or a
// sound server with a null sink) it plays to the end and is cut off by a new request.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/speech/speaker.h"
#include "data/speech/speechoptions.h"
#include "data/speech/tones.h"
#include "support/testsupport.h"
#include "ui/speech/programspeech.h"
#include "ui/speech/qtaudiooutput.h"

using namespace tbx;
using namespace tbx::speech;

class QtAudioOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void theDesktopDeviceMissingIsNamed() {
    if (!QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has a sound device");
    QtAudioOutput output;
    QCOMPARE(output.Problem(), QStringLiteral("Keine Tonausgabe gefunden"));
    output.Play(MakeTone(Tone::kRight));
    QVERIFY(!output.IsPlaying());
    // The program's voice on the desktop's device names the same reason and stays silent.
    test::WorkDir dir;
    Preferences preferences;
    ProgramSpeech speech(preferences);
    QCOMPARE(speech.speaker().Problem(), QStringLiteral("Keine Tonausgabe gefunden"));
    preferences.SetValue(kSpeechEnabled, true);
    QVERIFY(speech.SaySeries("Banane", true, {"Ba-na-ne"}));
  }

  void theDesktopDevicePlaysToTheEndAndCanBeCutOff() {
    if (QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has no sound device");
    QtAudioOutput output;
    QVERIFY(output.Problem().isEmpty());
    QSignalSpy started(&output, &AudioOutput::started);
    QSignalSpy finished(&output, &AudioOutput::finished);
    output.Play(MakeTone(Tone::kRight));
    QCOMPARE(started.size(), 1);
    QVERIFY(output.IsPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QVERIFY(!output.IsPlaying());
    Speaker speaker(&output);
    speaker.Speak("Ap-fel-ku-chen");
    QTRY_COMPARE(started.size(), 2);
    speaker.PlayTone(Tone::kWrong);
    QCOMPARE(started.size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 5000);
    QVERIFY(output.Problem().isEmpty());
  }
};

QTEST_MAIN(QtAudioOutputTest)
#include "test_qtaudiooutput.moc"
