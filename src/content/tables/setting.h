// A sheet of settings, a row a setting, as {key: {"Value": ...}}: its rows are the members of a record, each a
// `Setting`, so that a setting is read by its name in the code and its form is checked at load. A record that must
// give some rows says so with `DecodeRow` (row_decoding.h).
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "base/codec.h"
#include "content/tables/row_decoding.h"

namespace tormelix {

template <class T>
struct Setting {
  T Value{};
  TORMELIX_FIELDS(Value)

  // A row without its value is as wrong as a missing row.
  bool DecodeFrom(const tormelix::Value& value, Decoder& decoder) {
    return DecodeRow(value, decoder, *this, {"Value"});
  }
};

// The row of that name as it stands in the file; none for a name that the record lacks or leaves out.
template <Record Settings>
std::optional<tormelix::Value> SettingByName(const Settings& settings, std::string_view name) {
  const tormelix::Value encoded = Encode(settings);
  const tormelix::Value* row = encoded.Find(name);
  const tormelix::Value* cell = row ? row->Find("Value") : nullptr;
  return cell ? std::optional(*cell) : std::nullopt;
}

// The setting of that name and form, for a caller that names it as data; null for one that the record lacks.
template <class T, Record Settings>
const T* FindSetting(const Settings& settings, std::string_view name) {
  const T* found = nullptr;
  ForEachField(settings, [&](std::string_view field, const auto& member) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, Setting<T>>) {
      if (field == name) found = &member.Value;
    }
  });
  return found;
}

}  // namespace tormelix
