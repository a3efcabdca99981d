// The search training: find the target among ten similar strings before the time runs out.
#include "ui/exercises/search/searchtraining.h"

#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/kit/windowhost.h"
#include "ui/speech/listeningcontrols.h"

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
constexpr int kAnswerPos[10][3] = {{1680, 2760, 2895}, {4560, 2760, 2895}, {240, 3360, 2895},
                                   {3120, 3360, 2895}, {6000, 3360, 2895}, {1680, 3960, 2895},
                                   {4560, 3960, 2895}, {240, 4560, 2895},  {3120, 4560, 2895},
                                   {6000, 4560, 2895}};

}  // namespace

SearchTraining::SearchTraining(WindowHost& host)
    : TimedExercise(host, session_,
                    {ExerciseId::Search, "Form3", "Tamborix: Suchtraining", 9120, 5295,
                     "Suchtraining", true}) {
  // Shapes first: they lie beneath the labels, as on a drawn form.
  static const ShapeAt<SearchTraining> kShapes[] = {
      {&SearchTraining::Figur1, {"Figur1", 120, 120, 8895, 735, Qt::black}},
      {&SearchTraining::Figur4, {"Figur4", 120, 1320, 8895, 3855, Qt::black}},
      {&SearchTraining::Figur3, {"Figur3", 360, 1560, 8415, 975, QColor(), palette::kCyan}},
      {&SearchTraining::Figur2,
       {"Figur2", 360, 2280, kTimeBarFullTw, 255, QColor(), palette::kGreen}},
      // The line from 360 to 8760 at the bar's top edge.
      {&SearchTraining::Linie1, {"Linie1", 360, 2280, 8400, 15, QColor(), Qt::black}},
  };
  MakeShapes(this, kShapes);

  static const TileAt<SearchTraining> kTiles[] = {
      {&SearchTraining::Bild1,
       {"Bild1", 240, 240, ":/icons/search/exit.svg", "Zurück zum Hauptfenster"}},
      {&SearchTraining::Bild2, {"Bild2", 960, 240, ":/icons/search/stop.svg", "Übung anhalten"}},
      {&SearchTraining::Bild3,
       {"Bild3", 1680, 240, ":/icons/search/abc.svg", "Silbenfolge starten (ABC)"}},
      {&SearchTraining::Bild4,
       {"Bild4", 2400, 240, ":/icons/search/text.svg", "Wörterfolge starten (TEXT)"}},
  };
  MakeTiles(this, kTiles);
  Bild6 = MakePicture(this, {"Bild6", 3120, 240, ":/icons/search/happy.svg", "Richtig"});
  Bezeichnung13 = MakeLabel(this, "Bezeichnung13", 3600, 240, 375, 255, QStringLiteral("0"));
  Bild5 = MakePicture(this, {"Bild5", 4080, 240, ":/icons/search/sad.svg", "Falsch"});
  Bezeichnung14 = MakeLabel(this, "Bezeichnung14", 4560, 240, 375, 375, QStringLiteral("0"));
  Bezeichnung14->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Bezeichnung16 = MakeCaption("Bezeichnung16", QStringLiteral("schnell    -    langsam"), 5040, 240,
                              1935, 255, Qt::AlignHCenter);
  HBildlauf2 = MakeSlider(this, "HBildlauf2", 5040, 480, 1935, 255, 100, 1000, 10, 100);
  Bezeichnung15 = MakeCaption("Bezeichnung15", QStringLiteral("Silbenfolge:"), 7080, 240, 1095, 255,
                              Qt::AlignLeft);
  Bezeichnung12 =
      MakeCaption("Bezeichnung12", QStringLiteral("2 Laute"), 8160, 240, 735, 255, Qt::AlignLeft);
  HBildlauf1 = MakeSlider(this, "HBildlauf1", 7080, 480, 1815, 255, 2, 7, 1, 2);
  HBildlauf2->setAccessibleName(QStringLiteral("Geschwindigkeit, links schnell, rechts langsam"));
  HBildlauf1->setAccessibleName(QStringLiteral("Zahl der Laute"));

  Bezeichnung17 = MakeLabel(this, "Bezeichnung17", 120, 960, 8895, 255);
  SetColours(Bezeichnung17, palette::kNavy, palette::kWindowGrey);
  Bezeichnung17->setFont(PointFont(kFormFont, 9.75));

  // The target shows the teacher's syllable marking.
  auto* target = new SyllableLabel(this);
  target->setObjectName(QStringLiteral("Bezeichnung11"));
  PlaceTw(target, 480, 1560, 8175, 735);
  FollowMarking(host.data().preferences, target);
  // The time bar lies over the field's lowest pixel; its arcs end two pixels above the bar.
  target->SetMarkClearance(Tw(1560 + 735 - 2280) + 2);
  Bezeichnung11 = target;
  SetColours(Bezeichnung11, palette::kRed, palette::kPaperYellow);
  Bezeichnung11->setAlignment(Qt::AlignCenter);
  Bezeichnung11->setFont(PointFont(kFormFont, 24));

  Controls c;
  c.exit = Bild1;
  c.stop = Bild2;
  c.syllables = Bild3;
  c.words = Bild4;
  c.rightCount = Bezeichnung13;
  c.wrongCount = Bezeichnung14;
  c.soundSlider = HBildlauf1;
  c.speedSlider = HBildlauf2;
  c.soundLabel = Bezeichnung12;
  c.instruction = Bezeichnung17;
  c.target = Bezeichnung11;
  c.targetBackground = Figur3;
  c.answers = MakeAnswerFields(1, kAnswerPos);
  Bezeichnung1 = c.answers[0];
  Bezeichnung2 = c.answers[1];
  Bezeichnung3 = c.answers[2];
  Bezeichnung4 = c.answers[3];
  Bezeichnung5 = c.answers[4];
  Bezeichnung6 = c.answers[5];
  Bezeichnung7 = c.answers[6];
  Bezeichnung8 = c.answers[7];
  Bezeichnung9 = c.answers[8];
  Bezeichnung10 = c.answers[9];
  Attach(c);
  // The listening variant: the check box at the free end of the instruction line, the button
  // over the target field. Feedback in the window puts its stars in a band below the answers.
  listening =
      new ListeningControls(host.speech(), this, Bezeichnung11, TwRect(6600, 960, 2400, 255));
  EnableInlineAnswersBelow(kStarBandTw, kBannerTw);

  Zeit1->setInterval(HBildlauf2->value());
  connect(HBildlauf2, &QScrollBar::valueChanged, this, [this](int v) { Zeit1->setInterval(v); });
}

