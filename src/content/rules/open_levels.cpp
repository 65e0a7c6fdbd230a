/*
 * Finds a mode's opening level by scanning the directory for the first row whose `DoTouch` equals
 * the feature name, and throws when none does.
 */
#include "content/rules/open_levels.h"

#include <fmt/format.h>

#include "base/error.h"
#include "content/tables/universe_table.h"

namespace tormelix::OPEN_LEVELS {

int Of(const Tables& tables, std::string_view feature) {
  for (const auto& [id, row] : tables.Get<UniverseTable>().GameplayOverview) {
    if (row.DoTouch == feature) return row.LevelRequirement;
  }
  Fail(fmt::format("the directory does not list {}", feature));
}

}  // namespace tormelix::OPEN_LEVELS
