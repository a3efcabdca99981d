// "Als PDF speichern …" and "Druckvorschau …" of the syllable list: the sheet in the layout and
// marking the teacher chose, with the questions and messages around it.
#pragma once

#include <QString>
#include <functional>

#include "data/preferences/preferences.h"
#include "ui/kit/worksheet/worksheet.h"

class QWidget;

namespace tbx {

class Dialogs;

class WorksheetActions {
 public:
  // sheet gives the list as it stands when an action runs; parent carries the file dialog and
  // the preview.
  WorksheetActions(Preferences& preferences, Dialogs& dialogs, std::function<Worksheet()> sheet,
                   QWidget* parent);

  // Asks for a file name and writes the sheet; reports the result in a message box.
  void SavePdf();
  // Opens the preview, from which the sheet can also be printed.
  void Preview();

  WorksheetStyle Style() const;
  // A window with a look of its own (the designer) gives it here instead of the settings'.
  void SetStyle(std::function<WorksheetStyle()> style) { style_ = std::move(style); }

  // How the file name is asked for: a save dialog that stays open beside the program's windows
  // and calls `chosen` with the name; Cancel calls nothing. Tests answer here.
  using PathChooser =
      std::function<void(const QString& suggestion, std::function<void(const QString&)> chosen)>;
  void SetPathChooser(PathChooser chooser) { choosePath_ = std::move(chooser); }
  // Shows the preview window (beside the program's windows, not modal); tests look at it and
  // close it instead of a person.
  using PreviewRunner = std::function<void(QWidget* preview)>;
  void SetPreviewRunner(PreviewRunner runner) { runPreview_ = std::move(runner); }

 private:
  void Write(const Worksheet& sheet, QString path);

  Preferences& preferences_;
  Dialogs& dialogs_;
  std::function<Worksheet()> sheet_;
  QWidget* parent_;
  PathChooser choosePath_;
  PreviewRunner runPreview_;
  std::function<WorksheetStyle()> style_;
};

}  // namespace tbx
