// Builds the windows from one registry, wires the seams and carries out the navigation between
// windows. Only this file knows the window classes.
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTimer>
#include <QTranslator>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "data/files.h"
#include "data/preferences/preferences.h"
#include "data/records/recorder.h"
#include "data/sharedfile.h"
#include "ui/classlist/childchoices.h"
#include "ui/classlist/classlist.h"
#include "ui/classlist/classlistsection.h"
#include "ui/designer/worksheetdesigner.h"
#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/exercisewindows.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/fonts/fontswindow.h"
#include "ui/help/helpwindow.h"
#include "ui/import/suggestonadd.h"
#include "ui/import/wordlistimport.h"
#include "ui/info/infowindow.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/platform/fontsubstitutes.h"
#include "ui/kit/platform/qtprinter.h"
#include "ui/main/mainwindow.h"
#include "ui/progress/exerciserecording.h"
#include "ui/progress/progressframe.h"
#include "ui/progress/recordssection.h"
#include "ui/settings/readingsection.h"
#include "ui/settings/settingswindow.h"
#include "ui/speech/latemodule.h"
#include "ui/speech/programspeech.h"
#include "ui/speech/pronunciationwindow.h"
#include "ui/speech/speechsection.h"
#include "ui/wordlist/loadingwindow.h"
#include "ui/wordlist/wordlistwindow.h"

