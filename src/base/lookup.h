// Reading a map without adding to it.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tormelix {

// A copy of the entry; none for a key that the map lacks.
template <class Map, class Key>
std::optional<typename Map::mapped_type> Lookup(const Map& map, const Key& key) {
  const auto entry = map.find(key);
  if (entry == map.end()) return std::nullopt;
  return entry->second;
}

// The map's keys ordered by their values, ascending by default. From the map's own order, each place in turn swaps its
// key with every later one for which `swaps(value here, value there)` holds. Keys of equal values need not keep their
// order, and screens that list by it show them as this leaves them.
template <class Map, class Swaps = std::greater<>>
std::vector<typename Map::key_type> sort_by_value(const Map& map, Swaps swaps = {}) {
  std::vector<std::pair<typename Map::key_type, const typename Map::mapped_type*>> entries;
  for (const auto& [key, value] : map) entries.emplace_back(key, &value);
  for (size_t at = 0; at < entries.size(); ++at) {
    for (size_t later = at + 1; later < entries.size(); ++later) {
      if (swaps(*entries[at].second, *entries[later].second)) std::swap(entries[at], entries[later]);
    }
  }
  std::vector<typename Map::key_type> keys;
  for (const auto& entry : entries) keys.push_back(entry.first);
  return keys;
}

}  // namespace tormelix
