// What the separation, carpet and memory windows do alike.
#include "ui/exercises/boards/boardexercise.h"

#include "ui/feedback/inlineanswers.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/windowhost.h"

namespace tbx {

BoardExercise::BoardExercise(WindowHost& host, const char* name, const char* caption, int widthTw,
                             int heightTw)
    : ProgramWindow(host, QString::fromLatin1(name), QString::fromUtf8(caption), widthTw,
                    heightTw) {}

void BoardExercise::Activated() {
  if (running_) emit sessionEnded();
  running_ = true;
  rights_ = wrongs_ = 0;
  if (inline_) inline_->SetCounts(0, 0);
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
  // Every answer box of the boards confirms a solved word or board.
  if (inline_ &&
      inline_->ShowAt(true, text, answerArea_.isNull() ? rect() : answerArea_, rights_, wrongs_)) {
    return Answer::Ok;
  }
  return Say(text, title);
}

void BoardExercise::EnableInlineAnswers(int leftTw, int topTw, int widthTw, int heightTw) {
  inline_ = new InlineAnswers(this, host().speech(), TwRect(leftTw, topTw, widthTw, heightTw));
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

bool BoardExercise::InlineAnswersOn() const { return inline_ && inline_->on(); }

void BoardExercise::NoteAnswer(const QString& target, const QString& answer, bool right) {
  (right ? rights_ : wrongs_) += 1;
  if (inline_) inline_->SetCounts(rights_, wrongs_);
  emit turnAnswered(target, answer, right, shownAt_.isValid() ? shownAt_.elapsed() : 0);
  shownAt_.start();
}

}  // namespace tbx
