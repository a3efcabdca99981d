// What a window may ask of the program: its data and shared state, the desktop seams and the
// navigation. Windows know this interface only, never each other.
#pragma once

#include <QString>
#include <functional>

#include "data/exercisetable.h"
#include "data/programdata.h"

class QWidget;

namespace tbx {

class ClassList;
class Dialogs;
class Printer;
class ProgramSpeech;
class ProgramWindow;
class Syllabifier;

// One id per window. A new window gets an id here and one entry in the program's registry.
// The exercises' windows stand in the order of the exercise table.
enum class WindowId {
  Main,
  WordList,
  Search,
  Glance,
  Separation,
  Carpet,
  Memory,
  Fonts,
  Info,
  Progress,  // "Fortschritt": the records of the exercises
  Settings,
  Help,      // "Hilfe": the manual, at the section of the window F1 came from
  Designer,  // "Arbeitsblatt gestalten"
};

// The window of an exercise of the table.
constexpr WindowId ExerciseWindowId(ExerciseId exercise) {
  return WindowId(int(WindowId::Search) + int(exercise));
}
static_assert(ExerciseWindowId(ExerciseId::Search) == WindowId::Search &&
              ExerciseWindowId(ExerciseId::Glance) == WindowId::Glance &&
              ExerciseWindowId(ExerciseId::Separation) == WindowId::Separation &&
              ExerciseWindowId(ExerciseId::Carpet) == WindowId::Carpet &&
              ExerciseWindowId(ExerciseId::Memory) == WindowId::Memory);

class WindowHost {
 public:
  virtual ProgramData& data() = 0;
  SharedState& state() { return data().state; }
  virtual Dialogs& dialogs() = 0;
  virtual Printer& printer() = 0;
  // The program's one voice and the feedback choices (ui/speech/programspeech.h).
  virtual ProgramSpeech& speech() = 0;
  // The children of the class in the records (ui/classlist/classlist.h); there to use only
  // while records are switched on.
  virtual ClassList& classList() = 0;

  // Shows the window (built on first use); it becomes the active window. Secondary windows
  // replace the main window, the information window shows over it.
  virtual void Open(WindowId id) = 0;
  // Hides `from` and shows the main window, which becomes active again.
  virtual void Return(ProgramWindow* from) = 0;
  // True when printing is refused; the refusal message was shown.
  virtual bool PrinterLockCheck() = 0;
  // Ends the program: every window closes, nothing is saved.
  virtual void Quit() = 0;
  virtual bool IsQuitting() const = 0;
  // The activation hook: `window` became the active window.
  virtual void NoteActive(ProgramWindow* window) = 0;
  // F1: the help window over the window in use, at the section of its `topic`.
  virtual void OpenHelp(const QString& topic) = 0;

  // The word list's ways to the import of words (ui/import/).
  // "Wörter übernehmen …": the words of the text file `path`, checked in the import window over
  // `over` and added with one save. True when words were taken in.
  virtual bool ImportWords(const QString& path, QWidget* over) = 0;
  // The word list file that could not be read: in its place until the next save sets it aside,
  // then kept beside it as TBXSILBE.LST.BAK. Empty when there is none.
  virtual QString DamagedWordList() = 0;
  // "Wörter aus der beschädigten Liste übernehmen …": the readable lines of `path` offered in the
  // import window over `over`, the others shown and left out. True when words were taken in.
  virtual bool ImportDamagedWords(const QString& path, QWidget* over) = 0;
  // "Wort eingeben": the word to add for the one typed, as typed or with the syllables the
  // teacher took from the suggestion; empty when she cancelled. The suggester is asked only when
  // the suggestion is switched on in the settings.
  virtual QString WordToAdd(const QString& typed,
                            const std::function<const Syllabifier&()>& suggester) = 0;
  // Whether "Wort eingeben" suggests syllables: then their patterns are worth reading early.
  virtual bool SuggestsSyllables() = 0;
  // "Aussprache …": the window in which the teacher sets how `word` (a word list entry, with
  // its syllable breaks) is spoken, over `over`; returns when she has closed it.
  virtual void EditPronunciation(const QString& word, QWidget* over) = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace tbx
