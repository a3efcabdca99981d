// The program: its data, the desktop seams, the registry of windows and the navigation between
// them.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "data/programdata.h"
#include "ui/kit/windowhost.h"

namespace tbx {

class ChildChoices;
class ClassList;
class Dialogs;
class Printer;
class ProgramSpeech;
class ProgramWindow;
class MainWindow;
class WordListWindow;
class SearchTraining;
class GlanceTraining;
class SeparationTraining;
class SyllableCarpet;
class SyllableMemory;
class ExerciseWindow;
class FontsWindow;
class InfoWindow;
namespace records {
class Recorder;
}

class Program : public QObject, public WindowHost {
  Q_OBJECT
 public:
  // The real desktop: Qt's dialogs, the default printer, German texts of the toolkit.
  Program();
  // Test seams, owned by the caller.
  Program(Dialogs& dialogs, Printer& printer);
  ~Program() override;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the main window's start-up and shows it.
  void Start();

  ProgramData& data() override { return data_; }
  Dialogs& dialogs() override { return *dialogs_; }
  Printer& printer() override { return *printer_; }
  ProgramSpeech& speech() override { return *speech_; }
  ClassList& classList() override { return *classList_; }
  // "Einstellungen je Kind": what is remembered of the child whose name was given.
  ChildChoices& childChoices() { return *childChoices_; }
  // The teacher's choices in tamborix.conf of the data folder.
  Preferences& preferences() { return data_.preferences; }

  // The window of `id`, built hidden the first time it is asked for.
  ProgramWindow* window(WindowId id);
  // The window of `id` if it was built, else null.
  ProgramWindow* builtWindow(WindowId id) const;

  MainWindow* mainWindow();
  WordListWindow* wordListWindow();
  SearchTraining* searchTraining();
  GlanceTraining* glanceTraining();
  SeparationTraining* separationTraining();
  SyllableCarpet* syllableCarpet();
  SyllableMemory* syllableMemory();
  FontsWindow* fontsWindow();
  InfoWindow* infoWindow();

  void Open(WindowId id) override;
  void Return(ProgramWindow* from) override;
  bool PrinterLockCheck() override;
  void Quit() override;
  bool IsQuitting() const override { return quitting_; }
  void NoteActive(ProgramWindow* window) override;
  void OpenHelp(const QString& topic) override;
  bool ImportWords(const QString& path, QWidget* over) override;
  QString DamagedWordList() override;
  bool ImportDamagedWords(const QString& path, QWidget* over) override;
  QString WordToAdd(const QString& typed,
                    const std::function<const Syllabifier&()>& suggester) override;
  bool SuggestsSyllables() override;
  void EditPronunciation(const QString& word, QWidget* over) override;

  // Hides the main window and shows `window` non-modally; it becomes the active window.
  void OpenSecondaryWindow(ProgramWindow* window);
  // Same as Return().
  void ReturnToMainWindow(ProgramWindow* from) { Return(from); }
  // Shows a window over the visible main window.
  void ShowOnTop(ProgramWindow* window);
  ProgramWindow* activeWindow() const { return active_; }

  // The font chosen in the main window reaches every window that shows syllables.
  void ApplySyllableFont(const QString& family) { data_.state.SetSyllableFont(family); }
  // The program font list, in its order.
  QStringList ProgramFonts() const { return data_.fonts.names(); }

  // The records of the exercises, opened when the first session starts; null while they are off
  // (turned off in the settings, or the folder cannot take them: then said once).
  records::Recorder* recorder();

  // What Quit() does after closing the windows; QCoreApplication::quit by default.
  std::function<void()> onQuit;

 signals:
  // `window` became the program's active window.
  void activated(tbx::ProgramWindow* window);

 private:
  void Build();
  template <typename W>
  W* As(WindowId id);
  // Records the sessions of an exercise window as it announces them.
  void RecordExercise(ExerciseWindow& window);

  std::unique_ptr<Dialogs> ownDialogs_;
  std::unique_ptr<Printer> ownPrinter_;
  Dialogs* dialogs_ = nullptr;
  Printer* printer_ = nullptr;
  ProgramData data_;
  // Outlives the windows, whose last sessions end as they go.
  std::unique_ptr<records::Recorder> recorder_;
  bool recordsTried_ = false;
  std::unique_ptr<ProgramSpeech> speech_;
  std::unique_ptr<ClassList> classList_;
  std::unique_ptr<ChildChoices> childChoices_;
  // The choices remembered for each child, and how each follows the windows.
  void RememberChoicesPerChild();

  // The windows built so far. Declared after the data so that the windows go first.
  std::map<WindowId, std::unique_ptr<ProgramWindow>> windows_;

  // Tells the user once that another program changed a list.
  void TellChangedElsewhere(bool* told, const QString& text, const QString& title);

  ProgramWindow* active_ = nullptr;
  bool quitting_ = false;
  bool listsJustRead_ = false;  // at the start, while the main window becomes active
  bool toldWords_ = false;
  bool toldSequences_ = false;
  bool toldFonts_ = false;
};

}  // namespace tbx
