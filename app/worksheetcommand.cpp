// Builds a syllable list as the list tile does, in the data folder, and writes it as a
// children's worksheet; teachers run it in scripts to prepare many sheets at once.
#include "app/worksheetcommand.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "app/commandline.h"
#include "data/preferences/preferences.h"
#include "data/series/startup.h"
#include "ui/kit/worksheet/worksheet.h"

namespace tbx::cli {

namespace {

const QString kWorksheet = QStringLiteral("worksheet");
const QString kLines = QStringLiteral("lines");
const QString kWords = QStringLiteral("words");
const QString kMarking = QStringLiteral("marking");

// The list tile's start value and range.
constexpr int kDefaultLines = 20;
constexpr int kMaxLines = 50;

}  // namespace

void AddWorksheetOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(
      kWorksheet, QStringLiteral("Schreibt ein Arbeitsblatt als PDF-Datei, ohne Fenster."),
      QStringLiteral("Datei")));
  parser.addOption(
      QCommandLineOption(kLines, QStringLiteral("Zeilen des Arbeitsblatts, 1 bis 50 (sonst 20)."),
                         QStringLiteral("Anzahl")));
  parser.addOption(QCommandLineOption(
      kWords, QStringLiteral("Arbeitsblatt mit Wörterfolgen statt Silbenfolgen.")));
  parser.addOption(QCommandLineOption(
      kMarking, QStringLiteral("Silben zeigen: off, colours oder arcs."), QStringLiteral("Art")));
}

std::optional<int> RunWorksheetCommand(const QCommandLineParser& parser) {
  if (!parser.isSet(kWorksheet)) {
    // The sheet's own options alone would do nothing; say which command they belong to.
    for (const QString& option : {kLines, kWords, kMarking}) {
      if (parser.isSet(option)) {
        return Fail(QStringLiteral("--%1 gilt nur zusammen mit --worksheet DATEI.").arg(option));
      }
    }
    return std::nullopt;
  }
  const QString path = parser.value(kWorksheet);
  if (path.isEmpty()) return Fail(QStringLiteral("--worksheet braucht den Namen einer Datei."));

  int lines = kDefaultLines;
  if (parser.isSet(kLines)) {
    bool ok = false;
    lines = parser.value(kLines).trimmed().toInt(&ok);
    if (!ok || lines < 1 || lines > kMaxLines) {
      return Fail(QStringLiteral("--lines erwartet eine Zahl von 1 bis %1, nicht „%2“.")
                      .arg(kMaxLines)
                      .arg(parser.value(kLines)));
    }
  }

  const Preferences preferences;
  WorksheetStyle style;
  style.layout = WorksheetLayout::Children;
  style.marking = MarkingStyle::FromPreferences(preferences);
  if (parser.isSet(kMarking)) {
    const std::optional<SyllableMarking> marking = MarkingFromName(parser.value(kMarking));
    if (!marking) {
      return Fail(QStringLiteral("--marking erwartet off, colours oder arcs, nicht „%1“.")
                      .arg(parser.value(kMarking)));
    }
    style.marking.marking = *marking;
  }

  FolderSources folder(QDir::currentPath());
  Random random;
  random.SeedFromClock();
  SeriesStore series(folder.learning(), random);
  LoadForStart(folder, series);
  SeriesOptions options = series.options();
  options.sheetLines = lines;
  series.SetOptions(options);
  series.SetMode(parser.isSet(kWords) ? SeriesMode::Words : SeriesMode::Syllables);
  if (series.BuildSheet() == SeriesStore::Outcome::NoCandidates) {
    return Fail(
        QStringLiteral("Es sind keine Wörter mit solchen Merkmalen vorhanden; es wurde kein "
                       "Arbeitsblatt geschrieben."));
  }

  Worksheet sheet;
  sheet.date = QDate::currentDate();
  for (const ListLine& line : series.sheet()) sheet.lines.append(LineSyllables(line));
  const WorksheetWrite written = WriteWorksheetPdf(path, sheet, style);
  if (!written.error.isEmpty())
    return written.refused ? Fail(written.error) : FailWrite(written.error);
  Print(QStringLiteral("%1: %2 lines, %3 pages\n")
            .arg(path)
            .arg(sheet.lines.size())
            .arg(written.pages));
  return 0;
}

}  // namespace tbx::cli
