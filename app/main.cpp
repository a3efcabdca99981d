// Starts Tamborix.
#include <QApplication>
#include <QCommandLineParser>

#include "app/reportcommand.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  {
    // Commands run without a window, so they are read before the toolkit starts.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    tbx::cli::AddReportOptions(parser);
    if (parser.parse(args) && parser.isSet(QStringLiteral("report"))) {
      QCoreApplication core(argc, argv);
      return tbx::cli::RunReportCommand(parser).value_or(2);
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tamborix"));
  QApplication::setQuitOnLastWindowClosed(false);
  tbx::Program program;
  program.Start();
  return app.exec();
}
