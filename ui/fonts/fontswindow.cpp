// The fonts window: the program font list beside the system's fonts, and the printer lock.
#include "ui/fonts/fontswindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "data/files.h"
#include "data/fontlist.h"
#include "data/textfile.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/platform/printer.h"
#include "ui/kit/platform/qtprinter.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"
#include "ui/kit/windowhost.h"

namespace tbx {

namespace {

// Lets the user edit the program's font list in a working copy, the right-hand list widget, beside
// the fonts the printer offers. Activated fills the copy from the stored list and starts a timer,
// whose tick reads the system's fonts. AddFont and RemoveFont change only the widget, and
// SaveFontList alone writes it back, so unsaved edits are lost at the next activation. The printer
// lock takes effect at once through the shared state and needs no saving.
const QString kSaveTitle = QStringLiteral("Schriften sichern");

QLabel* MakeSample(QWidget* parent, const char* name) {
  auto* label = new QLabel(QStringLiteral("Beispieltext"), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Box);
  label->setFrameShadow(QFrame::Plain);
  QFont f = label->font();
  f.setPointSize(18);
  label->setFont(f);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, palette::kWordBlue);
  label->setPalette(p);
  return label;
}

QListWidget* MakeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

}  // namespace

FontsWindow::FontsWindow(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Form7"), QStringLiteral("Tamborix: Schriften"), 6135,
                    4605) {
  Figur2 = new widgets::Shape(this, QStringLiteral("Figur2"), Qt::black);
  PlaceTw(Figur2, 120, 120, 5895, 735);

  Bild1 = widgets::MakeTile(this, {"Bild1", 240, 240, ":/icons/fonts/exit.svg", "Zurück"});
  Bild2 =
      widgets::MakeTile(this, {"Bild2", 960, 240, ":/icons/fonts/save.svg", "Schriften sichern"});
  connect(Bild1, &widgets::Tile::clicked, this, &FontsWindow::ExitFontsWindow);
  connect(Bild2, &widgets::Tile::clicked, this, &FontsWindow::SaveFontList);

  Kontroll1 = new QCheckBox(QStringLiteral(" Den Drucker sperren"), this);
  Kontroll1->setObjectName(QStringLiteral("Kontroll1"));
  // Set before the signals are connected, so that building the window does not write the lock
  // back.
  Kontroll1->setChecked(host.state().printerLocked());
  connect(Kontroll1, &QCheckBox::toggled, &host.state(), &SharedState::SetPrinterLocked);
  // The two connections do not chase each other: setChecked emits toggled only when the state
  // really changes.
  connect(&host.state(), &SharedState::printerLockChanged, Kontroll1, &QCheckBox::setChecked);
  PlaceTw(Kontroll1, 3360, 360, 2535, 255);

  Bezeichnung5 = new QLabel(this);
  Bezeichnung5->setObjectName(QStringLiteral("Bezeichnung5"));
  QPalette red = Bezeichnung5->palette();
  red.setColor(QPalette::WindowText, palette::kRed);
  Bezeichnung5->setPalette(red);
  PlaceTw(Bezeichnung5, 120, 960, 5895, 255);

  Bezeichnung1 = new QLabel(QStringLiteral("Windows-Schriften:"), this);
  Bezeichnung1->setObjectName(QStringLiteral("Bezeichnung1"));
  PlaceTw(Bezeichnung1, 120, 1320, 2655, 255);
  Bezeichnung2 = new QLabel(QStringLiteral("Tamborix-Schriften:"), this);
  Bezeichnung2->setObjectName(QStringLiteral("Bezeichnung2"));
  PlaceTw(Bezeichnung2, 3360, 1320, 2655, 255);

  Liste1 = MakeList(this, "Liste1");
  PlaceTw(Liste1, 120, 1560, 2655, 2175);
  Liste2 = MakeList(this, "Liste2");
  PlaceTw(Liste2, 3360, 1560, 2655, 2175);

  Befehl1 = new QPushButton(QStringLiteral(">>"), this);
  Befehl1->setObjectName(QStringLiteral("Befehl1"));
  PlaceTw(Befehl1, 2880, 2160, 375, 375);
  Befehl2 = new QPushButton(QStringLiteral("<<"), this);
  Befehl2->setObjectName(QStringLiteral("Befehl2"));
  PlaceTw(Befehl2, 2880, 2760, 375, 375);

  Bezeichnung3 = MakeSample(this, "Bezeichnung3");
  PlaceTw(Bezeichnung3, 120, 3720, 2655, 615);
  Bezeichnung4 = MakeSample(this, "Bezeichnung4");
  PlaceTw(Bezeichnung4, 3360, 3720, 2655, 615);

  Zeit1 = new QTimer(this);
  Zeit1->setObjectName(QStringLiteral("Zeit1"));
  // The timer repeats by default; ReadSystemFonts stops it at the first tick.
  Zeit1->setInterval(100);

  connect(Zeit1, &QTimer::timeout, this, &FontsWindow::ReadSystemFonts);
  connect(Liste1, &QListWidget::itemSelectionChanged, this, [this] { ShowFontSample(Liste1); });
  connect(Liste2, &QListWidget::itemSelectionChanged, this, [this] { ShowFontSample(Liste2); });
  // A click on the item already selected changes no selection, so the click is followed too and
  // brings its sample back.
  connect(Liste1, &QListWidget::itemClicked, this, [this] { ShowFontSample(Liste1); });
  connect(Liste2, &QListWidget::itemClicked, this, [this] { ShowFontSample(Liste2); });
  connect(Befehl1, &QPushButton::clicked, this, &FontsWindow::AddFont);
  connect(Befehl2, &QPushButton::clicked, this, &FontsWindow::RemoveFont);
}

