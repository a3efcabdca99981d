// The word series: a learning word followed by look-alike variants, or its beginnings.
#pragma once

#include <QString>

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
  QString word;       // Built: the learning word with its hyphens, for showing its syllables
};

// Filters the learning words by the options, draws a base word and builds the series.
// Reseeds the generator from the clock after drawing the base word.
WordSeriesResult BuildWordSeries(const SeriesOptions& options, const LearningWords& learning,
                                 Random& random);

// "Es sind keine Wörter mit solchen Merkmalen vorhanden,\rändern Sie die Merkmale oder laden Sie
// eine neue Liste!\r\r" (title "Wörterliste").
QString NoCandidatesMessage();

}  // namespace tbx
