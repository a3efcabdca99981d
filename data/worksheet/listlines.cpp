// Builds syllable list lines from the series code, and the data a list needs from the data folder.
#include "data/worksheet/listlines.h"

#include <QDir>
#include <QFile>

#include "data/collation.h"
#include "data/files.h"
#include "data/syllablelist.h"
#include "data/wordlistlogic.h"
#include "data/wordseries.h"

namespace tbx {

ListBuild BuildListLines(int n, bool wordMode, const SeriesOptions& options, bool numbering,
                         const Pools& pools, const LearningWords& learning, Random& random) {
  ListBuild build;
  // The list tile converts the finished lines to capitals, not each series.
  SeriesOptions seriesOptions = options;
  seriesOptions.capitals = false;
  bool words = wordMode;
  for (int i = 1; i <= n; ++i) {
    ListLine line;
    if (words) {
      const WordSeriesResult r = BuildWordSeries(seriesOptions, learning, random);
      if (r.status == WordSeriesResult::Status::NoCandidates) {
        build.status = ListBuild::Status::NoCandidates;
        build.lines.clear();
        return build;
      }
      if (r.status == WordSeriesResult::Status::Built) {
        line.series = r.text;
        line.word = r.word;
      } else {
        words = false;
      }
    }
    if (!words) line.series = BuildSyllableSeries(seriesOptions, pools, random);
    if (numbering) line.prefix = LineNumberPrefix(i);
    if (options.capitals) line.series = ToUpperSimple(line.series);
    build.lines.append(line);
  }
  return build;
}

void LoadListSources(const QString& folder, ListSources* sources) {
  const QDir dir(folder);
  const QString settingsPath = dir.filePath(QString::fromLatin1(kSettingsFile));
  sources->settingsProblem.clear();
  bool useDefault = !QFile::exists(settingsPath);
  if (!useDefault) {
    const SettingsLoad load = LoadSettings(settingsPath, &sources->sequences);
    if (load.status == SettingsLoad::Status::Failed) {
      sources->settingsProblem = load.reason;
      useDefault = true;
    }
  }
  if (useDefault) {
    sources->sequences.names = QStringList{QString::fromLatin1(kDefaultSequenceName)};
    sources->sequences.strings = QStringList{DefaultSequenceString()};
  }
  const WordListLoad words =
      LoadWordList(dir.filePath(QString::fromLatin1(kWordListFile)), &sources->words);
  // The start-up selects the first sequence only after a good load; the built-in stand-in
  // leaves the learning words empty until the word list window derives them.
  if (words.ok && sources->sequences.size() > 0) {
    DeriveLearningWords(ParseStoredSequence(sources->sequences.strings.at(0)), &sources->learning);
  }
  FillPoolsAllLetters(&sources->pools);
}

}  // namespace tbx
