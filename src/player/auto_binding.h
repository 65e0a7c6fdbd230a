// Access to an object's fields by their names, for the one caller that knows nothing else: the server's updates.
// Code uses the typed accessors. player/binding_map.h holds the table that a class answers from.
#pragma once

#include <string_view>

#include "base/value.h"

namespace tormelix::AUTOBIND {

class Bound {
 public:
  // Nil for a field that is absent or unknown.
  virtual Value Get(std::string_view field) const = 0;
  // Goes through the field's own setter, with its event. An unknown field or an unfit value is logged and skipped.
  virtual void Set(std::string_view field, const Value& value) = 0;

  // These throw unless the field holds a number.
  void Add(std::string_view field, int64_t delta) { Set(field, Get(field).AsInt() + delta); }
  void Sub(std::string_view field, int64_t delta) { Add(field, -delta); }

 protected:
  ~Bound() = default;
};

}  // namespace tormelix::AUTOBIND
