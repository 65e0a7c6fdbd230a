// A tree of untyped data, as JSON and MessagePack carry it. It appears only where bytes enter or leave the program;
// base/codec.h turns it into structs.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tormelix {

class Value {
 public:
  using Array = std::vector<Value>;
  using Map = std::vector<std::pair<Value, Value>>;  // In order of arrival. Keys are texts or numbers.

  // Readers refuse deeper nesting, so that a walk over a value can recurse.
  static constexpr int kMaxDepth = 100;

  Value() noexcept;
  Value(bool flag);
  Value(int64_t number);
  template <std::integral Integer>
  Value(Integer number) : Value(static_cast<int64_t>(number)) {}
  Value(double number);
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  Value(Array elements);
  Value(Map entries);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool IsNil() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsBoolean() const { return std::holds_alternative<bool>(data_); }
  bool IsNumber() const { return std::holds_alternative<int64_t>(data_) || std::holds_alternative<double>(data_); }
  bool IsInt() const;  // A whole double counts.
  bool IsString() const { return std::holds_alternative<std::string>(data_); }
  bool IsArray() const { return std::holds_alternative<Array>(data_); }
  bool IsMap() const { return std::holds_alternative<Map>(data_); }
  bool IsTable() const { return IsArray() || IsMap(); }
  std::string_view KindName() const;

  // Each throws when the value is of another kind.
  bool AsBool() const;
  int64_t AsInt() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Map& AsMap() const;
  Map& AsMap();

  // Null when this is no map or lacks the key.
  const Value* Find(std::string_view key) const;
  const Value* Find(int64_t key) const;

  // Adds or replaces an entry, making a nil value a map first. Answers the stored value.
  Value& Set(Value key, Value value);

  // The line of the text that the value was read from; 0 when there was none.
  int Line() const { return line_; }
  void SetLine(int line) { line_ = line; }

  // Numbers compare by value, maps whatever their order.
  bool operator==(const Value& other) const;

 private:
  template <class T>
  const T& as(std::string_view wanted) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Map> data_;
  int line_ = 0;
};

// Merges `source` into `target`: maps entry by entry, lists position by position; anything else replaces a value that
// is nil, false or of its kind.
void Merge(Value& target, const Value& source);

}  // namespace tormelix
