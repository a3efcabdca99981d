// The syllable carpet: click a word's syllables in order on a 5 x 5 board.
#pragma once

#include "data/carpet.h"
#include "ui/programwindow.h"

namespace tbx {

namespace boards {
class BoardLabel;
class BoardTile;
}  // namespace boards

class SyllableCarpet : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SyllableCarpet(WindowHost& host);

  void Activated() override;
  void CloseRequested() override;

  const CarpetBoard& board() const { return board_; }

  // Routines of the window, also reachable from tests.
  void NextCarpetWord();
  void CarpetClick(int xTw, int yTw);

 protected:
  // DrawCarpet: the carpet lives on the window surface and is painted again whenever it shows.
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void Exit();
  void ShowWordWithHyphens();
  void ShowSyllablesLeft();

  CarpetBoard board_;

  boards::BoardTile* Bild1;          // red cross: close the window
  boards::BoardTile* Bild3;          // chequered flag: skip to the next word
  boards::BoardLabel* Bezeichnung1;  // the word spelled out
  boards::BoardTile* Bild4;          // pencil with a red line: the word with its hyphens
  boards::BoardTile* Bild2;          // pencil: the syllables still to be found
  boards::BoardLabel* Bezeichnung3;  // instruction
};

}  // namespace tbx
