// The content of the window "Einstellungen": the teacher's choices of syllable marking, worksheet
// layout and start-up, and a section for each later feature. Every change is stored at once.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "data/preferences/preferences.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace tbx {

class Dialogs;
class SyllableLabel;

class SettingsPanel : public QWidget {
  Q_OBJECT
 public:
  SettingsPanel(Preferences& preferences, Dialogs& dialogs, QWidget* parent = nullptr);

  // Runs when "Schließen" is clicked; without it the panel closes itself.
  void SetCloseAction(std::function<void()> close) { close_ = std::move(close); }

  // The row with "Schließen", taken out of the panel for a window that keeps it in sight while
  // the sections scroll; the caller owns it from then on.
  QWidget* TakeButtonRow();

  // A framed section under its title, below the ones already there; the window owns it.
  void AddSection(const QString& title, QWidget* section);

  // The worksheet buttons run these; without them the buttons stay disabled.
  void SetWorksheetActions(std::function<void()> savePdf, std::function<void()> preview);

  // How a colour is chosen: a colour dialog beside the program's windows that calls `chosen`
  // with the colour; Cancel calls nothing. Tests answer instead of a person.
  using ColourChooser = std::function<void(const QColor& current, const QString& title,
                                           std::function<void(const QColor&)> chosen)>;
  void SetColourChooser(ColourChooser chooser) { chooseColour_ = std::move(chooser); }

 private:
  QWidget* BuildMarkingSection();
  QWidget* BuildWorksheetSection();
  QWidget* BuildStartSection();
  // Shows what is stored; runs after every change, also one made elsewhere.
  void ShowPreferences();
  // Stores a value; a refusal is reported and the controls go back to what is stored.
  void Store(const QString& key, const QVariant& value);
  void ChooseColour(const QString& key, const QString& title);

  Preferences& preferences_;
  Dialogs& dialogs_;
  ColourChooser chooseColour_;
  std::function<void()> savePdf_;
  std::function<void()> preview_;
  std::function<void()> close_;

  QVBoxLayout* sections_ = nullptr;
  QWidget* buttonRow_ = nullptr;
  QButtonGroup* markingGroup_ = nullptr;
  QRadioButton* markingOff = nullptr;      // no marking, the program's look until now
  QRadioButton* markingColours = nullptr;  // alternating colours
  QRadioButton* markingArcs = nullptr;     // an arc under each syllable
  QPushButton* firstColour = nullptr;      // colour of the first syllable
  QPushButton* secondColour = nullptr;     // colour of the second syllable
  SyllableLabel* sample = nullptr;         // the marking on a sample word
  QButtonGroup* layoutGroup_ = nullptr;
  QRadioButton* layoutClassic = nullptr;   // Courier New 24 pt, as printed
  QRadioButton* layoutChildren = nullptr;  // the sheet for children
  QPushButton* savePdf = nullptr;          // "Als PDF speichern …"
  QPushButton* preview = nullptr;          // "Druckvorschau …"
  QCheckBox* restoreFont = nullptr;        // start with the last syllable font and size
  QPushButton* closeButton = nullptr;      // "Schließen"
};

}  // namespace tbx
