/*
 * Holds one datum in a variant, and reads, changes, compares and merges it. The typed accessors
 * end in `as`, which throws on the wrong kind, while Find answers null instead. Map entries sit in
 * a plain vector, so every lookup is a linear walk that keeps their order of arrival.
 */
#include "base/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/dump.h"
#include "base/error.h"

namespace tormelix {
namespace {

template <class Entries>
auto findEntry(Entries& entries, const Value& key) {
  // Keys match by Value's own equality, so 1 and 1.0 find the same entry.
  return std::ranges::find(entries, key, &Value::Map::value_type::first);
}

}  // namespace

Value::Value() noexcept = default;
Value::Value(bool flag) : data_(flag) {}
Value::Value(int64_t number) : data_(number) {}
Value::Value(double number) : data_(number) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(Array elements) : data_(std::move(elements)) {}
Value::Value(Map entries) : data_(std::move(entries)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsInt() const {
  if (const double* number = std::get_if<double>(&data_)) {
    // NaN and the infinities fail the first test. The bound also keeps the cast in AsInt within
    // the range of int64_t.
    return std::abs(*number) < 0x1p63 && *number == std::floor(*number);
  }
  return std::holds_alternative<int64_t>(data_);
}

std::string_view Value::KindName() const {
  // The names must follow the order of the alternatives in `data_`. Both number types share one
  // name, which lets Merge replace either with the other.
  constexpr std::string_view kNames[] = {"nil", "boolean", "number", "number", "string", "list", "map"};
  return kNames[data_.index()];
}

template <class T>
const T& Value::as(std::string_view wanted) const {
  if (const T* held = std::get_if<T>(&data_)) return *held;
  throw Error(fmt::format("expected {}, found {}", wanted, KindName()));
}

bool Value::AsBool() const { return as<bool>("a boolean"); }

int64_t Value::AsInt() const {
  const double* number = std::get_if<double>(&data_);
  // A double of 3.0 answers 3; one of 3.5 falls through to `as`, which throws because the variant
  // holds no int64_t.
  return number && IsInt() ? static_cast<int64_t>(*number) : as<int64_t>("a whole number");
}

double Value::AsNumber() const {
  const int64_t* whole = std::get_if<int64_t>(&data_);
  return whole ? static_cast<double>(*whole) : as<double>("a number");
}

const std::string& Value::AsString() const { return as<std::string>("a string"); }
const Value::Array& Value::AsArray() const { return as<Array>("a list"); }
Value::Array& Value::AsArray() { return const_cast<Array&>(as<Array>("a list")); }
const Value::Map& Value::AsMap() const { return as<Map>("a map"); }
Value::Map& Value::AsMap() { return const_cast<Map&>(as<Map>("a map")); }

const Value* Value::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const auto& [name, value] : AsMap()) {
    if (name.IsString() && name.AsString() == key) return &value;
  }
  return nullptr;
}

const Value* Value::Find(int64_t key) const {
  if (!IsMap()) return nullptr;
  const auto entry = findEntry(AsMap(), key);
  return entry == AsMap().end() ? nullptr : &entry->second;
}

// The reference answered lasts only until another entry is added, which may move the vector's
// storage. A value that is neither nil nor a map throws in AsMap.
Value& Value::Set(Value key, Value value) {
  if (IsNil()) data_ = Map();
  Map& entries = AsMap();
  const auto entry = findEntry(entries, key);
  if (entry != entries.end()) return entry->second = std::move(value);
  return entries.emplace_back(std::move(key), std::move(value)).second;
}

bool Value::operator==(const Value& other) const {
  // Whole numbers are compared as integers whichever way they are held, so 2 equals 2.0. `line_`
  // takes no part in equality.
  if (IsInt() && other.IsInt()) return AsInt() == other.AsInt();
  if (!IsMap() || !other.IsMap()) return data_ == other.data_;
  return std::ranges::is_permutation(AsMap(), other.AsMap());
}

void Merge(Value& target, const Value& source) {
  if (target.IsArray() && source.IsArray()) {
    Value::Array& elements = target.AsArray();
    for (size_t position = 0; position < source.AsArray().size(); ++position) {
      const Value& element = source.AsArray()[position];
      // Positions beyond the source's end keep what they had: [1, 2, 3] merged with [9] gives [9,
      // 2, 3].
      if (position < elements.size()) {
        Merge(elements[position], element);
      } else {
        elements.push_back(element);
      }
    }
  } else if (target.IsTable() && source.IsTable()) {
    // A list is a map keyed from 1, and an empty one may have come as either.
    if (target.IsArray()) target = sys::EntriesOf(target);
    for (const auto& [key, value] : sys::EntriesOf(source)) {
      const auto entry = findEntry(target.AsMap(), key);
      // A missing key is first added as nil, which the inner Merge then replaces with the source's
      // value.
      Merge(entry != target.AsMap().end() ? entry->second : target.Set(key, {}), value);
    }
  } else if (target.IsNil() || target == Value(false) || target.KindName() == source.KindName()) {
    // A number gives way to another number, but a number that meets a text stays as it was,
    // without an error.
    target = source;
  }
}

}  // namespace tormelix
