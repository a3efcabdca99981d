// The syllable separation: click the syllable breaks into a word.
#pragma once

#include <QFont>

#include "data/separation.h"
#include "ui/programwindow.h"

namespace tbx {

class WordBox;
namespace boards {
class BoardLabel;
class BoardOutline;
class BoardTile;
}  // namespace boards

class SeparationTraining : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SeparationTraining(WindowHost& host);

  // The font chosen in the main window, for the word box Bild2. May come before the first showing.
  void SetSyllableFont(const QString& family);

  void Activated() override;
  void CloseRequested() override;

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

 private:
  void Exit();
  void ShowSyllableCount();
  void ShowSolution();
  void ShowHelp();
  void ShowCounters();
  void ShowWorkingBar();

  SeparationBoard board_;
  QFont measuringFont_;
  bool continue_ = false;  // ContinueFlag
  bool noWord_ = false;    // the last draw found no word to give

  boards::BoardTile* Bild1;          // red cross: close the window
  boards::BoardTile* Bild6;          // question mark: the syllable count (costs a minus point)
  boards::BoardTile* Bild7;          // letter i: the help text
  boards::BoardTile* Bild4;          // laughing face beside the points
  boards::BoardLabel* Bezeichnung5;  // points
  boards::BoardTile* Bild5;          // sad face beside the minus points
  boards::BoardLabel* Bezeichnung6;  // minus points
  boards::BoardLabel* Bezeichnung4;  // hint text; a click shows the solution (costs a minus point)
  boards::BoardOutline* Figur1;      // frames the top strip
  WordBox* Bild2;                    // the word box; holds Linie1, the red cutting cursor
  boards::BoardLabel* Bezeichnung1;  // instruction bar; a click goes on after a solved word
};

}  // namespace tbx
