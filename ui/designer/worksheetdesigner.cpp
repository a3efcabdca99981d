// Builds the designed sheet from the window's controls, paints it into the preview and keeps the
// choices in tamborix.conf for the next time.
#include "ui/designer/worksheetdesigner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "ui/kit/platform/dialogs.h"
#include "ui/kit/windowhost.h"
#include "ui/kit/worksheet/taskpages.h"
#include "ui/kit/worksheet/worksheetactions.h"

namespace tbx {

namespace {

constexpr SheetTask kTasks[] = {SheetTask::Reading, SheetTask::Splitting, SheetTask::Carpet,
                                SheetTask::Memory, SheetTask::Gaps};
constexpr SyllableMarking kMarkings[] = {SyllableMarking::Off, SyllableMarking::Colours,
                                         SyllableMarking::Arcs};

const QString kFont = QStringLiteral("designer/font");
const QString kSize = QStringLiteral("designer/size");
const QString kMarking = QStringLiteral("designer/marking");
const QString kLayout = QStringLiteral("designer/layout");

QString AllLetters() { return QStringLiteral("Alle Buchstaben"); }

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

WorksheetDesigner::WorksheetDesigner(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Arbeitsblatt"), QStringLiteral("Arbeitsblatt gestalten"),
                    12600, 8400),
      printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
  auto* form = new QFormLayout;
  Aufgabe = Named(new QComboBox, "Aufgabe");
  for (SheetTask t : kTasks) Aufgabe->addItem(TaskCaption(t));
  form->addRow(QStringLiteral("Aufgabe:"), Aufgabe);
  Silbenfolge = Named(new QComboBox, "Silbenfolge");
  form->addRow(QStringLiteral("Silbenfolge:"), Silbenfolge);
  Laute = Named(new QSpinBox, "Laute");
  Laute->setRange(2, 7);
  form->addRow(QStringLiteral("Laute:"), Laute);
  Gruppen = Named(new QSpinBox, "Gruppen");
  Gruppen->setRange(1, 6);
  form->addRow(QStringLiteral("Gruppen:"), Gruppen);
  Woerter = Named(new QCheckBox(QStringLiteral("Lernwörter statt Silben")), "Woerter");
  form->addRow(QString(), Woerter);
  Zeilen = Named(new QSpinBox, "Zeilen");
  Zeilen->setRange(kMinSheetLines, kMaxSheetLines);
  form->addRow(QStringLiteral("Zeilen:"), Zeilen);
  Schrift = Named(new QComboBox, "Schrift");
  Schrift->addItems(WorksheetFonts());
  form->addRow(QStringLiteral("Schrift:"), Schrift);
  Groesse = Named(new QSpinBox, "Groesse");
  Groesse->setRange(kMinSheetPointSize, kMaxSheetPointSize);
  Groesse->setSuffix(QStringLiteral(" pt"));
  form->addRow(QStringLiteral("Größe:"), Groesse);
  Markierung = Named(new QComboBox, "Markierung");
  Markierung->addItems({QStringLiteral("ohne"), QStringLiteral("Farben"), QStringLiteral("Bögen")});
  form->addRow(QStringLiteral("Silben zeigen:"), Markierung);
  Gestaltung = Named(new QComboBox, "Gestaltung");
  Gestaltung->addItems({QStringLiteral("Liste"), QStringLiteral("Kinderblatt mit Name und Datum")});
  form->addRow(QStringLiteral("Gestaltung:"), Gestaltung);
  Ueberschrift = Named(new QLineEdit, "Ueberschrift");
  form->addRow(QStringLiteral("Überschrift:"), Ueberschrift);

  NeuMischen = Named(new QPushButton(QStringLiteral("Neu mischen")), "NeuMischen");
  Speichern = Named(new QPushButton(QStringLiteral("Als PDF speichern …")), "Speichern");
  Schliessen = Named(new QPushButton(QStringLiteral("Schließen")), "Schliessen");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(NeuMischen);
  buttons->addWidget(Speichern);
  buttons->addStretch();
  buttons->addWidget(Schliessen);

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addLayout(buttons);

  Vorschau = Named(new QPrintPreviewWidget(printer_.get()), "Vorschau");
  Vorschau->setZoomMode(QPrintPreviewWidget::FitInView);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(Vorschau, 1);

  SetUpPage(*printer_, WorksheetLayout::Children);
  connect(Vorschau, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
    if (!problem_.isEmpty()) return;
    QPainter painter(printer);
    PaintWorksheet(painter, *printer, sheet_, Style());
  });

  actions_ = std::make_unique<WorksheetActions>(
      host.data().preferences, host.dialogs(), [this] { return sheet_; }, this);
  actions_->SetStyle([this] { return Style(); });

  const auto changed = [this] {
    if (restoring_) return;
    Keep();
    Refresh();
  };
  for (QComboBox* box : {Aufgabe, Silbenfolge, Schrift, Markierung, Gestaltung})
    connect(box, &QComboBox::currentIndexChanged, this, changed);
  for (QSpinBox* spin : {Laute, Gruppen, Zeilen, Groesse})
    connect(spin, &QSpinBox::valueChanged, this, changed);
  connect(Woerter, &QCheckBox::toggled, this, changed);
  connect(Ueberschrift, &QLineEdit::textChanged, this, changed);
  connect(NeuMischen, &QPushButton::clicked, this, [this] {
    seed_ = QRandomGenerator::global()->generate64();
    Refresh();
  });
  connect(Speichern, &QPushButton::clicked, this, [this] {
    if (!problem_.isEmpty()) {
      this->host().dialogs().Message(problem_, QStringLiteral("Als PDF speichern"));
      return;
    }
    actions_->SavePdf();
  });
  connect(Schliessen, &QPushButton::clicked, this, [this] { CloseRequested(); });

