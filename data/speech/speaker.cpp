// Speaks on request without holding up the window.
#include "data/speech/speaker.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include "data/speech/audiooutput.h"

namespace tbx::speech {

// Jobs on the voice's thread share the engine and the request counter, so both stay alive until
// the last job lets go of them. A null engine becomes the default voice.
Speaker::Speaker(AudioOutput* output, std::unique_ptr<SpeechEngine> engine, QObject* parent)
    : QObject(parent),
      output_(output),
      engine_(engine ? std::move(engine) : std::make_unique<SpeechEngine>()),
      thread_(new QThread(this)),
      worker_(new QObject),
      generation_(std::make_shared<std::atomic<quint64>>(0)) {
  connect(output_, &AudioOutput::started, this, [this] {
    lastLatencyMs_ = requestClock_.isValid() ? requestClock_.elapsed() : -1;
    emit soundStarted();
  });
  connect(output_, &AudioOutput::problemChanged, this,
          [this](const QString&) { emit problemChanged(Problem()); });
  thread_->setObjectName(QStringLiteral("Sprachausgabe"));
  worker_->moveToThread(thread_);
  // The worker has no parent, as moveToThread() demands, so the end of its thread deletes it.
  connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_->start();
  // Loading the voice takes a moment: do it now, on the voice's thread, so that the first click
  // does not wait for it.
  QPointer<Speaker> self(this);
  std::shared_ptr<SpeechEngine> engine_copy = engine_;
  QMetaObject::invokeMethod(worker_, [self, engine_copy] {
    const QString problem = engine_copy->Problem();
    // Posts the result back to the speaker's thread, where voiceProblem_ is also read, so it needs
    // no lock.
    QMetaObject::invokeMethod(
        self.data(),
        [self, problem] {
          if (!self) return;
          self->voiceProblem_ = problem;
          self->voiceChecked_ = true;
          emit self->problemChanged(self->Problem());
        },
        Qt::QueuedConnection);
  });
}

Speaker::~Speaker() {
  // Raising the number first makes a running synthesis see itself cancelled, which keeps the
  // wait() below short.
  ++*generation_;
  thread_->quit();
  thread_->wait();
  if (output_) output_->Stop();
}

QString Speaker::Problem() const {
  const QString device = output_->Problem();
  return device.isEmpty() ? voiceProblem_ : device;
}

void Speaker::Speak(const QString& text, std::optional<Tone> lead) {
  SpeakPieces(PlanSpeech(text, style_), lead);
}

void Speaker::SpeakPieces(const QList<SpeechPiece>& pieces, std::optional<Tone> lead) {
  // The number makes older requests stale: if this one is 5 and Stop() raises the counter to 6,
  // job 5 gives up at its next check.
  const quint64 generation = ++*generation_;
  requestClock_.start();
  output_->Stop();
  // Until the voice has loaded, voiceProblem_ is empty, so an early request passes and queues
  // behind the loading.
  if (!output_->Problem().isEmpty() || !voiceProblem_.isEmpty()) return;
  QPointer<Speaker> self(this);
  std::shared_ptr<SpeechEngine> engine = engine_;
  std::shared_ptr<std::atomic<quint64>> current = generation_;
  const int rate = rate_;
  QMetaObject::invokeMethod(worker_, [=] {
    if (*current != generation) return;  // a newer request came before the voice got to it
    Pcm pcm = engine->Synthesize(pieces, rate, [&] { return *current != generation; });
    // Empty after a cancel, a voice problem or no pieces; the lead tone is then left out too.
    if (pcm.isEmpty()) return;
    if (lead) {
      // Made at the voice's sample rate because both end up in one buffer; at 22050 Hz the 120 ms
      // gap is 2646 samples.
      Pcm tone = MakeTone(*lead, pcm.sampleRate);
      tone.AppendSilence(120);
      tone.samples += pcm.samples;
      pcm.samples = std::move(tone.samples);
    }
    QMetaObject::invokeMethod(
        self.data(),
        [self, generation, pcm] {
          if (self) self->Deliver(generation, pcm);
        },
        Qt::QueuedConnection);
  });
}

void Speaker::Deliver(quint64 generation, const Pcm& pcm) {
  // A newer request or Stop() may have come while this delivery was queued, so the number is
  // checked once more here.
  if (*generation_ != generation) return;
  output_->Play(pcm);
}

void Speaker::PlayTone(Tone tone) {
  // Also drops speech still being synthesized, which would otherwise cut off the tone when
  // delivered.
  ++*generation_;
  requestClock_.start();
  if (!output_->Problem().isEmpty()) return;
  output_->Play(MakeTone(tone));
}

void Speaker::Stop() {
  ++*generation_;
  output_->Stop();
}

}  // namespace tbx::speech
