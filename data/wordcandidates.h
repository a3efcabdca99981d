// The candidate words of a word series: the learning words that pass the main window's filters.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "data/syllableengine.h"
#include "data/wordlist.h"

namespace tbx {

// "groß"/"klein" test the case of the first character, "Mitlaut"/"Selbstlaut" whether it is one
// of "AEIOUÄÖÜaeiouäöü"; "gemischt" filters nothing. The learning words keep their order.
QStringList WordCandidates(const SeriesOptions& options, const LearningWords& learning);
// The same, as positions in the learning-word list: reads one byte per word and makes no text.
std::vector<int> WordCandidateRows(const SeriesOptions& options, const LearningWords& learning);
// The same, kept from the last call while the learning words, their word list and the options
// that filter stay the same: a series and the list of its candidates need them once per change,
// not once each.
std::shared_ptr<const std::vector<int>> SharedWordCandidateRows(const SeriesOptions& options,
                                                                const LearningWords& learning);

}  // namespace tbx
