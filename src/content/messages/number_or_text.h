// A whole number that some peers send as its text. Anything else, or a text that is no whole number, reads as 0: the
// number only decides what is shown, so it is never a reason to drop the rest.
#pragma once

namespace tormelix {

class Decoder;
class Value;

struct NumberOrText {
  int value = 0;

  bool operator==(const NumberOrText&) const = default;
  bool DecodeFrom(const Value& source, Decoder& decoder);
  Value ToValue() const;
};

}  // namespace tormelix
