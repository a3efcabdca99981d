// The base of the board exercises (separation, carpet, memory): a new board on every activation,
// the exit that clears it, labels and tiles in the boards' look, and one place for their boxes.
#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <QString>

#include "ui/kit/platform/dialogs.h"
#include "ui/kit/programwindow.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

class InlineAnswers;

class BoardExercise : public ProgramWindow {
  Q_OBJECT
 public:
  BoardExercise(WindowHost& host, const char* name, const char* caption, int widthTw, int heightTw);

  // Every activation starts a new board: a session.
  void Activated() override;
  void CloseRequested() override { Exit(); }

 signals:
  void sessionStarted();
  // One answer on the board: `target` what was asked for, `answer` what the child gave.
  // `reactionMs` counts from the moment the board or its last turn was shown.
  void turnAnswered(const QString& target, const QString& answer, bool right, qint64 reactionMs);
  void sessionEnded();

 protected:
  // What the activation does: the exercise's new board.
  virtual void StartBoard() = 0;
  // What the exit tile empties before the window returns to the main window.
  virtual void ClearBoard() {}
  void Exit();

  // The one place where a box about an answer is shown; override for feedback in the window.
  virtual Answer AnswerBox(const QString& text, const QString& title);
  // Every other box of the window.
  Answer Say(const QString& text, const QString& title);

  // A label in the boards' look: black on the window grey, centred. Only a clickable one is
  // reached with Tab.
  widgets::Tile* MakeBoardLabel(const char* name, int left, int top, int width, int height,
                                bool clickable = false);

  void NoteTurnShown() { shownAt_.start(); }
  void NoteAnswer(const QString& target, const QString& answer, bool right);

  // In feedback mode the answers are shown inside the window, with the star counter at this
  // place (twips); the boxes stay as they are otherwise.
  void EnableInlineAnswers(int leftTw, int topTw, int widthTw, int heightTw);
  bool InlineAnswersOn() const;
  // Where the last answer was given (pixels), for the glow of the next answer shown.
  void NoteAnswerArea(const QRect& area) { answerArea_ = area; }

 private:
  QElapsedTimer shownAt_;
  InlineAnswers* inline_ = nullptr;
  QRect answerArea_;
  int rights_ = 0;
  int wrongs_ = 0;
  bool running_ = false;
};

}  // namespace tbx
