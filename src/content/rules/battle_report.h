// What the report of a won fight is worth, the same in every mode that takes one: whether it can be believed, the
// share of the fleet that fell, and the stars of such losses. The zodiac scores the same share on a scale of its own
// (`ZODIAC_RULES::AssessForLosses`).
#pragma once

#include <map>
#include <span>
#include <string_view>

#include "content/save_data.h"

namespace tormelix {

inline constexpr int kFullPlanetStars = 3;
inline constexpr std::string_view kInvalidReportText = "战斗结果无效";

// Somebody fought, and each fighter named, survivor or fallen, is one of the player's own roles. A role may stand
// in several cells, and so be named more than once.
bool IsReportBelievable(const std::map<int, RoleSaveData>& roles, std::span<const int> alive,
                        std::span<const int> dead);

// Of a believable report.
double LostShare(size_t alive, size_t dead);
// Three for losing up to a tenth of the fleet, two for up to half, one for more.
int StarsForLosses(double lostShare);

}  // namespace tormelix
