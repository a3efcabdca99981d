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
  onQuit = [] { QCoreApplication::quit(); };
  // The word list window holds the lists the main window's start-up fills, so it comes first.
  wordList_ = new WordListWindow(*this);
  search_ = new SearchTraining(*this);
  glance_ = new GlanceTraining(*this);
  separation_ = new SeparationTraining(*this);
  carpet_ = new SyllableCarpet(*this);
  memory_ = new SyllableMemory(*this);
  fonts_ = new FontsWindow(*this);
  info_ = new InfoWindow(*this);
  main_ = new MainWindow(*this);
}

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
  search_->SetSyllableFont(family);
  glance_->SetSyllableFont(family);
  separation_->SetSyllableFont(family);
}

bool Program::PrinterLockCheck() { return fonts_->PrinterLockCheck(); }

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
    w->close();
  }
  if (onQuit) onQuit();
}

}  // namespace tbx
