// The glance training: recognise a string flashed for a chosen time.
#include "ui/exercises/glance/glancetraining.h"

#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/kit/windowhost.h"
#include "ui/speech/programspeech.h"

namespace tbx {

using namespace widgets;

namespace {

const QString kFormFont = QStringLiteral("MS Sans Serif");
// The answer's message in feedback mode stands over the top strip of tiles and sliders, which
// take no clicks meanwhile: the instruction, the target and the answers stay in view.
const QRect kBannerTw(120, 120, 8895, 735);
// The height of the star band below the exercise area, its margin included.
constexpr int kStarBandTw = 660;

// Answer field k (from 1): Left, Top, Width; rows of 2, 3, 2 and 3 fields.
constexpr int kAnswerPos[10][3] = {{1560, 2760, 2775}, {4440, 2760, 2775}, {240, 3360, 2775},
                                   {3000, 3360, 2775}, {5760, 3360, 2775}, {1560, 3960, 2775},
                                   {4440, 3960, 2775}, {240, 4560, 2775},  {2880, 4560, 2895},
                                   {5760, 4560, 2775}};

}  // namespace

GlanceTraining::GlanceTraining(WindowHost& host)
    : TimedExercise(host, session_,
                    {ExerciseId::Glance, "Form4", "Tamborix: Blicktraining", 9150, 5310,
                     "Blicktraining", false}) {
  // Shapes first: they lie beneath the labels, as on a drawn form.
  static const ShapeAt<GlanceTraining> kShapes[] = {
      {&GlanceTraining::Figur1, {"Figur1", 120, 120, 8895, 735, Qt::black, palette::kWindowGrey}},
      {&GlanceTraining::Figur2, {"Figur2", 120, 1320, 8895, 3855, Qt::black}},
      {&GlanceTraining::Figur3, {"Figur3", 360, 1560, 8415, 1095, QColor(), palette::kGreen}},
  };
  MakeShapes(this, kShapes);

  static const TileAt<GlanceTraining> kTiles[] = {
      {&GlanceTraining::Bild1,
       {"Bild1", 240, 240, ":/icons/glance/exit.svg", "Zurück zum Hauptfenster"}},
      {&GlanceTraining::Bild3, {"Bild3", 960, 240, ":/icons/glance/stop.svg", "Übung anhalten"}},
      {&GlanceTraining::Bild2,
       {"Bild2", 1680, 240, ":/icons/glance/abc.svg", "Silbenfolge starten (ABC)"}},
      {&GlanceTraining::Bild4,
       {"Bild4", 2400, 240, ":/icons/glance/text.svg", "Wörterfolge starten (TEXT)"}},
  };
  MakeTiles(this, kTiles);
  Bild5 = MakePicture(this, {"Bild5", 3120, 240, ":/icons/glance/happy.svg", "Richtig"});
  Bezeichnung16 = MakeLabel(this, "Bezeichnung16", 3600, 240, 495, 255, QStringLiteral("0"));
  Bild6 = MakePicture(this, {"Bild6", 4080, 240, ":/icons/glance/sad.svg", "Falsch"});
  Bezeichnung17 = MakeLabel(this, "Bezeichnung17", 4560, 240, 495, 255, QStringLiteral("0"));
  Bezeichnung1 = MakeCaption("Bezeichnung1", QString(), 5040, 240, 1935, 255, Qt::AlignHCenter);
  HBildlauf1 = MakeSlider(this, "HBildlauf1", 5040, 480, 1935, 255, 10, 100, 1, 25);
  Bezeichnung14 = MakeCaption("Bezeichnung14", QString(), 7080, 240, 1095, 255, Qt::AlignHCenter);
  Bezeichnung15 =
      MakeCaption("Bezeichnung15", QStringLiteral("2 Laute"), 8160, 240, 735, 255, Qt::AlignLeft);
  HBildlauf2 = MakeSlider(this, "HBildlauf2", 7080, 480, 1815, 255, 2, 7, 1, 2);
  HBildlauf1->setAccessibleName(QStringLiteral("Blickzeit in Schritten von 10 Millisekunden"));
  HBildlauf2->setAccessibleName(QStringLiteral("Zahl der Laute"));

  Bezeichnung18 = MakeLabel(this, "Bezeichnung18", 120, 960, 8895, 255);
  SetColours(Bezeichnung18, palette::kNavy, palette::kWindowGrey);
  Bezeichnung18->setFont(PointFont(kFormFont, 9.75));

  // The flashed target shows the teacher's syllable marking.
  auto* target = new SyllableLabel(this);
  target->setObjectName(QStringLiteral("Bezeichnung2"));
  PlaceTw(target, 600, 1800, 7935, 615);
  FollowMarking(host.data().preferences, target);
  Bezeichnung2 = target;
  SetColours(Bezeichnung2, palette::kNavy, palette::kGreen);
  Bezeichnung2->setAlignment(Qt::AlignCenter);
  Bezeichnung2->setFont(PointFont(kFormFont, 24));

  Controls c;
  c.exit = Bild1;
  c.stop = Bild3;
  c.syllables = Bild2;
  c.words = Bild4;
  c.rightCount = Bezeichnung16;
  c.wrongCount = Bezeichnung17;
  c.soundSlider = HBildlauf2;
  c.speedSlider = HBildlauf1;
  c.soundLabel = Bezeichnung15;
  c.instruction = Bezeichnung18;
  c.target = Bezeichnung2;
  c.targetBackground = Figur3;
  c.modeLabel = Bezeichnung14;
  c.answers = MakeAnswerFields(4, kAnswerPos);
  Bezeichnung4 = c.answers[0];
  Bezeichnung5 = c.answers[1];
  Bezeichnung6 = c.answers[2];
  Bezeichnung7 = c.answers[3];
  Bezeichnung8 = c.answers[4];
  Bezeichnung9 = c.answers[5];
  Bezeichnung10 = c.answers[6];
  Bezeichnung11 = c.answers[7];
  Bezeichnung12 = c.answers[8];
  Bezeichnung13 = c.answers[9];
  Attach(c);
  // Feedback in the window puts its stars in a band below the answers. After an answer the
  // target can be heard; in that mode its sound leads the spoken target.
  EnableInlineAnswersBelow(kStarBandTw, kBannerTw);
  connect(this, &ExerciseWindow::turnAnswered, this, [this](const records::Turn& turn) {
    ProgramSpeech& speech = this->host().speech();
    if (speech.SayGlanceTarget(turn.target, turn.right, speech.feedbackMode())) TakeAnswerSound();
  });

  SpeedSliderChanged(HBildlauf1->value());
  connect(HBildlauf1, &QScrollBar::valueChanged, this, &GlanceTraining::SpeedSliderChanged);

  // A later addition to the window: a teacher's control, so it sits at the free end of the
  // instruction line, away from the answers the child clicks; nothing else moves, and it is off
  // until the teacher turns it on.
  ZeitAnpassen = new QCheckBox(QStringLiteral("Zeit anpassen"), this);
  ZeitAnpassen->setObjectName(QStringLiteral("ZeitAnpassen"));
  ZeitAnpassen->setToolTip(
      QStringLiteral("Nach drei richtigen Antworten in Folge wird die Blickzeit um 10 % kürzer, "
                     "nach einer falschen um 20 % länger."));
  PlaceTw(ZeitAnpassen, 7320, 960, 1575, 255);
  connect(ZeitAnpassen, &QCheckBox::toggled, this, [this] { flashStep_.rightInARow = 0; });
}

void GlanceTraining::Loaded() {
  ProgramWindow::Loaded();
  SpeedSliderChanged(HBildlauf1->value());
}

void GlanceTraining::SpeedSliderChanged(int value) {
  // Appending a 0 to the number is the same tenfold step as the interval below: 25 reads "250
  // Millisekunden" and sets 250 ms. The slider's range of 10 to 100 thus means 100 to 1000 ms.
  Bezeichnung1->setText(QString::number(value) + QStringLiteral("0 Millisekunden"));
  Zeit1->setInterval(10 * value);
}

void GlanceTraining::AdaptFlash(bool right) {
  if (!ZeitAnpassen->isChecked()) return;
  // The slider may have been moved by hand since the last answer: go on from where it stands.
  flashStep_.sliderValue = HBildlauf1->value();
  flashStep_ = NextFlashStep(flashStep_, right, HBildlauf1->minimum(), HBildlauf1->maximum());
  // Setting the slider is enough: if the value differs, valueChanged runs SpeedSliderChanged,
  // which updates the caption and Zeit1. If it is the same, nothing needs to change.
  HBildlauf1->setValue(flashStep_.sliderValue);
}

// Serves the stop tile as well as a turn that could not be built. The timer stops first, so no
// later tick works on the emptied fields.
void GlanceTraining::StopGlance() {
  Zeit1->stop();
  session_.SetFlashHold(false);
  ClearGlanceFields();
  NoteSessionEnded();
}

void GlanceTraining::ClearGlanceFields() {
  session_.ClearFields();
  ShowFields();
}

void GlanceTraining::StartMode(ExerciseMode mode) {
  Zeit1->start();
  session_.SetFlashHold(true);
  // The mode has to be set before the first turn is built, and the streak is cleared so that
  // answers from an earlier run do not shorten this one.
  session_.SetMode(mode);
  flashStep_.rightInARow = 0;
  BuildGlanceTurn();
  NoteSessionStarted(mode);
}

void GlanceTraining::BuildGlanceTurn() {
  if (BuildTurnFromData() == CandidateResult::Status::Built) Zeit1->start();
}

void GlanceTraining::FlashTarget() {
  session_.FlashTarget(host().data().random);
  ShowTarget();
  NoteTurnShown();
  Zeit1->start();
}

void GlanceTraining::GlanceTimerTick() {
  // While Tick returns false the timer keeps running and the field is left as it is. The first
  // true stops the timer and shows the session's new flash text.
  if (!session_.Tick()) return;
  Zeit1->stop();
  ShowTarget();
}

void GlanceTraining::CheckGlanceAnswer(const QString& clickedText) {
  const auto outcome = session_.Judge(clickedText);
  if (outcome == GlanceSession::Outcome::Ignored) return;
  NoteAnswer(clickedText, outcome == GlanceSession::Outcome::Right);
  AdaptFlash(outcome == GlanceSession::Outcome::Right);
  // Answered in the window while the target still flashes: the flash ends here, so that the
  // time spent reading the answer is no flash time.
  if (InlineAnswersOn() && !session_.flashText().isEmpty()) {
    session_.SetFlashHold(false);
    session_.Tick();
    ShowTarget();
  }
  if (outcome == GlanceSession::Outcome::Right) {
    // The box is read before the point is counted; the stars in the window count it at once.
    const bool countFirst = InlineAnswersOn();
    const auto count = [this] {
      session_.CountRight();
      ShowCounters();
    };
    if (countFirst) count();
    AnswerBox(QStringLiteral("Gut gemacht, weiter so!\r"), [this, countFirst, count](Answer) {
      if (!countFirst) count();
      BuildGlanceTurn();
    });
    return;
  }
  session_.CountWrong();
  ShowCounters();
  AnswerBox(
      QStringLiteral("Das ist leider falsch!\rNochmal probieren?"),
      [this](Answer again) {
        if (again != Answer::Yes) {
          BuildGlanceTurn();
          return;
        }
        session_.Retry();
        ShowTarget();
        NoteTurnShown();
        Zeit1->start();
      },
      Buttons::YesNo, Icon::Question, Answer::No);
}

}  // namespace tbx
