// The syllable separation: click the syllable breaks into a word.
#include "ui/exercises/separation/separationtraining.h"

#include <QFontMetricsF>

#include "ui/exercises/boards/boardcontrols.h"
#include "ui/exercises/separation/wordbox.h"
#include "ui/platform/dialogs.h"
#include "ui/twips.h"
#include "ui/windowhost.h"

namespace tbx {

using boards::BoardLabel;
using boards::BoardOutline;
using boards::BoardTile;

namespace {

const QColor kDarkBlue(0, 0, 128);
const QColor kGreen(0, 255, 0);
// Where the cutting cursor waits out of sight until the pointer comes over the word box.
constexpr int kCursorParked = 11000;

QString IconPath(const char* name) {
  return QStringLiteral(":/icons/separation/") + QLatin1String(name) + QStringLiteral(".svg");
}

}  // namespace

SeparationTraining::SeparationTraining(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Form5"), QStringLiteral("Tamborix: Silbentrennung"),
                    11160, 2790) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, boards::WindowGrey());
  setPalette(pal);
  QFont form(boards::FormFontFamily());
  form.setPointSizeF(8.25);
  setFont(form);

  Figur1 = new BoardOutline(QStringLiteral("Figur1"), this);
  PlaceTw(Figur1, 120, 120, 10935, 735);

  Bild1 = new BoardTile(QStringLiteral("Bild1"), IconPath("close"), this);
  PlaceTw(Bild1, 240, 240, 495, 495);
  Bild6 = new BoardTile(QStringLiteral("Bild6"), IconPath("question"), this);
  PlaceTw(Bild6, 960, 240, 495, 495);
  Bild7 = new BoardTile(QStringLiteral("Bild7"), IconPath("info"), this);
  PlaceTw(Bild7, 1680, 240, 495, 495);
  Bild4 = new BoardTile(QStringLiteral("Bild4"), IconPath("laughing"), this);
  PlaceTw(Bild4, 2400, 240, 495, 495);

  Bezeichnung5 = new BoardLabel(QStringLiteral("Bezeichnung5"), this);
  PlaceTw(Bezeichnung5, 2900, 360, 375, 255);
  Bezeichnung5->SetColours(Qt::black, Qt::white);
  Bezeichnung5->SetBorder(true);
  Bezeichnung5->setText(QStringLiteral("0"));

  Bild5 = new BoardTile(QStringLiteral("Bild5"), IconPath("sad"), this);
  PlaceTw(Bild5, 3480, 240, 495, 495);

  Bezeichnung6 = new BoardLabel(QStringLiteral("Bezeichnung6"), this);
  PlaceTw(Bezeichnung6, 3980, 360, 375, 255);
  Bezeichnung6->SetBorder(true);
  Bezeichnung6->setText(QStringLiteral("0"));

  Bezeichnung4 = new BoardLabel(QStringLiteral("Bezeichnung4"), this);
  PlaceTw(Bezeichnung4, 6120, 240, 4815, 495);
  Bezeichnung4->SetFont(boards::FormFontFamily(), 13.5, true);
  Bezeichnung4->SetColours(kDarkBlue, boards::WindowGrey());
  Bezeichnung4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Bild2 = new WordBox(this);
  PlaceTw(Bild2, 120, 1080, 10935, 1095);

  Bezeichnung1 = new BoardLabel(QStringLiteral("Bezeichnung1"), this);
  PlaceTw(Bezeichnung1, 120, 2160, 10935, 495);
  Bezeichnung1->SetFont(boards::FormFontFamily(), 18, true);
  Bezeichnung1->SetBorder(true);
  Bezeichnung1->SetColours(Qt::white, kDarkBlue);

  measuringFont_ = Bild2->font();
  measuringFont_.setPointSize(24);
  board_.SetCharWidth([this](QChar c) {
    return qRound(QFontMetricsF(measuringFont_).horizontalAdvance(QString(c)) * 15.0);
  });

  connect(Bild1, &BoardTile::clicked, this, &SeparationTraining::Exit);
  connect(Bild6, &BoardTile::clicked, this, &SeparationTraining::ShowSyllableCount);
  connect(Bild7, &BoardTile::clicked, this, &SeparationTraining::ShowHelp);
  connect(Bezeichnung4, &BoardLabel::clicked, this, &SeparationTraining::ShowSolution);
  connect(Bezeichnung1, &BoardLabel::clicked, this, &SeparationTraining::ContinueSeparation);
  connect(Bild2, &WordBox::pressedAt, this, &SeparationTraining::SeparationClick);
  connect(Bild2, &WordBox::movedTo, Bild2, &WordBox::MoveCursor);
  // The font chosen in the main window, now and whenever it changes.
  if (!host.state().syllableFont().isEmpty()) SetSyllableFont(host.state().syllableFont());
  connect(&host.state(), &SharedState::syllableFontChanged, this,
          &SeparationTraining::SetSyllableFont);
}

