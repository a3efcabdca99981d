// The syllable carpet: click a word's syllables in order on a 5 x 5 board.
#include "ui/exercises/carpet/syllablecarpet.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/exercises/carpet/carpetfield.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/readingfields.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/kit/windowhost.h"

namespace tbx {

using namespace widgets;

namespace {

// Paints the carpet on the window surface and turns mouse presses into answers. NextCarpetWord has
// board_ lay a word and repaints the whole window; CarpetClick lets the board judge a position and
// repaints just that cell. paintEvent only reads the board, so a changed state needs an update()
// before it shows. Positions stay in twips and are converted at the edges, by ToPixels for drawing
// and by ToTwips for clicks.
const QString kFormFont = QStringLiteral("MS Sans Serif");

QRect ToPixels(const QRect& tw) { return TwRect(tw.x(), tw.y(), tw.width(), tw.height()); }

// There are 15 twips to a pixel: a press at 100 px becomes 1500, the unit in which CarpetClick
// asks the board for a cell.
int ToTwips(qreal px) { return qRound(px * 15.0); }

}  // namespace

SyllableCarpet::SyllableCarpet(WindowHost& host)
    : BoardExercise(host, ExerciseId::Carpet, "Form6", "Tamborix: Silbenteppich", 10230, 6570) {
  // The window's own font and text colour draw the syllables on the carpet.
  SetFormFont(kFormFont, 24, true);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  static const TileAt<SyllableCarpet> kTiles[] = {
      {&SyllableCarpet::Bild1,
       {"Bild1", 120, 120, ":/icons/carpet/close.svg", "Zurück zum Hauptfenster"}},
      {&SyllableCarpet::Bild3, {"Bild3", 720, 120, ":/icons/carpet/flag.svg", "Nächstes Wort"}},
      {&SyllableCarpet::Bild4,
       {"Bild4", 9000, 120, ":/icons/carpet/pencilline.svg", "Wort mit Trennstrichen zeigen"}},
      {&SyllableCarpet::Bild2,
       {"Bild2", 9600, 120, ":/icons/carpet/pencil.svg", "Fehlende Silben zeigen"}},
  };
  MakeTiles(this, kTiles);

  Bezeichnung1 = MakeBoardLabel("Bezeichnung1", 1320, 120, 7575, 495);
  Bezeichnung1->SetFontFace(kFormFont, 18, true);
  Bezeichnung1->SetColours(palette::kBlue, palette::kWindowGrey);
  Bezeichnung1->SetBorder(true);

  Bezeichnung3 = MakeBoardLabel("Bezeichnung3", 120, 6240, 9975, 255);
  Bezeichnung3->SetFontFace(kFormFont, 9.75, true);
  Bezeichnung3->SetColours(Qt::white, palette::kNavy);
  Bezeichnung3->setText(
      QStringLiteral("Klicke die zusammengehörenden Silben in der richtigen Reihenfolge an ..."));

  Teppichfelder = new CarpetField(this, board_, [this](int k) { CarpetCellPressed(k); });
  SetKeyStart(Teppichfelder);
  reading_ = new ReadingFields(host.data().preferences, this);
  connect(reading_, &ReadingFields::applied, this, qOverload<>(&QWidget::update));

  connect(Bild1, &Tile::clicked, this, &SyllableCarpet::Exit);
  connect(Bild3, &Tile::clicked, this, &SyllableCarpet::NextCarpetWord);
  connect(Bild4, &Tile::clicked, this, &SyllableCarpet::ShowWordWithHyphens);
  connect(Bild2, &Tile::clicked, this, &SyllableCarpet::ShowSyllablesLeft);
  // Feedback in the window: the stars stand in the free band between the tiles and the carpet.
  // The message stands in the same band, left of the stars: the word and the carpet stay in view.
  EnableInlineAnswers(QRect(7200, 615, 2900, 385), QRect(120, 615, 7080, 385));
  connect(&host.data().preferences, &Preferences::changed, this, [this](const QString& key) {
    if (key == Preferences::kMarking) update();
  });
}

void SyllableCarpet::StartBoard() {
  board_.RefillPool(host().data().words());
  NextCarpetWord();
}

void SyllableCarpet::NextCarpetWord() {
  host().data().random.SeedFromClock();
  const bool laid = board_.NextWord(host().data().words(), host().data().random);
  update();
  Teppichfelder->BoardChanged();
  if (!laid) {
    Bezeichnung1->setText(QString());
    Say(QStringLiteral("In der Wörterliste steht kein Wort.\r"), QStringLiteral("Silbenteppich"));
    return;
  }
  QString letters = board_.word();
  letters.remove(QLatin1Char('-'));
  Bezeichnung1->setText(SpelledOut(letters));
  NoteTurnShown();
}

void SyllableCarpet::ShowWordWithHyphens() { Bezeichnung1->setText(SpelledOut(board_.word())); }

void SyllableCarpet::ShowSyllablesLeft() {
  Bezeichnung1->setText(SpelledOut(board_.targetSyllables().join(QString())));
}

void SyllableCarpet::CarpetClick(int xTw, int yTw) {
  if (AnswerShowing()) return;  // the solved word stays until its feedback has ended
  const int cell = CarpetBoard::CellAt(xTw, yTw);
  const QString expected = board_.targetSyllables().value(0);
  const CarpetBoard::Click result = board_.ClickAt(xTw, yTw);
  if (cell >= 0 && !expected.isEmpty())
    NoteAnswer(expected, board_.cells().value(cell), result != CarpetBoard::Click::Ignored);
  if (result == CarpetBoard::Click::Ignored) return;
  update(ToPixels(CarpetBoard::CellRect(CarpetBoard::CellAt(xTw, yTw))));
  Teppichfelder->BoardChanged();
  NoteAnswerArea(ToPixels(CarpetBoard::CellRect(CarpetBoard::CellAt(xTw, yTw))));
  if (result == CarpetBoard::Click::Solved) {
    AnswerBox(QStringLiteral("Richtig gelöst, weiter zum nächsten Wort ...\r"),
              QStringLiteral("Silbenteppich"), [this](Answer) { NextCarpetWord(); });
  }
}

void SyllableCarpet::CarpetCellPressed(int k) {
  const QPoint centre = CarpetBoard::CellRect(k).center();
  CarpetClick(centre.x(), centre.y());
}

void SyllableCarpet::paintEvent(QPaintEvent* e) {
  ProgramWindow::paintEvent(e);
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const QStringList& cells = board_.cells();
  // Every cell holds one syllable: arcs under it when the teacher chose them, and no colours, as
  // on the memory cards (one syllable has nothing to alternate).
  const bool arcs = host().data().preferences.Marking() == SyllableMarking::Arcs;
  MarkingStyle style;
  style.marking = SyllableMarking::Arcs;
  if (arcs) p.setRenderHint(QPainter::Antialiasing);
  cellArcs_.fill(QRectF(), CarpetBoard::kCells);
  p.setFont(CellFont(0));
  for (int k = 0; k < CarpetBoard::kCells; ++k) {
    const QRect cell = ToPixels(CarpetBoard::CellRect(k));
    p.fillRect(cell, CellColour(k));
    const QPoint at = CarpetBoard::TextOrigin(k);
    const QString syllable = cells.value(k);
    if (arcs && !syllable.isEmpty()) {
      // From the cell's text origin down to one pixel above the cell's edge.
      const QRectF room(Tw(at.x()), Tw(at.y()), cell.right() - Tw(at.x()),
                        cell.bottom() - Tw(at.y()));
      const SyllableText one{syllable, {{0, static_cast<int>(syllable.size())}}, true};
      const QList<SyllableBox> boxes =
          PaintSyllableText(p, room, Qt::AlignLeft | Qt::AlignTop, false, one, style,
                            palette().color(QPalette::WindowText));
      if (!boxes.isEmpty()) cellArcs_[k] = boxes.first().arc;
      continue;
    }
    p.drawText(QRect(Tw(at.x()), Tw(at.y()), cell.width(), cell.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, syllable);
  }
}

QColor SyllableCarpet::CellColour(int k) const {
  if (board_.IsMarked(k)) return palette::kYellow;
  return reading_->look().Background(k % 2 == 0 ? palette::kCyan : palette::kRed);
}

QFont SyllableCarpet::CellFont(int) const {
  const ReadingLook& look = reading_->look();
  if (look.IsDefault()) return font();
  // Wider letters or a wider font may not run into the next cell: the text shrinks instead, on
  // the whole carpet alike, so that no syllable looks smaller than its neighbours.
  QFont smallest = look.Font(font());
  for (int k = 0; k < CarpetBoard::kCells; ++k) {
    const QRect cell = ToPixels(CarpetBoard::CellRect(k));
    const QPoint at = CarpetBoard::TextOrigin(k);
    const QFont fitted =
        FittedFont(look.Font(font()), board_.cells().value(k),
                   QSize(cell.right() - Tw(at.x()) - 2, cell.bottom() - Tw(at.y())), true);
    if (fitted.pointSizeF() < smallest.pointSizeF()) smallest = fitted;
  }
  return smallest;
}

void SyllableCarpet::mousePressEvent(QMouseEvent* e) {
  CarpetClick(ToTwips(e->position().x()), ToTwips(e->position().y()));
  e->accept();
}

}  // namespace tbx
