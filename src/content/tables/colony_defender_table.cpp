#include "content/tables/colony_defender_table.h"

#include <algorithm>
#include <set>

#include "base/codec.h"

namespace tormelix {

ColonyDefenderTable ColonyDefenderTable::Load(const TableFile& file) {
  auto table = DecodeAs<ColonyDefenderTable>(file.root, file.name);
  table.Validate();
  return table;
}

void ColonyDefenderTable::Validate() const {
  Assert(InvadeRate.Find("NpcInvadeRate") && InvadeRate.Find("UserInvadeRate"), "the colony needs both invade rates");
  Assert(CountTime() > 0, "the colony's tick must be positive");
  Assert(!InvadeHours().empty(), "the colony needs its invasion hours");
  for (const int hour : InvadeHours()) Assert(hour >= 0 && hour < 24, "an invasion hour lies outside the day");
  Assert(LevelData.Find(1) != nullptr, "the colony's levels start at 1");
  int expected = 1;
  for (const auto& [level, row] : LevelData) {
    Assert(level == expected++, "the colony's levels have a gap");
    Assert(row.UserLevelMin <= row.UserLevelMax, "a level's invaders have no levels");
  }
  std::set<int> cells;
  for (const auto& [planetId, grid] : PlanetGrid) {
    Assert(Planet.Find(planetId) != nullptr, "a cell of the colony names no planet");
    Assert(grid.GridId / 100 >= 1 && grid.GridId % 100 >= 1, "a colony cell counts from 1");
    Assert(cells.insert(grid.GridId).second, "two colony planets share a cell");
  }
  for (const auto& [planetId, planet] : Planet) {
    Assert(PlanetGrid.Find(planetId) != nullptr, "a colony planet has no cell");
    Assert(planet.GoldIncome >= 0, "a colony planet yields less than nothing");
    Assert(NPC.Find(planetId) != nullptr, "a colony planet has no garrison");
  }
}

const Value* ColonyDefenderTable::GetConfigValue(std::string_view key) const {
  const ColonyConfigRow* row = Config.Find(key);
  return row ? &row->Value : nullptr;
}

int ColonyDefenderTable::CountTime() const {
  const Value* value = GetConfigValue("CountTime");
  return value && value->IsNumber() ? static_cast<int>(value->AsNumber()) : 0;
}

std::vector<int> ColonyDefenderTable::InvadeHours() const {
  std::vector<int> hours;
  const Value* value = GetConfigValue("InvadeTime");
  if (!value || !value->IsArray()) return hours;
  for (const Value& hour : value->AsArray()) {
    if (hour.IsNumber()) hours.push_back(static_cast<int>(hour.AsNumber()));
  }
  std::ranges::sort(hours);
  return hours;
}

double ColonyDefenderTable::PillageRate() const {
  const Value* value = GetConfigValue("PillageRate");
  return value && value->IsNumber() ? value->AsNumber() : 0;
}

size_t ColonyDefenderTable::InfoSize() const {
  const Value* value = GetConfigValue("InfoSize");
  return value && value->IsNumber() ? static_cast<size_t>(value->AsNumber()) : 10;
}

std::string ColonyDefenderTable::MainIconName() const {
  const Value* value = GetConfigValue("MainIconName");
  return value && value->IsString() ? value->AsString() : "own";
}

std::optional<std::array<double, 2>> ColonyDefenderTable::MainPos() const {
  const Value* value = GetConfigValue("MainPos");
  if (!value || !value->IsArray() || value->AsArray().size() != 2) return std::nullopt;
  const Value::Array& place = value->AsArray();
  return std::array{place[0].AsNumber(), place[1].AsNumber()};
}

double ColonyDefenderTable::MainScale() const {
  const Value* value = GetConfigValue("MainScale");
  return value && value->IsNumber() ? value->AsNumber() : 1;
}

const ColonyLevelRow& ColonyDefenderTable::LevelRowOf(int level) const {
  const auto found = LevelData.find(std::max(level, 1));
  return found == LevelData.end() ? std::prev(LevelData.end())->second : found->second;
}

}  // namespace tormelix
