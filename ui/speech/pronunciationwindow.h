// The small window "Aussprache": how one word of the word list is spoken, as the teacher sets it.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tbx {

class Dialogs;
class ProgramSpeech;

class PronunciationWindow : public QDialog {
  Q_OBJECT
 public:
  // `word` is the word list's entry, with its syllable breaks.
  PronunciationWindow(ProgramSpeech& speech, Dialogs& dialogs, const QString& word,
                      QWidget* parent = nullptr);

  const QString& word() const { return word_; }

  // "Anhören": the entry as it would be spoken, in the style chosen in the settings. A wrong
  // entry is explained in a message and nothing is said.
  void Listen();
  // "Übernehmen": stores the entry in the pronunciation file. A wrong entry, or a file that
  // cannot be written, is explained in a message and changes nothing. True when stored.
  bool Take();
  // "Zurücksetzen": removes the teacher's entry, so that the program's own pronunciation holds
  // again. True when removed.
  bool Reset();

 private:
  // The pronunciation in force and who set it; the entry starts from it.
  void ShowCurrent(bool fillEntry);
  void ShowSoundProblem(const QString& problem);
  // The reason why `text` cannot be used for the word, as a message; false then.
  bool Refuse(const QString& reason);

  ProgramSpeech& speech_;
  Dialogs& dialogs_;
  QString word_;

  // Controls from top to bottom.
  QLabel* Wort = nullptr;           // the word in question
  QLabel* Bisher = nullptr;         // how it is spoken now, and whether the teacher set it
  QLineEdit* Eingabe = nullptr;     // the respelling or phonemes being typed
  QLabel* Hinweis = nullptr;        // the two ways of writing a pronunciation
  QPushButton* Anhoeren = nullptr;  // "Anhören"; disabled with the reason when there is no sound
  QPushButton* Uebernehmen = nullptr;    // "Übernehmen"
  QPushButton* Zuruecksetzen = nullptr;  // "Zurücksetzen"; only while the teacher's entry holds
  QPushButton* Schliessen = nullptr;     // "Schließen"
};

// "Aussprache …" of the word list: the window for `word` over `over`, until the teacher closes it.
void EditPronunciation(ProgramSpeech& speech, Dialogs& dialogs, const QString& word, QWidget* over);

}  // namespace tbx
