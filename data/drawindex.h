// A source of random indices, so that boards can be dealt by the program's generator or, in tests,
// by a generator that keeps giving the same answer.
#pragma once

#include <functional>

#include "data/random.h"

namespace tbx {

// An index below n (n > 0).
using DrawIndex = std::function<int(int n)>;

inline DrawIndex IndicesOf(Random& random) {
  return [&random](int n) { return random.Index(n); };
}

}  // namespace tbx
