// Starts Tamborix.
#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include "app/speakcommand.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  // Commands run without a window, also where no display is: the options are read before the
  // application object that would connect to one.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  tbx::cli::AddSpeakOptions(parser);
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    QTextStream(stderr) << (unknown.isEmpty()
                                ? QStringLiteral("Die Befehlszeile ist unvollständig.")
                                : QStringLiteral("Unbekannte Option: %1").arg(unknown.join(", ")))
                        << Qt::endl;
    return 2;
  }
  if (!parser.optionNames().isEmpty()) {
    QCoreApplication core(argc, argv);
    if (const std::optional<int> code = tbx::cli::RunSpeakCommand(parser)) return *code;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tamborix"));
  QApplication::setQuitOnLastWindowClosed(false);
  tbx::Program program;
  program.Start();
  return app.exec();
}
