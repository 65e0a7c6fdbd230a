// The XXTEA block cipher over a whole text. The text's length travels in a last 32-bit word; the key is cut or
// padded with zeros to 16 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tormelix::xxtea {

std::string Encrypt(std::string_view clear, std::string_view key);
// Nothing when the bytes were not enciphered under this key, as far as the length word can tell.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);

}  // namespace tormelix::xxtea
