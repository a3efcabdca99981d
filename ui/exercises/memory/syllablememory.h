// The syllable memory: find the nine pairs of syllable cards.
#pragma once

#include <array>

#include "data/memoryboard.h"
#include "ui/exercises/boards/boardexercise.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

class ReadingFields;

class SyllableMemory : public BoardExercise {
  Q_OBJECT
 public:
  explicit SyllableMemory(WindowHost& host);

  const MemoryBoard& board() const { return board_; }

  // Routines of the window, also reachable from tests.
  void NewMemoryBoard();
  void CardClicked(int card);
  void ResetCards();
  void FinishBoard();

 protected:
  void StartBoard() override;
  void ClearBoard() override;

 private:
  void ShowHelp();
  // Gives every card the text and look its state asks for.
  void ShowCards();

  MemoryBoard board_;
  ReadingFields* reading_ = nullptr;  // the cards' font under the reading options

  widgets::Tile* Bild1;          // red cross: close the window
  widgets::Tile* Bezeichnung19;  // the user's name
  widgets::Tile* Bild3;          // question mark: the help message
  widgets::Shape* Figur1;        // frames the top strip
  // Bezeichnung1 ... Bezeichnung18: the cards; card k is Bezeichnung<k>.
  std::array<widgets::Tile*, MemoryBoard::kCards> cards_{};
};

}  // namespace tbx