namespace tbx {

namespace {

#ifdef __GLIBC__
// From this size on, blocks come straight from the system: a window's picture and more. Smaller
// ones, a list's growing storage among them, are cut from the pools, which is faster.
constexpr int kLargeBlockBytes = 1024 * 1024;
#endif

// How a window comes on screen when it is opened.
enum class Showing {
  Replacing,  // the main window hides while it is open
  OnTop,      // it shows over the main window
};

struct WindowEntry {
  WindowId id;
  Showing showing;
  std::function<std::unique_ptr<ProgramWindow>(WindowHost& host)> build;
};

template <typename W>
std::unique_ptr<ProgramWindow> Make(WindowHost& host) {
  return std::make_unique<W>(host);
}

// A section of "Einstellungen" that a feature brings; `settings` is the window it stands in.
struct SettingsSectionEntry {
  QString title;
  QWidget* (*build)(WindowHost& host, ProgramWindow& settings);
};

// Every feature's section, in the order they stand below the window's own: the one place that
// adds sections.
const std::vector<SettingsSectionEntry>& SettingsSections() {
  static const std::vector<SettingsSectionEntry> sections = {
      {SpeechSection::kTitle,
       [](WindowHost& host, ProgramWindow&) -> QWidget* {
         return new SpeechSection(host.data().preferences, &host.speech().speaker());
       }},
      // The records' button leaves the settings for the progress window.
      {QStringLiteral("Aufzeichnungen"),
       [](WindowHost& host, ProgramWindow& settings) -> QWidget* {
         return new RecordsSection(host.data().preferences, host.dialogs(), [&host, &settings] {
           settings.hide();
           host.Open(WindowId::Progress);
         });
       }},
      {ClassListSection::kTitle,
       [](WindowHost& host, ProgramWindow&) -> QWidget* {
         return new ClassListSection(host.classList(), host.data().preferences, host.dialogs());
       }},
      {QStringLiteral("Wörter"),
       [](WindowHost& host, ProgramWindow&) -> QWidget* {
         return new SuggestOnAddSection(host.data().preferences, host.dialogs());
       }},
      {ReadingSection::kTitle,
       [](WindowHost& host, ProgramWindow&) -> QWidget* {
         return new ReadingSection(host.data().preferences, host.dialogs());
       }},
  };
  return sections;
}

// "Fortschritt" draws with Qt Charts, which with its OpenGL libraries would cost every start:
// the window comes from a module loaded the first time it is opened.
std::unique_ptr<ProgramWindow> MakeProgress(WindowHost& host) {
  return std::make_unique<ProgressFrame>(
      host,
      [](Dialogs& dialogs, const QString& databasePath, QWidget* parent,
         QString* problem) -> ProgressWindow* {
        using Make = ProgressWindow* (*)(Dialogs*, const QString*, QWidget*);
        const auto make = reinterpret_cast<Make>(
            LateModuleFunction(ProgressFrame::moduleName, "tbx_make_progress_window", problem));
        return make ? make(&dialogs, &databasePath, parent) : nullptr;
      });
}

std::unique_ptr<ProgramWindow> MakeSettings(WindowHost& host) {
  auto settings = std::make_unique<SettingsWindow>(host);
  for (const SettingsSectionEntry& section : SettingsSections())
    settings->AddSection(section.title, section.build(host, *settings));
  return settings;
}

// The registry: one line per window, the main window first, the exercises from their table.
const std::vector<WindowEntry>& Registry() {
  static const std::vector<WindowEntry> entries = [] {
    std::vector<WindowEntry> e = {
        {WindowId::Main, Showing::Replacing, &Make<MainWindow>},
        {WindowId::WordList, Showing::Replacing, &Make<WordListWindow>},
    };
    for (const ExerciseWindowMaker& m : ExerciseWindowMakers())
      e.push_back({ExerciseWindowId(m.exercise), Showing::Replacing, m.make});
    e.insert(e.end(), {
                          {WindowId::Fonts, Showing::Replacing, &Make<FontsWindow>},
                          {WindowId::Info, Showing::OnTop, &Make<InfoWindow>},
                          {WindowId::Progress, Showing::Replacing, &MakeProgress},
                          {WindowId::Settings, Showing::OnTop, &MakeSettings},
                          {WindowId::Help, Showing::OnTop, &Make<HelpWindow>},
                          {WindowId::Designer, Showing::Replacing, &Make<WorksheetDesigner>},
                      });
    return e;
  }();
  return entries;
}

const WindowEntry& EntryOf(WindowId id) {
  for (const WindowEntry& e : Registry())
    if (e.id == id) return e;
  Q_UNREACHABLE();
}

// The toolkit's own button texts ("Ja", "Nein", "Abbrechen") in German.
void InstallGermanTexts() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

Program::Program()
    : ownDialogs_(std::make_unique<QtDialogs>()), ownPrinter_(std::make_unique<QtPrinter>()) {
  dialogs_ = ownDialogs_.get();
  printer_ = ownPrinter_.get();
  InstallGermanTexts();
  Build();
}

Program::Program(Dialogs& dialogs, Printer& printer) : dialogs_(&dialogs), printer_(&printer) {
  Build();
}

Program::~Program() {
  quitting_ = true;
  // What the child changed last is written while the windows still show it.
  childChoices_->Flush();
  // Sessions still running end while their windows still stand, so that the counters read are
  // the windows' own.
  for (auto& [id, w] : windows_)
    if (auto* exercise = qobject_cast<ExerciseWindow*>(w.get())) exercise->EndSession();
  // Against the registry's order, so the main window goes last: the others may still read what
  // it shows while they go.
  for (auto e = Registry().rbegin(); e != Registry().rend(); ++e) windows_.erase(e->id);
#ifdef __GLIBC__
  // What the windows held goes back to the system with them, as after each window's session.
  malloc_trim(0);
#endif
}

void Program::Build() {
  InstallFontSubstitutes();
#ifdef __GLIBC__
  // Left to itself, the allocator raises the size from which blocks come straight from the
  // system to that of each such block freed, up to 32 MB: from then on a window's picture or a
  // preview's page is cut from the pools, where what is freed stays, and over a long run the
  // program only grew. Once the size is set, it stays.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
  speech_ = std::make_unique<ProgramSpeech>(data_.preferences);
  classList_ = std::make_unique<ClassList>(data_.preferences);
  childChoices_ = std::make_unique<ChildChoices>(data_.preferences, *classList_, *dialogs_);
  RememberChoicesPerChild();
  speech_->UseWordList(&data_.words());
  // The style would keep a picture of every scroll bar, slider, header and frame it drew, filed
  // under a name made of its size, state and palette. The toolkit keeps the names of the pictures
  // it dropped (when full, or when emptied) until the same name is filed again, so every name
  // ever made stays: about 15 kB for each time the windows are built, with palettes of their
  // own, and more for every new size of a list or slider. The program's windows are small;
  // drawing them again costs less than memory that only grows.
  QPixmapCache::setCacheLimit(0);
  // Once a run for each list: from then on the user knows that the list may grow from
  // elsewhere, and a box at every merged word would stop a child at every word.
  const QString took = QStringLiteral("Seine Änderungen wurden übernommen.\r\r");
  connect(&data_.wordStore, &WordListStore::changedElsewhere, this, [this, took] {
    TellChangedElsewhere(&toldWords_,
                         QStringLiteral("Ein anderes Programm hat die Wörterliste inzwischen "
                                        "geändert.\r") +
                             took,
                         QStringLiteral("Wörterliste"));
  });
  connect(&data_.sequenceStore, &SequenceStore::changedElsewhere, this, [this, took] {
    TellChangedElsewhere(&toldSequences_,
                         QStringLiteral("Ein anderes Programm hat die Silbenfolgen inzwischen "
                                        "geändert.\r") +
                             took,
                         QStringLiteral("Silbenfolgen"));
  });
  connect(&data_.fonts, &FontListStore::changedElsewhere, this, [this, took] {
    TellChangedElsewhere(&toldFonts_,
                         QStringLiteral("Ein anderes Programm hat die Schriftenliste inzwischen "
                                        "geändert.\r") +
                             took,
                         QStringLiteral("Silbenschriften"));
  });
  onQuit = [] { QCoreApplication::quit(); };
  // Only the main window is needed for the first series. The others show views of the
  // program's data and come when first opened or touched: building all of them before the
  // first series would double the time to it.
  window(WindowId::Main);
}

ProgramWindow* Program::window(WindowId id) {
  std::unique_ptr<ProgramWindow>& slot = windows_[id];
  if (!slot) {
    slot = EntryOf(id).build(*this);
    if (auto* exercise = qobject_cast<ExerciseWindow*>(slot.get())) RecordExercise(*exercise);
    if (id == WindowId::Glance) {
      connect(static_cast<GlanceTraining*>(slot.get())->HBildlauf1, &QScrollBar::valueChanged, this,
              [this] { childChoices_->Changed(QStringLiteral("flashMs")); });
    }
    if (id == WindowId::Main) {
      connect(static_cast<MainWindow*>(slot.get()), &MainWindow::fontApplied, this, [this] {
        childChoices_->Changed(QStringLiteral("font"));
        childChoices_->Changed(QStringLiteral("fontSize"));
      });
    }
  }
  return slot.get();
}

void Program::RememberChoicesPerChild() {
  ChildChoices& c = *childChoices_;
  SharedState& state = data_.state;
  Preferences& prefs = data_.preferences;
  // By name: the teacher may reorder or add sequences meanwhile.
  c.Add({QStringLiteral("sequence"),
         [this] {
           const int i = data_.state.selectedSequence();
           return i >= 0 && i < data_.sequences().size() ? data_.sequences().names.at(i)
                                                         : QString();
         },
         [this](const QString& name) {
           const int i = int(data_.sequences().names.indexOf(name));
           if (i >= 0) ChooseSequence(&data_, i);
         }});
  c.Add({QStringLiteral("marking"), [&prefs] { return MarkingName(prefs.Marking()); },
         [this, &prefs](const QString& name) {
           const std::optional<SyllableMarking> marking = MarkingFromName(name);
           if (!marking) return;
           if (const std::optional<QString> error = prefs.SetMarking(*marking))
             dialogs_->Message(*error + u'\r', QStringLiteral("Einstellungen"));
         }});
  c.Add({QStringLiteral("font"), [&state] { return state.syllableFont(); },
         [this](const QString& family) { mainWindow()->ChooseFont(family, 0); }});
  c.Add({QStringLiteral("fontSize"), [this] { return QString::number(mainWindow()->FontSize()); },
         [this](const QString& size) { mainWindow()->ChooseFont(QString(), size.toInt()); }});
  // The glance window is built when a child's time is taken up; until it was opened there is
  // no time of this run to remember.
  c.Add({QStringLiteral("flashMs"),
         [this] {
           const ProgramWindow* built = builtWindow(WindowId::Glance);
           return built ? QString::number(
                              10 * static_cast<const GlanceTraining*>(built)->HBildlauf1->value())
                        : QString();
         },
         [this](const QString& ms) { glanceTraining()->HBildlauf1->setValue(ms.toInt() / 10); }});
  connect(&state, &SharedState::sequenceSelected, this,
          [this] { childChoices_->Changed(QStringLiteral("sequence")); });
  connect(&prefs, &Preferences::changed, this, [this](const QString& key) {
    if (key == Preferences::kMarking) childChoices_->Changed(QStringLiteral("marking"));
    // Switched on while a child works: from now on its choices are its own.
    if (key == kChildSettingsKey && ChildSettingsOn(data_.preferences))
      childChoices_->ChildGiven(data_.state.userName());
  });
  connect(&state, &SharedState::userNameChanged, childChoices_.get(), &ChildChoices::ChildGiven);
  // The name in the main window follows its child in the list, so that the next exercise is
  // recorded under the child's name as it stands now.
  connect(classList_.get(), &ClassList::renamed, this,
          [&state](const QString& from, const QString& to) {
            if (state.userName() == from) state.SetUserName(to);
          });
  connect(classList_.get(), &ClassList::notice, this, [this](const QString& message) {
    dialogs_->Message(message, QStringLiteral("Aufzeichnungen"), Buttons::Ok, Icon::None,
                      Answer::Ok);
  });
  connect(classList_.get(), &ClassList::removed, this, [&state](const QString& name) {
    if (state.userName() == name) state.SetUserName(SharedState::kGuest);
  });
}

ProgramWindow* Program::builtWindow(WindowId id) const {
  const auto found = windows_.find(id);
  return found == windows_.end() ? nullptr : found->second.get();
}

template <typename W>
W* Program::As(WindowId id) {
  return static_cast<W*>(window(id));
}

MainWindow* Program::mainWindow() { return As<MainWindow>(WindowId::Main); }
WordListWindow* Program::wordListWindow() { return As<WordListWindow>(WindowId::WordList); }
SearchTraining* Program::searchTraining() { return As<SearchTraining>(WindowId::Search); }
GlanceTraining* Program::glanceTraining() { return As<GlanceTraining>(WindowId::Glance); }
SeparationTraining* Program::separationTraining() {
  return As<SeparationTraining>(WindowId::Separation);
}
SyllableCarpet* Program::syllableCarpet() { return As<SyllableCarpet>(WindowId::Carpet); }
SyllableMemory* Program::syllableMemory() { return As<SyllableMemory>(WindowId::Memory); }
FontsWindow* Program::fontsWindow() { return As<FontsWindow>(WindowId::Fonts); }
InfoWindow* Program::infoWindow() { return As<InfoWindow>(WindowId::Info); }

records::Recorder* Program::recorder() {
  // Asked at every session start, so that turning records off or on in the settings holds from
  // the next session.
  if (!RecordsEnabled(data_.preferences)) return nullptr;
  if (!recordsTried_) {
    // Once per run: a folder that cannot take the records is said once, not at every session.
    recordsTried_ = true;
    recorder_ = std::make_unique<records::Recorder>();
    const records::OpenResult open =
        recorder_->Open(QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)));
    const QString title = QStringLiteral("Aufzeichnungen");
    auto tell = [this, title](const QString& message) {
      dialogs_->Message(message, title, Buttons::Ok, Icon::None, Answer::Ok);
    };
    QObject::connect(recorder_.get(), &records::Recorder::failed, this, tell);
    QObject::connect(recorder_.get(), &records::Recorder::delayed, this, tell);
    if (!open.message.isEmpty())
      dialogs_->Message(open.message, title, Buttons::Ok, Icon::None, Answer::Ok);
  }
  return recorder_ && recorder_->enabled() ? recorder_.get() : nullptr;
}

