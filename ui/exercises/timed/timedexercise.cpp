// What the search and glance trainings do alike.
#include "ui/exercises/timed/timedexercise.h"

#include "data/sharedstate.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/readingfields.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/kit/windowhost.h"

namespace tbx {

TimedExercise::TimedExercise(WindowHost& host, TimedSession& session, const Config& config)
    : ExerciseWindow(host, config.exercise, Clock::FromTurnShown, config.name, config.caption,
                     config.widthTw, config.heightTw),
      session_(session),
      config_(config) {
  Zeit1 = new QTimer(this);
  Zeit1->setObjectName(QStringLiteral("Zeit1"));
  connect(Zeit1, &QTimer::timeout, this, [this] { TimerTick(); });
}

std::array<widgets::Tile*, 10> TimedExercise::MakeAnswerFields(int first, const int (&pos)[10][3]) {
  std::array<widgets::Tile*, 10> fields{};
  for (int k = 0; k < 10; ++k) {
    auto* f = new widgets::Tile(this, QStringLiteral("Bezeichnung%1").arg(first + k));
    PlaceTw(f, pos[k][0], pos[k][1], pos[k][2], 495);
    f->SetColours(Qt::black, palette::kWindowGrey);
    f->setFont(widgets::PointFont(QStringLiteral("MS Sans Serif"), 18));
    // In word mode the answers are the learning word and its look-alikes: they show the word's
    // syllables as the target does, so that the child compares like with like. Pseudo-word
    // strings carry no breaks and stay plain.
    new SyllableArcOverlay(f, host().data().preferences, [this](const QString& text) {
      const QString word = session_.targetWord();
      return word.isEmpty() ? SyllableText::Plain(text) : SyllableText::FromWordSeries(text, word);
    });
    fields[k] = f;
  }
  return fields;
}

QLabel* TimedExercise::MakeCaption(const char* name, const QString& text, int left, int top,
                                   int width, int height, Qt::Alignment align) {
  QLabel* l = widgets::MakeLabel(this, name, left, top, width, height, text);
  widgets::SetColours(l, Qt::white, Qt::black);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

void TimedExercise::Attach(const Controls& c) {
  controls_ = c;
  // By keys a child starts with the syllables, then moves down into the answers.
  SetKeyStart(c.syllables);
  for (QScrollBar* slider : {c.soundSlider, c.speedSlider}) slider->setFocusPolicy(Qt::TabFocus);
  connect(c.exit, &widgets::Tile::clicked, this, &TimedExercise::CloseRequested);
  connect(c.stop, &widgets::Tile::clicked, this, [this] { StopExercise(); });
  connect(c.syllables, &widgets::Tile::clicked, this,
          [this] { StartMode(ExerciseMode::Syllables); });
  connect(c.words, &widgets::Tile::clicked, this, [this] { StartMode(ExerciseMode::Words); });
  for (widgets::Tile* f : c.answers)
    connect(f, &widgets::Tile::clicked, this, [this, f] {
      if (!AnswerShowing()) AnswerClicked(f->text());
    });
  connect(c.soundSlider, &QScrollBar::valueChanged, this, [this](int v) {
    controls_.soundLabel->setText(QString::number(v) + QStringLiteral(" Laute"));
    SoundCountChanged(v);
  });
  // What the child reads follows the reading options; the design's look stays underneath.
  reading_ = new ReadingFields(host().data().preferences, this);
  if (c.targetBackground) reading_->Add(c.targetBackground);
  reading_->Add(c.target);
  for (widgets::Tile* f : c.answers) reading_->Add(f);
  connect(reading_, &ReadingFields::applied, this, &TimedExercise::FitReadingFields);
  // The font chosen in the main window, now and whenever it changes.
  SharedState& state = host().state();
  if (!state.syllableFont().isEmpty()) ApplySyllableFont(state.syllableFont());
  connect(&state, &SharedState::syllableFontChanged, this, &TimedExercise::ApplySyllableFont);
}

void TimedExercise::ApplySyllableFont(const QString& family) {
  QFont f = reading_->DesignFont(controls_.target);
  f.setFamily(family);
  reading_->SetDesignFont(controls_.target, f);
  FitReadingFields();
}

void TimedExercise::FitReadingFields() {
  QList<QWidget*> fields;
  QStringList texts;
  for (widgets::Tile* f : controls_.answers) {
    fields << f;
    texts << f->text();
  }
  reading_->FitTogether(fields, texts);
  reading_->Fit(controls_.target, ShownTarget());
}

void TimedExercise::Activated() {
  ResetForActivation();
  NoteSessionEnded();
  controls_.instruction->setText(QStringLiteral("Zum Starten auf 'ABC' oder 'TEXT' klicken."));
  session_.ResetCounters();
  ShowCounters();
  FocusKeyStart();
}

void TimedExercise::CloseRequested() {
  // The timer stops before the window is handed back, so no tick arrives after leaving.
  Zeit1->stop();
  NoteSessionEnded();
  host().Return(this);
}

CandidateResult::Status TimedExercise::BuildTurnFromData() {
  ProgramData& data = host().data();
  data.random.SeedFromClock();
  const auto status = session_.BuildTurn(controls_.soundSlider->value(), data.series.pools(),
                                         data.learning, data.random);
  if (status == CandidateResult::Status::Built) {
    ShowFields();
    NoteTurnShown();
    return status;
  }
  NoTurnBuilt();
  ShowFields();
  NoteSessionEnded();
  Say(status == CandidateResult::Status::NoLearningWords ? NoLearningWordsMessage()
                                                         : NoUsableLearningWordMessage(),
      CandidateMessageTitle());
  return status;
}

void TimedExercise::AnswerBox(const QString& text, std::function<void(Answer)> then,
                              Buttons buttons, Icon icon, Answer defaultButton) {
  QWidget* field = controls_.target;
  for (widgets::Tile* f : controls_.answers) {
    if (!lastAnswer_.isEmpty() && f->text() == lastAnswer_) {
      field = f;
      break;
    }
  }
  const InlineAnswer shown{lastRight_, QRect(field->mapTo(this, QPoint(0, 0)), field->size()),
                           session_.right(), session_.wrong()};
  // No flash ends and no bar runs down while the child reads the answer in the window.
  if (InlineAnswersOn()) Zeit1->stop();
  ShowAnswer(shown, text, QString::fromUtf8(config_.boxTitle), std::move(then), buttons, icon,
             defaultButton);
}

Answer TimedExercise::Say(const QString& text, const QString& title, Buttons buttons, Icon icon,
                          Answer defaultButton) {
  const bool pause = config_.pauseTimerInBoxes && Zeit1->isActive();
  if (pause) Zeit1->stop();
  const Answer answer = ExerciseWindow::Say(text, title, buttons, icon, defaultButton);
  if (pause) Zeit1->start();
  return answer;
}

void TimedExercise::ShowFields() {
  const QStringList& f = session_.fields();
  const QString kind =
      session_.mode() == ExerciseMode::Words ? QStringLiteral("Wort ") : QStringLiteral("Silbe ");
  for (int k = 0; k < 10; ++k) {
    const QString text = k < f.size() ? f.at(k) : QString();
    controls_.answers[k]->setText(text);
    // What a screen reader says for the field; the mouse's look has no tooltip here.
    controls_.answers[k]->setAccessibleName(
        text.isEmpty() ? QStringLiteral("Antwortfeld %1, leer").arg(k + 1) : kind + text);
  }
  FitReadingFields();
  ShowTarget();
  if (controls_.modeLabel) controls_.modeLabel->setText(ExerciseModeText(session_.mode()));
}

void TimedExercise::ShowTarget() {
  if (auto* marked = qobject_cast<SyllableLabel*>(controls_.target)) {
    // Word targets split like their learning word; pseudo-word strings carry no breaks.
    const QString shown = ShownTarget();
    const QString word = session_.targetWord();
    marked->SetSyllables(word.isEmpty() ? SyllableText::Plain(shown)
                                        : SyllableText::FromWordSeries(shown, word));
  } else {
    controls_.target->setText(ShownTarget());
  }
  reading_->Fit(controls_.target, ShownTarget());
  TargetShown(ShownTarget());
  // The stars stay above what the training raised over the target field.
  ShowStars(session_.right(), session_.wrong());
}

void TimedExercise::EnableInlineAnswers(const QRect& counterTw, const QRect& bannerTw) {
  ExerciseWindow::EnableInlineAnswers(counterTw, bannerTw);
  ShowStars(session_.right(), session_.wrong());
}

void TimedExercise::ShowCounters() {
  controls_.rightCount->setText(QString::number(session_.right()));
  controls_.wrongCount->setText(QString::number(session_.wrong()));
  ShowStars(session_.right(), session_.wrong());
}

void TimedExercise::NoteSessionStarted(ExerciseMode mode) {
  if (session_.mode() == ExerciseMode::None) return;  // the first turn could not be built
  sessionMode_ = mode;
  StartSession();
}

void TimedExercise::DescribeSession(records::SessionStart* start) const {
  start->sounds = controls_.soundSlider->value();
  start->speed = controls_.speedSlider->value();
  start->mode =
      sessionMode_ == ExerciseMode::Words ? QStringLiteral("Wörter") : QStringLiteral("Silben");
}

void TimedExercise::NoteAnswer(const QString& answer, bool right) {
  lastAnswer_ = answer;
  lastRight_ = right;
  ExerciseWindow::NoteAnswer(session_.target(), answer, right);
}

}  // namespace tbx
