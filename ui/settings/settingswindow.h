// The window "Einstellungen": the settings panel in a window of the program, with the worksheet
// actions on the syllable list of the main window.
#pragma once

#include <memory>

#include "ui/kit/programwindow.h"

namespace tbx {

class SettingsPanel;
class WorksheetActions;

class SettingsWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit SettingsWindow(WindowHost& host);
  ~SettingsWindow() override;

  // A framed section under its title, below the ones already there; the window owns it.
  void AddSection(const QString& title, QWidget* section);

  SettingsPanel* panel() const { return panel_; }
  WorksheetActions& worksheets() { return *worksheets_; }

 protected:
  // Escape closes the window like "Schließen", from whichever control has the focus.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  SettingsPanel* panel_;
  std::unique_ptr<WorksheetActions> worksheets_;
};

}  // namespace tbx
