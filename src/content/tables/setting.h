// A sheet of settings, a row a setting, as {key: {"Value": ...}}: its rows are the members of a record, each a
// `Setting`, so that a setting is read by its name in the code and its form is checked at load. A record that must
// give some rows says so with `DecodeRow` (row_decoding.h).
#pragma once

#include <optional>
#include <string_view>

#include "base/codec.h"

namespace tormelix {

template <class T>
struct Setting {
  T Value{};
  TORMELIX_FIELDS(Value)
};

// The row of that name as it stands in the file; none for a name that the record lacks or leaves out.
template <Record Settings>
std::optional<tormelix::Value> SettingByName(const Settings& settings, std::string_view name) {
  const tormelix::Value encoded = Encode(settings);
  const tormelix::Value* row = encoded.Find(name);
  const tormelix::Value* cell = row ? row->Find("Value") : nullptr;
  return cell ? std::optional(*cell) : std::nullopt;
}

}  // namespace tormelix
