// The layer of the board exercises (separation, carpet, memory) over the exercise base: a new
// board, and with it a session, on every activation; the exit that clears it; labels and tiles
// in the boards' look.
#pragma once

#include <QRect>
#include <QString>

#include "ui/exercises/exercisewindow.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

class BoardExercise : public ExerciseWindow {
  Q_OBJECT
 public:
  BoardExercise(WindowHost& host, ExerciseId exercise, const char* name, const char* caption,
                int widthTw, int heightTw);

  // Every activation starts a new board: a session.
  void Activated() override;
  void CloseRequested() override { Exit(); }

 protected:
  // What the activation does: the exercise's new board.
  virtual void StartBoard() = 0;
  // What the exit tile empties before the window returns to the main window.
  virtual void ClearBoard() {}
  void Exit();

  // A box confirming a solved word or board; in feedback mode it shows where the last answer
  // was given.
  // `then` goes on once it was seen.
  void AnswerBox(const QString& text, const QString& title,
                 std::function<void(Answer)> then = nullptr);

  // A label in the boards' look: black on the window grey, centred. Only a clickable one is
  // reached with Tab.
  widgets::Tile* MakeBoardLabel(const char* name, int left, int top, int width, int height,
                                bool clickable = false);

  // Where the last answer was given (pixels), for the glow of the next answer shown.
  void NoteAnswerArea(const QRect& area) { answerArea_ = area; }

 private:
  QRect answerArea_;
};

}  // namespace tbx
