// The layer of the timed trainings (search and glance) over the exercise base: ten answer fields
// and a target, the start, stop and exit tiles, the counters, the sound-count slider and the
// timer. A training adds its layout and what its timer does.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <array>

#include "data/timedturn.h"
#include "ui/exercises/exercisewindow.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

class ReadingFields;

class TimedExercise : public ExerciseWindow {
  Q_OBJECT
 public:
  struct Config {
    ExerciseId exercise;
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

 protected:
  // The controls this layer drives, handed over once the training built its table.
  struct Controls {
    widgets::Tile* exit = nullptr;
    widgets::Tile* stop = nullptr;
    widgets::Tile* syllables = nullptr;
    widgets::Tile* words = nullptr;
    QLabel* rightCount = nullptr;
    QLabel* wrongCount = nullptr;
    QScrollBar* soundSlider = nullptr;
    QScrollBar* speedSlider = nullptr;  // recorded with the session
    QLabel* soundLabel = nullptr;
    QLabel* instruction = nullptr;
    QLabel* target = nullptr;
    widgets::Shape* targetBackground = nullptr;  // the coloured field behind the target
    QLabel* modeLabel = nullptr;                 // optional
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
  // A box about the answer just given, titled like the window's boxes; in feedback mode the
  // field the child clicked glows instead (after a time-out, the target), and the timer stands
  // still until `then` goes on.
  void AnswerBox(const QString& text, std::function<void(Answer)> then,
                 Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                 Answer defaultButton = Answer::Ok);
  // Every box of the window goes through here (timer paused where the training wants it).
  Answer Say(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
             Icon icon = Icon::None, Answer defaultButton = Answer::Ok) override;

  void ShowFields();
  void ShowCounters();
  void ShowTarget();
  // A start tile began a session in `mode`, unless its first turn could not be built.
  void NoteSessionStarted(ExerciseMode mode);
  void NoteAnswer(const QString& answer, bool right);
  void NoteSessionEnded() { EndSession(); }
  void DescribeSession(records::SessionStart* start) const override;

  const Controls& controls() const { return controls_; }
  // The target and the answer fields under the teacher's reading options.
  ReadingFields* readingFields() const { return reading_; }

  // Feedback in the window, its stars and its message at these places (twips).
  void EnableInlineAnswers(const QRect& counterTw, const QRect& bannerTw);
  // A new text stands in the target field (empty: no turn runs).
  virtual void TargetShown(const QString&) {}

 private:
  void ApplySyllableFont(const QString& family);
  // Each field's font fitted to its text, while reading options are chosen.
  void FitReadingFields();

  TimedSession& session_;
  Config config_;
  Controls controls_;
  ReadingFields* reading_ = nullptr;
  ExerciseMode sessionMode_ = ExerciseMode::None;
  QString lastAnswer_;
  bool lastRight_ = false;
};

}  // namespace tbx
