// The fonts window: the program font list and the printer lock.
#include "ui/fonts/fontswindow.h"

#include "ui/program.h"

namespace tbx {

FontsWindow::FontsWindow(Program& program) : ProgramWindow(program, QStringLiteral("Form7"), QStringLiteral("Silbenschriften"), 9375, 7695) {}

bool FontsWindow::PrinterLockCheck() { return false; }

}  // namespace tbx
