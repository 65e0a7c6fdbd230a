/*
 * Holds the shipped ruins table to its agreed values and to the tables that it points into. The
 * first test pins the settings, levels, modes and events, and works out some event credits; the
 * second checks that ruins and fog cells lie within the grid and that each NPC leads to a battle
 * with filled teams.
 */
#include "content/tables/lost_ruins_table.h"

#include <gtest/gtest.h>

#include <set>

#include "content/tables/team_table.h"

namespace tormelix {
namespace {

// The map and fog grid that the ruins are placed on; the client's constants say the same.
constexpr double kMapWidth = 3200, kMapHeight = 1800;
// A fog cell is one number, column * 100 + row, both counted from 1: 4024 is column 40, row 24,
// the last cell.
constexpr int kFogColumns = 40, kFogRows = 24;

TEST(LostRuinsTableTest, TheServersRowsAreAsAgreed) {
  const Tables tables;
  const LostRuinsTable& table = tables.Get<LostRuinsTable>();
  EXPECT_EQ(table.Config.StartRuins.Value, std::vector<int>{1});
  EXPECT_EQ(table.Config.DestRuins.Value, (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(table.Config.StepCntLimit.Value, 100);
  // Asking by name gives a plain Value, and an unknown name gives nothing instead of an error.
  EXPECT_EQ(table.GetConfigValue("DestRuins"), Value(Value::Array{6, 7, 8}));
  EXPECT_EQ(table.GetConfigValue("None"), std::nullopt);
  ASSERT_EQ(table.LevelData.size(), 100u);
  for (const auto& [level, row] : table.LevelData) EXPECT_EQ(row.NpcId, level);
  // Modes 1, 2 and 3 lead to ruins 6, 7 and 8, the same ones that DestRuins lists.
  for (const int modeType : {1, 2, 3}) EXPECT_EQ(table.Mode.At(modeType).DestId, 5 + modeType);

  ASSERT_EQ(table.Event.size(), 30u);
  std::set<int> drawn;
  for (const auto& [eventId, event] : table.Event) {
    EXPECT_FALSE(event.Desc.empty()) << eventId;
    // Events with no rate are left out of the set, and only those with one must have a type.
    if (event.TriggerRate > 0) {
      drawn.insert(eventId);
      EXPECT_TRUE(event.EventType) << eventId;
    }
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 10, 11, 17, 28, 29, 30}));
  EXPECT_EQ(table.Event.At(17).TriggerRate, 10);
  EXPECT_EQ(EventCredit(table.Event.At(1).BaseCredit, 3, 0), 30);
  EXPECT_EQ(EventCredit(table.Event.At(17).ExtCredit, 0, 4), 20);
  EXPECT_EQ(EventCredit(table.Event.At(30).BaseCredit, 0, 0), 5);
  // An empty formula is worth no credit and must not fail.
  EXPECT_EQ(EventCredit(Formula(), 1, 1), 0);
}

TEST(LostRuinsTableTest, EachRuinStandsOnTheMapUnderItsFogAndEachNpcFightsATeam) {
  const Tables tables;
  const LostRuinsTable& table = tables.Get<LostRuinsTable>();
  EXPECT_GE(table.Ruins.size(), 40u);
  for (const int ruinsId : {1, 6, 7, 8}) EXPECT_TRUE(table.Ruins.contains(ruinsId)) << ruinsId;
  for (const auto& [ruinsId, ruin] : table.Ruins) {
    // Both edges are excluded, so a ruin left at 0 is caught.
    EXPECT_GT(ruin.PosX, 0);
    EXPECT_LT(ruin.PosX, kMapWidth);
    EXPECT_GT(ruin.PosY, 0);
    EXPECT_LT(ruin.PosY, kMapHeight);
    EXPECT_FALSE(ruin.FogList.empty()) << ruinsId;
    for (const int cell : ruin.FogList) {
      EXPECT_GE(cell / 100, 1);
      EXPECT_LE(cell / 100, kFogColumns);
      EXPECT_GE(cell % 100, 1);
      EXPECT_LE(cell % 100, kFogRows);
    }
  }
  const BattleTable& battles = tables.Get<BattleTable>();
  for (const auto& [npcId, npc] : table.Npc) {
    const BattleRow* battle = battles.Battle.Find(npc.BattleId.Text());
    // ASSERT, because the battle's teams are read through this pointer next.
    ASSERT_TRUE(battle) << npcId;
    for (const std::string& team : battle->NPCTeam) EXPECT_FALSE(GetTeamMembers(tables, TeamId(team)).empty()) << team;
  }
  EXPECT_GE(table.RadioBlank.size(), 120u);
}

}  // namespace
}  // namespace tormelix
