// The fonts window: edits the program font list beside the system's fonts, holds the printer lock.
#pragma once

#include "ui/kit/programwindow.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace tbx {

namespace widgets {
class Shape;
class Tile;
}  // namespace widgets

class FontsWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit FontsWindow(WindowHost& host);

  // True while printing is refused; the refusal message has then been shown.
  bool PrinterLockCheck();
  // The printer lock of the shared state, shown by Kontroll1: set at every program start,
  // changed only by the user.
  bool PrinterLocked() const;

  void Activated() override;
  void CloseRequested() override;

  // Zeit1, once per activation: lists the fonts the printer offers in Liste1.
  void ReadSystemFonts();
  // Shows the font selected in Liste1 (Bezeichnung3) or Liste2 (Bezeichnung4).
  void ShowFontSample(QListWidget* list);
  void AddFont();          // Befehl1 ">>"
  void RemoveFont();       // Befehl2 "<<"
  void SaveFontList();     // tile Bild2
  void ExitFontsWindow();  // tile Bild1

 private:
  QStringList Names(const QListWidget* list) const;
  void FillSorted(QListWidget* list, QStringList names);

  widgets::Shape* Figur2;  // box around the top row
  widgets::Tile* Bild1;    // exit tile
  widgets::Tile* Bild2;    // save tile (SaveFontList)
  QCheckBox* Kontroll1;    // " Den Drucker sperren": the printer lock
  QLabel* Bezeichnung5;    // status line, red
  QLabel* Bezeichnung1;    // heading of Liste1
  QLabel* Bezeichnung2;    // heading of Liste2
  QListWidget* Liste1;     // fonts of the system, sorted
  QListWidget* Liste2;     // the program's fonts being edited, sorted
  QPushButton* Befehl1;    // ">>" AddFont
  QPushButton* Befehl2;    // "<<" RemoveFont
  QLabel* Bezeichnung3;    // sample of the font selected in Liste1
  QLabel* Bezeichnung4;    // sample of the font selected in Liste2
  QTimer* Zeit1;           // 100 ms delay before ReadSystemFonts, so the window is drawn first
};

}  // namespace tbx
