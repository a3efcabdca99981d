// The glance training: recognise a string flashed for a chosen time.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "data/flashstaircase.h"
#include "data/glanceturn.h"
#include "ui/exercises/timed/timedexercise.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

class GlanceTraining : public TimedExercise {
  Q_OBJECT
 public:
  explicit GlanceTraining(WindowHost& host);

  void Loaded() override;

  // What the window does on its tiles, clicks and ticks; tests call them directly.
  void ClearGlanceFields();
  void BuildGlanceTurn();
  void FlashTarget();
  void GlanceTimerTick();
  void CheckGlanceAnswer(const QString& clickedText);
  void StopGlance();

  const GlanceSession& session() const { return session_; }

  widgets::Tile* Bild1;          // red cross: back to the main window
  widgets::Tile* Bild3;          // STOP: stop the exercise
  widgets::Tile* Bild2;          // sheet ABC: start syllable mode
  widgets::Tile* Bild4;          // sheet TEXT: start word mode
  QLabel* Bild5;                 // laughing face beside the right count
  QLabel* Bezeichnung16;         // right count
  QLabel* Bild6;                 // sad face beside the wrong count
  QLabel* Bezeichnung17;         // wrong count
  QLabel* Bezeichnung1;          // the flash interval, "250 Millisekunden"
  QScrollBar* HBildlauf1;        // flash speed in units of 10 ms
  QLabel* Bezeichnung14;         // mode label: empty, "Silbenfolge:" or "Wörterfolge:"
  QLabel* Bezeichnung15;         // the sound count, "2 Laute"
  QScrollBar* HBildlauf2;        // sound count: length of the syllable strings
  widgets::Shape* Figur1;        // frames the top strip
  QLabel* Bezeichnung18;         // instruction line
  widgets::Shape* Figur2;        // frames the exercise area
  widgets::Shape* Figur3;        // background of the flash field
  QLabel* Bezeichnung2;          // flash field, in the chosen syllable font
  widgets::Tile* Bezeichnung4;   // answer field 1
  widgets::Tile* Bezeichnung5;   // answer field 2
  widgets::Tile* Bezeichnung6;   // answer field 3
  widgets::Tile* Bezeichnung7;   // answer field 4
  widgets::Tile* Bezeichnung8;   // answer field 5
  widgets::Tile* Bezeichnung9;   // answer field 6
  widgets::Tile* Bezeichnung10;  // answer field 7
  widgets::Tile* Bezeichnung11;  // answer field 8
  widgets::Tile* Bezeichnung12;  // answer field 9
  widgets::Tile* Bezeichnung13;  // answer field 10
  QCheckBox* ZeitAnpassen;       // adaptive flash time: the slider follows the answers (off)
                                 // Zeit1 (TimedExercise): ends the flash.

 protected:
  void StartMode(ExerciseMode mode) override;
  void StopExercise() override { StopGlance(); }
  void AnswerClicked(const QString& clickedText) override { CheckGlanceAnswer(clickedText); }
  void TimerTick() override { GlanceTimerTick(); }
  void ResetForActivation() override { ClearGlanceFields(); }
  void NoTurnBuilt() override { StopGlance(); }
  QString ShownTarget() const override { return session_.flashText(); }
  // The flash time the turn was shown with, before an adapted time moves the slider.
  int TurnFlashMs() const override { return 10 * HBildlauf1->value(); }

 private:
  void SpeedSliderChanged(int value);
  // With ZeitAnpassen on: shorter after three right answers in a row, longer after a wrong one.
  void AdaptFlash(bool right);

  GlanceSession session_;
  FlashStep flashStep_;
};

}  // namespace tbx
