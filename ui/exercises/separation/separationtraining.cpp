// The syllable separation: click the syllable breaks into a word.
#include "ui/exercises/separation/separationtraining.h"

#include <QFontMetricsF>

#include "data/sharedstate.h"
#include "ui/exercises/separation/wordbox.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/readingfields.h"
#include "ui/kit/windowhost.h"

namespace tbx {

using namespace widgets;

namespace {

// Plays the separation exercise on a board object that holds the word pool, the current attempt
// and the points, while this class turns board results into labels and word-box drawing.
// StartBoard fills the pool and raises continue_, and ContinueSeparation consumes that flag to
// draw a word. Clicks in the word box then go to SeparationClick until the word is solved, which
// raises the flag again for the bar. Positions passed between board and word box are in twips, and
// counters are copied to their labels after board calls that may change them.
const QString kFormFont = QStringLiteral("MS Sans Serif");
// Where the cutting cursor waits out of sight until the pointer comes over the word box.
constexpr int kCursorParked = 11000;

}  // namespace

SeparationTraining::SeparationTraining(WindowHost& host)
    : BoardExercise(host, ExerciseId::Separation, "Form5", "Tamborix: Silbentrennung", 11160,
                    2790) {
  static const ShapeAt<SeparationTraining> kShapes[] = {
      {&SeparationTraining::Figur1, {"Figur1", 120, 120, 10935, 735, Qt::black}},
  };
  MakeShapes(this, kShapes);

  static const TileAt<SeparationTraining> kTiles[] = {
      {&SeparationTraining::Bild1,
       {"Bild1", 240, 240, ":/icons/separation/close.svg", "Zurück zum Hauptfenster"}},
      {&SeparationTraining::Bild6,
       {"Bild6", 960, 240, ":/icons/separation/question.svg", "Zahl der Trennungen zeigen"}},
      {&SeparationTraining::Bild7, {"Bild7", 1680, 240, ":/icons/separation/info.svg", "Hilfe"}},
  };
  MakeTiles(this, kTiles);
  Bild4 = MakePicture(this, {"Bild4", 2400, 240, ":/icons/separation/laughing.svg", "Punkte"});

  Bezeichnung5 = MakeBoardLabel("Bezeichnung5", 2900, 360, 375, 255);
  Bezeichnung5->SetColours(Qt::black, Qt::white);
  Bezeichnung5->SetBorder(true);
  Bezeichnung5->setText(QStringLiteral("0"));

  Bild5 = MakePicture(this, {"Bild5", 3480, 240, ":/icons/separation/sad.svg", "Minuspunkte"});

  Bezeichnung6 = MakeBoardLabel("Bezeichnung6", 3980, 360, 375, 255);
  Bezeichnung6->SetBorder(true);
  Bezeichnung6->setText(QStringLiteral("0"));

  Bezeichnung4 = MakeBoardLabel("Bezeichnung4", 6120, 240, 4815, 495, true);
  Bezeichnung4->SetCaption(QStringLiteral("Lösung zeigen"));
  Bezeichnung4->SetFontFace(kFormFont, 13.5, true);
  Bezeichnung4->SetColours(palette::kNavy, palette::kWindowGrey);
  Bezeichnung4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Bild2 = new WordBox(this);
  PlaceTw(Bild2, 120, 1080, 10935, 1095);

  Bezeichnung1 = MakeBoardLabel("Bezeichnung1", 120, 2160, 10935, 495, true);
  Bezeichnung1->SetFontFace(kFormFont, 18, true);
  Bezeichnung1->SetBorder(true);
  Bezeichnung1->SetColours(Qt::white, palette::kNavy);

  // The letters are placed by the widths of the measuring font, which carries the reading
  // options' family and spacing too, so that the cuts fall between the letters shown.
  reading_ = new ReadingFields(host.data().preferences, this);
  reading_->Add(Bild2);
  measuringFont_ = Bild2->font();
  measuringFont_.setPointSize(24);
  board_.SetCharWidth([this](QChar c) {
    return qRound(QFontMetricsF(measuringFont_).horizontalAdvance(QString(c)) * 15.0);
  });

  connect(Bild1, &Tile::clicked, this, &SeparationTraining::Exit);
  connect(Bild6, &Tile::clicked, this, &SeparationTraining::ShowSyllableCount);
  connect(Bild7, &Tile::clicked, this, &SeparationTraining::ShowHelp);
  connect(Bezeichnung4, &Tile::clicked, this, &SeparationTraining::ShowSolution);
  connect(Bezeichnung1, &Tile::clicked, this, &SeparationTraining::ContinueSeparation);
  connect(Bild2, &WordBox::pressedAt, this, &SeparationTraining::SeparationClick);
  connect(Bild2, &WordBox::movedTo, Bild2, &WordBox::MoveCursor);
  // By keys the word box does both: Enter cuts at the gap, and after a solved word goes on, as
  // the bar below does.
  connect(Bild2, &WordBox::keyPressedAt, this, [this](int xTw) {
    if (continue_)
      ContinueSeparation();
    else if (xTw >= 0)
      SeparationClick(xTw);
  });
  SetKeyStart(Bild2);
  // The font chosen in the main window, now and whenever it changes.
  if (!host.state().syllableFont().isEmpty()) SetSyllableFont(host.state().syllableFont());
  connect(&host.state(), &SharedState::syllableFontChanged, this,
          &SeparationTraining::SetSyllableFont);
}

void SeparationTraining::SetSyllableFont(const QString& family) {
  QFont f = reading_->DesignFont(Bild2);
  f.setFamily(family);
  reading_->SetDesignFont(Bild2, f);
}

void SeparationTraining::StartBoard() {
  board_.ResetCounters();
  ShowCounters();
  QFont f = reading_->DesignFont(Bild2);
  f.setPointSize(32);
  reading_->SetDesignFont(Bild2, f);
  board_.RefillPool(host().data().words());
  measuringFont_ = reading_->look().Font(f);
  measuringFont_.setPointSize(24);
  continue_ = true;
  ContinueSeparation();
}

void SeparationTraining::ClearBoard() { board_.ClearPool(); }

void SeparationTraining::DescribeEnd(records::SessionEnd* end) const {
  end->plus = board_.points();
  end->minus = board_.minusPoints();
}

// While a word is unsolved continue_ is false, so clicks on the instruction bar do nothing. The
// flag is lowered before the draw because NextSeparationWord raises it again when no word is
// found.
void SeparationTraining::ContinueSeparation() {
  if (!continue_) return;
  continue_ = false;
  ShowWorkingBar();
  Bezeichnung4->setText(QString());
  // Solving a word or a failed draw hides the cursor, so it is shown again for the next attempt.
  Bild2->SetCursorVisible(true);
  NextSeparationWord();
}

void SeparationTraining::ShowWorkingBar() {
  Bezeichnung1->SetColours(Qt::white, palette::kNavy);
  Bezeichnung1->setText(QStringLiteral("Klicke mit der Maus auf die Trennstellen!"));
}

void SeparationTraining::NextSeparationWord() {
  Bild2->MoveCursor(kCursorParked);
  Bild2->ClearBox();
  // After a failed draw the next try starts from the whole list, like a fresh activation: the child
  // has not worked through anything that a refill message could speak of.
  if (noWord_) board_.RefillPool(host().data().words());
  noWord_ = false;
  switch (board_.NextWord(host().data().words(), host().data().random)) {
    case SeparationBoard::Draw::Drawn: break;
    case SeparationBoard::Draw::DrawnAfterRefill:
      Say(QStringLiteral(
              "Du hast schon alle Wörter bearbeitet.\rDie Reihe beginnt wieder von vorn ...\r"),
          QStringLiteral("Silbentrennung"));
      continue_ = false;
      break;
    case SeparationBoard::Draw::NoWord:
      // Nothing can be drawn; the bar offers another try, which a changed word list can answer.
      noWord_ = true;
      Bild2->SetCursorVisible(false);
      Bezeichnung1->setText(QStringLiteral("Keine Wörter zum Trennen vorhanden."));
      Say(QStringLiteral("In der Wörterliste steht kein Wort,\rdas du hier trennen kannst.\r"),
          QStringLiteral("Silbentrennung"));
      continue_ = true;
      return;
  }
  LayOutAttempt();
  NoteTurnShown();
}

// The board must compute its layout first, because the letter positions handed to the word box are
// read from it afterwards.
void SeparationTraining::LayOutAttempt() {
  board_.LayOut();
  Bild2->ShowLetters(board_.attempt(), board_.letterPositions());
}

void SeparationTraining::SeparationClick(int xTw) {
  if (!board_.HasWord()) return;
  const SeparationBoard::Click result = board_.ClickAt(xTw);
  // A click beside the word ends here, with the drawing and the counter labels left as they are.
  if (result == SeparationBoard::Click::Outside) {
    AnswerBox(QStringLiteral("Du musst im Wort klicken!\r"), QStringLiteral("Trennstelle"));
    return;
  }
  // The attempt is redrawn before the check for a solution, so the break just set is visible when
  // the word is marked as solved.
  LayOutAttempt();
  ShowCounters();
  if (board_.SolvedByLastClick()) {
    Bild2->SetCursorVisible(false);
    Bild2->ShowMarked(MarkingStyle::FromPreferences(host().data().preferences));
    Bezeichnung1->SetColours(palette::kNavy, palette::kGreen);
    Bezeichnung1->setText(QStringLiteral("Richtig gelöst, klicke hier zum Weitermachen ..."));
    // From here on a click on the bar brings the next word.
    continue_ = true;
    NoteAnswer(board_.solution(), board_.attempt(), true);
  }
}

void SeparationTraining::ShowSyllableCount() {
  if (!board_.HasWord()) return;
  // The aid is fetched before ShowCounters so that the minus point it may cost shows at once. The
  // text shares its label with the solution, which replaces it.
  Bezeichnung4->setText(board_.SyllableCountAid());
  ShowCounters();
}

void SeparationTraining::ShowSolution() {
  if (!board_.HasWord()) return;
  Bezeichnung4->setText(board_.SolutionAid());
  ShowCounters();
}

void SeparationTraining::ShowHelp() {
  Say(QStringLiteral("Du kannst auf das Fragezeichen klicken, dann\r"
                     "wird dir die Zahl der Trennungen angezeigt.\r"
                     "Wenn du dann noch auf diesen Text klickst,\r"
                     "so wird dir auch die komplette Lösung gezeigt.\r"
                     "Das kostet dich aber immer einen Minuspunkt.\r"),
      QStringLiteral("Trennstellen"));
}

void SeparationTraining::ShowCounters() {
  Bezeichnung5->setText(QString::number(board_.points()));
  Bezeichnung6->setText(QString::number(board_.minusPoints()));
}

}  // namespace tbx
