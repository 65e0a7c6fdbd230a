// The rules for the names that a player types. The screens choose the messages; the server applies the same rules.
#pragma once

#include <cstddef>
#include <string_view>

namespace tormelix {
class Tables;
}

namespace tormelix::NAME_CHECK {

// In bytes.
inline constexpr size_t REGISTER_NAME_MIN_LENGTH = 6;
inline constexpr size_t REGISTER_NAME_MAX_LENGTH = 50;
inline constexpr size_t PASSWORD_NAME_MIN_LENGTH = 6;
inline constexpr size_t PASSWORD_NAME_MAX_LENGTH = 20;

// Not empty, and only ASCII letters, digits and "_".
bool IsAccountValid(std::string_view text);
bool IsPasswordValid(std::string_view text);

bool IsNewRegisterNameLengthValid(std::string_view name);
bool IsPasswordNameLengthValid(std::string_view password);

// Every one-byte character is a letter, a digit or "_".
bool IsNameCharValid(std::string_view name);
// Holds a four-byte character.
bool IsHasEmojiChar(std::string_view name);
// A multi-byte character is 2 wide.
bool IsNameCharLengthValid(std::string_view name, int maxWidth);

// Holds no banned word, in either case.
bool IsNameValid(const Tables& tables, std::string_view text);

}  // namespace tormelix::NAME_CHECK
