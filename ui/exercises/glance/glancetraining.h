// The glance training: recognise a string flashed for a chosen time.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <array>

#include "data/glanceturn.h"
#include "ui/exercises/timedcontrols.h"
#include "ui/programwindow.h"

namespace tbx {

class GlanceTraining : public ProgramWindow {
  Q_OBJECT
 public:
  explicit GlanceTraining(WindowHost& host);
  // The font chosen in the main window, for Bezeichnung2; kept while the window is hidden.
  void SetSyllableFont(const QString& family);

  void Loaded() override;
  void Activated() override;
  void CloseRequested() override;

  // What the window does on its tiles, clicks and ticks; tests call them directly.
  void ClearGlanceFields();
  void BuildGlanceTurn();
  void FlashTarget();
  void GlanceTimerTick();
  void CheckGlanceAnswer(const QString& clickedText);
  void StopGlance();

  const GlanceSession& session() const { return session_; }

  ClickLabel* Bild1;          // red cross: back to the main window
  ClickLabel* Bild3;          // STOP: stop the exercise
  ClickLabel* Bild2;          // sheet ABC: start syllable mode
  ClickLabel* Bild4;          // sheet TEXT: start word mode
  QLabel* Bild5;              // laughing face beside the right count
  QLabel* Bezeichnung16;      // right count
  QLabel* Bild6;              // sad face beside the wrong count
  QLabel* Bezeichnung17;      // wrong count
  QLabel* Bezeichnung1;       // the flash interval, "250 Millisekunden"
  QScrollBar* HBildlauf1;     // flash speed in units of 10 ms
  QLabel* Bezeichnung14;      // mode label: empty, "Silbenfolge:" or "Wörterfolge:"
  QLabel* Bezeichnung15;      // the sound count, "2 Laute"
  QScrollBar* HBildlauf2;     // sound count: length of the syllable strings
  ShapeBox* Figur1;           // frames the top strip
  QLabel* Bezeichnung18;      // instruction line
  ShapeBox* Figur2;           // frames the exercise area
  ShapeBox* Figur3;           // background of the flash field
  QLabel* Bezeichnung2;       // flash field, in the chosen syllable font
  ClickLabel* Bezeichnung4;   // answer field 1
  ClickLabel* Bezeichnung5;   // answer field 2
  ClickLabel* Bezeichnung6;   // answer field 3
  ClickLabel* Bezeichnung7;   // answer field 4
  ClickLabel* Bezeichnung8;   // answer field 5
  ClickLabel* Bezeichnung9;   // answer field 6
  ClickLabel* Bezeichnung10;  // answer field 7
  ClickLabel* Bezeichnung11;  // answer field 8
  ClickLabel* Bezeichnung12;  // answer field 9
  ClickLabel* Bezeichnung13;  // answer field 10
  QTimer* Zeit1;              // ends the flash

 private:
  void StartMode(ExerciseMode mode);
  void SpeedSliderChanged(int value);
  void ShowFields();
  void ShowCounters();

  GlanceSession session_;
  std::array<ClickLabel*, 10> answers_{};  // Bezeichnung4 ... Bezeichnung13 in candidate order
};

}  // namespace tbx
