// The ten strings of one turn of the search and glance trainings.
#pragma once

#include <QString>
#include <QStringList>

#include "data/random.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"

namespace tbx {

// What an exercise window is doing: waiting for a start tile, or drilling syllables or words.
enum class ExerciseMode { None, Syllables, Words };
// "", "Silbenfolge:" or "Wörterfolge:".
QString ExerciseModeText(ExerciseMode mode);

// The letters a word variant may swap, each only for another of its own string. Capitals,
// hyphens and c, j, q, y, ß stay as written.
inline constexpr char16_t kReplaceableConsonants[] = u"bdfghklmnprstvwxz";
inline constexpr char16_t kReplaceableVowels[] = u"aeiouäöü";
inline constexpr int kCandidateCount = 10;
// Longer learning words (hyphens counted) do not fit the answer fields.
inline constexpr int kMaxCandidateWordLength = 12;

struct CandidateResult {
  enum class Status {
    Built,            // ten candidates
    NoLearningWords,  // word mode with an empty learning-word list
    NoUsableWord,     // every learning word is too long or gives fewer than nine variants
  };
  Status status = Status::Built;
  // Without hyphens. Word mode: the learning word first, then its variants in the order found.
  QStringList candidates;
  // Word mode: the same candidates with their hyphens (variants keep the word's breaks).
  QStringList words;
};

// How many different words one letter swap can make of `word` (hyphens kept).
int DistinctVariantCount(const QString& word);
// At most 12 characters and at least nine distinct one-letter variants.
bool IsUsableCandidateWord(const QString& word);

// Syllable mode (and None): ten strings of four vowel-and-consonant pairs from the pools, each cut
// to `soundCount` characters; an empty pool adds nothing, so ten strings are always built.
// Word mode: a random usable learning word and nine distinct variants of it. Never loops without
// end. Callers seed `random` from the clock first where new material is wanted.
CandidateResult BuildCandidates(ExerciseMode mode, int soundCount, const Pools& pools,
                                const LearningWords& learning, Random& random);
CandidateResult BuildCandidates(ExerciseMode mode, int soundCount, const Pools& pools,
                                const QStringList& learning, Random& random);

// "Es sind keine Lernwörter vorhanden, wechseln Sie zum ABC.\r" (title "Wörterliste").
QString NoLearningWordsMessage();
// Shown when learning words exist but none of them can make a turn (title "Wörterliste").
QString NoUsableLearningWordMessage();
QString CandidateMessageTitle();

}  // namespace tbx
