// The program's one random generator: uniform draws in [0, 1) and indices below n.
#pragma once

#include <cstdint>

namespace tbx {

class Random {
 public:
  // Seeded from the clock.
  Random();
  // Fixed seed, for tests and benchmarks.
  explicit Random(std::uint64_t seed);
  virtual ~Random() = default;

  // Uniform in [0, 1). Virtual so that tests can stand in a generator that misbehaves.
  virtual double Draw();
  // Integer part of Draw() * n; 0 when n <= 0.
  int Index(int n);
  // A coin: 0 or 1.
  int Coin() { return Index(2); }

  // A high-resolution clock mixed with a counter, so two seeds in the same instant differ.
  void SeedFromClock();
  void Seed(std::uint64_t seed);

 private:
  std::uint64_t state_[4];
};

}  // namespace tbx
