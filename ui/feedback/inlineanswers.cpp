// The one place an exercise window asks how to show an answer.
#include "ui/feedback/inlineanswers.h"

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "ui/feedback/answerfeedback.h"
#include "ui/speech/programspeech.h"

namespace tbx {

InlineAnswers::InlineAnswers(QWidget* window, ProgramSpeech& speech, const QRect& counterArea,
                             const QRect& bannerArea)
    : QObject(window), speech_(speech), feedback_(new AnswerFeedback(window, &speech.speaker())) {
  feedback_->counter()->setGeometry(counterArea);
  feedback_->SetBannerArea(bannerArea);
  connect(feedback_, &AnswerFeedback::ended, this, &InlineAnswers::ended);
  Follow();
  connect(&speech_.preferences(), &Preferences::changed, this, [this](const QString& key) {
    if (key == kSpeechFeedbackMode) Follow();
  });
}

bool InlineAnswers::on() const { return speech_.feedbackMode(); }

// The counter is a plain child of the window, so it is raised on showing to lie above its
// siblings.
void InlineAnswers::Follow() {
  feedback_->counter()->setVisible(on());
  if (on()) feedback_->counter()->raise();
}

bool InlineAnswers::Show(bool right, const QString& message, QWidget* field, int rightCount,
                         int wrongCount, bool sound) {
  // Nothing has been shown or counted at this point, so the caller must show its own box.
  if (!on()) return false;
  feedback_->Show(right, message, field, rightCount, wrongCount, sound);
  return true;
}

bool InlineAnswers::ShowAt(bool right, const QString& message, const QRect& area, int rightCount,
                           int wrongCount, bool sound, bool question, Answer result) {
  if (!on()) return false;
  if (question) {
    feedback_->Ask(right, message, area, rightCount, wrongCount, sound);
  } else {
    feedback_->ShowAt(right, message, area, rightCount, wrongCount, sound, result);
  }
  return true;
}

void InlineAnswers::Cancel() { feedback_->Cancel(); }

void InlineAnswers::SetCounts(int rightCount, int wrongCount) {
  // Set even while hidden, so that the numbers are right when the mode is switched on.
  feedback_->counter()->SetCounts(rightCount, wrongCount);
  // Kept above what the window raised since (the listening search's button).
  if (on()) feedback_->counter()->raise();
}

}  // namespace tbx
