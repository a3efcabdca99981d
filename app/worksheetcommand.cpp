// Builds a worksheet from the data folder's sequences and words, as "Arbeitsblatt gestalten"
// does, and writes it as a PDF; teachers run it in scripts to prepare many sheets at once.
#include "app/worksheetcommand.h"

#include <QDate>
#include <QDir>
#include <QRandomGenerator>

#include "app/commandline.h"
#include "data/preferences/preferences.h"
#include "data/worksheet/sheetbuilder.h"
#include "ui/kit/platform/fontsubstitutes.h"
#include "ui/kit/worksheet/taskpages.h"
#include "ui/kit/worksheet/worksheet.h"

namespace tbx::cli {

namespace {

const QString kWorksheet = QStringLiteral("worksheet");
const QString kLines = QStringLiteral("lines");
const QString kWords = QStringLiteral("words");
const QString kMarking = QStringLiteral("marking");
const QString kTask = QStringLiteral("task");
const QString kSequence = QStringLiteral("sequence");
const QString kSounds = QStringLiteral("sounds");
const QString kGroups = QStringLiteral("groups");
const QString kFont = QStringLiteral("font");
const QString kSize = QStringLiteral("size");
const QString kTitle = QStringLiteral("title");
const QString kSeed = QStringLiteral("seed");

// The value of `option` as a whole number from low to high, or the German refusal.
std::optional<QString> ReadNumber(const QCommandLineParser& parser, const QString& option, int low,
                                  int high, int* value) {
  if (!parser.isSet(option)) return std::nullopt;
  bool ok = false;
  const int n = parser.value(option).trimmed().toInt(&ok);
  if (!ok || n < low || n > high) {
    return QStringLiteral("--%1 erwartet eine Zahl von %2 bis %3, nicht „%4“.")
        .arg(option)
        .arg(low)
        .arg(high)
        .arg(parser.value(option));
  }
  *value = n;
  return std::nullopt;
}

QString Counted(int n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

}  // namespace

void AddWorksheetOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(
      kWorksheet, QStringLiteral("Schreibt ein Arbeitsblatt als PDF-Datei, ohne Fenster."),
      QStringLiteral("Datei")));
  parser.addOption(
      QCommandLineOption(kTask, QStringLiteral("lesen, trennen, teppich, memory oder luecken."),
                         QStringLiteral("Aufgabe")));
  parser.addOption(QCommandLineOption(kSequence,
                                      QStringLiteral("Silbenfolge, deren Laute das Blatt nutzt."),
                                      QStringLiteral("Name")));
  parser.addOption(QCommandLineOption(
      kSounds, QStringLiteral("Laute je Gruppe, 2 bis 7 (sonst 2)."), QStringLiteral("Anzahl")));
  parser.addOption(QCommandLineOption(
      kGroups, QStringLiteral("Gruppen je Zeile, 1 bis 6 (sonst 1)."), QStringLiteral("Anzahl")));
  parser.addOption(
      QCommandLineOption(kLines, QStringLiteral("Zeilen des Arbeitsblatts, 1 bis 50 (sonst 20)."),
                         QStringLiteral("Anzahl")));
  parser.addOption(QCommandLineOption(
      kWords, QStringLiteral("Arbeitsblatt mit Wörterfolgen statt Silbenfolgen.")));
  parser.addOption(QCommandLineOption(
      kMarking, QStringLiteral("Silben zeigen: off, colours oder arcs."), QStringLiteral("Art")));
  parser.addOption(QCommandLineOption(
      kFont, QStringLiteral("Schrift des Arbeitsblatts (sonst Andika)."), QStringLiteral("Name")));
  parser.addOption(QCommandLineOption(kSize,
                                      QStringLiteral("Schriftgröße, %1 bis %2 Punkt (sonst 24).")
                                          .arg(kMinSheetPointSize)
                                          .arg(kMaxSheetPointSize),
                                      QStringLiteral("Punkt")));
  parser.addOption(QCommandLineOption(kTitle, QStringLiteral("Überschrift des Arbeitsblatts."),
                                      QStringLiteral("Text")));
  parser.addOption(QCommandLineOption(
      kSeed, QStringLiteral("Startwert: derselbe gibt dasselbe Blatt."), QStringLiteral("Zahl")));
}

