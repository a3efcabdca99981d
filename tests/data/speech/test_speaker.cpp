// Speaking from the windows: the voice works off the window's thread, a new request cuts off
// the one playing, and without a device or a voice the program stays silent with one reason.
#include <QSignalSpy>
#include <QtTest>
#include <condition_variable>
#include <mutex>

#include "data/speech/audiooutput.h"
#include "data/speech/speaker.h"
#include "support/soundcheck.h"

using namespace tbx;
using namespace tbx::speech;

namespace {

// A voice that hangs inside its work, as the voice library once did waiting on a condition.
class StuckEngine : public SpeechEngine {
 public:
  struct Gate {
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
    bool entered = false;
  };
  explicit StuckEngine(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
  QString Problem() override { return {}; }
  Pcm Synthesize(const QList<SpeechPiece>&, int, const std::function<bool()>&) override {
    std::unique_lock guard(gate_->lock);
    gate_->entered = true;
    gate_->opened.wait(guard, [this] { return gate_->open; });
    return {};
  }

 private:
  std::shared_ptr<Gate> gate_;
};

}  // namespace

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

  // Quitting while the voice speaks never waits for it without end: a voice that hangs is waited
  // for a bounded time and left behind with a line in the log.
  void quittingDuringSpeechNeverHangs() {
    test::FakeAudioOutput output;
    for (int run = 0; run < 1000; ++run) {
      Speaker speaker(&output);
      speaker.Speak(run % 2 ? "Ap-fel-ku-chen" : "m");
    }
    auto gate = std::make_shared<StuckEngine::Gate>();
    {
      auto speaker = std::make_unique<Speaker>(&output, std::make_unique<StuckEngine>(gate));
      speaker->Speak("Ba-na-ne");
      QTRY_VERIFY([&] {
        std::lock_guard guard(gate->lock);
        return gate->entered;
      }());
      QTest::ignoreMessage(QtWarningMsg,
                           QRegularExpression("Stimme hat nach 1000 ms nicht aufgehört"));
      speaker.reset();
    }
    // Let the stuck voice go, so that the test ends as a program would.
    {
      std::lock_guard guard(gate->lock);
      gate->open = true;
    }
    gate->opened.notify_all();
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
