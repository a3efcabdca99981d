// One order of the loading steps for the program and for the commands.
#include "data/series/startup.h"

#include <QFile>

#include "data/files.h"
#include "data/programdata.h"
#include "data/wordlistlogic.h"

namespace tbx {

namespace {

class ProgramSources : public StartupSources {
 public:
  explicit ProgramSources(ProgramData& data) : data_(data) {}
  SettingsLoad LoadSequences() override { return data_.sequenceStore.Load(); }
  const Sequences& sequences() const override { return data_.sequences(); }
  WordListLoad LoadWords() override { return data_.wordStore.Load(); }
  void ChooseSequence(int i, SeriesStore&) override { tbx::ChooseSequence(&data_, i); }

 private:
  ProgramData& data_;
};

}  // namespace

StartupLoad LoadForStart(StartupSources& sources, SeriesStore& series) {
  StartupLoad load;
  load.settings = sources.LoadSequences();
  series.FillPools(PoolSource::AllLetters);
  QStringList elements;
  ParseFirstSequence(sources.sequences(), &elements);
  series.SetElements(elements);
  load.words = sources.LoadWords();
  if (load.words.ok && sources.sequences().size() > 0) sources.ChooseSequence(0, series);
  return load;
}

StartupLoad LoadForStart(ProgramData& data) {
  ProgramSources sources(data);
  return LoadForStart(sources, data.series);
}

SettingsLoad FolderSources::LoadSequences() {
  SettingsLoad load;
  const QString path = dir_.filePath(QString::fromLatin1(kSettingsFile));
  // LoadSettings would create a missing file; a command leaves the folder as it found it.
  if (QFile::exists(path)) {
    load = LoadSettings(path, &sequences_);
    if (load.status != SettingsLoad::Status::Failed) return load;
  }
  sequences_.names = QStringList{QString::fromLatin1(kDefaultSequenceName)};
  sequences_.strings = QStringList{DefaultSequenceString()};
  return load;
}

WordListLoad FolderSources::LoadWords() {
  return LoadWordList(dir_.filePath(QString::fromLatin1(kWordListFile)), &words_);
}

void FolderSources::ChooseSequence(int i, SeriesStore& series) {
  if (i < 0 || i >= sequences_.size()) return;
  series.SetElements(ParseStoredSequence(sequences_.strings.at(i)));
  DeriveLearningWords(series.elements(), &learning_);
}

}  // namespace tbx
