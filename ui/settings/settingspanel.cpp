// Builds the settings window and keeps its controls and tamborix.conf in step.
#include "ui/settings/settingspanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/kit/platform/dialogs.h"
#include "ui/kit/widgets/syllabletext.h"

namespace tbx {

namespace {

// Shows the stored preferences in controls and writes a choice back as soon as it is made. Values
// reach the controls through ShowPreferences, which runs at the end of construction, on
// Preferences::changed and after a store. Clicks go the other way through Store, which reports an
// error and then shows the stored state again. A colour takes a detour through chooseColour_,
// whose answer may arrive long after the click. The worksheet buttons and "Schließen" run
// functions that the owner sets after construction.
const QString kTitle = QStringLiteral("Einstellungen");

// A small square of the colour in front of the button's text.
QIcon Swatch(const QColor& colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

}  // namespace

SettingsPanel::SettingsPanel(Preferences& preferences, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), preferences_(preferences), dialogs_(dialogs) {
  setObjectName(QStringLiteral("SettingsPanel"));
  setWindowTitle(kTitle);
  // The default chooser returns at once, because show() does not wait for an answer; the chosen
  // colour comes back later through the callback. SetColourChooser replaces this function as a
  // whole.
  chooseColour_ = [this](const QColor& current, const QString& title,
                         std::function<void(const QColor&)> chosen) {
    auto* dialog = new QColorDialog(current, this);
    dialog->setWindowTitle(title);
    // A new dialog is made for each choice. Without this attribute the closed ones would pile up
    // as hidden children until the panel is destroyed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [chosen](const QColor& c) { chosen(c); });
    dialog->show();
  };

  auto* layout = new QVBoxLayout(this);
  sections_ = new QVBoxLayout;
  layout->addLayout(sections_);
  layout->addStretch(1);
  // The row is a widget of its own, not just a layout, so that TakeButtonRow can lift it out in
  // one piece.
  buttonRow_ = new QWidget(this);
  auto* buttons = new QHBoxLayout(buttonRow_);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch(1);
  closeButton = new QPushButton(QStringLiteral("Schließen"), buttonRow_);
  closeButton->setObjectName(QStringLiteral("closeButton"));
  buttons->addWidget(closeButton);
  layout->addWidget(buttonRow_);
  // close_ is looked at when the click comes, so SetCloseAction may be called at any time after
  // construction.
  connect(closeButton, &QPushButton::clicked, this, [this] {
    if (close_) {
      close_();
    } else {
      close();
    }
  });

  // The sections must exist before ShowPreferences runs below, since it uses their groups, buttons
  // and sample without checking for null.
  AddSection(QStringLiteral("Silben sichtbar machen"), BuildMarkingSection());
  AddSection(QStringLiteral("Arbeitsblatt"), BuildWorksheetSection());
  AddSection(QStringLiteral("Hauptfenster"), BuildStartSection());

  connect(&preferences_, &Preferences::changed, this, &SettingsPanel::ShowPreferences);
  ShowPreferences();
}

// The row has no parent between this call and the caller's setParent, so nothing deletes it in
// that time. The button's connection survives the move: a click still runs close_, or closes the
// panel and not the window the row now stands in.
QWidget* SettingsPanel::TakeButtonRow() {
  layout()->removeWidget(buttonRow_);
  buttonRow_->setParent(nullptr);
  return buttonRow_;
}

// sections_ lies above the stretch and the button row in the outer layout, so a section added late
// still lands above both. The speech section of the settings window, for example, comes directly
// below "Hauptfenster".
void SettingsPanel::AddSection(const QString& title, QWidget* section) {
  auto* box = new QGroupBox(title, this);
  auto* inner = new QVBoxLayout(box);
  section->setParent(box);
  inner->addWidget(section);
  sections_->addWidget(box);
}

QWidget* SettingsPanel::BuildMarkingSection() {
  auto* section = new QWidget;
  auto* layout = new QVBoxLayout(section);
  layout->setContentsMargins(0, 0, 0, 0);
  markingGroup_ = new QButtonGroup(section);
  const auto radio = [&](QRadioButton*& member, const char* name, const QString& text,
                         SyllableMarking marking) {
    member = new QRadioButton(text, section);
    member->setObjectName(QLatin1String(name));
    markingGroup_->addButton(member, static_cast<int>(marking));
    layout->addWidget(member);
  };
  radio(markingOff, "markingOff", QStringLiteral("Aus"), SyllableMarking::Off);
  radio(markingColours, "markingColours",
        QStringLiteral("Farben: jede zweite Silbe in der zweiten Farbe"), SyllableMarking::Colours);
  radio(markingArcs, "markingArcs", QStringLiteral("Bögen unter den Silben"),
        SyllableMarking::Arcs);

  auto* colours = new QHBoxLayout;
  firstColour = new QPushButton(QStringLiteral("Erste Farbe …"), section);
  firstColour->setObjectName(QStringLiteral("firstColour"));
  secondColour = new QPushButton(QStringLiteral("Zweite Farbe …"), section);
  secondColour->setObjectName(QStringLiteral("secondColour"));
  // The colours stay as chosen; where one would be hard to read, the program says so here.
  const QString darkened = QStringLiteral(
      "Wo eine Farbe auf ihrem Hintergrund zu hell wäre oder die beiden Farben zu ähnlich "
      "aussähen (auch für Kinder mit Rot-Grün-Schwäche), zeichnet das Programm sie dort "
      "dunkler. Gespeichert bleibt die gewählte Farbe.");
  firstColour->setToolTip(darkened);
  secondColour->setToolTip(darkened);
  colours->addWidget(firstColour);
  colours->addWidget(secondColour);
  colours->addStretch(1);
  layout->addLayout(colours);

  sample = new SyllableLabel(section);
  sample->setObjectName(QStringLiteral("sample"));
  sample->setAlignment(Qt::AlignCenter);
  QFont font(QStringLiteral("Courier New"));
  font.setPointSize(24);
  sample->setFont(font);
  sample->setMinimumHeight(64);
  sample->setStyleSheet(
      QStringLiteral("QLabel { color: rgb(0,0,128); background-color: rgb(0,255,255); border: 1px "
                     "solid black; }"));
  sample->SetSyllables(SyllableText::FromHyphenated(QStringLiteral("Scho-ko-la-de")));
  layout->addWidget(sample);

  connect(markingGroup_, &QButtonGroup::idClicked, this, [this](int id) {
    Store(Preferences::kMarking, MarkingName(static_cast<SyllableMarking>(id)));
  });
  connect(firstColour, &QPushButton::clicked, this, [this] {
    ChooseColour(Preferences::kFirstColour, QStringLiteral("Farbe der ersten Silbe"));
  });
  connect(secondColour, &QPushButton::clicked, this, [this] {
    ChooseColour(Preferences::kSecondColour, QStringLiteral("Farbe der zweiten Silbe"));
  });
  return section;
}

QWidget* SettingsPanel::BuildWorksheetSection() {
  auto* section = new QWidget;
  auto* layout = new QVBoxLayout(section);
  layout->setContentsMargins(0, 0, 0, 0);
  layoutGroup_ = new QButtonGroup(section);
  layoutClassic = new QRadioButton(QStringLiteral("Wie bisher: Courier New, 24 pt"), section);
  layoutClassic->setObjectName(QStringLiteral("layoutClassic"));
  layoutChildren = new QRadioButton(
      QStringLiteral("Für Kinder: Name, Datum, Andika, Seitenzahlen, Silben sichtbar"), section);
  layoutChildren->setObjectName(QStringLiteral("layoutChildren"));
  // The ids are the enum values here too; the click handler and ShowPreferences both rely on that.
  layoutGroup_->addButton(layoutClassic, static_cast<int>(WorksheetLayout::Classic));
  layoutGroup_->addButton(layoutChildren, static_cast<int>(WorksheetLayout::Children));
  layout->addWidget(layoutClassic);
  layout->addWidget(layoutChildren);

  auto* buttons = new QHBoxLayout;
  savePdf = new QPushButton(QStringLiteral("Als PDF speichern …"), section);
  savePdf->setObjectName(QStringLiteral("savePdf"));
  preview = new QPushButton(QStringLiteral("Druckvorschau …"), section);
  preview->setObjectName(QStringLiteral("preview"));
  // Both buttons wait for SetWorksheetActions, which enables each one according to whether its
  // function is given.
  savePdf->setEnabled(false);
  preview->setEnabled(false);
  buttons->addWidget(savePdf);
  buttons->addWidget(preview);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(layoutGroup_, &QButtonGroup::idClicked, this, [this](int id) {
    Store(Preferences::kLayout, LayoutName(static_cast<WorksheetLayout>(id)));
  });
  connect(savePdf, &QPushButton::clicked, this, [this] {
    if (savePdf_) savePdf_();
  });
  connect(preview, &QPushButton::clicked, this, [this] {
    if (preview_) preview_();
  });
  return section;
}

QWidget* SettingsPanel::BuildStartSection() {
  auto* section = new QWidget;
  auto* layout = new QVBoxLayout(section);
  layout->setContentsMargins(0, 0, 0, 0);
  restoreFont = new QCheckBox(
      QStringLiteral("Mit der zuletzt gewählten Silbenschrift und Schriftgröße starten"), section);
  restoreFont->setObjectName(QStringLiteral("restoreFont"));
  layout->addWidget(restoreFont);
  // clicked, unlike toggled, does not fire when ShowPreferences sets the box from code.
  connect(restoreFont, &QCheckBox::clicked, this,
          [this](bool checked) { Store(Preferences::kRestoreFont, checked); });
  return section;
}

void SettingsPanel::SetWorksheetActions(std::function<void()> savePdfAction,
                                        std::function<void()> previewAction) {
  savePdf_ = std::move(savePdfAction);
  preview_ = std::move(previewAction);
  // Reads the members, because the parameters have been moved from by now. Passing an empty
  // function later disables its button again.
  savePdf->setEnabled(static_cast<bool>(savePdf_));
  preview->setEnabled(static_cast<bool>(preview_));
}

void SettingsPanel::ShowPreferences() {
  // Read once, so that the selected button, the swatches and the sample all show the same state.
  const MarkingStyle style = MarkingStyle::FromPreferences(preferences_);
  {
    const QSignalBlocker block(markingGroup_);
    // Checking one button unchecks the others, as the group is exclusive. button() returns null
    // for an id without a button, so a new SyllableMarking value needs its radio button in
    // BuildMarkingSection before it can be stored.
    markingGroup_->button(static_cast<int>(style.marking))->setChecked(true);
  }
  {
    const QSignalBlocker block(layoutGroup_);
    // The same holds for WorksheetLayout: each value that Layout() can return needs a button in
    // BuildWorksheetSection.
    layoutGroup_->button(static_cast<int>(preferences_.Layout()))->setChecked(true);
  }
  {
    const QSignalBlocker block(restoreFont);
    restoreFont->setChecked(preferences_.RestoreFont());
  }
  firstColour->setIcon(Swatch(style.first));
  secondColour->setIcon(Swatch(style.second));
  // The colours matter only to the colour marking.
  firstColour->setEnabled(style.marking == SyllableMarking::Colours);
  secondColour->setEnabled(style.marking == SyllableMarking::Colours);
  sample->SetMarking(style);
}

// The clicked control has already changed when this runs. ShowPreferences therefore follows on
// failure as well as on success, and also brings the swatches, the colour buttons and the sample
// up to date.
void SettingsPanel::Store(const QString& key, const QVariant& value) {
  if (const std::optional<QString> error = preferences_.SetValue(key, value)) {
    dialogs_.Message(*error + u'\r', kTitle);
  }
  ShowPreferences();
}

void SettingsPanel::ChooseColour(const QString& key, const QString& title) {
  // Any key other than kFirstColour is taken for the second colour, so a third colour would need
  // its own case here.
  const QColor current(key == Preferences::kFirstColour ? preferences_.FirstColour()
                                                        : preferences_.SecondColour());
  // The key is captured by value, since a chooser may answer after this method has returned.
  chooseColour_(current, title, [this, key](const QColor& chosen) {
    // An invalid QColor has the name "#000000", so without the check it would be stored as black.
    // HexRgb leaves out the alpha channel: pure red is stored as "#ff0000".
    if (chosen.isValid()) Store(key, chosen.name(QColor::HexRgb));
  });
}

}  // namespace tbx
