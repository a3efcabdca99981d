// The program: its data, the desktop seams and every window, and the navigation between them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "data/programdata.h"

namespace tbx {

class Dialogs;
class Printer;
class ProgramWindow;
class MainWindow;
class WordListWindow;
class SearchTraining;
class GlanceTraining;
class SeparationTraining;
class SyllableCarpet;
class SyllableMemory;
class FontsWindow;
class InfoWindow;

class Program {
 public:
  // The real desktop: Qt's dialogs, the default printer, German texts of the toolkit.
  Program();
  // Test seams, owned by the caller.
  Program(Dialogs& dialogs, Printer& printer);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the main window's start-up and shows it.
  void Start();

  ProgramData& data() { return data_; }
  Dialogs& dialogs() { return *dialogs_; }
  Printer& printer() { return *printer_; }

  MainWindow* mainWindow() const { return main_; }
  // The other windows are built, hidden, the first time they are asked for.
  WordListWindow* wordListWindow() const;
  SearchTraining* searchTraining() const;
  GlanceTraining* glanceTraining() const;
  SeparationTraining* separationTraining() const;
  SyllableCarpet* syllableCarpet() const;
  SyllableMemory* syllableMemory() const;
  FontsWindow* fontsWindow() const;
  InfoWindow* infoWindow() const;

  // Hides the main window and shows `window` non-modally; it becomes the active window.
  void OpenSecondaryWindow(ProgramWindow* window);
  // Hides `from` and shows the main window, which becomes active again.
  void ReturnToMainWindow(ProgramWindow* from);
  // Shows a window over the visible main window (the information window).
  void ShowOnTop(ProgramWindow* window);
  // The activation hook: `window` became the active window. Runs its Activated() when it comes
  // from another of the program's windows.
  void NoteActive(ProgramWindow* window);
  ProgramWindow* activeWindow() const { return active_; }

  // The font chosen in the main window reaches every window that shows syllables.
  void ApplySyllableFont(const QString& family);
  // The printer lock: true when printing is refused (the refusal message was shown).
  bool PrinterLockCheck();
  // The entries of the main window's font list Liste4, in its order.
  QStringList ProgramFonts() const;

  // Ends the program: every window closes, nothing is saved.
  void Quit();
  bool IsQuitting() const { return quitting_; }
  bool HasQuit() const { return quitting_; }
  // What Quit() does after closing the windows; QCoreApplication::quit by default.
  std::function<void()> onQuit;

 private:
  void Build();

  std::unique_ptr<Dialogs> ownDialogs_;
  std::unique_ptr<Printer> ownPrinter_;
  Dialogs* dialogs_ = nullptr;
  Printer* printer_ = nullptr;
  ProgramData data_;

  MainWindow* main_ = nullptr;
  mutable WordListWindow* wordList_ = nullptr;
  mutable SearchTraining* search_ = nullptr;
  mutable GlanceTraining* glance_ = nullptr;
  mutable SeparationTraining* separation_ = nullptr;
  mutable SyllableCarpet* carpet_ = nullptr;
  mutable SyllableMemory* memory_ = nullptr;
  mutable FontsWindow* fonts_ = nullptr;
  mutable InfoWindow* info_ = nullptr;
  // The main window's chosen syllable font, for windows built after it was chosen.
  QString syllableFont_;

  ProgramWindow* active_ = nullptr;
  bool quitting_ = false;
};

}  // namespace tbx
