#include "app/commandline.h"
#include "app/commands.h"

#include <QCommandLineOption>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>

// Both come from CMake (cmake/Packaging.cmake), so the program, its package and its desktop
// files always agree.
#if !defined(TAMBORIX_VERSION) || !defined(TAMBORIX_APP_ID)
#error "TAMBORIX_VERSION and TAMBORIX_APP_ID must be defined by the build"
#endif

namespace tbx::cli {
namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kDataDir = QStringLiteral("data-dir");
const QString kUser = QStringLiteral("user");

QString Quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

QString Shown(const QString& path) { return Quoted(QDir::toNativeSeparators(path)); }

// The name between the quotes of the toolkit's English message, e.g. 'data-dir'.
QString QuotedName(const QString& message) {
  const qsizetype first = message.indexOf(u'\'');
  const qsizetype last = message.lastIndexOf(u'\'');
  if (first < 0 || last <= first) return {};
  return message.mid(first + 1, last - first - 1);
}

QString Dashed(const QString& name) {
  if (name.startsWith(u'-')) return name;
  return name.size() == 1 ? QStringLiteral("-") + name : QStringLiteral("--") + name;
}

const QString kHelpHint = QStringLiteral("„tamborix --help“ zeigt alle Optionen.");

}  // namespace

QString ApplicationId() { return QStringLiteral(TAMBORIX_APP_ID); }

QString VersionText() { return QStringLiteral("Tamborix " TAMBORIX_VERSION); }

void AddProgramOptions(QCommandLineParser& parser) {
  // Options are only ever written in full (--data-dir), so "-user" is no row of single letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Descriptions stay short enough for one line each in the help.
  parser.addOption(
      QCommandLineOption({QStringLiteral("h"), kHelp}, QStringLiteral("Zeigt diese Hilfe.")));
  parser.addOption(QCommandLineOption({QStringLiteral("v"), kVersion},
                                      QStringLiteral("Zeigt Namen und Version des Programms.")));
  parser.addOption(QCommandLineOption(kDataDir,
                                      QStringLiteral("Hält die Datendateien im Ordner <Ordner>."),
                                      QStringLiteral("Ordner")));
  parser.addOption(
      QCommandLineOption(kUser, QStringLiteral("Hält die Datendateien im Ordner des Benutzers.")));
}

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  arguments.reserve(argc);
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

QString ParseErrorMessage(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    return QStringLiteral("Unbekannte Option %1. ").arg(Quoted(Dashed(unknown.first()))) +
           kHelpHint;
  }
  // The toolkit knows two more faults: a value missing after an option that needs one, and a
  // value given to an option that takes none. Its message is English; only the name is used.
  const QString error = parser.errorText();
  const QString name = QuotedName(error);
  if (error.startsWith(QLatin1String("Missing value")) && !name.isEmpty()) {
    return QStringLiteral("Nach der Option %1 fehlt der Wert. ").arg(Quoted(Dashed(name))) +
           kHelpHint;
  }
  if (error.startsWith(QLatin1String("Unexpected value")) && !name.isEmpty()) {
    return QStringLiteral("Die Option %1 nimmt keinen Wert an. ").arg(Quoted(Dashed(name))) +
           kHelpHint;
  }
  return QStringLiteral("Die Befehlszeile ist fehlerhaft. ") + kHelpHint;
}

QString HelpText(const QCommandLineParser& parser) {
  // The toolkit's heading is English; its option table is kept and gets a German heading.
  const QStringList lines = parser.helpText().split(u'\n');
  qsizetype first = 0;
  while (first < lines.size() && !lines.at(first).startsWith(QLatin1String("  -"))) ++first;
  QString text =
      QStringLiteral(
          "Aufruf: tamborix [Optionen]\n"
          "Tamborix übt mit Kindern das Lesen und Schreiben in Silben.\n"
          "\n"
          "Ohne Option öffnet sich das Hauptfenster. Die Datendateien liegen im aktuellen Ordner,\n"
          "mit --user in ~/.local/share/%1. Ein fehlender Ordner wird angelegt.\n"
          "\n"
          "Optionen:\n")
          .arg(ApplicationId());
  for (qsizetype i = first; i < lines.size(); ++i) {
    if (lines.at(i) == QLatin1String("Arguments:")) {
      text += QStringLiteral("Argumente:");
    } else {
      text += lines.at(i);
    }
    if (i + 1 < lines.size()) text += u'\n';
  }
  if (!text.endsWith(u'\n')) text += u'\n';
  return text;
}

bool IsCommand(const QCommandLineParser& parser) {
  const QStringList names = parser.optionNames();
  for (const QString& name : names) {
    if (name != kDataDir && name != kUser) return true;
  }
  return false;
}

std::optional<QString> CommandConflict(const QCommandLineParser& parser) {
  QList<const Command*> given;
  for (const Command& command : Commands()) {
    if (parser.isSet(QLatin1String(command.name))) given << &command;
  }
  if (given.size() > 1) {
    return QStringLiteral("Die Befehle %1 und %2 lassen sich nicht zusammen ausführen. ")
               .arg(Quoted(Dashed(QLatin1String(given.at(0)->name))),
                    Quoted(Dashed(QLatin1String(given.at(1)->name)))) +
           kHelpHint;
  }
  const QStringList positional = parser.positionalArguments();
  if (!positional.isEmpty() && (given.isEmpty() || !given.front()->takesArguments)) {
    return QStringLiteral("Unerwartetes Argument %1. ").arg(Quoted(positional.first())) + kHelpHint;
  }
  return std::nullopt;
}

QString UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
         ApplicationId();
}

std::optional<QString> EnterDataFolder(const QCommandLineParser& parser) {
  const bool user = parser.isSet(kUser);
  const bool dataDir = parser.isSet(kDataDir);
  if (user && dataDir) {
    return QStringLiteral("Die Optionen „--data-dir“ und „--user“ schließen einander aus.");
  }
  if (!user && !dataDir) return std::nullopt;
  const QString folder = user ? UserDataFolder() : parser.value(kDataDir);
  if (folder.isEmpty()) return QStringLiteral("Nach der Option „--data-dir“ fehlt der Ordner.");
  const QString absolute = QDir(folder).absolutePath();
  if (!QDir().mkpath(absolute) || !QFileInfo(absolute).isDir()) {
    return QStringLiteral("Der Datenordner %1 kann nicht angelegt werden.").arg(Shown(absolute));
  }
  if (!QDir::setCurrent(absolute)) {
    return QStringLiteral("In den Datenordner %1 kann nicht gewechselt werden.")
        .arg(Shown(absolute));
  }
  // A report only reads: a write-protected folder (a teacher's copy on a stick) serves it.
  if (parser.optionNames().contains(QStringLiteral("report"))) return std::nullopt;
  // Permission bits do not tell (root, read-only mounts, ACLs); a file that can be made does.
  QTemporaryFile probe(QStringLiteral(".tamborix-probe-XXXXXX"));
  if (!probe.open()) {
    return QStringLiteral("In den Datenordner %1 kann nicht geschrieben werden.")
        .arg(Shown(absolute));
  }
  return std::nullopt;
}

int Fail(const QString& message) {
  const QByteArray bytes = (message + u'\n').toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
  std::fflush(stderr);
  return kUsageError;
}

int FailWrite(const QString& message) {
  Fail(message);
  return kWriteError;
}

void Print(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  std::fflush(stdout);
}

}  // namespace tbx::cli
