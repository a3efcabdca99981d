// The program's one random generator (xoshiro256**), seeded from a fixed number or the clock.
#include "data/random.h"

#include <atomic>
#include <chrono>

namespace tbx {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

inline std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random() { SeedFromClock(); }

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
  // Spreading the seed keeps the state away from all zeros, where the generator would stick.
  std::uint64_t x = seed;
  for (auto& s : state_) s = SplitMix(x);
}

void Random::SeedFromClock() {
  // Many series are built within one clock tick; the counter keeps their seeds apart.
  static std::atomic<std::uint64_t> counter{0};
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const std::uint64_t n = counter.fetch_add(1, std::memory_order_relaxed);
  Seed(static_cast<std::uint64_t>(now) ^ Rotl(n * 0xD1B54A32D192ED03ull, 29));
}

double Random::Draw() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

int Random::Index(int n) {
  if (n <= 0) return 0;
  const int i = static_cast<int>(Draw() * n);
  return i < n ? i : n - 1;
}

}  // namespace tbx
