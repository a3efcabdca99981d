// Remembers the learning word of each word series.
#include "data/worksheet/serieswords.h"

#include "data/collation.h"

namespace tbx {

void SeriesWords::Note(const QString& series, const QString& word) {
  if (words_.size() >= kLimit) words_.clear();
  words_.insert(series, word);
  words_.insert(ToUpperSimple(series), word);
}

QString SeriesWords::WordOf(const QString& series) const { return words_.value(series); }

}  // namespace tbx
