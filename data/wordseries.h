// The word series: a learning word followed by look-alike variants, or its beginnings.
#pragma once

#include <QString>
#include <vector>

#include "data/random.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"

namespace tbx {

struct WordSeriesResult {
  enum class Status {
    NoLearningWords,  // the window switches to syllable mode, silently
    NoCandidates,     // the message box, the display keeps its text, modeLabel is set
    Built,            // text and modeLabel are set
  };
  Status status = Status::NoLearningWords;
  QString text;       // the series to show
  QString modeLabel;  // " 1 Wort" or " n Wörter"
};

// The learning words that the options "Textanfang" and "Erstbuchstabe" let through, as
// positions in the learning-word list, in its order. Reads one byte per word.
std::vector<int> WordCandidateRows(const SeriesOptions& options, const LearningWords& learning);

// Filters the learning words by the options, draws a base word and builds the series.
// Reseeds the generator from the clock after drawing the base word.
WordSeriesResult BuildWordSeries(const SeriesOptions& options, const LearningWords& learning,
                                 Random& random);

// "Es sind keine Wörter mit solchen Merkmalen vorhanden,\rändern Sie die Merkmale oder laden Sie
// eine neue Liste!\r\r" (title "Wörterliste").
QString NoCandidatesMessage();

}  // namespace tbx
