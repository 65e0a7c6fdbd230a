/*
 * Turns the colony's sheets into a table whose parts agree: `Load` decodes the rows, then runs the
 * checks before it returns. The planets are checked both ways, so that planets, cells and
 * garrisons meet under one key. The level lookup leans on those checks, since it falls back on a
 * last row that must exist.
 */
#include "content/tables/colony_defender_table.h"

#include <algorithm>
#include <set>

#include "base/codec.h"
#include "content/tables/row_decoding.h"

namespace tormelix {

ColonyDefenderTable ColonyDefenderTable::Load(const TableFile& file) {
  auto table = DecodeRowAs<ColonyDefenderTable>(file.root, file.name, {"Config"});
  table.Validate();
  return table;
}

bool ColonyConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  // Only the main planet's place has a fallback, the view's own.
  return DecodeRow(value, decoder, *this,
                   {"ControlDirect", "CountTime", "InfoSize", "InvadeTime", "MainIconName", "MainScale", "PerspD",
                    "PerspPhi", "PerspR", "PerspTheta", "PillageRate"});
}

void ColonyConfig::Validate() const {
  Assert(ControlDirect.Value == 1 || ControlDirect.Value == -1, "ControlDirect must be 1 or -1");
  Assert(CountTime.Value > 0, "the colony's tick must be positive");
  Assert(InfoSize.Value > 0, "the colony must keep some news");
  // The order check below passes an empty list, so emptiness has its own.
  Assert(!InvadeTime.Value.empty(), "the colony needs its invasion hours");
  // Looks for an hour that is not below the one after it: 8, 12, 12 fails at the pair 12, 12.
  Assert(std::ranges::adjacent_find(InvadeTime.Value, std::greater_equal{}) == InvadeTime.Value.end(),
         "the invasion hours come in order, each once");
  for (const int hour : InvadeTime.Value) Assert(hour >= 0 && hour < 24, "an invasion hour lies outside the day");
  Assert(PillageRate.Value.Count() >= 0 && PillageRate.Value.Count() <= Hundredths::kWhole, "PillageRate is a share");
}

void ColonyDefenderTable::Validate() const {
  Assert(InvadeRate.Find("NpcInvadeRate") && InvadeRate.Find("UserInvadeRate"), "the colony needs both invade rates");
  // Also rules out an empty sheet, which the loop would pass and which would leave `LevelRowOf` no
  // last row.
  Assert(LevelData.Find(1) != nullptr, "the colony's levels start at 1");
  int expected = 1;
  for (const auto& [level, row] : LevelData) {
    // Rows 1, 2, 4 fail at 4, where 3 is expected.
    Assert(level == expected++, "the colony's levels have a gap");
    Assert(row.UserLevelMin <= row.UserLevelMax, "a level's invaders have no levels");
  }
  std::set<int> cells;
  for (const auto& [planetId, grid] : PlanetGrid) {
    Assert(Planet.Find(planetId) != nullptr, "a cell of the colony names no planet");
    // 302 is column 3, row 2; 300 fails, its row being 0.
    Assert(grid.GridId / 100 >= 1 && grid.GridId % 100 >= 1, "a colony cell counts from 1");
    Assert(cells.insert(grid.GridId).second, "two colony planets share a cell");
  }
  for (const auto& [planetId, planet] : Planet) {
    Assert(PlanetGrid.Find(planetId) != nullptr, "a colony planet has no cell");
    Assert(planet.GoldIncome >= 0, "a colony planet yields less than nothing");
    Assert(NPC.Find(planetId) != nullptr, "a colony planet has no garrison");
  }
}

// Level 0 or below reads row 1; with 10 rows, level 12 reads row 10.
const ColonyLevelRow& ColonyDefenderTable::LevelRowOf(int level) const {
  const auto found = LevelData.find(std::max(level, 1));
  return found == LevelData.end() ? std::prev(LevelData.end())->second : found->second;
}

}  // namespace tormelix
