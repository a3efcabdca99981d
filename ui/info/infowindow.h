// The information window: the program's emblem, name and credits over the main window.
#pragma once

#include "ui/kit/programwindow.h"

class QLabel;

namespace tbx {

namespace widgets {
class Shape;
class Tile;
}  // namespace widgets

class InfoWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit InfoWindow(WindowHost& host);

  // Horizontally centred, one quarter of the free height down from the top of the screen.
  void Loaded() override;
  void CloseRequested() override;

  // Click on Bild1 or Bezeichnung1: hides the window, the main window becomes active again.
  void CloseInfoWindow();

  // The two credits lines of Bezeichnung6 and the line of Bezeichnung7.
  static QString CreditsText();
  static QString MadeForText();

 private:
  widgets::Shape* Figur1;       // grey panel behind emblem and texts
  widgets::Tile* Bild1;         // the program's emblem; exit
  QLabel* Bezeichnung2;         // "T a m b o r i x"
  QLabel* Bezeichnung7;         // for whom the program was made
  QLabel* Bezeichnung6;         // name, release and home page
  widgets::Tile* Bezeichnung1;  // "O k a y"; exit
};

}  // namespace tbx
