// What the separation, carpet and memory windows do alike.
#include "ui/exercises/boards/boardexercise.h"

#include "ui/twips.h"
#include "ui/widgets/palette.h"
#include "ui/windowhost.h"

namespace tbx {

BoardExercise::BoardExercise(WindowHost& host, const char* name, const char* caption, int widthTw,
                             int heightTw)
    : ProgramWindow(host, QString::fromLatin1(name), QString::fromUtf8(caption), widthTw,
                    heightTw) {}

void BoardExercise::Activated() {
  if (running_) emit sessionEnded();
  running_ = true;
  emit sessionStarted();
  NoteTurnShown();
  StartBoard();
}

void BoardExercise::Exit() {
  ClearBoard();
  if (running_) {
    running_ = false;
    emit sessionEnded();
  }
  host().Return(this);
}

Answer BoardExercise::AnswerBox(const QString& text, const QString& title) {
  return Say(text, title);
}

Answer BoardExercise::Say(const QString& text, const QString& title) {
  return host().dialogs().Message(text, title, Buttons::Ok, Icon::None, Answer::Ok);
}

widgets::Tile* BoardExercise::MakeBoardLabel(const char* name, int left, int top, int width,
                                             int height, bool clickable) {
  auto* label = new widgets::Tile(this, QString::fromLatin1(name));
  PlaceTw(label, left, top, width, height);
  label->SetColours(Qt::black, palette::kWindowGrey);
  if (!clickable) label->setFocusPolicy(Qt::NoFocus);
  return label;
}

void BoardExercise::NoteAnswer(const QString& target, const QString& answer, bool right) {
  emit turnAnswered(target, answer, right, shownAt_.isValid() ? shownAt_.elapsed() : 0);
  shownAt_.start();
}

}  // namespace tbx
