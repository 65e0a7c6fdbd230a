// The server's source of chance. The same seed gives the same draws with any compiler.
#pragma once

#include <cstdint>

namespace tormelix::server {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // From 0 up to, but not including, 1.
  double Fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
  // Both ends included.
  int Between(int low, int high) { return low + static_cast<int>(Fraction() * (high - low + 1.0)); }
  bool Chance(double probability) { return Fraction() < probability; }

  // Scrambles the bits: a draw that follows from its inputs alone, for what must come out alike on every start.
  static uint64_t Mix(uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

 private:
  // SplitMix64.
  uint64_t next() { return Mix(state_ += 0x9e3779b97f4a7c15); }

  uint64_t state_;
};

}  // namespace tormelix::server
