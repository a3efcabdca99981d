// The window "Arbeitsblatt gestalten": the teacher chooses task, sounds, words, font and layout
// of a worksheet and sees its pages change as she chooses.
#pragma once

#include <memory>

#include "data/worksheet/sheetbuilder.h"
#include "ui/kit/programwindow.h"
#include "ui/kit/worksheet/worksheet.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace tbx {

class WorksheetActions;

class WorksheetDesigner : public ProgramWindow {
  Q_OBJECT
 public:
  explicit WorksheetDesigner(WindowHost& host);
  ~WorksheetDesigner() override;

  void Activated() override;
  void CloseRequested() override;

  // What the controls say now, and the sheet and look they give.
  SheetChoices Choices() const;
  WorksheetStyle Style() const;
  const Worksheet& sheet() const { return sheet_; }
  // The German reason when the choices give no sheet; empty otherwise.
  const QString& problem() const { return problem_; }
  // Pages of the preview as it stands.
  int previewPages() const;
  WorksheetActions& actions() { return *actions_; }

  // Builds the sheet from the controls and repaints the preview; every control calls it.
  void Refresh();

  QComboBox* Aufgabe = nullptr;             // the task
  QComboBox* Silbenfolge = nullptr;         // "Alle Buchstaben" or a stored sequence
  QSpinBox* Laute = nullptr;                // sounds per group
  QSpinBox* Gruppen = nullptr;              // groups per line
  QCheckBox* Woerter = nullptr;             // learning words instead of pseudo-words
  QSpinBox* Zeilen = nullptr;               // lines, words, carpet rows or card pairs
  QComboBox* Schrift = nullptr;             // the sheet's font
  QSpinBox* Groesse = nullptr;              // its size in points
  QComboBox* Markierung = nullptr;          // how syllables are made visible
  QComboBox* Gestaltung = nullptr;          // the list's look or the children's sheet
  QLineEdit* Ueberschrift = nullptr;        // the title line
  QPushButton* NeuMischen = nullptr;        // draws the material anew
  QPushButton* Speichern = nullptr;         // "Als PDF speichern …"
  QPushButton* Schliessen = nullptr;        // back to the main window
  QPrintPreviewWidget* Vorschau = nullptr;  // the pages as they will be printed

 private:
  void FillSequences();
  void Restore();
  void Keep();
  void EnableForTask();

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<WorksheetActions> actions_;
  Worksheet sheet_;
  QString problem_;
  std::uint64_t seed_ = 1;
  bool restoring_ = false;
};

}  // namespace tbx
