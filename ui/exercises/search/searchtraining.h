// The search training: find the target among ten similar strings before the time runs out.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <array>

#include "data/searchturn.h"
#include "ui/exercises/timedcontrols.h"
#include "ui/programwindow.h"

namespace tbx {

class SearchTraining : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SearchTraining(WindowHost& host);
  // The font chosen in the main window, for Bezeichnung11; kept while the window is hidden.
  void SetSyllableFont(const QString& family);

  void Loaded() override;
  void Activated() override;
  void CloseRequested() override;

  // What the window does on its tiles, clicks and ticks; tests call them directly.
  void StopSearch();
  void ClearSearchFields();
  void BuildSearchTurn();
  void CheckSearchAnswer(const QString& clickedText);
  void SearchTimerTick();

  const SearchSession& session() const { return session_; }

  ClickLabel* Bild1;          // red cross: back to the main window
  ClickLabel* Bild2;          // STOP: stop the exercise
  ClickLabel* Bild3;          // sheet ABC: start syllable mode
  ClickLabel* Bild4;          // sheet TEXT: start word mode
  QLabel* Bild6;              // laughing face beside the right count
  QLabel* Bezeichnung13;      // right count
  QLabel* Bild5;              // sad face beside the wrong count
  QLabel* Bezeichnung14;      // wrong count
  QLabel* Bezeichnung16;      // caption of the speed slider
  QScrollBar* HBildlauf2;     // speed: timer interval in ms, left is fast
  QLabel* Bezeichnung15;      // caption of the sound slider
  QLabel* Bezeichnung12;      // the sound count, "2 Laute"
  QScrollBar* HBildlauf1;     // sound count: length of the syllable strings
  ShapeBox* Figur1;           // frames the top strip
  QLabel* Bezeichnung17;      // instruction line
  ShapeBox* Figur4;           // frames the exercise area
  ShapeBox* Figur3;           // background of the target
  QLabel* Bezeichnung11;      // target field, in the chosen syllable font
  ShapeBox* Figur2;           // time bar
  ShapeBox* Linie1;           // full length of the time bar
  ClickLabel* Bezeichnung1;   // answer field 1
  ClickLabel* Bezeichnung2;   // answer field 2
  ClickLabel* Bezeichnung3;   // answer field 3
  ClickLabel* Bezeichnung4;   // answer field 4
  ClickLabel* Bezeichnung5;   // answer field 5
  ClickLabel* Bezeichnung6;   // answer field 6
  ClickLabel* Bezeichnung7;   // answer field 7
  ClickLabel* Bezeichnung8;   // answer field 8
  ClickLabel* Bezeichnung9;   // answer field 9
  ClickLabel* Bezeichnung10;  // answer field 10
  QTimer* Zeit1;              // advances the time bar

 private:
  void StartMode(ExerciseMode mode);
  void SoundSliderChanged(int value);
  // Every box of this window stops the time bar while it is open, so no tick arrives meanwhile.
  void Say(const QString& text, const QString& title);
  // Shows the session's state in the controls.
  void ShowFields();
  void ShowBar();
  void ShowCounters();

  SearchSession session_;
  std::array<ClickLabel*, 10> answers_{};  // Bezeichnung1 ... Bezeichnung10 in list order
};

}  // namespace tbx
