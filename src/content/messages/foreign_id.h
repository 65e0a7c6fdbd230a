// An id that another party made, as a number or a text. It goes back to them in the form in which it came.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

namespace tormelix {

class Decoder;
class Value;

struct ForeignId {
  std::variant<int64_t, std::string> value;

  std::string Text() const;
  auto operator<=>(const ForeignId&) const = default;

  bool DecodeFrom(const Value& source, Decoder& decoder);
  Value ToValue() const;
};

}  // namespace tormelix