void Program::RecordExercise(ExerciseWindow& window) {
  auto* r = new ExerciseRecording([this] { return recorder(); }, &window);
  connect(&window, &ExerciseWindow::sessionStarted, r, &ExerciseRecording::Started);
  connect(&window, &ExerciseWindow::turnAnswered, r, &ExerciseRecording::Answered);
  connect(&window, &ExerciseWindow::sessionEnded, r, &ExerciseRecording::Ended);
}

void Program::Start() {
  // Saves killed before they were done leave their new content beside the file.
  RemoveLeftoverSaves(QDir::current(),
                      {QString::fromLatin1(kWordListFile), QString::fromLatin1(kSettingsFile),
                       QString::fromLatin1(kFontListFile), QString::fromLatin1(kSyllableListFile)});
  ProgramWindow* main = window(WindowId::Main);
  // The main window's start-up reads the word list: it waits for the early load, visibly when
  // that takes long, and the loading window stays until the main window replaces it.
  const std::unique_ptr<WordListLoadingWindow> loading =
      WaitForWordList(data_.wordStore.earlyLoad());
  main->EnsureLoaded();
  main->show();
  main->raise();
  main->activateWindow();
  // The lists were read just now, each under its lock: looking for another program's changes
  // would read a big word list a second time, holding it twice at the start's peak. What another
  // program saves from now on comes in at the next activation or at this program's next write.
  listsJustRead_ = true;
  NoteActive(main);
  listsJustRead_ = false;
}

