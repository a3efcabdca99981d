// The syllable separation: click the syllable breaks into a word.
#pragma once

#include <QFont>
#include <QLabel>

#include "data/separation.h"
#include "ui/exercises/boards/boardexercise.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

class ReadingFields;
class WordBox;

class SeparationTraining : public BoardExercise {
  Q_OBJECT
 public:
  explicit SeparationTraining(WindowHost& host);

  // The font chosen in the main window, for the word box Bild2. May come before the first showing.
  void SetSyllableFont(const QString& family);

  // The exercise as the window plays it.
  const SeparationBoard& board() const { return board_; }
  bool continueFlag() const { return continue_; }
  // The measuring font: bold, 24 points, in the word box's face.
  const QFont& measuringFont() const { return measuringFont_; }

  // Routines of the window, also reachable from tests.
  void ContinueSeparation();
  void NextSeparationWord();
  void LayOutAttempt();
  void SeparationClick(int xTw);

 protected:
  void StartBoard() override;
  void ClearBoard() override;
  // The board counts plus and minus points, which the session's end records.
  void DescribeEnd(records::SessionEnd* end) const override;

 private:
  void ShowSyllableCount();
  void ShowSolution();
  void ShowHelp();
  void ShowCounters();
  void ShowWorkingBar();

  SeparationBoard board_;
  QFont measuringFont_;
  bool continue_ = false;             // ContinueFlag
  bool noWord_ = false;               // the last draw found no word to give
  ReadingFields* reading_ = nullptr;  // the word box under the reading options

  widgets::Tile* Bild1;         // red cross: close the window
  widgets::Tile* Bild6;         // question mark: the syllable count (costs a minus point)
  widgets::Tile* Bild7;         // letter i: the help text
  QLabel* Bild4;                // laughing face beside the points
  widgets::Tile* Bezeichnung5;  // points
  QLabel* Bild5;                // sad face beside the minus points
  widgets::Tile* Bezeichnung6;  // minus points
  widgets::Tile* Bezeichnung4;  // hint text; a click shows the solution (costs a minus point)
  widgets::Shape* Figur1;       // frames the top strip
  WordBox* Bild2;               // the word box; holds Linie1, the red cutting cursor
  widgets::Tile* Bezeichnung1;  // instruction bar; a click goes on after a solved word
};

}  // namespace tbx
