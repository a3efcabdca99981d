// Speaks on request without holding up the window: the voice works on a thread of its own and
// a new request cuts off the one before it.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "data/speech/pcm.h"
#include "data/speech/speechengine.h"
#include "data/speech/tones.h"
#include "data/speech/utterance.h"

class QThread;

namespace tbx::speech {

class AudioOutput;

class Speaker : public QObject {
  Q_OBJECT
 public:
  // `output` is the sound device, not owned, and outlives the speaker. `engine` is the voice
  // (the German voice when null).
  explicit Speaker(AudioOutput* output, std::unique_ptr<SpeechEngine> engine = nullptr,
                   QObject* parent = nullptr);
  ~Speaker() override;

  void SetRate(int wordsPerMinute) { rate_ = wordsPerMinute; }
  int rate() const { return rate_; }
  void SetStyle(SpeechStyle style) { style_ = style; }
  SpeechStyle style() const { return style_; }
  // Tells real words from pseudo-words: gives a word's entry in the word list, with its
  // syllable breaks, for its FoldedWord(); empty when it is not in the list. Asked on the
  // window's thread at each request.
  void SetWordSource(std::function<QString(const QString& folded)> realWord) {
    realWord_ = std::move(realWord);
  }
  // The teacher's pronunciations by FoldedWord(), one phoneme entry per syllable.
  void SetCorrections(QHash<QString, QStringList> corrections) {
    corrections_ = std::move(corrections);
  }
  // The longest the window waits at exit for the voice's thread; a voice that does not come back
  // in time is left behind with a line in the log.
  static constexpr int kExitWaitMs = 1000;

  // Says `text` (blank-separated words, hyphens mark syllables) in the current style, after
  // `lead` when given: each word in its one pronunciation (PlanSpeech), worked out on the
  // voice's thread. Cuts off what is playing at once; returns at once.
  void Speak(const QString& text, std::optional<Tone> lead = std::nullopt);
  void SpeakPieces(const QList<SpeechPiece>& pieces, std::optional<Tone> lead = std::nullopt);
  // Plays the short right or wrong sound, cutting off what is playing.
  void PlayTone(Tone tone);
  // Silence now, and nothing of what was asked before comes later.
  void Stop();

  // Empty while the program can speak; otherwise the reason, for the settings window. The
  // voice's own problem is known once it was loaded on its thread (problemChanged()).
  QString Problem() const;
  // True once the voice was loaded (successfully or not).
  bool VoiceChecked() const { return voiceChecked_; }
  // Milliseconds from the last request to the device taking its first samples.
  qint64 lastLatencyMs() const { return lastLatencyMs_; }

 signals:
  void problemChanged(const QString& problem);
  // The device took the first samples of a request.
  void soundStarted();

 private:
  void Deliver(quint64 generation, const Pcm& pcm);
  void Request(std::function<QList<SpeechPiece>(SpeechEngine&)> plan, std::optional<Tone> lead);

  AudioOutput* output_;
  std::shared_ptr<SpeechEngine> engine_;
  QThread* thread_;
  QObject* worker_;  // lives on thread_
  std::shared_ptr<std::atomic<quint64>> generation_;
  int rate_ = kChildSpeechRate;
  SpeechStyle style_ = SpeechStyle::kWholeWords;
  std::function<QString(const QString&)> realWord_;
  QHash<QString, QStringList> corrections_;
  QString voiceProblem_;
  bool voiceChecked_ = false;
  QElapsedTimer requestClock_;
  qint64 lastLatencyMs_ = -1;
};

}  // namespace tbx::speech
