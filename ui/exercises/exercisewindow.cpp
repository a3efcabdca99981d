// What every exercise window does alike.
#include "ui/exercises/exercisewindow.h"

#include <QDateTime>
#include <QKeyEvent>
#include <algorithm>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "ui/feedback/answerfeedback.h"
#include "ui/feedback/inlineanswers.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/keyboardfocus.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/windowhost.h"

namespace tbx {

namespace {

// A reaction longer than a day is a clock that jumped, not a child thinking.
constexpr qint64 kLongestReactionMs = 24 * 3600 * 1000;

QString SequenceName(const ProgramData& data) {
  const int i = data.state.selectedSequence();
  return i >= 0 && i < data.sequences().size() ? data.sequences().names.at(i) : QString();
}

}  // namespace

ExerciseWindow::ExerciseWindow(WindowHost& host, ExerciseId exercise, Clock clock, const char* name,
                               const char* caption, int widthTw, int heightTw)
    : ProgramWindow(host, QString::fromLatin1(name), QString::fromUtf8(caption), widthTw, heightTw),
      exercise_(exercise),
      clock_(clock) {}

ExerciseWindow::~ExerciseWindow() { Finish(false); }

void ExerciseWindow::StartSession() {
  EndSession();
  running_ = true;
  right_ = wrong_ = 0;
  records::SessionStart start;
  start.child = host().state().userName();
  start.exercise = QString::fromLatin1(exercise().recordId);
  start.started = QDateTime::currentDateTime();
  start.sequence = SequenceName(host().data());
  DescribeSession(&start);
  emit sessionStarted(start);
}

void ExerciseWindow::EndSession() {
  pending_ = nullptr;
  if (inline_) inline_->Cancel();
  Finish(true);
}

void ExerciseWindow::Finish(bool described) {
  if (!running_) return;
  running_ = false;
  records::SessionEnd end;
  end.ended = QDateTime::currentDateTime();
  end.right = right_;
  end.wrong = wrong_;
  if (described) DescribeEnd(&end);
  emit sessionEnded(end);
}

void ExerciseWindow::NoteAnswer(const QString& target, const QString& answer, bool right) {
  (right ? right_ : wrong_) += 1;
  records::Turn turn;
  turn.at = QDateTime::currentDateTime();
  turn.target = target;
  turn.answer = answer;
  turn.right = right;
  turn.reactionMs = shownAt_.isValid() ? int(std::min(shownAt_.elapsed(), kLongestReactionMs)) : 0;
  turn.flashMs = TurnFlashMs();
  emit turnAnswered(turn);
  if (clock_ == Clock::FromLastAnswer) NoteTurnShown();
}

void ExerciseWindow::EnableInlineAnswers(const QRect& counterTw, const QRect& bannerTw) {
  const auto px = [](const QRect& tw) {
    return tw.isEmpty() ? QRect() : TwRect(tw.x(), tw.y(), tw.width(), tw.height());
  };
  inline_ = new InlineAnswers(this, host().speech(), px(counterTw), px(bannerTw));
  connect(inline_, &InlineAnswers::ended, this, &ExerciseWindow::AnswerEnded);
}

void ExerciseWindow::EnableInlineAnswersBelow(int bandTw, const QRect& bannerTw) {
  designSize_ = size();
  bandTw_ = bandTw;
  const int widthTw = qRound(designSize_.width() * 15.0);
  const int topTw = qRound(designSize_.height() * 15.0);
  // The band lines up with the window's own frames: 120 twips in from either side.
  auto* frame = new widgets::Shape(this, QStringLiteral("Sternband"), Qt::black);
  PlaceTw(frame, 120, topTw, widthTw - 240, bandTw - 120);
  band_ = frame;
  EnableInlineAnswers(QRect(240, topTw + 30, widthTw - 480, bandTw - 180), bannerTw);
  FitStarBand();
  connect(&host().data().preferences, &Preferences::changed, this, [this](const QString& key) {
    if (key == kSpeechFeedbackMode) FitStarBand();
  });
}

void ExerciseWindow::FitStarBand() {
  const bool on = InlineAnswersOn();
  band_->setVisible(on);
  setFixedSize(designSize_.width(), designSize_.height() + (on ? Tw(bandTw_) : 0));
}

bool ExerciseWindow::InlineAnswersOn() const { return inline_ && inline_->on(); }

bool ExerciseWindow::AnswerShowing() const { return inline_ && inline_->feedback().showing(); }

void ExerciseWindow::AnswerEnded(Answer answer) {
  const std::function<void(Answer)> then = std::move(pending_);
  pending_ = nullptr;
  // On a board the next answer's time starts now, not while the child was reading.
  if (clock_ == Clock::FromLastAnswer) NoteTurnShown();
  if (then) then(answer);
}

void ExerciseWindow::ShowStars(int right, int wrong) {
  if (inline_) inline_->SetCounts(right, wrong);
}

void ExerciseWindow::ShowAnswer(const InlineAnswer& shown, const QString& text,
                                const QString& title, std::function<void(Answer)> then,
                                Buttons buttons, Icon icon, Answer defaultButton) {
  const bool sound = !answerSoundTaken_;
  answerSoundTaken_ = false;
  const bool question = buttons == Buttons::YesNo;
  pending_ = std::move(then);
  if (inline_ &&
      inline_->ShowAt(shown.right, text, shown.area.isNull() ? rect() : shown.area,
                      shown.rightCount, shown.wrongCount, sound, question, defaultButton)) {
    return;
  }
  const Answer answer = Say(text, title, buttons, icon, defaultButton);
  const std::function<void(Answer)> next = std::move(pending_);
  pending_ = nullptr;
  if (next) next(answer);
}

void ExerciseWindow::FocusKeyStart() {
  if (keyStart_ && keyStart_->isVisibleTo(this)) keyStart_->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::keyPressEvent(QKeyEvent* e) {
  widgets::NoteKeyUsed(this);
  switch (e->key()) {
    case Qt::Key_Escape:
      e->accept();
      CloseRequested();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (widgets::MoveFocusByArrow(focusWidget() ? focusWidget() : this, e->key())) {
        e->accept();
        return;
      }
      break;
    default: break;
  }
  ProgramWindow::keyPressEvent(e);
}

Answer ExerciseWindow::Say(const QString& text, const QString& title, Buttons buttons, Icon icon,
                           Answer defaultButton) {
  return host().dialogs().Message(text, title, buttons, icon, defaultButton);
}

}  // namespace tbx
