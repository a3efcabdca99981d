// Positions of the words an exercise has not drawn yet.
#include "data/wordpool.h"

#include <numeric>

#include "data/wordlist.h"

namespace tbx {

void WordPool::Refill(const WordList& words) {
  // Afterwards entry i holds the value i, so three words give 0, 1, 2 and earlier draws are
  // forgotten.
  positions_.resize(static_cast<std::size_t>(words.size()));
  std::iota(positions_.begin(), positions_.end(), 0);
  listSize_ = words.size();
}

int WordPool::TakeAt(int i) {
  const int position = at(i);
  // Later entries move down by one, so indexes above i that a caller still holds are off
  // afterwards.
  positions_.erase(positions_.begin() + i);
  return position;
}

bool WordPool::IsStaleFor(const WordList& words) const { return listSize_ != words.size(); }

QStringList WordPool::Words(const WordList& words) const {
  QStringList out;
  out.reserve(size());
  for (const int p : positions_) out.append(words.at(p));
  return out;
}

}  // namespace tbx
