// A list is a std::deque. These add positions that count from either end: 1 is the head, -1 the tail.
#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <deque>
#include <utility>

#include "base/error.h"

namespace tormelix::LIST {

template <class T>
using clsList = std::deque<T>;

// The offset of a position among `count` places; throws for one outside them.
inline std::ptrdiff_t OffsetOf(std::ptrdiff_t index, std::ptrdiff_t count) {
  if (index == 0 || index > count || index < -count) Fail(fmt::format("index value {} invalid", index));
  return index > 0 ? index - 1 : count + index;
}

// Null for a position outside the list.
template <class T>
T* GetElementByIndex(clsList<T>& list, std::ptrdiff_t index) {
  Assert(index != 0, "index cannot be 0");
  const std::ptrdiff_t count = std::ssize(list);
  return index > count || index < -count ? nullptr : &list[OffsetOf(index, count)];
}

// Afterwards `element` stands at `index`.
template <class T>
void Insert(clsList<T>& list, std::ptrdiff_t index, T element) {
  list.insert(list.begin() + OffsetOf(index, std::ssize(list) + 1), std::move(element));
}

template <class T>
T Remove(clsList<T>& list, std::ptrdiff_t index) {
  const auto place = list.begin() + OffsetOf(index, std::ssize(list));
  T element = std::move(*place);
  list.erase(place);
  return element;
}

// Calls `func(position, element)` until it answers true. It may change the list; what it appends is not visited.
template <class T, class Func>
void ForEach(clsList<T>& list, Func func) {
  for (size_t position = 1, count = list.size(); position <= count && position <= list.size(); ++position) {
    if (func(position, T(list[position - 1]))) return;
  }
}

}  // namespace tormelix::LIST
