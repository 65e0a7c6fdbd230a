/*
 * Weighs a won fight in turn: the report is checked, its two counts give the lost share, and that
 * share gives the stars.
 */
#include "content/rules/battle_report.h"

#include <algorithm>

namespace tormelix {
namespace {

constexpr double kMostLostForThreeStars = 0.1;
constexpr double kMostLostForTwoStars = 0.5;

}  // namespace

bool IsReportBelievable(const std::map<int, RoleSaveData>& roles, std::span<const int> alive,
                        std::span<const int> dead) {
  const auto isOwn = [&](int typeId) { return roles.contains(typeId); };
  return !(alive.empty() && dead.empty()) && std::ranges::all_of(alive, isOwn) && std::ranges::all_of(dead, isOwn);
}

// Both counts at zero would divide zero by zero; a believable report has at least one fighter.
// Nine alive and one dead give 0.1, which still earns three stars.
double LostShare(size_t alive, size_t dead) { return static_cast<double>(dead) / static_cast<double>(alive + dead); }

int StarsForLosses(double lostShare) {
  if (lostShare <= kMostLostForThreeStars) return kFullPlanetStars;
  return lostShare <= kMostLostForTwoStars ? 2 : 1;
}

}  // namespace tormelix
