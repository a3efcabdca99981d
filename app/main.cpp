// Starts Tamborix: reads the command line, enters the data folder, then runs a command without
// a window or opens the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QThread>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/commandline.h"
#include "app/commands.h"
#include "data/stores.h"
#include "ui/program.h"

namespace {

// Every option of every command joins this one parser, so --help lists them all.
void AddOptions(QCommandLineParser& parser) {
  tbx::cli::AddProgramOptions(parser);
  for (const tbx::cli::Command& command : tbx::cli::Commands()) command.addOptions(parser);
}

// The command the parser holds runs and gives the exit code.
std::optional<int> RunCommands(const QCommandLineParser& parser) {
  for (const tbx::cli::Command& command : tbx::cli::Commands())
    if (auto code = command.run(parser)) return code;
  return std::nullopt;
}

// A command's stderr carries its own German messages only: the toolkit's English notes about the
// environment (no XDG_RUNTIME_DIR under cron or ssh, say) would read like errors of the command.
void KeepToolkitNotesOffStderr(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

void NameApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Tamborix"));
  QCoreApplication::setApplicationVersion(tbx::cli::VersionText().section(u' ', 1));
  // Lets the desktop match the window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(tbx::cli::ApplicationId());
}

}  // namespace

int main(int argc, char** argv) {
  // Help, version and every error are answered before an application object exists, so they
  // need no display.
  QCommandLineParser parser;
  AddOptions(parser);
  if (!parser.parse(tbx::cli::Arguments(argc, argv))) {
    return tbx::cli::Fail(tbx::cli::ParseErrorMessage(parser));
  }
  if (parser.isSet(QStringLiteral("help"))) {
    tbx::cli::Print(tbx::cli::HelpText(parser));
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    tbx::cli::Print(tbx::cli::VersionText() + u'\n');
    return 0;
  }
  if (auto error = tbx::cli::CommandConflict(parser)) return tbx::cli::Fail(*error);
  if (auto error = tbx::cli::EnterDataFolder(parser)) return tbx::cli::Fail(*error);

  if (tbx::cli::IsCommand(parser)) {
    // Commands may lay out text and draw pages, which needs a GUI application, but never a
    // display: they also run over ssh and in scripts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepToolkitNotesOffStderr);
    QApplication app(argc, argv);
    NameApplication();
    if (auto code = RunCommands(parser)) return *code;
    return tbx::cli::Fail(
        QStringLiteral("Diese Optionen gelten nur zusammen mit einem Befehl. „tamborix --help“ "
                       "zeigt alle Optionen."));
  }
  // The toolkit takes the first thread that asks for its thread data as the main one; the early
  // load's thread touches files before the application exists, so this thread asks first.
  QThread::currentThread();
  // A big word list is read and sorted while the toolkit starts and the windows are built.
  auto earlyWords = std::make_unique<tbx::EarlyWordListLoad>();
  QApplication app(argc, argv);
  NameApplication();
  QApplication::setQuitOnLastWindowClosed(false);
  tbx::Program program;
  program.data().wordStore.TakeEarlyLoad(std::move(earlyWords));
  program.Start();
  return app.exec();
}
