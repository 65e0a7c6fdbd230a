// What the crew's talkers say: their world lines and their answers in a private talk; and the assistant's tips.
#pragma once

#include <span>
#include <string_view>

namespace tormelix::server::talk {

// "{英雄}" and "{星球}" stand for a hero and a campaign planet of the tables.
std::span<const std::string_view> WorldLines();

enum class Kind { Greeting, Question, Thanks, Other };
Kind KindOf(std::string_view text);
std::span<const std::string_view> Answers(Kind kind);
// What a commander writes first, once a day.
std::span<const std::string_view> Openers();

inline constexpr int kAssistantColor = 0x1f8fd8;
std::span<const std::string_view> Tips();

}  // namespace tormelix::server::talk
