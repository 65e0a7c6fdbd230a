/*
 * Decoding accepts any value, and encoding gives a number even where a text came in.
 */
#include "content/messages/number_or_text.h"

#include <charconv>

#include "base/value.h"

namespace tormelix {

bool NumberOrText::DecodeFrom(const Value& source, Decoder&) {
  value = 0;
  if (source.IsNumber()) {
    value = static_cast<int>(source.AsNumber());
  } else if (source.IsString()) {
    const std::string& text = source.AsString();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // For "12a" the parse succeeds with 12 but ends before the "a", so `value` stays 0.
    if (error == std::errc() && end == text.data() + text.size()) value = number;
  }
  return true;
}

Value NumberOrText::ToValue() const { return value; }

}  // namespace tormelix
