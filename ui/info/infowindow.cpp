// The information window with the program's credits.
#include "ui/info/infowindow.h"

#include "ui/program.h"

namespace tbx {

InfoWindow::InfoWindow(Program& program) : ProgramWindow(program, QStringLiteral("TBXLABEL"), QStringLiteral("Programm-Info"), 6000, 4000) {}

}  // namespace tbx
