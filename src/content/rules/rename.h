// The rename's rules, as the rename window checks a name before it asks and the server applies them.
#pragma once

#include <optional>
#include <string_view>

namespace tormelix {
class Tables;
}

namespace tormelix::RENAME_RULES {

inline constexpr int kPriceInSpar = 100;  // Of every rename but the first.
inline constexpr int kNameMaxWidth = 14;  // Of a name, a wide character counting two.

// Free while the player has never renamed: the count is absent until the first rename, and 0 counts as one.
constexpr int PriceOf(std::optional<int> changeNameTimes) { return changeNameTimes ? kPriceInSpar : 0; }

// What is wrong with a name, in the words that the player reads, checked in the window's order; nothing when it
// passes.
std::optional<std::string_view> NameFault(const Tables& tables, std::string_view name);

}  // namespace tormelix::RENAME_RULES
