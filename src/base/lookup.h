// Reading a map without adding to it.
#pragma once

#include <optional>

namespace tormelix {

// A copy of the entry; none for a key that the map lacks.
template <class Map, class Key>
std::optional<typename Map::mapped_type> Lookup(const Map& map, const Key& key) {
  const auto entry = map.find(key);
  if (entry == map.end()) return std::nullopt;
  return entry->second;
}

}  // namespace tormelix