void SeparationTraining::SetSyllableFont(const QString& family) {
  QFont f = Bild2->font();
  f.setFamily(family);
  Bild2->setFont(f);
}

void SeparationTraining::Activated() {
  board_.ResetCounters();
  ShowCounters();
  QFont f = Bild2->font();
  f.setPointSize(32);
  Bild2->setFont(f);
  board_.RefillPool(host().data().words);
  measuringFont_.setFamily(Bild2->font().family());
  continue_ = true;
  ContinueSeparation();
}

void SeparationTraining::CloseRequested() { Exit(); }

void SeparationTraining::Exit() {
  board_.ClearPool();
  host().Return(this);
}

void SeparationTraining::ContinueSeparation() {
  if (!continue_) return;
  continue_ = false;
  ShowWorkingBar();
  Bezeichnung4->setText(QString());
  Bild2->SetCursorVisible(true);
  NextSeparationWord();
}

void SeparationTraining::ShowWorkingBar() {
  Bezeichnung1->SetColours(Qt::white, kDarkBlue);
  Bezeichnung1->setText(QStringLiteral("Klicke mit der Maus auf die Trennstellen!"));
}

void SeparationTraining::NextSeparationWord() {
  Bild2->MoveCursor(kCursorParked);
  Bild2->ClearBox();
  // After a failed draw the next try starts from the whole list, like a fresh activation: the child
  // has not worked through anything that a refill message could speak of.
  if (noWord_) board_.RefillPool(host().data().words);
  noWord_ = false;
  switch (board_.NextWord(host().data().words, host().data().random)) {
    case SeparationBoard::Draw::Drawn:
      break;
    case SeparationBoard::Draw::DrawnAfterRefill:
      host().dialogs().Message(
          QStringLiteral(
              "Du hast schon alle Wörter bearbeitet.\rDie Reihe beginnt wieder von vorn ...\r"),
          QStringLiteral("Silbentrennung"));
      continue_ = false;
      break;
    case SeparationBoard::Draw::NoWord:
      // Nothing can be drawn; the bar offers another try, which a changed word list can answer.
      noWord_ = true;
      Bild2->SetCursorVisible(false);
      Bezeichnung1->setText(QStringLiteral("Keine Wörter zum Trennen vorhanden."));
      host().dialogs().Message(
          QStringLiteral("In der Wörterliste steht kein Wort,\rdas du hier trennen kannst.\r"),
          QStringLiteral("Silbentrennung"));
      continue_ = true;
      return;
  }
  LayOutAttempt();
}

void SeparationTraining::LayOutAttempt() {
  board_.LayOut();
  Bild2->ShowLetters(board_.attempt(), board_.letterPositions());
}

void SeparationTraining::SeparationClick(int xTw) {
  if (!board_.HasWord()) return;
  const SeparationBoard::Click result = board_.ClickAt(xTw);
  if (result == SeparationBoard::Click::Outside) {
    host().dialogs().Message(QStringLiteral("Du muss im Wort klicken!\r"),
                             QStringLiteral("Trennstelle"));
    return;
  }
  LayOutAttempt();
  ShowCounters();
  if (board_.SolvedByLastClick()) {
    Bild2->SetCursorVisible(false);
    Bezeichnung1->SetColours(kDarkBlue, kGreen);
    Bezeichnung1->setText(QStringLiteral("Richtig gelöst, klicke hier zum Weitermachen ..."));
    continue_ = true;
  }
}

void SeparationTraining::ShowSyllableCount() {
  if (!board_.HasWord()) return;
  Bezeichnung4->setText(board_.SyllableCountAid());
  ShowCounters();
}

void SeparationTraining::ShowSolution() {
  if (!board_.HasWord()) return;
  Bezeichnung4->setText(board_.SolutionAid());
  ShowCounters();
}

void SeparationTraining::ShowHelp() {
  host().dialogs().Message(QStringLiteral("Du kannst auf das Fragezeichen klicken, dann\r"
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
