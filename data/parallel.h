// One job cut into parts that the cores run at the same time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace tbx {

// How many parts `items` make when each part should hold at least `perPart` of them: at most
// `maxParts` and the number of cores, at least one.
inline int PartsFor(std::size_t items, std::size_t perPart, int maxParts) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t most = std::min(cores, std::size_t(std::max(1, maxParts)));
  return int(std::clamp<std::size_t>(items / std::max<std::size_t>(perPart, 1), 1, most));
}

// Runs work(0) .. work(parts - 1) and returns when all of them are done: the first on the calling
// thread, every other on a thread of its own. A thread the system refuses leaves its part to the
// calling thread, so the work is always done, only later.
template <typename Work>
void RunParts(int parts, const Work& work) {
  std::vector<std::thread> threads;
  std::vector<int> leftOver;
  threads.reserve(std::size_t(std::max(0, parts - 1)));
  for (int p = 1; p < parts; ++p) {
    try {
      threads.emplace_back([&work, p] { work(p); });
    } catch (const std::system_error&) {
      leftOver.push_back(p);
    }
  }
  work(0);
  for (int p : leftOver) work(p);
  for (std::thread& t : threads) t.join();
}

}  // namespace tbx
