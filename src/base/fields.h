// Lets a struct or an enum state the names under which it appears in tables, files and messages.
// Headers need only this; the code that converts them includes base/codec.h.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Inside a struct, after its members: each listed member is read and written under its own name.
//
//   struct PriceRow {
//     int Amount = 1;
//     std::optional<int> Discount;
//     TORMELIX_FIELDS(Amount, Discount)
//   };
#define TORMELIX_FIELDS(...) TORMELIX_NAMED_FIELDS(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__)

// The same, for outside names that C++ reserves: TORMELIX_NAMED_FIELDS("id, default", id, isDefault).
#define TORMELIX_NAMED_FIELDS(names, ...)                \
  static constexpr std::string_view kFieldNames = names; \
  template <class Visitor>                               \
  auto VisitFields(Visitor&& visitor) {                  \
    return visitor(__VA_ARGS__);                         \
  }                                                      \
  template <class Visitor>                               \
  auto VisitFields(Visitor&& visitor) const {            \
    return visitor(__VA_ARGS__);                         \
  }

// After an enum whose values count from 0, in its namespace: the enum is read and written as these texts.
// An enum without names is read and written as its number.
#define TORMELIX_ENUM_NAMES(Enum, ...) \
  [[maybe_unused]] constexpr auto EnumNames(Enum) { return std::to_array<std::string_view>({__VA_ARGS__}); }

namespace tormelix {

template <class T>
concept Record = requires {
  T::kFieldNames;
};

template <class T>
concept NamedEnum = requires(T value) {
  EnumNames(value);
};

template <NamedEnum Enum>
inline constexpr auto kEnumNames = EnumNames(Enum{});

template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
  return kEnumNames<Enum>[static_cast<size_t>(value)];
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (size_t i = 0; i < kEnumNames<Enum>.size(); ++i) {
    if (kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

template <size_t Count>
constexpr std::array<std::string_view, Count> SplitFieldNames(std::string_view list) {
  std::array<std::string_view, Count> names;
  for (std::string_view& name : names) {
    list.remove_prefix(list.find_first_not_of(", "));
    name = list.substr(0, list.find_first_of(", "));
    list.remove_prefix(name.size());
  }
  return names;
}

// The names of a record's `Count` fields, in order.
template <Record T, size_t Count>
inline constexpr auto kFieldNamesOf = SplitFieldNames<Count>(T::kFieldNames);

// Calls `visit(name, member)` for each field of a record, in order.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
  record.VisitFields([&](auto&... members) {
    [[maybe_unused]] auto name = kFieldNamesOf<std::remove_const_t<T>, sizeof...(members)>.begin();
    (visit(*name++, members), ...);
  });
}

}  // namespace tormelix
