// The main window: the hub with its tiles, the series display, the options and the fonts panel.
#pragma once

#include "ui/programwindow.h"

namespace tbx {

class MainWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Program& program);

  void Loaded() override;     // StartMainWindow
  void Activated() override;  // ActivateMainWindow
  void CloseRequested() override;

  // The caption of Bezeichnung10.
  QString UserName() const;
};

}  // namespace tbx
