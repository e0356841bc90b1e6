/*
 * Draws every number from one 64-bit Mersenne Twister, so a seed repeats its sequence only while
 * the calls keep the same order and arguments.
 */
#pragma once
// Seedable random numbers. Integer ranges exclude the upper bound; float ranges include it.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) : rng_(seed) {}
  void Seed(std::uint64_t seed) { rng_.seed(seed); }

  int Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns its minimum without advancing the generator, which also
    // keeps the distribution's bounds valid.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(rng_);
  }
  float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(rng_);
  }
  float Value() { return Range(0.0f, 1.0f); }
  bool Chance(float probability) { return Value() < probability; }

 private:
  std::mt19937_64 rng_;
};

}  // namespace eng
