// Corrections that turn the patterns' line breaks into the syllables a child is taught to read,
// where the patterns know too little: the seams of prefixes and compounds, vowel pairs, the
// consonant a final vowel takes, and the loanwords and names no rule gets right.
#pragma once

#include <string>
#include <vector>

namespace tbx::hyphenation {

struct Tables;

// How a split came about; a teacher checks the guesses first.
enum class Certainty {
  Sure,   // the patterns and the rules agree, or the word is listed
  Guess,  // a rule moved a break of the patterns, or a compound seam rests on one known part
};

// The breaks of a listed loanword or name (breaks[i]: before letter i), or false.
bool ExceptionBreaks(const std::u16string& lower, std::vector<bool>* breaks);

// Moves the patterns' breaks of one word part (lower-case letters) to where a reader breaks.
// tables give the stems that show a seam; null tables: no stems are known. Returns whether a
// rule changed what the patterns said in a way that rests on a guess.
Certainty ApplyReadingRules(const Tables* tables, const std::u16string& lower,
                            std::vector<bool>* breaks);

// Whether lower is a word of the stem dictionary, also inflected or with a joining letter
// ("Schul", "Ge-burts"), or with a plural umlaut ("Unfälle").
bool IsKnownStem(const Tables* tables, std::u16string_view lower, bool asFirstPart);

// Before the other corrections: a break at the seam of two known words (or a prefix and a
// known word) inside a piece the patterns left whole ("Notaus-gang").
void MarkKnownSeams(const Tables* tables, const std::u16string& lower, std::vector<bool>* breaks);

// The seam s (3 <= s <= n - 3) at which the word is two known parts while the patterns
// break one or two letters away from it, or 0.
std::size_t CompoundSeam(const Tables* tables, const std::u16string& lower,
                         const std::vector<bool>& patternBreaks);

}  // namespace tbx::hyphenation
