// The main window: the hub with its tiles, the series display, the options and the fonts panel,
// and the syllable list panel.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "data/syllableengine.h"
#include "ui/kit/programwindow.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/kit/worksheet/worksheetactions.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace tbx {

enum class CaptionPlacement;
namespace widgets {
class ListModel;
class Shape;
class Tile;
}  // namespace widgets
using Figure = widgets::Shape;
using Tile = widgets::Tile;

// Left of the four movable areas when they are out of sight, beyond the right edge.
inline constexpr int kParkedLeft = 9720;

class MainWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit MainWindow(WindowHost& host);

  void Loaded() override;     // StartMainWindow
  void Activated() override;  // ActivateMainWindow
  // The frame's close acts like the quit tile.
  void CloseRequested() override;

  // The caption of Bezeichnung10.
  QString UserName() const;

  // Builds a new series in the current mode and shows it in Bezeichnung1. False when word mode
  // had no candidate (the message was shown and the display keeps its text).
  bool GenerateSeries();
  bool IsWordMode() const;
  void SwitchToSyllableMode();
  void SwitchToWordMode();
  void LoadFontList();
  void ToggleFontPanel();
  void ApplyChosenFont();
  void ApplyFontSize(int size);
  // With the teacher's choice to start with the last font: writes it down, and applies it at the
  // start.
  void RememberFont();
  void RestoreLastFont();
  void ShowTileCaption(Tile* tile, CaptionPlacement placement);
  void HideTileCaption();
  void ConfirmQuit();
  void AskUserName();
  void ShowLearningWordStatistics();
  void OpenWordListWindow();
  void OpenFontsWindow();

  // The syllable list panel.
  void BuildSyllableList();
  void CollectSeries();
  void ClearSyllableList();
  void CopyListToClipboard();
  void PrintSyllableList();
  void SaveSyllableList();
  void ShowLineCount(int value);
  bool IsSyllableListShown() const;
  QStringList SyllableListLines() const;

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildTiles();
  void BuildSeriesArea();
  void BuildOptionFrames();
  void BuildFontPanel();
  void BuildListPanel();
  void BuildDataLists();
  QRadioButton* AddOption(QGroupBox* frame, const char* name, const QString& caption, int left,
                          int top, int width);
  SeriesOptions ReadOptions() const;
  void RefreshPools();
  void RefreshCandidates(const SeriesOptions& options);
  void FillPoolsAndGenerate(void (MainWindow::*fill)());
  void FillAllLetters();
  void FillFromSequence();
  void FillRandom();
  // Steps 2 to 9 of building a list; false when a series could not be built (the list is kept).
  bool FillSyllableList();
  void SetProgressText(const QString& text);
  void ShowListPanel();
  void ParkListPanel();

  // The tiles along the top edge, in the order of their Left.
  Figure* Figur6;        // grey band behind the tiles
  Tile* Bild1;           // "Beenden"
  Tile* Bild18;          // "Silbenteppich"
  Tile* Bild17;          // "Silbenmemory"
  Tile* Bild11;          // "Silbenblick"
  Tile* Bild12;          // "Silbensuche"
  Tile* Bild15;          // "Silbentrennung"
  Tile* Bild7;           // "Silbenwahl"
  Tile* Bild10;          // "Silbenschriften": the fonts panel
  Tile* Bild9;           // "Silben speichern"
  Tile* Bild8;           // "Silben drucken"
  Tile* Bild6;           // "Silbensammlung"
  Tile* Bild2;           // "Silbenliste"
  Tile* Bild4;           // "Silbenablage"
  Tile* Bild3;           // "Silbenliste löschen"
  Tile* Bild13;          // "Benutzernamen"
  Tile* Bild5;           // "Programm-Info"
  Tile* Bild14;          // "Wortlisten-Info"
  QLabel* Bezeichnung9;  // hover caption of the tiles

  // Display and mode.
  QLabel* Bezeichnung11;        // mode label: "Silben" or the number of candidate words
  QLabel* Bezeichnung10;        // user name
  SyllableLabel* Bezeichnung1;  // series display, written only by GenerateSeries
  QPushButton* Befehl2;         // "Silben": syllable mode
  QPushButton* Befehl1;         // next series; its caption is the mode flag
  QPushButton* Befehl3;         // "Wörter": word mode

  // Option frames of the generator.
  QGroupBox* Rahmen1;  // "Textanfang"
  QRadioButton* Option1;
  QRadioButton* Option2;
  QRadioButton* Option20;
  QGroupBox* Rahmen2;  // "Erstbuchstabe"
  QRadioButton* Option3;
  QRadioButton* Option4;
  QRadioButton* Option21;
  QGroupBox* Rahmen3;  // "Laute"
  QRadioButton* Option5;
  QRadioButton* Option6;
  QRadioButton* Option7;
  QRadioButton* Option8;
  QRadioButton* Option9;
  QRadioButton* Option10;
  QGroupBox* Rahmen4;  // "Gruppen"
  QRadioButton* Option11;
  QRadioButton* Option12;
  QRadioButton* Option13;
  QRadioButton* Option14;
  QRadioButton* Option22;
  QRadioButton* Option23;
  QGroupBox* Rahmen5;  // "ABC": how the pools are filled
  QRadioButton* Option15;
  QRadioButton* Option16;
  QRadioButton* Option24;
  QGroupBox* Rahmen6;  // "Textreihe"
  QRadioButton* Option17;
  QRadioButton* Option18;
  QRadioButton* Option19;
  QGroupBox* Rahmen7;  // cover over the "Laute" options in word mode; parked in syllable mode

  // Bottom strip: options of the syllable list.
  Figure* Figur2;
  QCheckBox* Kontroll1;  // " Nummerierung bei Wortliste"
  Figure* Figur4;
  QLabel* Bezeichnung7;    // "Listeneinträge:"
  QLabel* Bezeichnung8;    // number of lines of a built list, mirrors HBildlauf1
  QScrollBar* HBildlauf1;  // 1 to 50
  Figure* Figur5;
  QCheckBox* Kontroll2;  // " Großtext"

  // The fonts panel, parked while closed.
  QFrame* Bild16;
  Figure* Figur3;          // frame around Liste4
  QListWidget* Liste4;     // program font list, in German order
  Figure* Figur1;          // frame around the sample
  QLabel* Bezeichnung12;   // sample of the chosen font and size
  QScrollBar* HBildlauf2;  // font size, 10 to 48
  QPushButton* Befehl4;    // "Neu": the fonts window
  QPushButton* Befehl5;    // "Menü beenden ..."

  // The syllable list panel and its progress box, parked while not in use.
  QListWidget* Liste1;  // the syllable list
  QLabel* Bild19;       // progress while a list is built

  // Data lists below the visible area: views of the program data.
  QListView* Liste2;  // vowel pool
  QListView* Liste3;  // consonant pool
  QListView* Liste5;  // candidate words of the last word series
  widgets::ListModel* vowelModel_;
  widgets::ListModel* consonantModel_;
  widgets::ListModel* candidateModel_;
  // Positions of the candidates in the learning words: with a million candidates per series a
  // copy of their texts would cost 100 MB and most of the time of each word series. Shared with
  // the series and kept while learning words and filters stay the same.
  std::shared_ptr<const std::vector<int>> candidateRows_ = std::make_shared<std::vector<int>>();

  // The way to the settings: a cog between the mode label and the user name.
  QToolButton* Einstellungen;
  // "Als PDF speichern …" and "Druckvorschau …" of the syllable list.
  std::unique_ptr<WorksheetActions> worksheets_;
};

}  // namespace tbx