void SearchTraining::TargetShown(const QString& text) { listening->SetTarget(text); }

void SearchTraining::Activated() {
  // Before a session can start: without sound the target cannot be only heard.
  listening->CheckSound();
  TimedExercise::Activated();
}

void SearchTraining::DescribeSession(records::SessionStart* start) const {
  TimedExercise::DescribeSession(start);
  // Hearing the target is another task than reading it, and is counted apart.
  if (listening->listening()) start->mode = QStringLiteral("Hören");
}

void SearchTraining::Loaded() {
  ProgramWindow::Loaded();
  Zeit1->setInterval(HBildlauf2->value());
}

void SearchTraining::ResetForActivation() {
  // Stopping (not only clearing) keeps a timer from running on into an idle window.
  StopSearch();
}

// The search is stopped before the base closes the window, so no tick or open session outlasts it.
void SearchTraining::CloseRequested() {
  StopSearch();
  TimedExercise::CloseRequested();
}

// Also runs when no search is on, for instance from StartMode in a fresh window, so its steps have
// to bear an idle session. The bar and fields are shown after Stop to pick up the state it leaves.
void SearchTraining::StopSearch() {
  Zeit1->stop();
  session_.Stop();
  ShowBar();
  ShowFields();
  NoteSessionEnded();
}

void SearchTraining::ClearSearchFields() {
  session_.ClearFields();
  ShowFields();
}

void SearchTraining::StartMode(ExerciseMode mode) {
  StopSearch();
  session_.SetMode(mode);
  BuildSearchTurn();
  NoteSessionStarted(mode);
}

void SearchTraining::SoundCountChanged(int) {
  // During an exercise the current turn is dropped without being counted, and one with the new
  // string length takes its place at once.
  if (session_.mode() != ExerciseMode::None) BuildSearchTurn();
}

void SearchTraining::BuildSearchTurn() {
  // Starting a timer that is already running begins its interval anew, so a turn that replaces
  // another gets a full first tick.
  if (BuildTurnFromData() == CandidateResult::Status::Built) Zeit1->start();
}

// Only the timer stops; the mode is not reset here, so moving the sound slider can try to build a
// turn again.
void SearchTraining::NoTurnBuilt() { Zeit1->stop(); }

void SearchTraining::CheckSearchAnswer(const QString& clickedText) {
  Zeit1->stop();
  const auto outcome = session_.Answer(clickedText);
  ShowBar();
  if (outcome == SearchSession::Outcome::Ignored) return;
  ShowCounters();
  NoteAnswer(clickedText, outcome == SearchSession::Outcome::Right);
  AnswerBox(outcome == SearchSession::Outcome::Right ? QStringLiteral("Richtig gelöst, weiter!")
                                                     : QStringLiteral("Das war leider falsch."),
            [this](Answer) { BuildSearchTurn(); });
}

void SearchTraining::SearchTimerTick() {
  if (session_.mode() == ExerciseMode::None) {
    Zeit1->stop();
    return;
  }
  const auto outcome = session_.Tick();
  ShowBar();
  if (outcome != SearchSession::Outcome::TimeUp) return;
  Zeit1->stop();
  ShowCounters();
  NoteAnswer(QString(), false);
  // The child learns what the target was, heard or seen.
  listening->Reveal();
  AnswerBox(QStringLiteral("Die Zeit ist abgelaufen!\r\r"), [this](Answer) { BuildSearchTurn(); });
}

// Left, top and height repeat the values Figur2 was created with; only the width follows the
// session. A bar moved in the shape table has to be moved here too, or it jumps at the first tick.
void SearchTraining::ShowBar() { PlaceTw(Figur2, 360, 2280, session_.barWidth(), 255); }

}  // namespace tbx
