// The words of the list not yet drawn in this pass of an exercise, kept as positions in the list so
// that a vocabulary of a million words is not copied on every opening.
#pragma once

#include <QStringList>
#include <vector>

namespace tbx {

class WordList;

class WordPool {
 public:
  // Every entry of the list, in its order.
  void Refill(const WordList& words);
  void Clear() { positions_.clear(); }
  int size() const { return static_cast<int>(positions_.size()); }
  bool isEmpty() const { return positions_.empty(); }
  // The list position of pool entry i.
  int at(int i) const { return positions_[static_cast<std::size_t>(i)]; }
  // Takes entry i out of the pool; returns its list position.
  int TakeAt(int i);
  // The list has changed size since the refill, so positions may point at other words or past its
  // end. The exercises refill on every opening, so this guards against misuse, not a normal path.
  bool IsStaleFor(const WordList& words) const;
  // The pool's words, in pool order.
  QStringList Words(const WordList& words) const;

 private:
  std::vector<int> positions_;
  int listSize_ = 0;
};

}  // namespace tbx