  seed_ = QRandomGenerator::global()->generate64();
  Restore();
  Refresh();
}

// The preview paints through the printer: it goes first.
WorksheetDesigner::~WorksheetDesigner() { delete Vorschau; }

void WorksheetDesigner::Activated() {
  // Sequences may have been added or renamed in the word list window meanwhile.
  FillSequences();
  Refresh();
}

void WorksheetDesigner::CloseRequested() { host().Return(this); }

void WorksheetDesigner::FillSequences() {
  const QString chosen = Silbenfolge->currentIndex() > 0
                             ? Silbenfolge->currentText()
                             : LoadSheetChoices(host().data().preferences).sequence;
  const bool wasRestoring = restoring_;
  restoring_ = true;
  Silbenfolge->clear();
  Silbenfolge->addItem(AllLetters());
  Silbenfolge->addItems(host().data().sequences().names);
  const int i = chosen.isEmpty() ? 0 : Silbenfolge->findText(chosen);
  Silbenfolge->setCurrentIndex(std::max(0, i));
  restoring_ = wasRestoring;
}

void WorksheetDesigner::Restore() {
  restoring_ = true;
  const Preferences& p = host().data().preferences;
  const SheetChoices c = LoadSheetChoices(p);
  for (int i = 0; i < int(std::size(kTasks)); ++i)
    if (kTasks[i] == c.task) Aufgabe->setCurrentIndex(i);
  FillSequences();
  Laute->setValue(c.sounds);
  Gruppen->setValue(c.groups);
  Woerter->setChecked(c.words);
  Zeilen->setValue(c.lines);
  Ueberschrift->setText(c.title);
  const int font = Schrift->findText(p.String(kFont));
  Schrift->setCurrentIndex(std::max(0, font));
  const int size = p.Int(kSize, 24);
  Groesse->setValue(size >= kMinSheetPointSize && size <= kMaxSheetPointSize ? size : 24);
  const SyllableMarking marking = MarkingFromName(p.String(kMarking)).value_or(p.Marking());
  for (int i = 0; i < int(std::size(kMarkings)); ++i)
    if (kMarkings[i] == marking) Markierung->setCurrentIndex(i);
  const WorksheetLayout layout =
      LayoutFromName(p.String(kLayout)).value_or(WorksheetLayout::Children);
  Gestaltung->setCurrentIndex(layout == WorksheetLayout::Children ? 1 : 0);
  restoring_ = false;
}

void WorksheetDesigner::Keep() {
  Preferences& p = host().data().preferences;
  std::optional<QString> error = SaveSheetChoices(p, Choices());
  const WorksheetStyle s = Style();
  const std::pair<QString, QVariant> look[] = {{kFont, s.font},
                                               {kSize, s.pointSize},
                                               {kMarking, MarkingName(s.marking.marking)},
                                               {kLayout, LayoutName(s.layout)}};
  for (const auto& [key, value] : look) {
    if (error) break;
    if (p.Value(key).toString() != value.toString()) error = p.SetValue(key, value);
  }
  // A conf file that cannot be written costs only the remembered choices; the sheet still
  // follows the controls, so it is said once per opening rather than at every change.
  Q_UNUSED(error);
}

SheetChoices WorksheetDesigner::Choices() const {
  SheetChoices c;
  c.task = kTasks[std::clamp(Aufgabe->currentIndex(), 0, int(std::size(kTasks)) - 1)];
  c.sequence = Silbenfolge->currentIndex() > 0 ? Silbenfolge->currentText() : QString();
  c.sounds = Laute->value();
  c.groups = Gruppen->value();
  c.words = Woerter->isChecked();
  c.lines = Zeilen->value();
  // A carpet in colours tells open syllables from closed ones, as on the command line.
  c.openClosed =
      kMarkings[std::clamp(Markierung->currentIndex(), 0, 2)] == SyllableMarking::Colours;
  c.title = Ueberschrift->text();
  c.seed = seed_;
  return c;
}

WorksheetStyle WorksheetDesigner::Style() const {
  WorksheetStyle s;
  s.layout = Gestaltung->currentIndex() == 1 ? WorksheetLayout::Children : WorksheetLayout::Classic;
  s.marking = MarkingStyle::FromPreferences(host().data().preferences);
  s.marking.marking = kMarkings[std::clamp(Markierung->currentIndex(), 0, 2)];
  s.font = Schrift->currentText();
  s.pointSize = Groesse->value();
  return s;
}

void WorksheetDesigner::EnableForTask() {
  const SheetTask task = Choices().task;
  const bool carpet = task == SheetTask::Carpet;
  // The carpet is made of the sounds alone.
  Laute->setEnabled(!carpet);
  Gruppen->setEnabled(!carpet && task != SheetTask::Memory);
  Woerter->setEnabled(!carpet);
}

void WorksheetDesigner::Refresh() {
  EnableForTask();
  const ProgramData& d = host().data();
  SheetBuild build = BuildSheet(Choices(), d.sequences(), d.words(), true);
  problem_ = build.error;
  sheet_ = Worksheet();
  sheet_.childName = d.state.userName();
  sheet_.date = QDate::currentDate();
  if (problem_.isEmpty()) sheet_.designed = std::move(build.content);
  SetUpPage(*printer_, Style().layout);
  Vorschau->updatePreview();
}

int WorksheetDesigner::previewPages() const { return Vorschau->pageCount(); }

}  // namespace tbx
