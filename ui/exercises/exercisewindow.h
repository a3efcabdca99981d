// The base of every exercise window: where a session starts and ends, where a turn is shown and
// answered, and where an answer is shown to the child, in a box or inside the window. Each of
// these moments goes out as the record the program stores; the timed and the board exercises
// add only what their windows do differently.
#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <QString>
#include <functional>

#include "data/exercisetable.h"
#include "data/records/records.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/programwindow.h"

namespace tbx {

class InlineAnswers;

class ExerciseWindow : public ProgramWindow {
  Q_OBJECT
 public:
  // Where the time to an answer is counted from.
  enum class Clock {
    FromTurnShown,   // the target (or its repetition) appearing
    FromLastAnswer,  // on a board every answer starts the next turn
  };

  ExerciseWindow(WindowHost& host, ExerciseId exercise, Clock clock, const char* name,
                 const char* caption, int widthTw, int heightTw);
  // A session still running ends with what was answered; the window's own figures are gone.
  ~ExerciseWindow() override;

  const ExerciseInfo& exercise() const { return Exercise(exercise_); }
  bool sessionRunning() const { return running_; }
  // Ends the running session, as leaving the window does; nothing happens without one.
  void EndSession();

 signals:
  // A session began: the child, the exercise, its settings and the sequence, as they are now.
  void sessionStarted(const tbx::records::SessionStart& start);
  // One answer: `answer` is empty when the time ran out.
  void turnAnswered(const tbx::records::Turn& turn);
  // The counters of the session as it ends.
  void sessionEnded(const tbx::records::SessionEnd& end);

 protected:
  // A session that is still running ends first.
  void StartSession();
  // What an exercise adds to its session's start (its sliders and mode) and end (its points).
  virtual void DescribeSession(records::SessionStart*) const {}
  virtual void DescribeEnd(records::SessionEnd*) const {}
  // The flash time of the turn being answered; 0 where the exercise flashes nothing.
  virtual int TurnFlashMs() const { return 0; }

  // The moment a turn was shown, for the reaction time.
  void NoteTurnShown() { shownAt_.start(); }
  void NoteAnswer(const QString& target, const QString& answer, bool right);
  // What was answered in the running session.
  int sessionRight() const { return right_; }
  int sessionWrong() const { return wrong_; }

  // In feedback mode the answers are shown inside the window, with the star counter at `counter`
  // and the message in `banner` (twips, away from what the child reads); the boxes stay as they
  // are otherwise.
  void EnableInlineAnswers(const QRect& counterTw, const QRect& bannerTw);
  // As above, with the star counter in a framed band of `bandTw` twips below the window's own
  // area: the window grows by the band while feedback mode is on, so that nothing the child
  // reads or answers in has to share its room with the counter.
  void EnableInlineAnswersBelow(int bandTw, const QRect& bannerTw);
  bool InlineAnswersOn() const;
  // An answer is being shown in the window; the exercise goes on when it has ended.
  bool AnswerShowing() const;
  // The counts the stars show, also while they are hidden.
  void ShowStars(int right, int wrong);
  // The exercise said the answer itself (with its sound); the next answer shown stays silent.
  void TakeAnswerSound() { answerSoundTaken_ = true; }

  // How an answer is shown inside the window: the glowing `area` (pixels) and the stars' counts.
  struct InlineAnswer {
    bool right = true;
    QRect area;
    int rightCount = 0;
    int wrongCount = 0;
  };
  // The one place where a box about an answer is shown; `then` goes on with the box's answer.
  // In feedback mode the answer shows inside the window instead (a yes-no question with its
  // answers there), and `then` runs once it has ended: the next turn never comes while the
  // child still reads about the last one, and that time is no one's reaction time. A session
  // ended meanwhile drops `then`.
  void ShowAnswer(const InlineAnswer& shown, const QString& text, const QString& title,
                  std::function<void(Answer)> then, Buttons buttons = Buttons::Ok,
                  Icon icon = Icon::None, Answer defaultButton = Answer::Ok);
  // Every box of the window goes through here.
  virtual Answer Say(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
                     Icon icon = Icon::None, Answer defaultButton = Answer::Ok);

  // Where the keys start when the window opens: the control a child plays with first.
  void SetKeyStart(QWidget* w) { keyStart_ = w; }
  void FocusKeyStart();
  // The arrow keys move between the window's controls, Esc leaves as the exit tile does.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Finish(bool described);
  void AnswerEnded(Answer answer);

  ExerciseId exercise_;
  Clock clock_;
  QElapsedTimer shownAt_;
  bool running_ = false;
  int right_ = 0;
  int wrong_ = 0;
  // The window's size without the star band, and the band's height (0: no band).
  QSize designSize_;
  int bandTw_ = 0;
  QWidget* band_ = nullptr;  // the frame of the star band
  void FitStarBand();
  InlineAnswers* inline_ = nullptr;
  bool answerSoundTaken_ = false;
  std::function<void(Answer)> pending_;  // what follows the answer shown in the window
  QWidget* keyStart_ = nullptr;
};

}  // namespace tbx
