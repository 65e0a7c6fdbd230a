// Conversions between typed data and Value: numbers, texts, enums, the standard containers and records
// (base/fields.h). A field that the value lacks keeps what it had, so member initialisers are the defaults.
//
// A type with a form of its own has the members `bool DecodeFrom(const Value&, Decoder&)` and `Value ToValue() const`.
// A record may have `void Validate() const`, which runs once it is filled and throws an Error to refuse it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/decoder.h"
#include "base/error.h"
#include "base/fields.h"
#include "base/text.h"
#include "base/value.h"

namespace tormelix {

// Answers whether `out` was set; `decoder` has been told why not.
template <class T>
bool Decode(const Value& value, T& out, Decoder& decoder);

// Absent optional fields are left out.
template <class T>
Value Encode(const T& data);

// Strictly, or throws an Error that names `file`, the line and the path of the misfit.
template <class T>
T DecodeAs(const Value& value, std::string file = "value") {
  // The decoder is strict by default, so a misfit leaves here as an exception and the answer of
  // Decode needs no check.
  Decoder decoder(std::move(file));
  T out{};
  Decode(value, out, decoder);
  return out;
}

namespace codec {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
// Matches by template, whatever the arguments: kIs<std::optional<int>, std::optional> is true.
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

// Sets maps apart from lists. Decode and Encode ask for it before they fall back to treating a
// type as a list.
template <class T>
concept Mapping = requires {
  typename T::mapped_type;
};
// Holds for std::array, std::pair and std::tuple. Their size is part of the type, so they are
// filled member by member through std::apply and cannot be cleared or grown.
template <class T>
concept FixedSize = requires {
  std::tuple_size<T>::value;
};

// The elements of a list, or of a map keyed 1 to n, which is how some peers write one.
std::optional<std::vector<const Value*>> ElementsOf(const Value& value);

template <class T>
bool DecodeEntry(const Value& key, const Value& value, T& out, Decoder& decoder) {
  // The scope keeps a pointer to `key`, so the key has to live until the value is decoded.
  // Problems found meanwhile carry it in their path.
  const Decoder::Scope scope(decoder, key);
  return Decode(value, out, decoder);
}

template <class Key>
bool DecodeKey(const Value& key, Key& out, Decoder& decoder) {
  // JSON writes every key as a text.
  if constexpr (std::is_arithmetic_v<Key> || (std::is_enum_v<Key> && !NamedEnum<Key>)) {
    // A text that is no number falls through to the last line, where Decode refuses it as it would
    // any other misfit.
    if (const auto number = key.IsString() ? ParseNumber(key.AsString()) : std::nullopt) {
      return DecodeEntry(key, *number, out, decoder);
    }
  }
  return DecodeEntry(key, key, out, decoder);
}

// In lenient mode a bad entry costs only itself: it is noted and left out, and the answer is still
// true. A list is accepted as a map keyed from 1.
template <class Map>
bool DecodeMap(const Value& value, Map& out, Decoder& decoder) {
  if (!value.IsTable()) return decoder.Expected(value, "a map");
  out.clear();
  const auto add = [&](const Value& key, const Value& entry) {
    typename Map::key_type decodedKey{};
    if (!DecodeKey(key, decodedKey, decoder)) return;
    // Two different keys can decode to the same one, such as 1 and the text "1" in a map keyed by
    // numbers. The later one is then refused, unless the value of the earlier did not fit and its
    // slot was erased again.
    const auto [slot, isNew] = out.try_emplace(std::move(decodedKey));
    const Decoder::Scope scope(decoder, key);
    if (!isNew) {
      decoder.Reject(key, "duplicate key");
    } else if (!Decode(entry, slot->second, decoder)) {
      out.erase(slot);
    }
  };
  if (value.IsMap()) {
    for (const auto& [key, entry] : value.AsMap()) add(key, entry);
  } else {
    for (int position = 0; const Value& entry : value.AsArray()) add(++position, entry);
  }
  return true;
}

template <class List>
bool DecodeList(const Value& value, List& out, Decoder& decoder) {
  const auto elements = ElementsOf(value);
  if (!elements) return decoder.Expected(value, "a list");
  if constexpr (FixedSize<List>) {
    // Checked before anything is written: two or four elements for a std::array of three leave
    // `out` as it was.
    if (elements->size() != std::tuple_size_v<List>) return decoder.Reject(value, "wrong number of elements");
    size_t position = 0;
    const auto next = [&](auto& member) {
      // The position moves on before it serves as the key, so the element at index 0 is reported
      // as 1, like the keys of a map that stands for a list.
      const Value& element = *(*elements)[position++];
      return DecodeEntry(position, element, member, decoder);
    };
    // The fold runs from left to right and stops at the first misfit, so the members before it
    // already have their new values when the answer is false.
    return std::apply([&](auto&... members) { return (next(members) && ...); }, out);
  } else {
    out.clear();
    for (int position = 0; const Value* element : *elements) {
      typename List::value_type decoded{};
      // A misfit is left out and the next ones move up: if the second of three fails, the third
      // lands at index 1, though its path still says 3. Inserting at the end works for sets as
      // well as for vectors.
      if (DecodeEntry(++position, *element, decoded, decoder)) out.insert(out.end(), std::move(decoded));
    }
    return true;
  }
}

// Gives back the type that Decoder::Field erases. The cast holds because DecodeRecord pairs the
// address of a member with the instance made for that member's type.
template <class Member>
bool DecodeMember(const Value& value, void* member, Decoder& decoder) {
  return Decode(value, *static_cast<Member*>(member), decoder);
}

template <Record T>
bool DecodeRecord(const Value& value, T& out, Decoder& decoder) {
  const bool filled = out.VisitFields([&]<class... Members>(Members&... members) {
    // DecodeFields finds a member by the index of its name, so this array and the names must be in
    // the same order.
    const std::array<Decoder::Field, sizeof...(Members)> fields{Decoder::Field{&members, &DecodeMember<Members>}...};
    return decoder.DecodeFields(value, kFieldNamesOf<T, sizeof...(Members)>, fields);
  });
  if constexpr (requires { out.Validate(); }) {
    try {
      // In lenient mode a record counts as filled even if single fields did not fit, so Validate
      // may meet members that were left as they were.
      if (filled) out.Validate();
    } catch (const Error& error) {
      // Passing the message through Reject adds the file, line and path. It throws again in strict
      // mode and is noted in lenient mode.
      return decoder.Reject(value, error.what());
    }
  }
  return filled;
}

// The first alternative that fits without a problem wins.
template <class... Alternatives>
bool DecodeVariant(const Value& value, std::variant<Alternatives...>& out, Decoder& decoder) {
  const auto fits = [&](auto alternative) {
    // A decoder of its own lets a failed attempt pass without throwing or leaving problems in
    // `decoder`. It does not ignore unknown fields, even if `decoder` does, so a record with a
    // field that the alternative lacks does not fit it.
    Decoder trial(decoder.File(), Decoder::Mode::Lenient);
    if (!Decode(value, alternative, trial) || !trial.Problems().empty()) return false;
    out = std::move(alternative);
    return true;
  };
  // The order of the alternatives matters: in a std::variant<bool, int> the number 1 becomes true,
  // while 2 goes on to int.
  return (fits(Alternatives{}) || ...) || decoder.Reject(value, "fits none of the allowed forms");
}

}  // namespace codec

// The order of the branches is part of the logic. bool would also pass as an integral type and
// std::string as a list, so they come first; a type that nothing else claims is taken for a list.
template <class T>
bool Decode(const Value& value, T& out, Decoder& decoder) {
  if constexpr (requires { out.DecodeFrom(value, decoder); }) {
    return out.DecodeFrom(value, decoder);
  } else if constexpr (std::is_same_v<T, Value>) {
    out = value;
  } else if constexpr (std::is_same_v<T, bool>) {
    // Tables write their flags as 0 and 1.
    const bool isBit = value.IsInt() && (value.AsInt() == 0 || value.AsInt() == 1);
    if (!isBit && !value.IsBoolean()) return decoder.Expected(value, "a boolean");
    out = isBit ? value.AsInt() == 1 : value.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    if (!value.IsInt()) return decoder.Expected(value, "a whole number");
    // Compares by value across signs, so 300 for a uint8_t or -1 for an unsigned type is refused
    // and does not wrap.
    if (!std::in_range<T>(value.AsInt())) return decoder.Reject(value, "out of range");
    out = static_cast<T>(value.AsInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.IsNumber()) return decoder.Expected(value, "a number");
    out = static_cast<T>(value.AsNumber());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.IsString()) return decoder.Expected(value, "a string");
    out = value.AsString();
  } else if constexpr (NamedEnum<T>) {
    if (!value.IsString()) return decoder.Expected(value, "a name");
    const std::optional<T> named = EnumFromName<T>(value.AsString());
    if (!named) return decoder.Reject(value, "unknown name \"" + value.AsString() + '"');
    out = *named;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!Decode(value, number, decoder)) return false;
    out = static_cast<T>(number);
  } else if constexpr (Record<T>) {
    return codec::DecodeRecord(value, out, decoder);
  } else if constexpr (codec::kIs<T, std::optional>) {
    typename T::value_type decoded{};
    // Nil empties the optional here, but DecodeFields passes over nil entries, so as a field of a
    // record the optional keeps what it had.
    if (!value.IsNil() && !Decode(value, decoded, decoder)) return false;
    out = value.IsNil() ? T() : T(std::move(decoded));
  } else if constexpr (codec::kIs<T, std::variant>) {
    return codec::DecodeVariant(value, out, decoder);
  } else if constexpr (codec::Mapping<T>) {
    return codec::DecodeMap(value, out, decoder);
  } else {
    return codec::DecodeList(value, out, decoder);
  }
  return true;
}

