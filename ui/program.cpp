// Builds the windows, wires the seams and carries out the navigation between windows.
#include "ui/program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

// The toolkit's own button texts ("Ja", "Nein", "Abbrechen") in German.
void InstallGermanTexts() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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
  // Windows have no parent; the program owns them.
  delete info_;
  delete fonts_;
  delete memory_;
  delete carpet_;
  delete separation_;
  delete glance_;
  delete search_;
  delete wordList_;
  delete main_;
}

void Program::Build() {
  InstallFontSubstitutes();
  onQuit = [] { QCoreApplication::quit(); };
  // Only the main window is needed for the first series. The others show views of the
  // program's data and come when first opened or touched: building all of them before the
  // first series would double the time to it.
  main_ = new MainWindow(*this);
}

namespace {

template <typename W>
W* BuiltOnce(W*& window, Program& program) {
  if (!window) window = new W(program);
  return window;
}

}  // namespace

WordListWindow* Program::wordListWindow() const {
  return BuiltOnce(wordList_, const_cast<Program&>(*this));
}

SearchTraining* Program::searchTraining() const {
  const bool fresh = !search_;
  BuiltOnce(search_, const_cast<Program&>(*this));
  if (fresh && !syllableFont_.isEmpty()) search_->SetSyllableFont(syllableFont_);
  return search_;
}

GlanceTraining* Program::glanceTraining() const {
  const bool fresh = !glance_;
  BuiltOnce(glance_, const_cast<Program&>(*this));
  if (fresh && !syllableFont_.isEmpty()) glance_->SetSyllableFont(syllableFont_);
  return glance_;
}

SeparationTraining* Program::separationTraining() const {
  const bool fresh = !separation_;
  BuiltOnce(separation_, const_cast<Program&>(*this));
  if (fresh && !syllableFont_.isEmpty()) separation_->SetSyllableFont(syllableFont_);
  return separation_;
}

SyllableCarpet* Program::syllableCarpet() const {
  return BuiltOnce(carpet_, const_cast<Program&>(*this));
}

SyllableMemory* Program::syllableMemory() const {
  return BuiltOnce(memory_, const_cast<Program&>(*this));
}

FontsWindow* Program::fontsWindow() const { return BuiltOnce(fonts_, const_cast<Program&>(*this)); }

InfoWindow* Program::infoWindow() const { return BuiltOnce(info_, const_cast<Program&>(*this)); }

void Program::Start() {
  main_->EnsureLoaded();
  main_->show();
  main_->raise();
  main_->activateWindow();
  NoteActive(main_);
}

void Program::OpenSecondaryWindow(ProgramWindow* window) {
  main_->hide();
  window->EnsureLoaded();
  window->show();
  window->raise();
  window->activateWindow();
  NoteActive(window);
}

void Program::ReturnToMainWindow(ProgramWindow* from) {
  if (from && from != main_) from->hide();
  main_->show();
  main_->raise();
  main_->activateWindow();
  NoteActive(main_);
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
  window->Activated();
}

void Program::ApplySyllableFont(const QString& family) {
  syllableFont_ = family;
  // Windows not built yet take it when they are.
  if (search_) search_->SetSyllableFont(family);
  if (glance_) glance_->SetSyllableFont(family);
  if (separation_) separation_->SetSyllableFont(family);
}

bool Program::PrinterLockCheck() { return fontsWindow()->PrinterLockCheck(); }

QStringList Program::ProgramFonts() const {
  QStringList names;
  const auto* list = main_->findChild<QAbstractItemView*>(QStringLiteral("Liste4"));
  if (!list || !list->model()) return names;
  const QAbstractItemModel* m = list->model();
  for (int r = 0; r < m->rowCount(list->rootIndex()); ++r)
    names << m->data(m->index(r, 0, list->rootIndex())).toString();
  return names;
}

void Program::Quit() {
  quitting_ = true;
  for (QWidget* w : {static_cast<QWidget*>(info_), static_cast<QWidget*>(fonts_),
                     static_cast<QWidget*>(memory_), static_cast<QWidget*>(carpet_),
                     static_cast<QWidget*>(separation_), static_cast<QWidget*>(glance_),
                     static_cast<QWidget*>(search_), static_cast<QWidget*>(wordList_),
                     static_cast<QWidget*>(main_)}) {
    if (w) w->close();
  }
  if (onQuit) onQuit();
}

}  // namespace tbx
