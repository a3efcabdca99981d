// A syllable list built in one go, as the list tile builds it, with what each line is made of, so
// that a worksheet can show the syllables of every line.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "data/random.h"
#include "data/settings.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"

namespace tbx {

struct ListLine {
  QString prefix;  // "01 " with numbering, else empty
  QString series;  // the series as shown, in capitals when " Großtext" is ticked
  QString word;    // word mode: the learning word with its hyphens; empty for pseudo-words
  QString text() const { return prefix + series; }
};

struct ListBuild {
  enum class Status { Built, NoCandidates };
  Status status = Status::Built;
  QList<ListLine> lines;
};

// n lines of fresh series. Word mode without any learning word builds pseudo-words, as the main
// window does when it falls back to syllable mode; word mode with learning words of which none
// passes the options gives NoCandidates and no lines.
ListBuild BuildListLines(int n, bool wordMode, const SeriesOptions& options, bool numbering,
                         const Pools& pools, const LearningWords& learning, Random& random);

// What the main window holds after its start-up, read from the data folder without writing any
// file: the sequences (the default pair when TBXSILBE.INI is missing), the word list (the
// built-in words when TBXSILBE.LST is missing or unreadable, and then no learning words, as after
// the start-up), the learning words of the first sequence, and both pools filled with all letters.
struct ListSources {
  WordList words;
  LearningWords learning{&words};
  Sequences sequences;
  Pools pools;
  // Empty, or why TBXSILBE.INI could not be read (the default sequence stands in).
  QString settingsProblem;
};
void LoadListSources(const QString& folder, ListSources* sources);

}  // namespace tbx
