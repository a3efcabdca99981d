// The loading steps of the start-up, for the program and for commands that read the data folder
// the same way.
#pragma once

#include <QDir>
#include <QString>

#include "data/series/seriesstore.h"
#include "data/settings.h"
#include "data/wordlist.h"

namespace tbx {

struct ProgramData;

// What became of the two files the start-up reads. The program tells the user about both; a
// command may pass them on or ignore them.
struct StartupLoad {
  SettingsLoad settings;  // TBXSILBE.INI
  WordListLoad words;     // TBXSILBE.LST
};

// Where the start-up reads the sequences and the word list.
class StartupSources {
 public:
  virtual ~StartupSources() = default;
  // Fills sequences() from TBXSILBE.INI. FolderSources reports a missing file as Loaded.
  virtual SettingsLoad LoadSequences() = 0;
  virtual const Sequences& sequences() const = 0;
  virtual WordListLoad LoadWords() = 0;
  // Sequence i becomes the chosen one: its elements go into `series`, and they give the learning
  // words.
  virtual void ChooseSequence(int i, SeriesStore& series) = 0;
};

// The steps in their order, each needing the one before: the sequences, both pools filled with
// all letters, the elements of the first sequence, the word list and, after a good load only,
// the first sequence chosen (which derives the learning words).
StartupLoad LoadForStart(StartupSources& sources, SeriesStore& series);

// The program's start-up: through its stores, which create a missing TBXSILBE.INI and keep an
// unreadable word list aside.
StartupLoad LoadForStart(ProgramData& data);

// A data folder read as the start-up reads it, writing nothing: a missing or unreadable
// TBXSILBE.INI gives the default sequence, a missing or unreadable TBXSILBE.LST the built-in
// words (and then no learning words, as after the program's start-up).
class FolderSources : public StartupSources {
 public:
  explicit FolderSources(const QString& folder) : dir_(folder) {}

  SettingsLoad LoadSequences() override;
  const Sequences& sequences() const override { return sequences_; }
  WordListLoad LoadWords() override;
  void ChooseSequence(int i, SeriesStore& series) override;

  const WordList& words() const { return words_; }
  const LearningWords& learning() const { return learning_; }

 private:
  QDir dir_;
  Sequences sequences_;
  WordList words_;
  LearningWords learning_{&words_};
};

}  // namespace tbx
