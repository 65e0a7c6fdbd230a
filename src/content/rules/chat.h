// The chat's rules, as the client checks them before it sends a line and the server applies them.
#pragma once

#include <cstddef>
#include <string_view>

#include "content/name_check.h"

namespace tormelix::CHAT_RULES {

inline constexpr int kWorldVip = 2;              // The VIP level from which the world channel is open.
inline constexpr int kFreeMessages = 10;         // Lines that a player says free, in all.
inline constexpr int kPriceInGas = 1000;         // Of each line after those.
inline constexpr int kMaxWidth = 200;            // Of a line, a wide character counting two.
inline constexpr int kWorldCooldownSeconds = 1;  // Between two lines in the world channel.
inline constexpr size_t kHistory = 50;           // The newest lines that a channel keeps, to show and to replay.

// The system assistant, whose lines the server writes with a portrait and the client shows under this name and head.
inline constexpr std::string_view kAssistantName = "Zelmar小助手";
inline constexpr int kAssistantHeadId = 29;

// Measured as a name is: a character of two or more bytes counts two.
inline bool IsTooWide(std::string_view line) { return !NAME_CHECK::IsNameCharLengthValid(line, kMaxWidth); }

// Once the free lines are used up, each line costs gas, also for a count that stands above them.
constexpr bool CostsGas(int freeLinesUsed) { return freeLinesUsed >= kFreeMessages; }

}  // namespace tormelix::CHAT_RULES
