/*
 * Turns a key cell into text: the number 7 becomes "7", while a text "007" stays as written and so
 * remains a different key.
 */
#include "content/tables/text_key.h"

#include "base/codec.h"

namespace tormelix {

bool TextKey::decodeFrom(const Value& value, Decoder& decoder, std::string_view what) {
  if (!value.IsInt() && !value.IsString()) return decoder.Expected(value, what);
  text_ = value.IsInt() ? std::to_string(value.AsInt()) : value.AsString();
  return true;
}

}  // namespace tormelix