std::optional<int> RunWorksheetCommand(const QCommandLineParser& parser) {
  const QStringList sheetOptions{kLines,  kWords, kMarking, kTask,  kSequence, kSounds,
                                 kGroups, kFont,  kSize,    kTitle, kSeed};
  if (!parser.isSet(kWorksheet)) {
    // The sheet's own options alone would do nothing; say which command they belong to.
    for (const QString& option : sheetOptions) {
      if (parser.isSet(option)) {
        return Fail(QStringLiteral("--%1 gilt nur zusammen mit --worksheet DATEI.").arg(option));
      }
    }
    return std::nullopt;
  }
  const QString path = parser.value(kWorksheet);
  if (path.isEmpty()) return Fail(QStringLiteral("--worksheet braucht den Namen einer Datei."));

  SheetChoices choices;
  if (parser.isSet(kTask)) {
    const std::optional<SheetTask> task = TaskFromName(parser.value(kTask).trimmed());
    if (!task) {
      return Fail(QStringLiteral(
                      "--task erwartet lesen, trennen, teppich, memory oder luecken, nicht „%1“.")
                      .arg(parser.value(kTask)));
    }
    choices.task = *task;
  }
  if (auto e = ReadNumber(parser, kLines, kMinSheetLines, kMaxSheetLines, &choices.lines))
    return Fail(*e);
  if (auto e = ReadNumber(parser, kSounds, 2, 7, &choices.sounds)) return Fail(*e);
  if (auto e = ReadNumber(parser, kGroups, 1, 6, &choices.groups)) return Fail(*e);
  choices.words = parser.isSet(kWords);
  choices.sequence = parser.value(kSequence);
  if (parser.isSet(kSequence) && choices.sequence.trimmed().isEmpty())
    return Fail(QStringLiteral("--sequence braucht den Namen einer Silbenfolge."));
  choices.title = parser.value(kTitle);
  if (parser.isSet(kSeed)) {
    bool ok = false;
    choices.seed = parser.value(kSeed).trimmed().toULongLong(&ok);
    if (!ok) {
      return Fail(QStringLiteral("--seed erwartet eine ganze Zahl ab 0, nicht „%1“.")
                      .arg(parser.value(kSeed)));
    }
  } else {
    choices.seed = QRandomGenerator::global()->generate64();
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
  if (parser.isSet(kFont)) {
    const QString wanted = parser.value(kFont).trimmed();
    for (const QString& f : WorksheetFonts())
      if (f.compare(wanted, Qt::CaseInsensitive) == 0) style.font = f;
    if (style.font.isEmpty()) {
      return Fail(QStringLiteral("--font erwartet eine dieser Schriften: %1; nicht „%2“.")
                      .arg(WorksheetFonts().join(QStringLiteral(", ")), parser.value(kFont)));
    }
  }
  // A carpet in colours tells open syllables from closed ones: alternating colours mean nothing
  // where every cell is one syllable.
  choices.openClosed = style.marking.marking == SyllableMarking::Colours;
  if (auto e = ReadNumber(parser, kSize, kMinSheetPointSize, kMaxSheetPointSize, &style.pointSize))
    return Fail(*e);
  // The program's font names reach the free faces installed in their place.
  InstallFontSubstitutes();

  const SheetSources sources = LoadSheetSources(QDir::currentPath());
  SheetBuild build = BuildSheet(choices, sources);
  if (!build.error.isEmpty()) return Fail(build.error);

  Worksheet sheet;
  sheet.date = QDate::currentDate();
  const int count = build.content.count();
  sheet.designed = std::move(build.content);
  const WorksheetWrite written = WriteWorksheetPdf(path, sheet, style);
  if (!written.error.isEmpty())
    return written.refused ? Fail(written.error) : FailWrite(written.error);
  Print(
      QStringLiteral("%1: %2, %3\n")
          .arg(path, Counted(count, "Zeile", "Zeilen"), Counted(written.pages, "Seite", "Seiten")));
  return 0;
}

}  // namespace tbx::cli
