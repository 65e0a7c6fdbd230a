#include "drive/veteran.h"

#include "balance/career.h"

#include "base/codec.h"
#include "content/rules/campaign.h"
#include "content/tables/item_table.h"
#include "content/tables/role_table.h"
#include "content/tables/skill_table.h"
#include "content/tables/user_table.h"
#include "server/player/rewards.h"

namespace tormelix::drive {
namespace {

constexpr int kVipLevel = 10;
constexpr int kOfEachItem = 200;
// Every round of a battle soak spends energy, faster than it comes back or a day's purchases can give: this lasts a
// few hundred thousand rounds.
constexpr int kEnergy = 10'000'000;
constexpr int64_t kOfEachCurrency = 5'000'000;

void conquer(const ChartTable& chart, UserSaveData& save, int nextPlanetId) {
  ChartTracks tracks = save.Chart();
  for (const ChartTag tag : {ChartTag::Normal, ChartTag::Ace}) {
    for (const auto& [planetId, row] : chart.Planet) {
      if (planetId < nextPlanetId && IsPlanetOpen(chart, tracks[tag], planetId, save.Level)) {
        RecordWin(chart, tracks, tag, planetId, kFullPlanetStars);
      }
    }
  }
  save.Task[std::string(kChartTaskKey)].UserData = Encode(tracks);
}

}  // namespace

void MakeVeteran(server::Context& player, int level, int nextPlanetId) {
  UserSaveData& save = player.save;
  save.Level = level;
  save.Exp = 0;
  save.VipLevel = kVipLevel;
  save.Energy = kEnergy;
  save.ResourceMap[ResourceType::Gas] = save.ResourceMap[ResourceType::Spar] = kOfEachCurrency;
  conquer(player.tables.Get<ChartTable>(), save, nextPlanetId);

  const ItemTable& items = player.tables.Get<ItemTable>();
  for (const auto& [typeId, row] : items.Item) save.Item[typeId] = {save.Id, typeId, kOfEachItem};
  for (const auto& [skillId, row] : player.tables.Get<SkillTable>().StarSkill) save.StarSkillGrades[skillId] = level;
  for (const auto& [typeId, row] : player.tables.Get<RoleTable>().Role) {
    // The table also has the enemies' variants, which have no pieces to be summoned from.
    if (!items.Item.Find(kRolePieceBase + typeId)) continue;
    if (!save.Role.contains(typeId)) server::GrantRole(player, typeId);
    save.Role.at(typeId).Level = level;
  }
}

void MakeGrown(server::Context& player, int level) {
  UserSaveData grown = balance::GrowToLevel(player.tables, level, player.save.Id);
  UserSaveData& save = player.save;
  save.Level = grown.Level;
  save.Exp = grown.Exp;
  save.ResourceMap = std::move(grown.ResourceMap);
  save.Role = std::move(grown.Role);
  save.Item = std::move(grown.Item);
  save.StarSkillGrades = std::move(grown.StarSkillGrades);
  save.PlanetArray = std::move(grown.PlanetArray);
  save.Task[std::string(kChartTaskKey)] = std::move(grown.Task.at(std::string(kChartTaskKey)));
  // A night's rest fills the energy up.
  save.Energy = std::max(grown.Energy, player.tables.Get<UserTable>().GetEnergyLimit(save.Level));
}

}  // namespace tormelix::drive
