// The syllable memory: find the nine pairs of syllable cards.
#pragma once

#include <array>

#include "data/memoryboard.h"
#include "ui/programwindow.h"

namespace tbx {

namespace boards {
class BoardLabel;
class BoardOutline;
class BoardTile;
}  // namespace boards

class SyllableMemory : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SyllableMemory(WindowHost& host);

  void Activated() override;
  void CloseRequested() override;

  const MemoryBoard& board() const { return board_; }

  // Routines of the window, also reachable from tests.
  void NewMemoryBoard();
  void CardClicked(int card);
  void ResetCards();
  void FinishBoard();

 private:
  void Exit();
  void ShowHelp();
  // Gives every card the text and look its state asks for.
  void ShowCards();

  MemoryBoard board_;

  boards::BoardTile* Bild1;           // red cross: close the window
  boards::BoardLabel* Bezeichnung19;  // the user's name
  boards::BoardTile* Bild3;           // question mark: the help message
  boards::BoardOutline* Figur1;       // frames the top strip
  // Bezeichnung1 ... Bezeichnung18: the cards; card k is Bezeichnung<k>.
  std::array<boards::BoardLabel*, MemoryBoard::kCards> cards_{};
};

}  // namespace tbx
