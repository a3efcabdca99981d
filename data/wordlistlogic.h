// The rules behind the word list window that need no widgets: the two sequence parsers, the
// refill of the letter pools on closing, the statistics line and keeping a broken word file.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "data/syllableengine.h"
#include "data/textfile.h"
#include "data/wordlist.h"

namespace tbx {

// A stored sequence as it is selected: the element list (sorted) of every text before a "-",
// empty and repeated ones included; characters outside the 30 small letters are skipped and a
// tail without "-" is dropped.
QStringList ParseStoredSequence(const QString& text);

// A sequence while it is typed: lower-cased first, empty and repeated elements left out.
// An empty text leaves the elements as they are and returns false; otherwise the element list
// (sorted) is replaced and true is returned.
bool ParseTypedSequence(const QString& text, QStringList* elements);

// The elements as an editable sequence text, each followed by "-".
QString SequenceTextOf(const QStringList& elements);

// Refills both pools from the elements by the whole entry: an entry found inside "aeiouäöü"
// (the empty one is) is a vowel entry, every other one a consonant entry.
void FillPoolsByWholeEntry(const QStringList& elements, Pools* pools);

// The text of the statistics label over the learning words (CR = 0D between the lines).
QString StatisticsLabelText(const WordList& words, const LearningWords& learning);

// The first-letter classes of every word-list entry, in list order. The statistics of a million
// learning words then read one byte per word in order instead of each word's text.
class FirstLetterIndex {
 public:
  void Rebuild(const WordList& words);
  // Entry `row` of words was just inserted / removed.
  void Inserted(const WordList& words, int row);
  void Removed(int row);
  int size() const { return static_cast<int>(classes_.size()); }
  // The same text as StatisticsLabelText(words, learning) for the list this index was built on.
  QString StatisticsText(const LearningWords& learning) const;

 private:
  std::vector<std::uint8_t> classes_;
};

// The first character of the text that Windows-1252 cannot store (empty when all fit).
QString FirstUnstorableCharacter(const QString& text);

// Moves a file that could not be read out of the way (to path + ".BAK") so that rewriting the
// path does not destroy it. Succeeds when there is nothing at path. Never replaces an existing
// backup: that would lose an earlier unreadable file.
WriteResult SetAsideUnreadableFile(const QString& path);

}  // namespace tbx