bool FontsWindow::PrinterLocked() const { return host().state().printerLocked(); }

bool FontsWindow::PrinterLockCheck() { return host().PrinterLockCheck(); }

void FontsWindow::Activated() {
  CentreOnScreen();
  // Reloads the stored names each time, which drops additions and removals that were not saved.
  FillSorted(Liste2, host().data().fonts.names());
  // The system's fonts can take a moment to list; the window shows itself with the notice first.
  Zeit1->start();
  Bezeichnung5->setText(QStringLiteral("Geduld, die Windows-Schriften werden eingelesen ..."));
}

void FontsWindow::ReadSystemFonts() {
  // Without this the fonts would be read again every 100 ms.
  Zeit1->stop();
  FillSorted(Liste1, QtPrinter::WithoutFoundryDuplicates(host().printer().FontNames()));
  Bezeichnung5->setText(QString());
}

void FontsWindow::ShowFontSample(QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // An item can be current without being selected, as after RemoveFont clears the selection; it
  // then counts as no choice.
  if (!item || !item->isSelected()) return;
  QLabel* sample = list == Liste1 ? Bezeichnung3 : Bezeichnung4;
  QFont f(item->text());
  // The new font starts at the default size, so the sample size has to be set again.
  f.setPointSize(18);
  sample->setFont(f);
}

void FontsWindow::AddFont() {
  const QListWidgetItem* item = Liste1->currentItem();
  if (!item || !item->isSelected()) return;
  const QString name = item->text();
  QStringList names = Names(Liste2);
  // The comparison is exact and minds case: a name already in the list is not added twice, but one
  // in other capitals counts as new.
  if (names.count(name) != 0) return;
  const QListWidgetItem* kept = Liste2->currentItem();
  // Refilling the list destroys its items, so the selected one is remembered by its text; an empty
  // name means that nothing was selected.
  const QString keptName = kept && kept->isSelected() ? kept->text() : QString();
  names << name;
  FillSorted(Liste2, names);
  if (!keptName.isEmpty()) {
    const auto found = Liste2->findItems(keptName, Qt::MatchExactly);
    // Selecting the item again also refreshes its sample through the selection signal.
    if (!found.isEmpty()) Liste2->setCurrentItem(found.first());
  }
}

void FontsWindow::RemoveFont() {
  QListWidgetItem* item = Liste2->currentItem();
  if (!item || !item->isSelected()) return;
  // takeItem only detaches the row and leaves the item to the caller, who must delete it.
  delete Liste2->takeItem(Liste2->row(item));
  // Qt may move the selection to a neighbouring row. Clearing it means a second press of the
  // button removes nothing until the user chooses again.
  Liste2->clearSelection();
}

void FontsWindow::SaveFontList() {
  // A refused list stays as it is, so that the user can take the offending name out.
  const WriteResult written = host().data().fonts.Replace(Names(Liste2));
  // Success and refusal share one box; on refusal it gives the reason returned by Replace, and the
  // edited list stays on screen.
  host().dialogs().Message(
      written.ok ? QStringLiteral("Die Schriften wurden gespeichert.\r\r") : written.reason,
      kSaveTitle, Buttons::Ok, Icon::None, Answer::Ok);
}

void FontsWindow::ExitFontsWindow() {
  // If the window is left within the first 100 ms, a running timer would still read the fonts
  // after it was gone.
  Zeit1->stop();
  Bezeichnung5->setText(QString());
  // Only the system list is emptied here; the program's list is refilled at the next activation.
  Liste1->clear();
  host().Return(this);
}

void FontsWindow::CloseRequested() { ExitFontsWindow(); }

QStringList FontsWindow::Names(const QListWidget* list) const {
  QStringList names;
  names.reserve(list->count());
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

// The names come by value, so sorting them does not disturb the caller's list. Clearing first
// keeps a second reading from doubling the rows.
void FontsWindow::FillSorted(QListWidget* list, QStringList names) {
  SortGerman(&names);
  list->clear();
  list->addItems(names);
}

}  // namespace tbx
