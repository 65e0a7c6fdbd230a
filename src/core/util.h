// The battle's seeded generator, and small services that many modules share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace tormelix::UTIL {

// Only a battle draws from this generator, since any other draw would shift its stream. Each call takes one step, so
// write one call a statement: the order in which arguments are evaluated is not fixed.
void SetRandomSeed(double seed);
double Random();  // In [0, 1).
double Random(double n);
double Random(double a, double b);

// To `decimals` places; a tie goes toward positive infinity.
double Round(double value, int decimals = 0);

// Least significant byte first, unless `bigEndian`.
std::string Uint32ToStr(uint32_t n, bool bigEndian = false);

// Lets a name serve as a node's tag.
constexpr int StrToHashVal(std::string_view text) {
  uint32_t hash = 2166136261;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619;
  return static_cast<int>(hash >> 1);
}

// The text after the last "/", unless that is empty; and the text before the last ".", if there is one.
std::optional<std::string_view> GetFileName(std::string_view path);
std::optional<std::string_view> GetBaseName(std::string_view fileName);

// The smallest key of an ordered map that is not less than `value`.
template <class Map>
std::optional<typename Map::key_type> PickCeil(const Map& map, const typename Map::key_type& value) {
  const auto entry = map.lower_bound(value);
  return entry == map.end() ? std::nullopt : std::optional(entry->first);
}

// 0xRRGGBBAA and 0xRRGGBB.
constexpr engine::Color IntToC4b(uint32_t color) {
  return {uint8_t(color >> 24), uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color)};
}
constexpr engine::Color IntToC3b(uint32_t color) { return IntToC4b(color << 8 | 0xFF); }

// Anything but 1 to 9 is zero.
std::string_view ArabicDigit2Cn(int digit);

}  // namespace tormelix::UTIL
