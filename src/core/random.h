// Random picks for screens and tools. They never touch the battle's seeded generator (core/util.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "base/error.h"

namespace tormelix {

int RandomInt(int low, int high);  // Both included.
double RandomReal();               // In [0, 1).

// Up to `count` of the elements, in random order.
template <class T>
std::vector<T> RandomValues(std::vector<T> list, size_t count) {
  const int last = static_cast<int>(list.size()) - 1;
  for (int i = 0; i < last; ++i) std::swap(list[i], list[RandomInt(i, last)]);
  list.erase(list.begin() + std::min(count, list.size()), list.end());
  return list;
}

template <class T>
const T& RandomValue(const std::vector<T>& list) {
  Assert(!list.empty(), "a random value of an empty list");
  return list[RandomInt(0, static_cast<int>(list.size()) - 1)];
}

// A key of a map of weights, chosen in proportion to its weight.
template <class Weights>
typename Weights::key_type RollKey(const Weights& weights) {
  double total = 0;
  for (const auto& [key, weight] : weights) total += weight;
  const double roll = RandomReal() * total;
  double passed = 0;
  for (const auto& [key, weight] : weights) {
    passed += weight;
    if (passed > roll) return key;
  }
  Fail("roll_key");
}

}  // namespace tormelix
