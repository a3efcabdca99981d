// Speaking from the windows: the voice works off the window's thread, a new request cuts off
// the one playing, and without a device or a voice the program stays silent with one reason.
#include <QSignalSpy>
#include <QtTest>

#include "data/speech/audiooutput.h"
#include "data/speech/speaker.h"
#include "support/soundcheck.h"

using namespace tbx;
using namespace tbx::speech;

class SpeakerTest : public QObject {
  Q_OBJECT

 private slots:
  void speaksThroughTheDevice() {
    test::FakeAudioOutput output;
    Speaker speaker(&output);
    QSignalSpy started(&speaker, &Speaker::soundStarted);
    speaker.SetStyle(SpeechStyle::kSyllables);
    speaker.Speak("Ba-na-ne");
    // The request returns before the voice has spoken: the window is never held up.
    QVERIFY(output.played.isEmpty());
    QTRY_COMPARE(output.played.size(), 1);
    QCOMPARE(started.size(), 1);
    QVERIFY(speaker.lastLatencyMs() >= 0);
    const test::SoundShape shape = test::Measure(output.played.first());
    QVERIFY(shape.peak > 0.3);
    QCOMPARE(shape.pausesMs.size(), 2);
    QVERIFY(speaker.Problem().isEmpty());
  }

  void aNewRequestCutsOffTheOnePlaying() {
    test::FakeAudioOutput output;
    Speaker speaker(&output);
    speaker.SetStyle(SpeechStyle::kSyllables);
    speaker.Speak("Ap-fel-ku-chen");
    QTRY_COMPARE(output.played.size(), 1);
    QVERIFY(output.playing);
    speaker.Speak("m");
    // Cut off at the click, not when the next sound is ready.
    QCOMPARE(output.cutOff, 1);
    QVERIFY(!output.playing);
    QTRY_COMPARE(output.played.size(), 2);
    QVERIFY(output.played[1].durationMs() < output.played[0].durationMs() / 3);
  }

  void requestsInQuickSuccessionPlayOnlyTheLast() {
    test::FakeAudioOutput output;
    Speaker speaker(&output);
    for (const QString& word : {"Ba-na-ne", "Ap-fel", "Ti-ger", "Au-to", "sch"})
      speaker.Speak(word);
    // The voice takes requests in order, so when the last one has played every earlier one was
    // either skipped or came back and was dropped.
    QTRY_COMPARE(output.played.size(), 1);
    QVERIFY(output.played.first().durationMs() < 700);
  }

  void stopSilencesAndDropsWhatWasAsked() {
    test::FakeAudioOutput output;
    Speaker speaker(&output);
    speaker.Speak("Ba-na-ne");
    speaker.Stop();
    speaker.Speak("Ti-ger");
    speaker.Stop();
    QSignalSpy started(&speaker, &Speaker::soundStarted);
    // A later request still plays: nothing is left behind that blocks the voice.
    speaker.Speak("m");
    QTRY_COMPARE(started.size(), 1);
    QCOMPARE(output.played.size(), 1);
    QVERIFY(output.played.first().durationMs() < 1000);
  }

  void tonesAreShortAndTheLeadComesFirst() {
    const Pcm right = MakeTone(Tone::kRight);
    const Pcm wrong = MakeTone(Tone::kWrong);
    for (const Pcm& tone : {right, wrong}) {
      const test::SoundShape shape = test::Measure(tone);
      QVERIFY(shape.peak > 0.2 && shape.peak < 0.6);
      QVERIFY(tone.durationMs() >= 250 && tone.durationMs() <= 600);
    }
    test::FakeAudioOutput output;
    Speaker speaker(&output);
    speaker.Speak("sch");
    QTRY_COMPARE(output.played.size(), 1);
    speaker.Speak("sch", Tone::kRight);
    QTRY_COMPARE(output.played.size(), 2);
    const qint64 plain = output.played[0].durationMs();
    QVERIFY(output.played[1].durationMs() >= plain + right.durationMs());
    QCOMPARE(output.played[1].samples.mid(0, 200), right.samples.mid(0, 200));
  }

  void noDeviceIsSilentWithOneReason() {
    test::FakeAudioOutput output;
    output.problem = QStringLiteral("Keine Tonausgabe gefunden");
    Speaker speaker(&output);
    QSignalSpy started(&speaker, &Speaker::soundStarted);
    speaker.Speak("Ba-na-ne");
    speaker.PlayTone(Tone::kWrong);
    QCOMPARE(speaker.Problem(), QStringLiteral("Keine Tonausgabe gefunden"));
    QTRY_VERIFY(speaker.VoiceChecked());
    QTest::qWait(0);
    QVERIFY(output.played.isEmpty());
    QCOMPARE(started.size(), 0);
  }

  void aMissingVoiceIsSilentWithOneReason() {
    test::FakeAudioOutput output;
    Speaker speaker(&output, std::make_unique<SpeechEngine>(QStringLiteral("keine-stimme")));
    QSignalSpy problems(&speaker, &Speaker::problemChanged);
    QTRY_VERIFY(speaker.VoiceChecked());
    QCOMPARE(speaker.Problem(), QStringLiteral("Die deutsche Stimme wurde nicht gefunden."));
    QCOMPARE(problems.size(), 1);
    speaker.Speak("Ba-na-ne");
    QTest::qWait(0);
    QVERIFY(output.played.isEmpty());
  }
};

QTEST_GUILESS_MAIN(SpeakerTest)
#include "test_speaker.moc"
