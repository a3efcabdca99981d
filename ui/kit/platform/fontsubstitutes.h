// Free stand-ins for the font names the windows ask for, and the windows' default font.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tbx {

struct FontSubstitute {
  QString family;        // the name the windows and the font list use
  QStringList standIns;  // installed by the set-up, best first
};

// Each name the program asks for, with the free families that have its width and style.
const QList<FontSubstitute>& FontSubstitutes();

// The font every window starts from before it sets fonts of its own.
inline constexpr char kWindowFontFamily[] = "MS Sans Serif";
inline constexpr double kWindowFontPoints = 8.25;

// Registers the stand-ins with Qt's font matching and makes the windows' default font the
// application font. Runs once per process; later calls do nothing.
void InstallFontSubstitutes();

}  // namespace tbx
