// The main window: the hub with its tiles, the series display, the options and the fonts panel,
// and the syllable list panel.
#pragma once

#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "data/series/seriesstore.h"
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

  // Has the series store build a new series in the current mode; Bezeichnung1 follows. False when
  // word mode had no candidate (the message was shown and the display keeps its text).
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
  // Chooses `family` in the font list (when it is there) and `size` (when the slider has it).
  void ChooseFont(const QString& family, int size);
  int FontSize() const;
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

 signals:
  // A syllable font or size was applied.
  void fontApplied();

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // One option button's choice: which of the option groups, and the value it stands for there.
  enum class OptionGroup { Case, Start, Sounds, Groups, Pools, Shape };
  struct OptionChoice {
    OptionGroup group;
    int value;
  };
  static int ValueOf(const SeriesOptions& options, OptionGroup group);
  static void SetValue(SeriesOptions* options, OptionChoice choice);
  // Rows of the window's control tables (mainwindow.cpp).
  struct MainTileRow;
  struct ButtonRow;
  struct FrameRow;
  struct OptionRow;

  SeriesStore& series();
  void BuildTiles();
  void BuildSeriesArea();
  void BuildOptionFrames();
  void BuildFontPanel();
  void BuildListPanel();
  void BuildDataLists();
  // Follows the series store from now on, starting with what it holds.
  void FollowSeries();
  // An option button was clicked: its choice goes into the store, then a new series follows.
  void ChooseOption(OptionChoice choice);
  void ShowOptions(const SeriesOptions& options);
  void ShowMode(SeriesMode mode);
  void ShowSeries(const ListLine& series);
  void ShowSheet(int appended);
  // Steps 2 to 9 of building a list; false when a series could not be built (the list is kept).
  bool FillSyllableList();
  void SetProgressText(const QString& text);
  // Shows the progress button while recording is on.
  void ShowProgressEntry();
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
  SyllableLabel* Bezeichnung1;  // series display: the store's current series
  QPushButton* Befehl2;         // "Silben": syllable mode
  QPushButton* Befehl1;         // next series; its caption shows the mode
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
  // Every option button with the choice it stands for, in the order of the frames.
  std::vector<std::pair<QRadioButton*, OptionChoice>> optionChoices_;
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
  widgets::ListModel* candidateModel_;  // over the store's candidate rows

  // The way to the settings: a cog between the mode label and the user name.
  QToolButton* Einstellungen;
  // The way to the progress window, shown only while the exercises are recorded.
  QToolButton* FortschrittKnopf;
  // "Als PDF speichern …" and "Druckvorschau …" of the syllable list.
  std::unique_ptr<WorksheetActions> worksheets_;
};

}  // namespace tbx
