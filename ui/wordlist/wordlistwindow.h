// The word list window: the vocabulary, the named sound sequences and the learning words.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/wordlistlogic.h"
#include "ui/kit/programwindow.h"
#include "ui/kit/widgets/controls.h"

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;

namespace tbx {

class Syllabifier;

namespace widgets {
class ListModel;
class Shape;
class Tile;
}  // namespace widgets

class WordListWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit WordListWindow(WindowHost& host);
  ~WordListWindow() override;

  // The tile "Silbenwahl" of the main window: the first sequence's elements, then this window.
  void OpenFromMainWindow();

  void Activated() override;
  void CloseRequested() override;

  // Selecting entry i of Liste1 from code: shows and parses that sequence, derives the learning
  // words; the same as a click on that name.
  void SelectSequence(int i);

  void AddWord();
  void DeleteWord();
  void SaveSequence();
  void DeleteSequence();
  void PrintLearningWords();
  void ShowSequenceHelp();
  void ParseStoredSequence(const QString& text);
  void ParseTypedSequence();
  void RefreshStatisticsLabel();
  void CloseWordListWindow();
  // "Wörter übernehmen …": the words of a text file, checked in the import window and added
  // with one save. Without a path the file dialog asks for one.
  void ImportWords(const QString& path = QString());
  // "Aussprache …": how the selected word is spoken, in a small window; nothing without a
  // selected word.
  void EditPronunciation();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A text file dropped on the window is taken in as "Wörter übernehmen …" would.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The window's table: one row per action (a tile and the caption beside it that acts for it,
  // in one colour), per heading and per list.
  struct ActionAt {
    widgets::Tile* WordListWindow::*tileMember;
    widgets::Tile* WordListWindow::*captionMember;
    widgets::TileRow tile;    // its caption is also the text beside it
    const char* captionName;  // the caption's design name; it stands 480 twips to the right
    QColor colour;
    void (WordListWindow::*action)();
  };
  struct HeadingAt {
    QLabel* WordListWindow::*member;
    const char* name;
    int left;
    int width;
    const char* text;  // UTF-8
  };
  struct SmallListAt {
    QListWidget* WordListWindow::*member;
    const char* name;
    int left;
    int width;
    QColor colour;
  };
  struct BigListAt {
    QListView* WordListWindow::*member;
    const char* name;
    int left;
    QColor colour;
    widgets::ListModel* WordListWindow::*model;
  };
  void BuildControls();
  template <std::size_t N>
  void MakeActions(const ActionAt (&rows)[N]);
  // The learning words again, and Liste4 with them.
  void DeriveLearningWords();
  // Liste1/Liste5 from the stored sequences, Liste2 from the element list.
  void RefreshSequenceLists();
  void RefreshElementList();
  // Liste1's selection and Text1 for sequence i, without parsing it.
  void ShowChosenSequence(int i);
  // Sequence i was chosen: its name, text, elements, learning words and statistics.
  void ShowSequenceChoice(int i);
  void PutElementsIntoText();
  int SelectedWord() const;
  int SelectedSequence() const;
  void SelectWord(int row);
  // The syllable suggestions, learning from the word list as it is now.
  const Syllabifier& Suggester();

  // Controls in the order of the window's table.
  widgets::Shape* Figur4 = nullptr;           // grey band behind the top row
  widgets::Shape* Figur3 = nullptr;           // grey band behind the bottom row
  widgets::Shape* Figur2 = nullptr;           // frame around the middle
  widgets::Tile* Bild1 = nullptr;             // tile: close the window
  widgets::Tile* Bezeichnung8 = nullptr;      // "Modul beenden"
  widgets::Tile* Bild4 = nullptr;             // tile: save the sequence
  widgets::Tile* Bezeichnung4 = nullptr;      // "Liste sichern"
  widgets::Tile* Bild11 = nullptr;            // tile: delete the sequence
  widgets::Tile* Bezeichnung10 = nullptr;     // "Liste löschen"
  widgets::Tile* Bild3 = nullptr;             // tile: print the learning words
  widgets::Tile* Bezeichnung11 = nullptr;     // "Liste drucken"
  widgets::Tile* Bild10 = nullptr;            // tile: add a word
  widgets::Tile* Bezeichnung6 = nullptr;      // "Wort eingeben"
  widgets::Tile* Bild2 = nullptr;             // tile: delete the selected word
  widgets::Tile* Bezeichnung7 = nullptr;      // "Wort löschen"
  QLabel* Bezeichnung1 = nullptr;             // heading of Liste1
  QListWidget* Liste1 = nullptr;              // sequence names
  QLabel* Bezeichnung2 = nullptr;             // heading of Liste2
  QListWidget* Liste2 = nullptr;              // elements of the current sequence
  QLabel* Bezeichnung5 = nullptr;             // heading of Liste4
  QListView* Liste4 = nullptr;                // learning words
  QLabel* Bezeichnung3 = nullptr;             // heading of Liste3
  QListView* Liste3 = nullptr;                // word list
  QLabel* Bezeichnung12 = nullptr;            // statistics of the learning words
  widgets::Tile* Bild5 = nullptr;             // tile: how to type a sequence
  widgets::Tile* Bezeichnung9 = nullptr;      // "Silben eingeben"
  QLineEdit* Text1 = nullptr;                 // the current sequence text
  QListWidget* Liste5 = nullptr;              // sequence texts, outside the visible area
  QPushButton* WoerterUebernehmen = nullptr;  // "Wörter übernehmen …", over the statistics band

  std::unique_ptr<Syllabifier> suggester_;  // built on first use, dropped when the list changes
  widgets::ListModel* wordModel_ = nullptr;
  widgets::ListModel* learningModel_ = nullptr;
  FirstLetterIndex firstLetters_;
  // What the learning words were last derived from here, and the learning words it gave.
  struct Derived {
    QStringList elements;
    std::uint64_t words = 0;
    std::uint64_t learning = 0;
  } derived_;
  // Selection changes of Liste1 so far, and their number when the mouse last went down on it.
  int selectionChanges_ = 0;
  int selectionChangesAtPress_ = -1;  // follows the word list, for the statistics line
};

}  // namespace tbx
