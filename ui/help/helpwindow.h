// "Hilfe": the program's manual, opened by F1 in any window at that window's section.
#pragma once

#include "ui/kit/programwindow.h"

class QListWidget;
class QTextBrowser;

namespace tbx {

class HelpWindow : public ProgramWindow {
  Q_OBJECT
 public:
  explicit HelpWindow(WindowHost& host);

  // Shows the section of the window `topic`; a window the manual does not name gets the first.
  void ShowTopic(const QString& topic);
  // The section shown, as a row of the manual.
  int shownSection() const;

  // Closing leaves the window one was working in as it stands.
  void CloseRequested() override;

 private:
  void ShowSection(int row);

  QListWidget* Themen = nullptr;   // the manual's sections
  QTextBrowser* Inhalt = nullptr;  // the chosen section's text
};

}  // namespace tbx
