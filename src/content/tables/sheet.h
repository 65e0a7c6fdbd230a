// One sheet of a data table: its rows, in the order of their keys.
#pragma once

#include <fmt/core.h>

#include <map>
#include <source_location>
#include <type_traits>

#include "base/error.h"

namespace tormelix {

template <class Key, class Row>
class Sheet : public std::map<Key, Row, std::less<>> {
 public:
  // Null for a key without a row.
  template <class Lookup>
  const Row* Find(const Lookup& key) const {
    const auto row = this->find(key);
    return row == this->end() ? nullptr : &row->second;
  }

  // For a key that must have a row; throws otherwise.
  template <class Lookup>
  const Row& At(const Lookup& key, std::source_location place = std::source_location::current()) const {
    if (const Row* row = Find(key)) return *row;
    if constexpr (std::is_enum_v<Lookup>) {
      Fail(fmt::format("no row {}", static_cast<int>(key)), place);
    } else {
      Fail(fmt::format("no row {}", key), place);
    }
  }
};

}  // namespace tormelix
