// The syllable carpet: click a word's syllables in order on a 5 x 5 board.
#pragma once

#include <QList>
#include <QRectF>

#include "data/carpet.h"
#include "ui/exercises/boards/boardexercise.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {
class CarpetField;
}

namespace tbx {

class ReadingFields;

class SyllableCarpet : public BoardExercise {
  Q_OBJECT
 public:
  explicit SyllableCarpet(WindowHost& host);

  const CarpetBoard& board() const { return board_; }
  // Where each cell's arc was last painted (pixels of the window); empty without arcs.
  const QList<QRectF>& cellArcs() const { return cellArcs_; }

  // Routines of the window, also reachable from tests.
  void NextCarpetWord();
  void CarpetClick(int xTw, int yTw);
  // The same answer as a click into the middle of cell k (keys, screen readers).
  void CarpetCellPressed(int k);
  // The font and background cell k is painted with.
  QFont CellFont(int k) const;
  QColor CellColour(int k) const;

 protected:
  void StartBoard() override;
  // DrawCarpet: the carpet lives on the window surface and is painted again whenever it shows.
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void ShowWordWithHyphens();
  void ShowSyllablesLeft();

  CarpetBoard board_;
  QList<QRectF> cellArcs_;
  ReadingFields* reading_ = nullptr;  // the cells' font and colours under the reading options

  widgets::Tile* Bild1;         // red cross: close the window
  widgets::Tile* Bild3;         // chequered flag: skip to the next word
  widgets::Tile* Bezeichnung1;  // the word spelled out
  widgets::Tile* Bild4;         // pencil with a red line: the word with its hyphens
  widgets::Tile* Bild2;         // pencil: the syllables still to be found
  widgets::Tile* Bezeichnung3;  // instruction
  CarpetField* Teppichfelder;   // the cells for keys and screen readers, over the painted carpet
};

}  // namespace tbx
