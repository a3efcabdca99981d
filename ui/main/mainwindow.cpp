// The main window.
#include "ui/main/mainwindow.h"

#include "ui/program.h"

namespace tbx {

MainWindow::MainWindow(Program& program)
    : ProgramWindow(program, QStringLiteral("Form1"), QStringLiteral("Tamborix"), 9375, 7695) {}

void MainWindow::Loaded() { CentreOnScreen(); }

void MainWindow::Activated() {}

void MainWindow::CloseRequested() { program().Quit(); }

QString MainWindow::UserName() const { return QStringLiteral("Freund und Gast"); }

}  // namespace tbx
