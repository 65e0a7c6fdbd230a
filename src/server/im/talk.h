// What the crew of rival commanders says: their world lines, their answers in a private talk, the assistant's tips,
// and the parts from which the server draws a random fleet name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tormelix::server::talk {

// A commander who talks. No account ever gets one of these ids.
struct Talker {
  int64_t Id = 0;
  std::string_view Name;
  int HeadId = 1;
  int Level = 1;
  int VipLevel = 2;
};

std::span<const Talker> Talkers();

// "{英雄}" and "{星球}" stand for a hero and a campaign planet of the tables.
std::span<const std::string_view> WorldLines();

enum class Kind { Greeting, Question, Thanks, Other };
Kind KindOf(std::string_view text);
std::span<const std::string_view> Answers(Kind kind);
// What a commander writes first, once a day.
std::span<const std::string_view> Openers();

inline constexpr std::string_view kAssistantName = "Zelmar小助手";
inline constexpr int kAssistantHeadId = 29;
inline constexpr int kAssistantColor = 0x1f8fd8;
std::span<const std::string_view> Tips();

std::span<const std::string_view> NamePrefixes();
std::span<const std::string_view> NameSuffixes();

}  // namespace tormelix::server::talk
