// The command `--report [NAME]`: the recorded sessions as CSV on standard output.
#include "app/reportcommand.h"

#include <QDir>
#include <cstdio>

#include "data/records/database.h"

namespace tbx::cli {

namespace {

const QString kReport = QStringLiteral("report");

void Error(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit() + '\n';
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

}  // namespace

void AddReportOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(
      kReport, QStringLiteral("Schreibt die aufgezeichneten Übungen als CSV auf die "
                              "Standardausgabe: aller Kinder oder nur des Kindes NAME.")));
  parser.addPositionalArgument(QStringLiteral("NAME"),
                               QStringLiteral("Name des Kindes für --report (ohne: alle)."),
                               QStringLiteral("[NAME]"));
}

std::optional<int> RunReportCommand(const QCommandLineParser& parser) {
  if (!parser.isSet(kReport)) return std::nullopt;
  const QStringList names = parser.positionalArguments();
  if (names.size() > 1) {
    Error(
        QStringLiteral("--report nimmt höchstens einen Namen; Namen mit Leerzeichen bitte in "
                       "Anführungszeichen setzen."));
    return 2;
  }
  records::Database db(QStringLiteral("tbx-report"));
  const records::OpenResult open =
      db.OpenForReading(QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)));
  if (!open.ok()) {
    Error(QString(open.message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    return 2;
  }
  const QByteArray csv = records::SessionsCsv(db.Sessions(names.value(0)));
  if (std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout) != size_t(csv.size()) ||
      std::fflush(stdout) != 0) {
    Error(QStringLiteral("Der Bericht konnte nicht vollständig ausgegeben werden."));
    return 2;
  }
  return 0;
}

}  // namespace tbx::cli
