// The one place an exercise window asks how to show an answer: in feedback mode inside the window
// (glow, sound, stars, the message for a moment), otherwise the window shows its box as before.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include "ui/kit/platform/dialogs.h"

class QWidget;

namespace tbx {

class AnswerFeedback;
class ProgramSpeech;

class InlineAnswers : public QObject {
  Q_OBJECT
 public:
  // The star counter stands at `counterArea` of `window` while feedback mode is on, the message
  // in `bannerArea` (the half away from the answer when empty).
  InlineAnswers(QWidget* window, ProgramSpeech& speech, const QRect& counterArea,
                const QRect& bannerArea = QRect());

  // True when the answer is shown in the window (ended() follows once it is over); false when
  // the window shows its box. `sound`: false when the window already plays its own (the glance
  // training's spoken target). With `question` the message asks yes or no; otherwise ended()
  // carries `result`.
  bool Show(bool right, const QString& message, QWidget* field, int rightCount, int wrongCount,
            bool sound = true);
  bool ShowAt(bool right, const QString& message, const QRect& area, int rightCount, int wrongCount,
              bool sound = true, bool question = false, Answer result = Answer::Ok);
  // What is shown goes away at once; no ended() follows.
  void Cancel();
  // The counts after an activation or a new session, also while the counter is hidden.
  void SetCounts(int rightCount, int wrongCount);

  bool on() const;
  AnswerFeedback& feedback() { return *feedback_; }

 signals:
  void ended(tbx::Answer answer);

 private:
  void Follow();

  ProgramSpeech& speech_;
  AnswerFeedback* feedback_;
};

}  // namespace tbx
