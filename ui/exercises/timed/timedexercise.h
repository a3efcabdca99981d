// The base of the timed trainings (search and glance): ten answer fields and a target, the start,
// stop and exit tiles, the counters, the sound-count slider and the timer. A training adds its
// layout and what its timer does.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <array>

#include "data/timedturn.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/programwindow.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

class InlineAnswers;

class TimedExercise : public ProgramWindow {
  Q_OBJECT
 public:
  struct Config {
    const char* name;     // the window's object name (Form3, Form4)
    const char* caption;  // window title (UTF-8)
    int widthTw;
    int heightTw;
    const char* boxTitle;  // title of the answer boxes
    // The timer stands still while a box of the window is open, so no tick arrives meanwhile.
    bool pauseTimerInBoxes;
  };

  TimedExercise(WindowHost& host, TimedSession& session, const Config& config);

  void Activated() override;
  void CloseRequested() override;

  QTimer* Zeit1;  // the training's timer: time bar or flash

 signals:
  // A start tile began a session in `mode`.
  void sessionStarted(ExerciseMode mode);
  // One turn was answered: `answer` is empty when the time ran out. `reactionMs` counts from the
  // moment the turn (or its repetition) was shown.
  void turnAnswered(const QString& target, const QString& answer, bool right, qint64 reactionMs);
  // The running session ended: stop tile, exit, a new activation, or no material for a turn.
  void sessionEnded();

 protected:
  // The controls the base drives, handed over once the training built its table.
  struct Controls {
    widgets::Tile* exit = nullptr;
    widgets::Tile* stop = nullptr;
    widgets::Tile* syllables = nullptr;
    widgets::Tile* words = nullptr;
    QLabel* rightCount = nullptr;
    QLabel* wrongCount = nullptr;
    QScrollBar* soundSlider = nullptr;
    QLabel* soundLabel = nullptr;
    QLabel* instruction = nullptr;
    QLabel* target = nullptr;
    QLabel* modeLabel = nullptr;  // optional
    std::array<widgets::Tile*, 10> answers{};
  };
  void Attach(const Controls& controls);
  // The ten answer fields Bezeichnung<first> ... Bezeichnung<first + 9>: Left, Top, Width in
  // twips, each 495 high, 18 point form font on the window grey.
  std::array<widgets::Tile*, 10> MakeAnswerFields(int first, const int (&leftTopWidth)[10][3]);
  // The white-on-black captions of the top strip.
  QLabel* MakeCaption(const char* name, const QString& text, int left, int top, int width,
                      int height, Qt::Alignment align);

  // What a training does on its tiles, clicks and ticks.
  virtual void StartMode(ExerciseMode mode) = 0;
  virtual void StopExercise() = 0;
  virtual void AnswerClicked(const QString& clickedText) = 0;
  virtual void TimerTick() = 0;
  // Runs when the sound slider moved, after its label was updated.
  virtual void SoundCountChanged(int) {}
  // Runs on every activation before the counters are reset.
  virtual void ResetForActivation() = 0;
  // Runs when no turn could be built, before the fields are shown and the box is said.
  virtual void NoTurnBuilt() = 0;
  // The text of the target field.
  virtual QString ShownTarget() const = 0;

  // Seeds the generator and builds a turn of the session's mode with the slider's sound count.
  // On failure the fields are cleared and the reason is said; the session ended.
  CandidateResult::Status BuildTurnFromData();
  // The one place where a box about an answer is shown; override for feedback in the window.
  virtual Answer AnswerBox(const QString& text, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None, Answer defaultButton = Answer::Ok);
  // Every box of the window goes through here (timer paused where the training wants it).
  Answer Say(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
             Icon icon = Icon::None, Answer defaultButton = Answer::Ok);

  void ShowFields();
  void ShowCounters();
  void ShowTarget();
  // The moment a turn was shown, for the reaction time.
  void NoteTurnShown() { shownAt_.start(); }
  void NoteSessionStarted(ExerciseMode mode);
  void NoteAnswer(const QString& answer, bool right);
  void NoteSessionEnded();

  const Controls& controls() const { return controls_; }

  // In feedback mode the answers are shown inside the window, with the star counter at this
  // place (twips); the boxes stay as they are otherwise.
  void EnableInlineAnswers(int leftTw, int topTw, int widthTw, int heightTw);
  // The training said the answer itself (with its sound); the window's feedback stays silent.
  void TakeAnswerSound() { answerSoundTaken_ = true; }
  // A new text stands in the target field (empty: no turn runs).
  virtual void TargetShown(const QString&) {}

 private:
  void ApplySyllableFont(const QString& family);

  TimedSession& session_;
  Config config_;
  Controls controls_;
  QElapsedTimer shownAt_;
  bool running_ = false;
  InlineAnswers* inline_ = nullptr;
  QString lastAnswer_;
  bool lastRight_ = false;
  bool answerSoundTaken_ = false;
};

}  // namespace tbx
