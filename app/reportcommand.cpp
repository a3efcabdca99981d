// The command `--report [NAME]`: the recorded sessions as CSV on standard output or in a file,
// the class overview, the page for a child's parents and a copy of all of a child's data.
#include "app/reportcommand.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/commandline.h"
#include "data/preferences/preferences.h"
#include "data/records/database.h"
#include "data/records/parentreport.h"
#include "data/textfile.h"
#include "ui/progress/parentspage.h"

namespace tbx::cli {

namespace {

const QString kReport = QStringLiteral("report");
const QString kCsvComma = QStringLiteral("csv-comma");
const QString kClass = QStringLiteral("class");
const QString kCsv = QStringLiteral("csv");
const QString kPdf = QStringLiteral("pdf");
const QString kExport = QStringLiteral("export");

QString Shown(const QString& path) {
  return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

// A file of the command, whole or not at all; a wrong place is the caller's error (2), a failed
// write the disk's (1).
std::optional<int> Save(const QString& path, const QByteArray& bytes) {
  const WriteResult written = WriteFileBytes(path, bytes);
  if (written.ok) return std::nullopt;
  const QString message = QStringLiteral("Die Datei %1 konnte nicht gespeichert werden: %2")
                              .arg(Shown(path), QString(written.cause).replace(u'\r', u' '));
  return written.refused ? Fail(message) : FailWrite(message);
}

QString Counted(int n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

}  // namespace

void AddReportOptions(QCommandLineParser& parser) {
  // The child's name follows as a plain argument: `tamborix --report [NAME]`.
  parser.addOption(QCommandLineOption(
      kReport, QStringLiteral("Aufzeichnungen als CSV ausgeben (mit NAME: ein Kind).")));
  parser.addOption(
      QCommandLineOption(kCsvComma, QStringLiteral("CSV mit Kommas, ohne BOM (zu --report).")));
  parser.addOption(QCommandLineOption(
      kClass, QStringLiteral("Mit --report: Klassenübersicht, eine Zeile je Kind.")));
  parser.addOption(QCommandLineOption(
      kCsv, QStringLiteral("Mit --report: CSV in <Datei> statt auf die Ausgabe."),
      QStringLiteral("Datei")));
  parser.addOption(QCommandLineOption(
      kPdf, QStringLiteral("Mit --report NAME: die Seite für die Eltern als PDF."),
      QStringLiteral("Datei")));
  parser.addOption(QCommandLineOption(
      kExport, QStringLiteral("Mit --report NAME: alle Daten des Kindes in <Ordner>."),
      QStringLiteral("Ordner")));
}

std::optional<int> RunReportCommand(const QCommandLineParser& parser) {
  if (!parser.isSet(kReport)) {
    for (const QString& option : {kClass, kCsv, kPdf, kExport})
      if (parser.isSet(option))
        return Fail(QStringLiteral("--%1 gilt nur zusammen mit --report.").arg(option));
    return std::nullopt;
  }
  const QStringList names = parser.positionalArguments();
  if (names.size() > 1) {
    return Fail(
        QStringLiteral("--report nimmt höchstens einen Namen; Namen mit Leerzeichen bitte "
                       "in Anführungszeichen setzen."));
  }
  const QString child = names.value(0);
  const bool wholeClass = parser.isSet(kClass);
  if (wholeClass && !child.isEmpty())
    return Fail(
        QStringLiteral("--class gilt für die ganze Klasse, nicht für ein Kind („%1“).").arg(child));
  for (const QString& option : {kPdf, kExport}) {
    if (parser.isSet(option) && child.isEmpty())
      return Fail(QStringLiteral("--%1 braucht den Namen eines Kindes: tamborix --report NAME "
                                 "--%1 …")
                      .arg(option));
    if (parser.isSet(option) && parser.value(option).isEmpty())
      return Fail(QStringLiteral("Nach der Option „--%1“ fehlt der Name.").arg(option));
  }
  if (parser.isSet(kCsv) && parser.value(kCsv).isEmpty())
    return Fail(QStringLiteral("Nach der Option „--csv“ fehlt der Name der Datei."));
  if (parser.isSet(kExport) && !QFileInfo(parser.value(kExport)).isDir())
    return Fail(QStringLiteral("Den Ordner %1 gibt es nicht.").arg(Shown(parser.value(kExport))));

  records::Database db(QStringLiteral("tbx-report"));
  const records::OpenResult open =
      db.OpenForReading(QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)));
  if (!open.ok()) {
    return Fail(QString(open.message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  }
  // The same form as the progress window's export: the teacher's setting, or the option.
  const Preferences preferences;
  const bool commas = parser.isSet(kCsvComma) || preferences.Bool(records::kCsvCommasKey, false);
  const records::CsvForm form = commas ? records::CsvForm::Commas : records::CsvForm::Semicolons;
  const QDate today = QDate::currentDate();
  if (!child.isEmpty() && (parser.isSet(kPdf) || parser.isSet(kExport)) &&
      db.CountSessions(child) == 0) {
    return Fail(QStringLiteral("Von „%1“ gibt es keine Aufzeichnungen.").arg(child));
  }

  if (parser.isSet(kExport)) {
    const ChildCopy copy = WriteChildCopy(db, child, parser.value(kExport), form, today);
    if (!copy.ok()) return FailWrite(QString(copy.error).replace(u'\r', u' '));
    QString done;
    for (const QString& f : copy.files) done += f + u'\n';
    Print(done);
  }
  if (parser.isSet(kPdf)) {
    // The page covers everything recorded of the child, from the first session to the last.
    const records::Period all = db.Span(child);
    const QString path = parser.value(kPdf);
    if (auto code = Save(path, ParentsPagePdf(records::BuildParentReport(db, child, all), today)))
      return code;
    Print(QStringLiteral("%1: Seite für die Eltern von %2, 1 Seite\n").arg(path, child));
  }
  // The CSV goes to the file when one is named, else to the output unless a page or a copy was
  // asked for alone.
  if (!parser.isSet(kCsv) && (parser.isSet(kPdf) || parser.isSet(kExport))) return 0;
  int rows = 0;
  QByteArray csv;
  if (wholeClass) {
    const QList<records::ChildOverview> children = db.ClassOverview();
    rows = int(children.size());
    csv = records::ClassCsv(children, form);
  } else {
    const QList<records::Session> sessions = db.Sessions(child);
    rows = int(sessions.size());
    csv = records::SessionsCsv(sessions, form);
  }
  if (parser.isSet(kCsv)) {
    const QString path = parser.value(kCsv);
    if (auto code = Save(path, csv)) return code;
    Print(QStringLiteral("%1: %2\n")
              .arg(path, wholeClass ? Counted(rows, "Kind", "Kinder")
                                    : Counted(rows, "Übung", "Übungen")));
    return 0;
  }
  if (std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout) != size_t(csv.size()) ||
      std::fflush(stdout) != 0) {
    return Fail(QStringLiteral("Der Bericht konnte nicht vollständig ausgegeben werden."));
  }
  return 0;
}

}  // namespace tbx::cli
