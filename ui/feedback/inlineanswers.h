// The one place an exercise window asks how to show an answer: in feedback mode inside the window
// (glow, sound, stars, the message for a moment), otherwise the window shows its box as before.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace tbx {

class AnswerFeedback;
class ProgramSpeech;

class InlineAnswers : public QObject {
  Q_OBJECT
 public:
  // The star counter stands at `counterArea` of `window` while feedback mode is on.
  InlineAnswers(QWidget* window, ProgramSpeech& speech, const QRect& counterArea);

  // True when the answer was shown in the window; false when the window shows its box.
  // `sound`: false when the window already plays its own (the glance training's spoken target).
  bool Show(bool right, const QString& message, QWidget* field, int rightCount, int wrongCount,
            bool sound = true);
  bool ShowAt(bool right, const QString& message, const QRect& area, int rightCount, int wrongCount,
              bool sound = true);
  // The counts after an activation or a new session, also while the counter is hidden.
  void SetCounts(int rightCount, int wrongCount);

  bool on() const;
  AnswerFeedback& feedback() { return *feedback_; }

 private:
  void Follow();

  ProgramSpeech& speech_;
  AnswerFeedback* feedback_;
};

}  // namespace tbx
