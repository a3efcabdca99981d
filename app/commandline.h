// The program's own command-line options and the rules every feature command shares: German
// messages on stderr, exit code 2 on errors, and the data folder as the current directory.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace tbx::cli {

// The exit code of every wrong command line and every command that fails.
inline constexpr int kUsageError = 2;
// A command that was called right but could not write its file (full disk, write-protected).
inline constexpr int kWriteError = 1;

// Reverse domain name that names the desktop entry, the AppStream file, the icon and the
// user's data folder.
QString ApplicationId();
// "Tamborix 1.0.0".
QString VersionText();

// --help, --version, --data-dir and --user.
void AddProgramOptions(QCommandLineParser& parser);

// The arguments as the program received them, decoded like QCoreApplication does, so the
// command line can be read before any application object exists.
QStringList Arguments(int argc, char** argv);

// The German message for a command line that parse() refused.
QString ParseErrorMessage(const QCommandLineParser& parser);

// The German help: the toolkit's option table under a German heading.
QString HelpText(const QCommandLineParser& parser);

// True when the command line asks for a command instead of the window: any option other than
// the data folder's. A command runs without a display.
bool IsCommand(const QCommandLineParser& parser);

// The German message when the command line asks for two commands at once, or gives a plain
// argument to a command that takes none; a script would otherwise get only one of them done and
// exit 0. Checked before anything is created or written.
std::optional<QString> CommandConflict(const QCommandLineParser& parser);

// Makes the folder named by --data-dir or --user the current directory (creating it when
// missing) and proves it writable; without either, the current directory stays. Returns the
// German message when that fails.
std::optional<QString> EnterDataFolder(const QCommandLineParser& parser);

// The user's data folder that --user chooses: ~/.local/share/<application id>.
QString UserDataFolder();

// Writes the message and a line break to stderr and returns kUsageError.
int Fail(const QString& message);
// The same for a file the command could not write; returns kWriteError.
int FailWrite(const QString& message);
// Writes the text to stdout as it is.
void Print(const QString& text);

}  // namespace tbx::cli
