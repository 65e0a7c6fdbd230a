// A key that tables write either as a number such as 101 or as a text such as "bh_1001". It keeps the text, so 101 and
// "101" are one key.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace tormelix {

class Decoder;
class Value;

class TextKey {
 public:
  TextKey() = default;
  TextKey(int number) : text_(std::to_string(number)) {}
  TextKey(std::string text) : text_(std::move(text)) {}
  TextKey(const char* text) : text_(text) {}

  const std::string& Text() const { return text_; }
  auto operator<=>(const TextKey&) const = default;

 protected:
  // `what` names the key in the error for anything but a whole number or a text.
  bool decodeFrom(const Value& value, Decoder& decoder, std::string_view what);

 private:
  std::string text_;
};

}  // namespace tormelix
