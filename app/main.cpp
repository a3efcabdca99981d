// Starts Tamborix.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

#include "app/hyphenatecommand.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  // Commands need no window and no display; they run before the desktop application exists.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--hyphenate") != 0) continue;
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    tbx::cli::AddHyphenateOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (std::optional<int> code = tbx::cli::RunHyphenateCommand(parser)) return *code;
    break;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tamborix"));
  QApplication::setQuitOnLastWindowClosed(false);
  tbx::Program program;
  program.Start();
  return app.exec();
}
