// The battles of the campaign's planets, and the teams that they are fought against.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/tables/battle_table.h"
#include "content/tables/chart_table.h"
#include "content/tables/team_table.h"

namespace tormelix {
namespace {

class CampaignBattlesTest : public testing::Test {
 protected:
  // Battle rows are keyed by text, so the planet's numeric battle id goes through std::to_string
  // before the lookup.
  const BattleRow& battleOf(const PlanetRow& planet, ChartTag tag) {
    return tables.Get<BattleTable>().Battle.At(std::to_string(planet.On(tag).BattleId.value()));
  }

  // The maximum starts at 0, so a team without members comes out as level 0.
  int topLevel(const std::string& team) {
    int level = 0;
    for (const auto& [cell, member] : GetTeamMembers(tables, team)) level = std::max(level, member.data->Level);
    return level;
  }

  Tables tables;
};

TEST_F(CampaignBattlesTest, EveryBattleHasATeamAndABackgroundForEachStage) {
  for (const auto& [id, battle] : tables.Get<BattleTable>().Battle) {
    // Teams must match the stages one for one, while spare backgrounds are allowed.
    EXPECT_EQ(std::ssize(battle.NPCTeam), battle.FightCount) << id;
    EXPECT_GE(std::ssize(battle.FightBg), battle.FightCount) << id;
    for (const std::string& team : battle.NPCTeam) EXPECT_TRUE(tables.Find<TeamModule>(team)) << id << ": " << team;
  }
}

TEST_F(CampaignBattlesTest, EachPlanetShowsItsOwnTeamAndAceOutranksNormal) {
  for (const auto& [id, planet] : tables.Get<ChartTable>().Planet) {
    // The last stage's team is the one that stands for the planet. Planet 10101 expects pt_101010
    // here and pt_101011 on the ace track.
    const std::string& normal = battleOf(planet, ChartTag::TAG_NORMAL).NPCTeam.back();
    const std::string& ace = battleOf(planet, ChartTag::TAG_ACE).NPCTeam.back();
    EXPECT_EQ(normal, fmt::format("pt_{}0", id));
    EXPECT_EQ(ace, fmt::format("pt_{}1", id));
    EXPECT_GT(topLevel(ace), topLevel(normal)) << id;
  }
}

TEST_F(CampaignBattlesTest, NoUnitStandsOnAnotherOrOffTheGrid) {
  constexpr int kSide = 5;
  for (const std::string& team : tables.List<TeamModule>()) {
    if (!team.starts_with("pt_")) continue;
    std::set<int> covered;
    for (const auto& [cell, member] : GetTeamMembers(tables, team)) {
      const Footprint& size = tables.Get<RoleTable>().Role.At(member.data->RoleId).InitCapacity;
      // Cells count from 1, five to a column: cell 13 is row 2 of column 2, so at most three rows
      // fit there.
      EXPECT_LE((cell - 1) % kSide + size.rows, kSide) << team << " cell " << cell;
      // Cells above 25 start another block of five columns; the last remainder brings cell 28 back
      // to column 0.
      EXPECT_LE((cell - 1) / kSide % kSide + size.columns, kSide) << team << " cell " << cell;
      for (int column = 0; column < size.columns; ++column) {
        for (int row = 0; row < size.rows; ++row) {
          // A second insert of the same cell reports false. Two by two at cell 7 covers 7, 8, 12
          // and 13.
          EXPECT_TRUE(covered.insert(cell + column * kSide + row).second) << team << " cell " << cell;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tormelix
