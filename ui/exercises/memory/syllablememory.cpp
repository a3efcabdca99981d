// The syllable memory: find the nine pairs of syllable cards.
#include "ui/exercises/memory/syllablememory.h"

#include "ui/exercises/boards/boardcontrols.h"
#include "ui/platform/dialogs.h"
#include "ui/twips.h"
#include "ui/windowhost.h"

namespace tbx {

using boards::BoardLabel;
using boards::BoardOutline;
using boards::BoardTile;

namespace {

const QColor kFaceDown(0, 0, 128);
const QColor kFound(0, 0, 255);
constexpr int kColumnLeft[] = {120, 2280, 4440};
constexpr int kRowTop[] = {1080, 1920, 2760, 3600, 4440, 5280};

QString IconPath(const char* name) {
  return QStringLiteral(":/icons/memory/") + QLatin1String(name) + QStringLiteral(".svg");
}

}  // namespace

SyllableMemory::SyllableMemory(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("memo"), QStringLiteral("Tamborix: Silbenmemory"), 6495,
                    6030) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, boards::WindowGrey());
  setPalette(pal);
  QFont form(boards::FormFontFamily());
  form.setPointSizeF(8.25);
  setFont(form);

  Figur1 = new BoardOutline(QStringLiteral("Figur1"), this);
  PlaceTw(Figur1, 120, 120, 6255, 735);

  Bild1 = new BoardTile(QStringLiteral("Bild1"), IconPath("close"), this);
  PlaceTw(Bild1, 240, 240, 495, 495);

  Bezeichnung19 = new BoardLabel(QStringLiteral("Bezeichnung19"), this);
  PlaceTw(Bezeichnung19, 720, 240, 5055, 495);
  Bezeichnung19->SetFont(boards::FormFontFamily(), 18, true);

  Bild3 = new BoardTile(QStringLiteral("Bild3"), IconPath("question"), this);
  PlaceTw(Bild3, 5760, 240, 495, 495);

  for (int k = 1; k <= MemoryBoard::kCards; ++k) {
    auto* card = new BoardLabel(QStringLiteral("Bezeichnung%1").arg(k), this);
    PlaceTw(card, kColumnLeft[(k - 1) / 6], kRowTop[(k - 1) % 6], 1935, 615);
    card->SetFont(boards::FormFontFamily(), 24, true);
    card->SetBorder(true);
    card->SetColours(Qt::white, kFaceDown);
    cards_[static_cast<std::size_t>(k - 1)] = card;
    connect(card, &BoardLabel::clicked, this, [this, k] { CardClicked(k); });
  }

  connect(Bild1, &BoardTile::clicked, this, &SyllableMemory::Exit);
  connect(Bild3, &BoardTile::clicked, this, &SyllableMemory::ShowHelp);
}

void SyllableMemory::Activated() {
  Bezeichnung19->setText(host().state().userName());
  ResetCards();
  NewMemoryBoard();
}

void SyllableMemory::CloseRequested() { Exit(); }

void SyllableMemory::Exit() {
  board_.Clear();
  host().Return(this);
}

void SyllableMemory::ShowHelp() {
  host().dialogs().Message(QStringLiteral("Immer zwei Felder bilden ein Silbenpaar, klicke\r"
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
  const MemoryBoard::Move move = board_.CardClicked(card);
  if (move == MemoryBoard::Move::Ignored) return;
  ShowCards();
  if (move == MemoryBoard::Move::Finished) FinishBoard();
}

void SyllableMemory::FinishBoard() {
  host().dialogs().Message(QStringLiteral("Prima, du hast es geschafft!\r"),
                           QStringLiteral("Memory"));
  ResetCards();
  NewMemoryBoard();
}

void SyllableMemory::ShowCards() {
  for (int k = 1; k <= MemoryBoard::kCards; ++k) {
    BoardLabel* card = cards_[static_cast<std::size_t>(k - 1)];
    const bool found = board_.ShowsFound(k);
    card->SetColours(Qt::white, found ? kFound : kFaceDown);
    QFont f = card->font();
    f.setItalic(found);
    card->setFont(f);
    card->setText(board_.text(k));
  }
}

}  // namespace tbx
