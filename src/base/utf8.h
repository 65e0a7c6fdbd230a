// Between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace tormelix {

constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of a character, as its first one claims. A stray byte counts as a character of its own.
constexpr size_t Utf8Length(unsigned char first) {
  return first < 0xC0 || first >= 0xF8 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
}

// Each byte that is no part of a well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// The same into `characters`, whose memory is reused.
void DecodeUtf8(std::string_view text, std::u32string& characters);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace tormelix
