// Which learning word each word series was built from: the list keeps only the text, the sheet
// needs the breaks.
#pragma once

#include <QHash>
#include <QString>

namespace tbx {

class SeriesWords {
 public:
  // Remembers the series (as shown, and in capitals) as built from the hyphenated word.
  void Note(const QString& series, const QString& word);
  // The hyphenated word of a series noted before; empty for pseudo-words and unknown texts.
  QString WordOf(const QString& series) const;

 private:
  // A long run adds one entry per series; far more than a sheet can hold is forgotten.
  static constexpr int kLimit = 20000;
  QHash<QString, QString> words_;
};

}  // namespace tbx
