// Starts Tamborix, or runs a command of the command line without a window.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "app/hyphenatecommand.h"
#include "app/worksheetcommand.h"
#include "ui/program.h"

namespace {

int CommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addHelpOption();
  tbx::cli::AddWorksheetOptions(parser);
  tbx::cli::AddHyphenateOptions(parser);
  const auto fail = [](const QString& message) {
    std::fputs(qPrintable(message + u'\n'), stderr);
    return 2;
  };
  const QString hint = QStringLiteral(" „tamborix --help“ zeigt alle Optionen.");
  if (!parser.parse(arguments)) {
    if (!parser.unknownOptionNames().isEmpty()) {
      return fail(
          QStringLiteral("Unbekannte Option „%1“.").arg(parser.unknownOptionNames().first()) +
          hint);
    }
    return fail(QStringLiteral("Die Befehlszeile ist unvollständig.") + hint);
  }
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  if (auto code = tbx::cli::RunWorksheetCommand(parser)) return *code;
  if (auto code = tbx::cli::RunHyphenateCommand(parser)) return *code;
  if (!parser.positionalArguments().isEmpty()) {
    return fail(
        QStringLiteral("Unerwartetes Argument „%1“.").arg(parser.positionalArguments().first()) +
        hint);
  }
  return fail(QStringLiteral("Diese Optionen gelten nur zusammen mit --worksheet.") + hint);
}

}  // namespace

int main(int argc, char** argv) {
  // The window takes no arguments: any argument asks for a command, which needs no display.
  const bool command = argc > 1;
  if (command) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tamborix"));
  if (command) return CommandLine(QApplication::arguments());
  QApplication::setQuitOnLastWindowClosed(false);
  tbx::Program program;
  program.Start();
  return app.exec();
}
