// The window "Wörter übernehmen": the new words of a text file with their suggested syllable
// breaks, for the teacher to check and correct before they enter the word list.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <memory>

#include "data/wordimport.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;

namespace tbx {

class Dialogs;
class Syllabifier;
class WordList;

// What the window needs from the word list: its words, and adding many at once with one save
// and one notice to every view.
class WordImportHost {
 public:
  virtual ~WordImportHost() = default;
  virtual const WordList& importTarget() const = 0;
  virtual BulkAddResult AddImportedWords(const QStringList& words) = 0;
};

namespace import {

// The words and their editable syllables, two columns over two lists.
class ImportModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // guesses: per word, whether its split is a guess the teacher should check (none: no marks).
  void Reset(QStringList words, QStringList syllables, QList<bool> guesses = {});
  bool isGuess(int row) const { return row < guesses_.size() && guesses_.at(row); }
  const QStringList& words() const { return words_; }
  const QStringList& syllables() const { return syllables_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Refuses a text the word list could not store, or one without any letter.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  QStringList words_;
  QStringList syllables_;
  QList<bool> guesses_;  // cleared for a row the teacher edits
};

}  // namespace import

class ImportWindow : public QDialog {
  Q_OBJECT
 public:
  ImportWindow(WordImportHost& host, Dialogs& dialogs, QWidget* parent = nullptr);
  ~ImportWindow() override;

  // Shows the window, reads the file into it and waits for the teacher: QDialog::Accepted when
  // the words were taken in.
  int Run(const QString& path);
  // The same for text read already (the readable lines of a damaged word list).
  int Run(const ImportText& text, const QString& name);
  // Reads the file and shows its new words with their suggestions. A file that cannot be taken
  // in is refused with a message and false; so is a cancelled reading.
  bool OpenFile(const QString& path);
  // The same for text that is already in memory (a dropped selection, tests).
  bool OpenText(const ImportText& text, const QString& name);

  // "Übernehmen": every word of the table as its syllables show it, with one save. Closes the
  // window when done; a failed save leaves list, file and table as they were.
  void TakeWords();
  // "Abbrechen": stops a reading in progress, or closes the window; nothing is changed.
  void CancelImport();

  // Progress reports during long work are shown only after this long, so short work never
  // flashes a bar.
  static constexpr int kProgressDelayMs = 500;

 private:
  // Between chunks of work: the bar once the work is slow, and input (the cancel button).
  // False when the teacher cancelled.
  bool Progress(int done, int total, const QString& what);
  void ShowRefused(const QList<ImportWords::Refused>& refused);
  void ShowDuplicates(const QStringList& words);
  const Syllabifier& Suggester();

  WordImportHost& host_;
  Dialogs& dialogs_;
  std::unique_ptr<Syllabifier> suggester_;
  import::ImportModel* model_ = nullptr;
  int duplicates_ = 0;
  QLabel* Vorhanden = nullptr;  // the words already in the list, by name
  QLabel* Unsicher = nullptr;   // how many splits are guesses, marked in the table
  int refusedCount_ = 0;
  bool working_ = false;
  bool cancelled_ = false;
  QElapsedTimer workClock_;

  QLabel* Datei = nullptr;              // the file and its encoding
  QTableView* Tabelle = nullptr;        // the new words with their editable syllables
  QLabel* Zaehler = nullptr;            // counts of new, duplicate and refused words
  QListWidget* Abgelehnt = nullptr;     // refused words with the character that cannot be stored
  QProgressBar* Fortschritt = nullptr;  // long readings and saves
  QPushButton* Uebernehmen = nullptr;   // "Übernehmen"
  QPushButton* Abbrechen = nullptr;     // "Abbrechen"
};

}  // namespace tbx
