// The named syllable sequences of TBXSILBE.INI and the parsing of a sequence into its elements.
#pragma once

#include <QString>
#include <QStringList>

#include "data/textfile.h"

namespace tbx {

// The 30 letters an element can be made of.
inline constexpr char16_t kElementLetters[] = u"abcdefghijklmnopqrstuvwxyzäöüß";
inline constexpr char kDefaultSequenceName[] = "ABC";
// "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-"
QString DefaultSequenceString();

// Two parallel lists: names[i] is the name of strings[i].
struct Sequences {
  QStringList names;
  QStringList strings;
  int size() const { return static_cast<int>(names.size()); }
};

struct SettingsLoad {
  enum class Status { Loaded, Created, Failed };
  Status status = Status::Loaded;
  // Created: empty, or why the new file could not be written (the default pair is used anyway);
  // Failed: why the file could not be read (lists empty, file left alone);
  // Loaded: empty, or a note that the last name had no sequence line (it got an empty one).
  QString reason;
};
// Fills the lists from the file. A missing file is created with the default pair (Created).
// A file that cannot be read in whole pairs keeps the lists paired and is never overwritten.
SettingsLoad LoadSettings(const QString& path, Sequences* sequences);
// The sequences of the file's lines: name and sequence in turn.
Sequences SequencesFromLines(const QStringList& lines);
// Rewrites the file whole from the two lists.
WriteResult SaveSettings(const QString& path, const Sequences& sequences);

// "Fehlende INI-Datei wurde erzeugt.\r"
QString MissingSettingsMessage();

// The elements of a sequence string in the order they stand: letters collected up to each "-",
// other characters skipped, empty texts and a tail without "-" dropped.
QStringList ParseSequenceString(const QString& sequence);

// Inserts into a list kept in German order without regard to case, after equal entries.
int InsertSorted(QStringList* list, const QString& entry);

// Fills the element list (sorted) from the first sequence string; empty when there is none.
void ParseFirstSequence(const Sequences& sequences, QStringList* elements);

}  // namespace tbx
