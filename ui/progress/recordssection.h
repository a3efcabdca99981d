// The section "Aufzeichnungen" of the settings window: whether the exercises are recorded, and
// the way to the progress window.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "data/preferences/preferences.h"
#include "data/records/recordingswitch.h"

namespace tbx {

class Dialogs;

class RecordsSection : public QWidget {
  Q_OBJECT
 public:
  RecordsSection(Preferences& preferences, Dialogs& dialogs, std::function<void()> openProgress,
                 QWidget* parent = nullptr);

  QCheckBox* aufzeichnen;    // record every exercise in tamborix.sqlite
  QCheckBox* csvKommas;      // CSV with commas and no byte order mark
  QPushButton* fortschritt;  // open the progress window

 private:
  void ShowPreferences();

  Preferences& preferences_;
  Dialogs& dialogs_;
};

}  // namespace tbx
