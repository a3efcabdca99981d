// The section "Aufzeichnungen" of the settings window: whether the exercises are recorded, and
// the way to the progress window.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "data/preferences/preferences.h"

namespace tbx {

class Dialogs;

// The keys of the records in tamborix.conf.
inline const QString kRecordsEnabled = QStringLiteral("records/enabled");

// Recording is on unless the teacher turned it off.
inline bool RecordsEnabled(const Preferences& preferences) {
  return preferences.Bool(kRecordsEnabled, true);
}

class RecordsSection : public QWidget {
  Q_OBJECT
 public:
  RecordsSection(Preferences& preferences, Dialogs& dialogs, std::function<void()> openProgress,
                 QWidget* parent = nullptr);

  QCheckBox* aufzeichnen;    // record every exercise in tamborix.sqlite
  QPushButton* fortschritt;  // open the progress window

 private:
  void ShowPreferences();

  Preferences& preferences_;
  Dialogs& dialogs_;
};

}  // namespace tbx
