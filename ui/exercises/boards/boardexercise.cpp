// What the separation, carpet and memory windows do alike.
#include "ui/exercises/boards/boardexercise.h"

#include "ui/kit/twips.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/windowhost.h"

namespace tbx {

BoardExercise::BoardExercise(WindowHost& host, ExerciseId exercise, const char* name,
                             const char* caption, int widthTw, int heightTw)
    : ExerciseWindow(host, exercise, Clock::FromLastAnswer, name, caption, widthTw, heightTw) {}

void BoardExercise::Activated() {
  StartSession();
  ShowStars(0, 0);
  NoteTurnShown();
  StartBoard();
  FocusKeyStart();
}

void BoardExercise::Exit() {
  ClearBoard();
  EndSession();
  host().Return(this);
}

void BoardExercise::AnswerBox(const QString& text, const QString& title,
                              std::function<void(Answer)> then) {
  ShowAnswer({true, answerArea_, sessionRight(), sessionWrong()}, text, title, std::move(then));
}

widgets::Tile* BoardExercise::MakeBoardLabel(const char* name, int left, int top, int width,
                                             int height, bool clickable) {
  auto* label = new widgets::Tile(this, QString::fromLatin1(name));
  PlaceTw(label, left, top, width, height);
  label->SetColours(Qt::black, palette::kWindowGrey);
  if (!clickable) label->setFocusPolicy(Qt::NoFocus);
  return label;
}

}  // namespace tbx
