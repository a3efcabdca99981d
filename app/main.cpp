// Starts Tamborix.
#include <QApplication>

#include "ui/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tamborix"));
  QApplication::setQuitOnLastWindowClosed(false);
  tbx::Program program;
  program.Start();
  return app.exec();
}
