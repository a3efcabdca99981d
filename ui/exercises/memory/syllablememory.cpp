// The syllable memory: find the nine pairs of syllable cards.
#include "ui/exercises/memory/syllablememory.h"

#include "data/sharedstate.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/readingfields.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/kit/windowhost.h"
#include "ui/speech/programspeech.h"

namespace tbx {

using namespace widgets;

namespace {

const QString kFormFont = QStringLiteral("MS Sans Serif");
constexpr int kColumnLeft[] = {120, 2280, 4440};
constexpr int kRowTop[] = {1080, 1920, 2760, 3600, 4440, 5280};

}  // namespace

SyllableMemory::SyllableMemory(WindowHost& host)
    : BoardExercise(host, ExerciseId::Memory, "memo", "Tamborix: Silbenmemory", 6495, 6030) {
  static const ShapeAt<SyllableMemory> kShapes[] = {
      {&SyllableMemory::Figur1, {"Figur1", 120, 120, 6255, 735, Qt::black}},
  };
  MakeShapes(this, kShapes);

  static const TileAt<SyllableMemory> kTiles[] = {
      {&SyllableMemory::Bild1,
       {"Bild1", 240, 240, ":/icons/memory/close.svg", "Zurück zum Hauptfenster"}},
      {&SyllableMemory::Bild3, {"Bild3", 5760, 240, ":/icons/memory/question.svg", "Hilfe"}},
  };
  MakeTiles(this, kTiles);

  Bezeichnung19 = MakeBoardLabel("Bezeichnung19", 720, 240, 5055, 495);
  Bezeichnung19->SetFontFace(kFormFont, 18, true);

  for (int k = 1; k <= MemoryBoard::kCards; ++k) {
    Tile* card = MakeBoardLabel(qPrintable(QStringLiteral("Bezeichnung%1").arg(k)),
                                kColumnLeft[(k - 1) / 6], kRowTop[(k - 1) % 6], 1935, 615, true);
    card->SetCaption(QStringLiteral("Karte %1").arg(k));
    card->SetFontFace(kFormFont, 24, true);
    card->SetBorder(true);
    card->SetColours(Qt::white, palette::kNavy);
    cards_[static_cast<std::size_t>(k - 1)] = card;
    connect(card, &Tile::clicked, this, [this, k] { CardClicked(k); });
    new SyllableArcOverlay(card, host.data().preferences);
  }

  SetKeyStart(cards_[0]);
  // The cards are read; they stay dark, which their white text needs, and take the font.
  reading_ = new ReadingFields(host.data().preferences, this);
  for (Tile* card : cards_) reading_->Add(card);
  connect(reading_, &ReadingFields::applied, this, &SyllableMemory::ShowCards);

  connect(Bild1, &Tile::clicked, this, &SyllableMemory::Exit);
  connect(Bild3, &Tile::clicked, this, &SyllableMemory::ShowHelp);
  // Feedback in the window: the stars stand in a band below the cards, so the child's name keeps
  // its line. The message stands over the top strip: the cards stay in view.
  EnableInlineAnswersBelow(660, QRect(120, 120, 6255, 735));
}

void SyllableMemory::StartBoard() {
  Bezeichnung19->setText(host().state().userName());
  ResetCards();
  NewMemoryBoard();
}

void SyllableMemory::ClearBoard() { board_.Clear(); }

void SyllableMemory::ShowHelp() {
  Say(QStringLiteral("Immer zwei Felder bilden ein Silbenpaar, klicke\r"
                     "die Einzelfelder an und suche so Silbenpaare!"),
      QStringLiteral("TBX-Silbenmemory"));
}

void SyllableMemory::NewMemoryBoard() {
  host().data().random.SeedFromClock();
  board_.Deal(host().data().random);
}

void SyllableMemory::ResetCards() {
  board_.ResetCards();
  ShowCards();
}

void SyllableMemory::CardClicked(int card) {
  if (AnswerShowing()) return;  // the solved board stays until its feedback has ended
  const int first = board_.firstCard();
  const MemoryBoard::Move move = board_.CardClicked(card);
  if (move == MemoryBoard::Move::Ignored) return;
  ShowCards();
  host().speech().SayCard(board_.syllable(card));
  NoteAnswerArea(cards_[static_cast<std::size_t>(card - 1)]->geometry());
  if (move == MemoryBoard::Move::Mismatch || move == MemoryBoard::Move::Pair ||
      move == MemoryBoard::Move::Finished)
    NoteAnswer(board_.syllable(first), board_.syllable(card), move != MemoryBoard::Move::Mismatch);
  if (move == MemoryBoard::Move::Finished) FinishBoard();
}

void SyllableMemory::FinishBoard() {
  AnswerBox(QStringLiteral("Prima, du hast es geschafft!\r"), QStringLiteral("Memory"),
            [this](Answer) {
              ResetCards();
              NewMemoryBoard();
              NoteTurnShown();
            });
}

void SyllableMemory::ShowCards() {
  for (int k = 1; k <= MemoryBoard::kCards; ++k) {
    Tile* card = cards_[static_cast<std::size_t>(k - 1)];
    const bool found = board_.ShowsFound(k);
    card->SetColours(Qt::white, found ? palette::kBlue : palette::kNavy);
    card->setText(board_.text(k));
    // The tooltip keeps saying which card it is; a screen reader hears what it shows.
    const QString shown = board_.text(k);
    card->setAccessibleName(
        shown.isEmpty()
            ? QStringLiteral("Karte %1, verdeckt").arg(k)
            : QStringLiteral("Karte %1, %2: Silbe %3")
                  .arg(k)
                  .arg(found ? QStringLiteral("gefunden") : QStringLiteral("aufgedeckt"), shown));
  }
  // Fitted to every syllable of the board, face up or not: a card turned over keeps the size.
  QList<QWidget*> fields;
  QStringList texts;
  for (int k = 1; k <= MemoryBoard::kCards; ++k) {
    fields << cards_[static_cast<std::size_t>(k - 1)];
    texts << board_.syllable(k);
  }
  reading_->FitTogether(fields, texts);
  for (int k = 1; k <= MemoryBoard::kCards; ++k) {
    Tile* card = cards_[static_cast<std::size_t>(k - 1)];
    QFont f = card->font();
    f.setItalic(board_.ShowsFound(k));
    card->setFont(f);
  }
}

}  // namespace tbx
