// What goes on a worksheet the teacher designs: the task, the material drawn from the chosen
// sequence, and nothing about how it looks. The designer window and --worksheet build their
// sheets here, so the same choices and the same seed give the same sheet in both.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>

#include "data/settings.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"

namespace tbx {

class Preferences;

enum class SheetTask {
  Reading,    // "Lesen": lines of series
  Splitting,  // "Trennen": words to split, with an answer key
  Carpet,     // "Silbenteppich": consonants by row, vowels by column
  Memory,     // "Memory": cards to cut out, in pairs
  Gaps,       // "Lücken": words with a missing syllable
};

// "lesen", "trennen", "teppich", "memory", "luecken": the command line's and the conf file's words.
QString TaskName(SheetTask task);
std::optional<SheetTask> TaskFromName(const QString& name);
// "Lesen", "Trennen", "Silbenteppich", "Memory", "Lücken".
QString TaskCaption(SheetTask task);

// Everything the teacher chooses that decides what stands on the sheet.
struct SheetChoices {
  SheetTask task = SheetTask::Reading;
  // The name of a stored sequence; empty: every letter, and the learning words of the first
  // sequence, as the syllable list of the main window starts.
  QString sequence;
  int sounds = 2;      // sounds per group, 2..7
  int groups = 1;      // groups per series, 1..6
  bool words = false;  // "Lesen": word series instead of pseudo-words
  int lines = 20;      // lines, words, carpet rows or card pairs, 1..50
  // "Silbenteppich": closed syllables too, open and closed ones in the two marking colours (the
  // windows and the command set it when the marking is colours).
  bool openClosed = false;
  QString title;
  std::uint64_t seed = 1;

  bool operator==(const SheetChoices&) const = default;
};

inline constexpr int kMinSheetLines = 1;
inline constexpr int kMaxSheetLines = 50;

// One piece of text with its syllables, [begin, end) in text.
struct SheetText {
  QString text;
  QList<std::pair<int, int>> syllables;
  // Pseudo-word series alternate their colours through the line; words start again at each word.
  bool restartEachWord = true;

  static SheetText Hyphenated(const QString& word);  // "Ba-na-ne" -> "Banane", 3 syllables
  static SheetText Single(const QString& syllable);  // one syllable, the whole text
  bool operator==(const SheetText&) const = default;
};

// A word of "Lücken": its syllables, one of them left out.
struct GapWord {
  QStringList syllables;
  int missing = 0;
  bool operator==(const GapWord&) const = default;
};

struct CarpetCell {
  QString syllable;
  bool open = true;  // ends in a vowel
  bool operator==(const CarpetCell&) const = default;
};

struct SheetContent {
  SheetTask task = SheetTask::Reading;
  QString title;
  // Reading: the series; Splitting: the words with their breaks (printed without, the key with).
  QList<SheetText> lines;
  QList<GapWord> gaps;              // Gaps
  QStringList choices;              // Gaps: the missing syllables, shuffled
  QStringList carpetRows;           // Carpet: the consonant of each row
  QStringList carpetCols;           // Carpet: the vowel of each column
  QList<QList<CarpetCell>> carpet;  // [row][column]; with openClosed two rows per consonant
  QStringList cards;                // Memory: every syllable twice, shuffled
  bool openClosed = false;

  // How many lines the command reports: series, words, carpet rows or cards.
  int count() const;
};

// Where the material comes from: the sequences and the word list.
struct SheetSources {
  Sequences sequences;
  WordList words;
  bool wordsUsable = false;  // false: no learning words, as after a start without a word list
};

// Reads the sequences (TBXSILBE.INI) and the words (TBXSILBE.LST) of `folder` as the start-up
// does, writing nothing; a missing file gives the built-in ones.
SheetSources LoadSheetSources(const QString& folder);

struct SheetBuild {
  SheetContent content;
  QString error;  // German, when nothing could be built
};

// Builds the sheet. A generator seeded with choices.seed draws everything, so one seed always
// gives the same sheet from the same sources.
SheetBuild BuildSheet(const SheetChoices& choices, const SheetSources& sources);
SheetBuild BuildSheet(const SheetChoices& choices, const Sequences& sequences,
                      const WordList& words, bool wordsUsable);

// The designer's choices as tamborix.conf keeps them ("designer/…"); values out of range read
// as the defaults. The seed is not kept (each opening draws anew), nor openClosed (the marking's).
SheetChoices LoadSheetChoices(const Preferences& preferences);
std::optional<QString> SaveSheetChoices(Preferences& preferences, const SheetChoices& choices);

}  // namespace tbx
