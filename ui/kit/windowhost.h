// What a window may ask of the program: its data and shared state, the desktop seams and the
// navigation. Windows know this interface only, never each other.
#pragma once

#include "data/programdata.h"

namespace tbx {

class Dialogs;
class Printer;
class ProgramSpeech;
class ProgramWindow;

// One id per window. A new window gets an id here and one entry in the program's registry.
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
};

class WindowHost {
 public:
  virtual ProgramData& data() = 0;
  SharedState& state() { return data().state; }
  virtual Dialogs& dialogs() = 0;
  virtual Printer& printer() = 0;
  // The program's one voice and the feedback choices (ui/speech/programspeech.h).
  virtual ProgramSpeech& speech() = 0;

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

 protected:
  ~WindowHost() = default;
};

}  // namespace tbx
