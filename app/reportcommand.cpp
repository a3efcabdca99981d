// The command `--report [NAME]`: the recorded sessions as CSV on standard output.
#include "app/reportcommand.h"

#include <QDir>
#include <cstdio>

#include "app/commandline.h"
#include "data/preferences/preferences.h"
#include "data/records/database.h"

namespace tbx::cli {

namespace {

const QString kReport = QStringLiteral("report");
const QString kCsvComma = QStringLiteral("csv-comma");

}  // namespace

void AddReportOptions(QCommandLineParser& parser) {
  // The child's name follows as a plain argument: `tamborix --report [NAME]`.
  parser.addOption(QCommandLineOption(
      kReport, QStringLiteral("Aufzeichnungen als CSV ausgeben (mit NAME: ein Kind).")));
  parser.addOption(
      QCommandLineOption(kCsvComma, QStringLiteral("CSV mit Kommas, ohne BOM (zu --report).")));
}

std::optional<int> RunReportCommand(const QCommandLineParser& parser) {
  if (!parser.isSet(kReport)) return std::nullopt;
  const QStringList names = parser.positionalArguments();
  if (names.size() > 1) {
    return Fail(
        QStringLiteral("--report nimmt höchstens einen Namen; Namen mit Leerzeichen bitte "
                       "in Anführungszeichen setzen."));
  }
  records::Database db(QStringLiteral("tbx-report"));
  const records::OpenResult open =
      db.OpenForReading(QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)));
  if (!open.ok()) {
    return Fail(QString(open.message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  }
  // The same form as the progress window's export: the teacher's setting, or the option.
  const Preferences preferences;
  const bool commas = parser.isSet(kCsvComma) || preferences.Bool(records::kCsvCommasKey, false);
  const QByteArray csv =
      records::SessionsCsv(db.Sessions(names.value(0)),
                           commas ? records::CsvForm::Commas : records::CsvForm::Semicolons);
  if (std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout) != size_t(csv.size()) ||
      std::fflush(stdout) != 0) {
    return Fail(QStringLiteral("Der Bericht konnte nicht vollständig ausgegeben werden."));
  }
  return 0;
}

}  // namespace tbx::cli
