// The carpet: a target word's syllables among the alphabetically last syllables of 25 other words.
#include "data/carpet.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/collation.h"
#include "data/wordlist.h"

namespace tbx {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr int kLeft = 100;
constexpr int kTop = 1000;
constexpr int kCellWidth = 2000;
constexpr int kCellHeight = 1000;

// A random index below n whose mark is not yet set, and sets it. Draws again on a set mark, as a
// child's carpet should come from different words; after enough misses it takes the next free
// index so that a long run of unlucky draws cannot hold the window up. Needs a free index.
int DrawUnmarked(std::vector<bool>& marks, const DrawIndex& index) {
  const int n = static_cast<int>(marks.size());
  int i = index(n);
  for (int tries = 0; marks[static_cast<std::size_t>(i)] && tries < 1000; ++tries) i = index(n);
  while (marks[static_cast<std::size_t>(i)]) i = (i + 1) % n;
  marks[static_cast<std::size_t>(i)] = true;
  return i;
}

// `count` different indices below n, or every index and then random repeats when n is too small.
std::vector<int> DrawPicks(int n, int count, const DrawIndex& index) {
  std::vector<int> picks;
  if (n <= 0) return picks;
  picks.reserve(static_cast<std::size_t>(count));
  if (n >= count) {
    std::vector<bool> marks(static_cast<std::size_t>(n), false);
    for (int j = 0; j < count; ++j) picks.push_back(DrawUnmarked(marks, index));
    return picks;
  }
  for (int j = 0; j < n; ++j) picks.push_back(j);
  while (static_cast<int>(picks.size()) < count) picks.push_back(index(n));
  return picks;
}

}  // namespace

QStringList SyllablesOf(const QString& hyphenated) {
  return hyphenated.split(QLatin1Char('-'), Qt::KeepEmptyParts);
}

QString SpelledOut(const QString& text) {
  QString out;
  out.reserve(text.size() * 2);
  for (const QChar c : text) {
    out += c;
    out += QLatin1Char(' ');
  }
  return out;
}

void CarpetBoard::RefillPool(const WordList& words) { pool_.Refill(words); }

QStringList CarpetBoard::PickDistractorWords(const WordList& words, int target,
                                             const DrawIndex& index) const {
  QStringList picked;
  if (pool_.size() >= kDistractorWords) {
    for (const int j : DrawPicks(pool_.size(), kDistractorWords, index)) {
      picked.append(words.at(pool_.at(j)));
    }
    return picked;
  }
  // Late in a pass, or a short list: the other words of the whole list stand in, and only a list
  // with nothing besides the target lends the target itself.
  const QByteArrayView targetBytes = words.bytesAt(target);
  std::vector<int> others;
  for (int i = 0; i < words.size(); ++i) {
    if (words.bytesAt(i) != targetBytes) others.push_back(i);
  }
  if (others.empty()) others.push_back(target);
  for (const int j : DrawPicks(static_cast<int>(others.size()), kDistractorWords, index)) {
    picked.append(words.at(others[static_cast<std::size_t>(j)]));
  }
  return picked;
}

bool CarpetBoard::NextWord(const WordList& words, const DrawIndex& index) {
  if (pool_.isEmpty() || pool_.IsStaleFor(words)) RefillPool(words);
  marked_.fill(false);
  if (pool_.isEmpty()) {
    word_.clear();
    target_.clear();
    cells_ = QStringList(kCells, QString());
    distractorWords_.clear();
    distractors_ = 0;
    hasWord_ = false;
    return false;
  }
  const int target = pool_.TakeAt(index(pool_.size()));
  distractorWords_ = PickDistractorWords(words, target, index);
  LayCarpet(words.at(target), distractorWords_, index);
  return true;
}

void CarpetBoard::LayCarpet(const QString& word, const QStringList& distractorWords,
                            const DrawIndex& index) {
  word_ = word;
  hasWord_ = true;
  marked_.fill(false);
  QStringList distractors;
  for (const QString& w : distractorWords) distractors += SyllablesOf(w);
  // Alphabetical order, equal texts in the order they came.
  std::vector<std::pair<QByteArray, QString>> keyed;
  keyed.reserve(distractors.size());
  for (const QString& s : std::as_const(distractors)) keyed.emplace_back(GermanSortKey(s), s);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  target_ = SyllablesOf(word_);
  // A carpet has room for 25 syllables; a longer word is played on its first 25.
  if (target_.size() > kCells) target_ = target_.mid(0, kCells);
  distractors_ = kCells - static_cast<int>(target_.size());

  // The alphabetically last syllables survive.
  QStringList deck;
  const std::size_t keep = std::min(keyed.size(), static_cast<std::size_t>(distractors_));
  for (std::size_t j = keyed.size() - keep; j < keyed.size(); ++j) deck.append(keyed[j].second);
  deck += target_;

  cells_.clear();
  while (!deck.isEmpty()) cells_.append(deck.takeAt(index(static_cast<int>(deck.size()))));
}

void CarpetBoard::SetBoard(const QString& word, const QStringList& cells) {
  word_ = word;
  target_ = SyllablesOf(word);
  cells_ = cells;
  while (cells_.size() < kCells) cells_.append(QString());
  distractors_ = kCells - static_cast<int>(target_.size());
  marked_.fill(false);
  hasWord_ = true;
}

CarpetBoard::Click CarpetBoard::ClickAt(int x, int y) { return ClickCell(CellAt(x, y)); }

CarpetBoard::Click CarpetBoard::ClickCell(int k) {
  if (k < 0 || k >= cells_.size() || target_.isEmpty()) return Click::Ignored;
  if (cells_.at(k) != target_.first()) return Click::Ignored;
  marked_[static_cast<std::size_t>(k)] = true;
  target_.removeFirst();
  return target_.isEmpty() ? Click::Solved : Click::Found;
}

QRect CarpetBoard::CellRect(int k) {
  const int c = k / kRows;
  const int r = k % kRows;
  return QRect(kLeft + c * kCellWidth, kTop + r * kCellHeight, kCellWidth, kCellHeight);
}

QPoint CarpetBoard::TextOrigin(int k) { return CellRect(k).topLeft() + QPoint(100, 300); }

int CarpetBoard::CellAt(int x, int y) {
  if (x < kLeft || y < kTop) return -1;
  const int c = (x - kLeft) / kCellWidth;
  const int r = (y - kTop) / kCellHeight;
  if (c >= kColumns || r >= kRows) return -1;
  return c * kRows + r;
}

}  // namespace tbx