template <class T>
Value Encode(const T& data) {
  if constexpr (requires { data.ToValue(); }) {
    return data.ToValue();
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(data);
  } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, Value> ||
                       std::is_convertible_v<const T&, std::string_view>) {
    return Value(data);
  } else if constexpr (NamedEnum<T>) {
    return NameOf(data);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(data);
  } else if constexpr (Record<T>) {
    Value::Map entries;
    ForEachField(data, [&](std::string_view name, const auto& member) {
      // The test is on the encoded value, so a Value member that holds nil is dropped just like an
      // empty optional.
      if (Value encoded = Encode(member); !encoded.IsNil()) entries.emplace_back(name, std::move(encoded));
    });
    return entries;
  } else if constexpr (codec::kIs<T, std::optional>) {
    return data ? Encode(*data) : Value();
  } else if constexpr (codec::kIs<T, std::variant>) {
    return std::visit([](const auto& alternative) { return Encode(alternative); }, data);
  } else if constexpr (codec::Mapping<T>) {
    Value::Map entries;
    // Keys are encoded like other values, so a number stays a number and is not turned into text.
    for (const auto& [key, entry] : data) entries.emplace_back(Encode(key), Encode(entry));
    return entries;
  } else {
    Value::Array elements;
    if constexpr (codec::FixedSize<T>) {
      std::apply([&](const auto&... members) { (elements.push_back(Encode(members)), ...); }, data);
    } else {
      for (const auto& element : data) elements.push_back(Encode(element));
    }
    return elements;
  }
}

}  // namespace tormelix
