/*
 * Passes the id's variant to the codec whole, and renders it as text.
 */
#include "content/messages/foreign_id.h"

#include "base/codec.h"

namespace tormelix {

// The number 7 and the text "7" give the same result here, yet compare unequal.
std::string ForeignId::Text() const {
  const int64_t* number = std::get_if<int64_t>(&value);
  return number ? std::to_string(*number) : std::get<std::string>(value);
}

bool ForeignId::DecodeFrom(const Value& source, Decoder& decoder) { return Decode(source, value, decoder); }

Value ForeignId::ToValue() const { return Encode(value); }

}  // namespace tormelix
