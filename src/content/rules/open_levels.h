// The level from which each mode opens. The directory's row for a mode says it; the client's lists of features show
// and check the same number in their rows, and the server asks here, so that the two cannot drift apart.
#pragma once

#include <string_view>

#include "content/tables/tables.h"

namespace tormelix::OPEN_LEVELS {

// The modes, by the names under which their screens are registered.
inline constexpr std::string_view kLadder = "TIAN_TI";
inline constexpr std::string_view kColony = "COLONY_UI";
inline constexpr std::string_view kZodiac = "ZODIAC";
inline constexpr std::string_view kBlackHole = "BLACKHOLE";
inline constexpr std::string_view kDipper = "DIPPER";
inline constexpr std::string_view kLostRuins = "LOST_RUINS";

// Throws for a feature that the directory does not list.
int Of(const Tables& tables, std::string_view feature);

inline bool IsOpen(const Tables& tables, std::string_view feature, int level) { return level >= Of(tables, feature); }

}  // namespace tormelix::OPEN_LEVELS
