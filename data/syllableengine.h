// The letter pools and the syllable series built from them.
#pragma once

#include <QString>
#include <QStringList>

#include "data/random.h"

namespace tbx {

inline constexpr char16_t kVowelLetters[] = u"aeiouäöü";
inline constexpr char16_t kConsonantLetters[] = u"bcdfghjklmnpqrsßtvwxyz";

// The vowel pool and the consonant pool; entries may repeat and are drawn with equal chance.
struct Pools {
  QStringList vowels;
  QStringList consonants;
};

void FillPoolsAllLetters(Pools* pools);
// Elements whose first character is a vowel letter (or that are empty) go to the vowel pool.
void FillPoolsFromSequence(const QStringList& elements, Pools* pools);
// A random choice of letters, at least 3 vowels and 5 consonants, each letter at most once.
void FillPoolsRandom(Random& random, Pools* pools);

enum class TextCase { Capital = 1, Small = 2, Mixed = 3 };      // "Textanfang"
enum class StartClass { Consonant = 1, Vowel = 2, Mixed = 3 };  // "Erstbuchstabe"
enum class Shape { Standard, Growing, Shrinking };              // "Textreihe"
enum class PoolSource { AllLetters, Sequence, Random };         // "ABC"

// Every choice that shapes a series and a syllable sheet: the six option frames, the capitals
// box and the two settings of the sheet. A plain value: whoever shows or stores the choices
// copies it, changes a field and hands it back (SeriesStore::SetOptions).
struct SeriesOptions {
  TextCase textCase = TextCase::Capital;
  StartClass start = StartClass::Consonant;
  int sounds = 2;  // "Laute", 2..7
  int groups = 1;  // "Gruppen", 1..6
  // "ABC": how the pools were filled last. Only filling them changes the pools; the series reads
  // the pools, not this field.
  PoolSource pools = PoolSource::AllLetters;
  Shape shape = Shape::Standard;
  bool capitals = false;   // " Großtext"
  bool numbering = false;  // " Nummerierung bei Wortliste": sheet lines get their number
  int sheetLines = 20;     // "Listeneinträge": lines of a sheet built in one go, 1..50

  bool operator==(const SeriesOptions&) const = default;
};

// One syllable series. A draw from an empty pool adds nothing, so a series always builds.
QString BuildSyllableSeries(const SeriesOptions& options, const Pools& pools, Random& random);

}  // namespace tbx
