// Builds the windows from one registry, wires the seams and carries out the navigation between
// windows. Only this file knows the window classes.
#include "ui/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QTimer>
#include <QTranslator>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "data/files.h"
#include "data/sharedfile.h"

#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/fonts/fontswindow.h"
#include "ui/info/infowindow.h"
#include "ui/main/mainwindow.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/fontsubstitutes.h"
#include "ui/platform/qtprinter.h"
#include "ui/wordlist/wordlistwindow.h"

namespace tbx {

namespace {

constexpr int kPictureCacheKb = 2048;

// How a window comes on screen when it is opened.
enum class Showing {
  Replacing,  // the main window hides while it is open
  OnTop,      // it shows over the main window
};

struct WindowEntry {
  WindowId id;
  Showing showing;
  std::unique_ptr<ProgramWindow> (*build)(WindowHost& host);
};

template <typename W>
std::unique_ptr<ProgramWindow> Make(WindowHost& host) {
  return std::make_unique<W>(host);
}

// The registry: one line per window, the main window first.
constexpr WindowEntry kWindows[] = {
    {WindowId::Main, Showing::Replacing, &Make<MainWindow>},
    {WindowId::WordList, Showing::Replacing, &Make<WordListWindow>},
    {WindowId::Search, Showing::Replacing, &Make<SearchTraining>},
    {WindowId::Glance, Showing::Replacing, &Make<GlanceTraining>},
    {WindowId::Separation, Showing::Replacing, &Make<SeparationTraining>},
    {WindowId::Carpet, Showing::Replacing, &Make<SyllableCarpet>},
    {WindowId::Memory, Showing::Replacing, &Make<SyllableMemory>},
    {WindowId::Fonts, Showing::Replacing, &Make<FontsWindow>},
    {WindowId::Info, Showing::OnTop, &Make<InfoWindow>},
};

const WindowEntry& EntryOf(WindowId id) {
  for (const WindowEntry& e : kWindows)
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
  // Against the registry's order, so the main window goes last: the others may still read what
  // it shows while they go.
  for (auto e = std::rbegin(kWindows); e != std::rend(kWindows); ++e) windows_.erase(e->id);
  // The style's pictures are filed under the windows' palettes, which went with the windows: a
  // program built after this one (tests build many in one process) could never use them.
  QPixmapCache::clear();
}

void Program::Build() {
  InstallFontSubstitutes();
  // The style keeps a picture of every scroll bar, slider and frame in every size and position
  // it drew, until the toolkit's 10 MB are full: after a day of sliders and lists the program
  // would hold that much more than at its start. The program's windows are small; pictures
  // drawn again cost less than memory that only grows.
  QPixmapCache::setCacheLimit(kPictureCacheKb);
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
  if (!slot) slot = EntryOf(id).build(*this);
  return slot.get();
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

void Program::Start() {
  // Saves killed before they were done leave their new content beside the file.
  RemoveLeftoverSaves(QDir::current(),
                      {QString::fromLatin1(kWordListFile), QString::fromLatin1(kSettingsFile),
                       QString::fromLatin1(kFontListFile), QString::fromLatin1(kSyllableListFile)});
  ProgramWindow* main = window(WindowId::Main);
  main->EnsureLoaded();
  main->show();
  main->raise();
  main->activateWindow();
  NoteActive(main);
}

void Program::Open(WindowId id) {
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
  data_.wordStore.Refresh();
  data_.sequenceStore.Refresh();
  window->Activated();
  emit activated(window);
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

bool Program::PrinterLockCheck() {
  if (!data_.state.printerLocked()) return false;
  dialogs_->Message(QStringLiteral("Der Drucker ist deaktiviert.\rUmstellung im Schriftmenü.\r\r"),
                    QStringLiteral("Druckerstatus"), Buttons::Ok, Icon::None, Answer::Ok);
  return true;
}

void Program::Quit() {
  quitting_ = true;
  for (auto e = std::rbegin(kWindows); e != std::rend(kWindows); ++e)
    if (ProgramWindow* w = builtWindow(e->id)) w->close();
  if (onQuit) onQuit();
}

}  // namespace tbx
