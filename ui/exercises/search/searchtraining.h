// The search training: find the target among ten similar strings before the time runs out.
#pragma once

#include <QLabel>
#include <QScrollBar>

#include "data/searchturn.h"
#include "ui/exercises/timed/timedexercise.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

class ListeningControls;

class SearchTraining : public TimedExercise {
  Q_OBJECT
 public:
  explicit SearchTraining(WindowHost& host);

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

  widgets::Tile* Bild1;          // red cross: back to the main window
  widgets::Tile* Bild2;          // STOP: stop the exercise
  widgets::Tile* Bild3;          // sheet ABC: start syllable mode
  widgets::Tile* Bild4;          // sheet TEXT: start word mode
  QLabel* Bild6;                 // laughing face beside the right count
  QLabel* Bezeichnung13;         // right count
  QLabel* Bild5;                 // sad face beside the wrong count
  QLabel* Bezeichnung14;         // wrong count
  QLabel* Bezeichnung16;         // caption of the speed slider
  QScrollBar* HBildlauf2;        // speed: timer interval in ms, left is fast
  QLabel* Bezeichnung15;         // caption of the sound slider
  QLabel* Bezeichnung12;         // the sound count, "2 Laute"
  QScrollBar* HBildlauf1;        // sound count: length of the syllable strings
  widgets::Shape* Figur1;        // frames the top strip
  QLabel* Bezeichnung17;         // instruction line
  widgets::Shape* Figur4;        // frames the exercise area
  widgets::Shape* Figur3;        // background of the target
  QLabel* Bezeichnung11;         // target field, in the chosen syllable font
  widgets::Shape* Figur2;        // time bar
  widgets::Shape* Linie1;        // full length of the time bar
  widgets::Tile* Bezeichnung1;   // answer field 1
  widgets::Tile* Bezeichnung2;   // answer field 2
  widgets::Tile* Bezeichnung3;   // answer field 3
  widgets::Tile* Bezeichnung4;   // answer field 4
  widgets::Tile* Bezeichnung5;   // answer field 5
  widgets::Tile* Bezeichnung6;   // answer field 6
  widgets::Tile* Bezeichnung7;   // answer field 7
  widgets::Tile* Bezeichnung8;   // answer field 8
  widgets::Tile* Bezeichnung9;   // answer field 9
  widgets::Tile* Bezeichnung10;  // answer field 10
                                 // Zeit1 (TimedExercise): advances the time bar.
  ListeningControls* listening;  // "Ziel nur hören" and "noch einmal hören"

 protected:
  void StartMode(ExerciseMode mode) override;
  void StopExercise() override { StopSearch(); }
  void AnswerClicked(const QString& clickedText) override { CheckSearchAnswer(clickedText); }
  void TimerTick() override { SearchTimerTick(); }
  void SoundCountChanged(int value) override;
  void ResetForActivation() override;
  void NoTurnBuilt() override;
  QString ShownTarget() const override { return session_.target(); }
  void TargetShown(const QString& text) override;
  void DescribeSession(records::SessionStart* start) const override;

 private:
  void ShowBar();

  SearchSession session_;
};

}  // namespace tbx