void Program::Open(WindowId id) {
  if (id == WindowId::Progress) {
    // Without its module the window stays shut and says why; the rest of the program goes on.
    const auto* progress = static_cast<ProgressFrame*>(window(id));
    if (!progress->view()) {
      dialogs().Message(QStringLiteral("Das Fenster „Fortschritt“ kann nicht geöffnet werden.\r%1")
                            .arg(progress->problem()),
                        QStringLiteral("Fortschritt"), Buttons::Ok, Icon::Warning);
      return;
    }
  }
  if (EntryOf(id).showing == Showing::OnTop)
    ShowOnTop(window(id));
  else
    OpenSecondaryWindow(window(id));
}

void Program::OpenSecondaryWindow(ProgramWindow* window) {
  builtWindow(WindowId::Main)->hide();
  ShowOnTop(window);
}

void Program::Return(ProgramWindow* from) {
  ProgramWindow* main = window(WindowId::Main);
  if (from && from != main) from->hide();
  main->show();
  main->raise();
  main->activateWindow();
  NoteActive(main);
  // What a window's session freed stays with the allocator, spread over the toolkit's worker
  // threads' pools, and never goes back to the system: over a school day of exercises the
  // program would only grow. Back in the main window is a pause the user does not notice.
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Program::ShowOnTop(ProgramWindow* window) {
  window->EnsureLoaded();
  window->show();
  window->raise();
  window->activateWindow();
  NoteActive(window);
}

void Program::NoteActive(ProgramWindow* window) {
  if (quitting_ || window == active_ || !window->isVisible()) return;
  active_ = window;
  // Another program on the same folder may have saved meanwhile; the window shows its words.
  if (!listsJustRead_) {
    data_.wordStore.Refresh();
    data_.sequenceStore.Refresh();
  }
  window->Activated();
  emit activated(window);
}

void Program::OpenHelp(const QString& topic) {
  auto* help = As<HelpWindow>(WindowId::Help);
  help->ShowTopic(topic);
  ShowOnTop(help);
}

void Program::TellChangedElsewhere(bool* told, const QString& text, const QString& title) {
  if (*told) return;
  *told = true;
  // After the write that found the changes, its lock given back: a box waiting for the user
  // must not keep the other program from saving.
  QTimer::singleShot(0, this, [this, text, title] {
    if (!quitting_) dialogs_->Message(text, title, Buttons::Ok, Icon::Information, Answer::Ok);
  });
}

bool Program::ImportWords(const QString& path, QWidget* over) {
  return ImportIntoWordList(data_.wordStore, *dialogs_, path, over);
}

QString Program::DamagedWordList() {
  const QString list = QDir::current().filePath(QString::fromLatin1(kWordListFile));
  if (data_.wordStore.unreadable() && QFileInfo(list).isFile()) return list;
  const QString kept = list + QStringLiteral(".BAK");
  return QFileInfo(kept).isFile() ? kept : QString();
}

bool Program::ImportDamagedWords(const QString& path, QWidget* over) {
  return ImportDamagedIntoWordList(data_.wordStore, *dialogs_, path, over);
}

QString Program::WordToAdd(const QString& typed,
                           const std::function<const Syllabifier&()>& suggester) {
  return OfferSyllableSuggestion(typed, data_.preferences, suggester, *dialogs_);
}

bool Program::SuggestsSyllables() { return data_.preferences.Bool(kSuggestOnAddKey, false); }

void Program::EditPronunciation(const QString& word, QWidget* over) {
  tbx::EditPronunciation(*speech_, *dialogs_, word, over);
}

bool Program::PrinterLockCheck() {
  if (!data_.state.printerLocked()) return false;
  dialogs_->Message(QStringLiteral("Der Drucker ist deaktiviert.\rUmstellung im Schriftmenü.\r\r"),
                    QStringLiteral("Druckerstatus"), Buttons::Ok, Icon::None, Answer::Ok);
  return true;
}

void Program::Quit() {
  quitting_ = true;
  for (auto e = Registry().rbegin(); e != Registry().rend(); ++e)
    if (ProgramWindow* w = builtWindow(e->id)) w->close();
  if (onQuit) onQuit();
}

}  // namespace tbx
