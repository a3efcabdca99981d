// Helpers shared by the main window's tests: its controls by name, files that make a quiet start.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "data/textfile.h"
#include "support/testsupport.h"
#include "ui/fonts/fontswindow.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

namespace tbx::test {

// A control of the main window; a missing one ends the test run with its name.
template <typename T>
T* Control(Harness& h, const char* name) {
  T* w = Find<T>(h.program->mainWindow(), name);
  if (!w) qFatal("Form1 has no control %s", name);
  return w;
}

inline QString SeriesText(Harness& h) { return Control<QLabel>(h, "Bezeichnung1")->text(); }

inline void Click(Harness& h, const char* name) {
  QTest::mouseClick(Control<QWidget>(h, name), Qt::LeftButton);
}

// Settings and word list files, so that start-up shows no box.
inline void WriteQuietFiles(
    Harness& h, const QStringList& words = {"Au-to", "Ba-na-ne", "al-le", "Ti-ger", "O-pa"},
    const QStringList& settings = {
        "ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-"}) {
  h.dir.Write("TBXSILBE.INI", Cp1252Lines(settings));
  h.dir.Write("TBXSILBE.LST", Cp1252Lines(words));
}

// Ticks or clears the fonts window's printer lock as the user would. False when that window has
// no lock box yet.
inline bool SetPrinterLock(Harness& h, bool locked) {
  auto* box = Find<QCheckBox>(h.program->fontsWindow(), "Kontroll1");
  if (!box) return !locked;
  if (box->isChecked() != locked) box->click();
  return h.program->fontsWindow()->PrinterLocked() == locked;
}

}  // namespace tbx::test
