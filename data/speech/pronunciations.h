// The teacher's corrections of how words are spoken, kept in a plain file in the data folder.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace tbx {
class WordList;
}

namespace tbx::speech {

// The entry of `words` that is `folded` (FoldedWord()), with its syllable breaks; empty when the
// list has none.
QString RealWordEntry(const WordList& words, const QString& folded);

// The phonemes for `word` (with its syllable breaks) said as `spoken`: a respelling in letters
// with the same syllables ("Tee-a-ter" for "The-a-ter"), or the voice's phonemes in double
// brackets, syllables apart by hyphens ("[[te:-'A:-t3]]"). On a wrong entry: std::nullopt and
// the German reason in `error`.
std::optional<QStringList> ParsePronunciation(const QString& word, const QString& spoken,
                                              QString* error);

// A word's phonemes, one entry a syllable, written as a teacher enters them: "[[te:-'A:-t3]]".
QString PhonemeText(const QStringList& syllables);

// The file "aussprache.txt" beside tamborix.conf: one word a line, a tab, how it is spoken.
class Pronunciations : public QObject {
  Q_OBJECT
 public:
  inline static const QString kFileName = QStringLiteral("aussprache.txt");

  // The file in `folder` (the data folder); read at once. Lines that cannot be used are skipped
  // and counted in skipped().
  explicit Pronunciations(const QString& folder, QObject* parent = nullptr);

  QString path() const { return path_; }
  // How `word` is spoken, as the teacher entered it; empty when not corrected.
  QString Spoken(const QString& word) const;
  // The phonemes by LexiconKey(), for the voice.
  const QHash<QString, QStringList>& corrections() const { return corrections_; }
  int skipped() const { return skipped_; }

  // Stores a correction (an empty `spoken` removes it) and writes the file whole. A wrong entry
  // or a failed write changes nothing and gives the German reason.
  std::optional<QString> Set(const QString& word, const QString& spoken);

 signals:
  void changed();

 private:
  struct Entry {
    QString word;
    QString spoken;
  };
  std::optional<QString> Write(const QHash<QString, Entry>& entries) const;

  QString path_;
  QHash<QString, Entry> entries_;  // by LexiconKey()
  QHash<QString, QStringList> corrections_;
  int skipped_ = 0;
};

}  // namespace tbx::speech
