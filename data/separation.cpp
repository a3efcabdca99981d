// The separation attempt: where the child's clicks put hyphens, and when the word counts as solved.
#include "data/separation.h"

#include <algorithm>

#include "data/wordlist.h"

namespace tbx {

namespace {

// Whether drawing from a refilled pool can ever succeed. The list's entries are single-byte
// Windows-1252 text, so their byte count is their length.
bool HasFittingWord(const WordList& words) {
  for (int i = 0; i < words.size(); ++i) {
    if (words.bytesAt(i).size() <= SeparationBoard::kMaxWordLength) return true;
  }
  return false;
}

}  // namespace

void SeparationBoard::RefillPool(const WordList& words) { pool_.Refill(words); }

SeparationBoard::Draw SeparationBoard::NextWord(const WordList& words, const DrawIndex& index) {
  if (pool_.IsStaleFor(words)) pool_.Refill(words);
  bool refilled = false;
  // Every pass takes one word out of the pool, and a refilled pool holds a fitting word, so one
  // refill is the most a single draw can need; a second would mean the list cannot serve at all.
  while (true) {
    if (pool_.isEmpty()) {
      if (refilled || !HasFittingWord(words)) {
        solution_.clear();
        attempt_.clear();
        hasWord_ = false;
        solvedByLastClick_ = false;
        positions_.clear();
        return Draw::NoWord;
      }
      RefillPool(words);
      refilled = true;
    }
    const int position = pool_.TakeAt(index(pool_.size()));
    if (words.bytesAt(position).size() > kMaxWordLength) continue;
    SetWord(words.at(position));
    return refilled ? Draw::DrawnAfterRefill : Draw::Drawn;
  }
}

void SeparationBoard::SetWord(const QString& hyphenated) {
  solution_ = hyphenated;
  attempt_ = hyphenated;
  attempt_.remove(QLatin1Char('-'));
  hasWord_ = true;
  solvedByLastClick_ = false;
  LayOut();
}

void SeparationBoard::SetCharWidth(CharWidth width) {
  width_ = std::move(width);
  LayOut();
}

void SeparationBoard::LayOut() {
  positions_.clear();
  positions_.reserve(attempt_.size());
  int x = kFirstLetterX;
  for (const QChar c : attempt_) {
    positions_.push_back(x);
    x += (width_ ? width_(c) : 0) + kLetterGap;
  }
}

SeparationBoard::Click SeparationBoard::ClickAt(int x) {
  solvedByLastClick_ = false;
  if (positions_.empty() || x <= positions_.front() || x > positions_.back()) {
    return Click::Outside;
  }
  // The place after the last character whose left edge lies left of the click.
  const int k = static_cast<int>(std::lower_bound(positions_.begin(), positions_.end(), x) -
                                 positions_.begin());
  const QChar c = attempt_.at(k - 1);
  const QChar d = attempt_.at(k);
  const QChar hyphen = QLatin1Char('-');
  Click result = Click::Unchanged;
  if (c != hyphen && d != hyphen) {
    attempt_.insert(k, hyphen);
    result = Click::Inserted;
  } else if (c == hyphen) {
    attempt_.remove(k - 1, 1);
    ++minusPoints_;
    result = Click::Removed;
  }
  LayOut();
  // A click that leaves a solved word as it is does not earn the word a second time.
  solvedByLastClick_ = result != Click::Unchanged && IsSolved();
  if (solvedByLastClick_) points_ += static_cast<int>(attempt_.count(hyphen));
  return result;
}

QString SeparationBoard::SyllableCountAid() {
  if (!hasWord_) return QString();
  QString letters = solution_;
  letters.remove(QLatin1Char('-'));
  const qsizetype breaks = solution_.count(QLatin1Char('-'));
  ++minusPoints_;
  return QStringLiteral("'") + letters + QStringLiteral("' hat ") + QString::number(breaks + 1) +
         QStringLiteral(" Silben ");
}

QString SeparationBoard::SolutionAid() {
  if (!hasWord_) return QString();
  ++minusPoints_;
  return solution_ + QLatin1Char(' ');
}

}  // namespace tbx
