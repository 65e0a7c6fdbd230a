/*
 * Checks the colony rules: the gas that planets yield over time, the VIP share in it, the chance
 * and hours of invasions, and how strictly the settings are decoded. Small tables built by hand
 * pin the rounding with numbers that can be followed on paper, and the shipped tables are then run
 * through the same functions. Times are passed in as plain seconds, so no result depends on when
 * the tests run.
 */
#include <gtest/gtest.h>

#include "base/codec.h"
#include "base/json.h"
#include "content/rules/colony.h"
#include "content/tables/battle_table.h"
#include "content/tables/team_table.h"
#include "content/tables/vip_table.h"

namespace tormelix {
namespace {

using COLONY_RULES::ColonyRewardData;
using COLONY_RULES::CountRewardData;

// A table with planet 1 alone and a tick of 600 seconds. The income is per hour, so 100 comes to
// 16 whole gas a tick at rate 1.
ColonyDefenderTable OnePlanet(int income) {
  ColonyDefenderTable table;
  table.Config.CountTime.Value = 600;
  table.Planet[1] = {.IconName = "planet_1", .GoldIncome = income};
  return table;
}

TEST(ColonyRules, GasAccruesInWholeTicksAtTheVipRate) {
  const ColonyDefenderTable table = OnePlanet(100);
  const int64_t now = 10'000;
  // 1500 seconds hold two whole ticks of 100 × 1.5 × 600 / 3600 = 25, and the 20 already stored
  // make 70. The base share is 70 / 1.5 rounded down to 46, and the VIP share is the remaining 24.
  EXPECT_EQ(CountRewardData(table, {{1, {now - 1500}}}, 20, Hundredths::Of(150), now),
            (ColonyRewardData{.ownedNum = 1, .totalRate = 150, .totalGold = 70, .baseGold = 46, .vipGold = 24}));
  // Each tick is rounded down before the ticks are added: 1200 seconds give 2 × 16 = 32, not 33. A
  // start time in the future gives nothing.
  const struct { int64_t age, gold; } cases[] = {{599, 0}, {600, 16}, {1199, 16}, {1200, 32}, {-50, 0}};
  for (const auto& [age, gold] : cases) {
    const ColonyRewardData data = CountRewardData(table, {{1, {now - age}}}, 0, Hundredths(), now);
    EXPECT_EQ(data.totalGold, gold) << age;
    EXPECT_EQ(data.baseGold, gold) << "no VIP share at rate 1";
    EXPECT_EQ(data.vipGold, 0);
  }
  EXPECT_EQ(CountRewardData(table, {}, 0, Hundredths(), now), ColonyRewardData{});
  // Two ticks are paid out of 1300 seconds, and the 100 left over still count towards the next
  // one.
  EXPECT_EQ(COLONY_RULES::GainTimeAfterClaim(table, {now - 1300}, now), now - 100);
}

// Every shipped planet at every VIP level, against the same rules in whole numbers: the rate in hundredths, so that a
// figure that comes out whole is paid whole.
TEST(ColonyRules, TheShippedPlanetsPayWhatExactArithmeticGivesAtEveryVipLevel) {
  const Tables tables;
  const ColonyDefenderTable& table = tables.Get<ColonyDefenderTable>();
  const VipTable& vip = tables.Get<VipTable>();
  const int64_t tick = table.Config.CountTime.Value, now = 100'000;
  int checked = 0;
  for (int level = 0; level <= VIP_LAYER_NUM; ++level) {
    const Hundredths rate = COLONY_RULES::VipRate(vip, level);
    const int64_t hundredths = rate.Count();
    for (const auto& [planetId, planet] : table.Planet) {
      const int64_t income = planet.GoldIncome;
      // Multiplies everything before the single division, so that the only rounding is the final
      // one. The 100 undoes the hundredths and 3600 turns hours into seconds.
      const int64_t perTick = income * hundredths * tick / (100 * 3600);
      const ColonyRewardData data = CountRewardData(table, {{planetId, {now - 3 * tick}}}, 0, rate, now);
      EXPECT_EQ(data.totalGold, 3 * perTick) << "planet " << planetId << " at VIP " << level;
      EXPECT_EQ(data.totalRate, income * hundredths / 100) << "planet " << planetId << " at VIP " << level;
      EXPECT_EQ(data.baseGold, data.totalGold * 100 / hundredths) << "planet " << planetId << " at VIP " << level;
      ++checked;
    }
  }
  // Levels 0 to 15 times 40 planets; without the count, an empty table would pass.
  EXPECT_EQ(checked, 16 * 40);
  // Where the floating figures fell one short.
  const auto rateAt = [&](int level) { return COLONY_RULES::VipRate(vip, level); };
  EXPECT_EQ(rateAt(9), Hundredths::Of(115));
  EXPECT_EQ(rateAt(0), Hundredths()) << "the base row's rate of 1";
  EXPECT_EQ(CountRewardData(table, {{1027, {now - tick}}}, 0, rateAt(0), now).totalGold, 79);
  EXPECT_EQ(CountRewardData(table, {{1012, {now - tick}}}, 0, rateAt(15), now).totalGold, 55);
  // Nothing has accrued yet, but the hourly rate is still reported: 180 × 115 / 100 = 207.
  EXPECT_EQ(CountRewardData(table, {{1001, {now}}}, 0, rateAt(9), now).totalRate, 207);
  EXPECT_EQ(CountRewardData(table, {}, 33, rateAt(6), now).baseGold, 30) << "33 is 30 at 1.1";
}

TEST(ColonyRules, TheTablesRulesAreThoseGiven) {
  const Tables tables;
  const ColonyDefenderTable& table = tables.Get<ColonyDefenderTable>();
  for (int level = 1; level <= 20; ++level) {
    const ColonyLevelRow& row = table.LevelData.At(level);
    EXPECT_EQ(row.UserLevelMin, level);
    EXPECT_EQ(row.UserLevelMax, level == 20 ? 25 : level + 4);
    EXPECT_EQ(row.LoseLimit, 9);
    EXPECT_EQ(row.DayLoseLimit, 9);
    EXPECT_EQ(row.PillageLimit, 7020);
  }
  EXPECT_TRUE(table.LevelData.Find(100));
  EXPECT_EQ(table.Config.InvadeTime.Value, (std::vector{18, 22}));
  EXPECT_EQ(table.Config.PillageRate.Value, Hundredths::Of(5));
  for (const ColonyEnemyType invader : {ColonyEnemyType::ENEMY_TYPE_NPC, ColonyEnemyType::ENEMY_TYPE_USER}) {
    EXPECT_DOUBLE_EQ(COLONY_RULES::InvadeRate(table, invader, 3, 7, 9, 0, 9), 0.5);
    // The two losses enter as a power: 0.7 to the 2^1.2, about 0.44, halves to about 0.22.
    EXPECT_DOUBLE_EQ(COLONY_RULES::InvadeRate(table, invader, 0, 0, 0, 2, 0), 0.5 * std::pow(0.7, std::pow(2, 1.2)));
  }

  // The guide's planet by the base, and a garrison with its battle for every planet.
  EXPECT_EQ(table.Planet.At(1004).Grade, 20);
  EXPECT_GE(table.Planet.size(), 40u);
  for (const auto& [planetId, planet] : table.Planet) {
    EXPECT_TRUE(planet.Grade >= 20 && planet.Grade <= 100) << planetId;
    const ColonyNpcRow& npc = table.NPC.At(planetId);
    EXPECT_EQ(npc.Level, planet.Grade);
    ASSERT_TRUE(tables.Get<BattleTable>().GetInfo(npc.BattleId)) << planetId;
  }
}

// A setting that is missing or of the wrong form stops the load; only the main planet's place may be left out.
TEST(ColonyRules, TheSettingsAreReadStrictly) {
  // Complete but for MainPos, so each refused case below differs from a valid table in one row
  // only.
  const Value config = JSON::Decode(R"({"ControlDirect": {"Value": 1}, "CountTime": {"Value": 600},
      "InfoSize": {"Value": 10}, "InvadeTime": {"Value": [18, 22]}, "MainIconName": {"Value": "own"},
      "MainScale": {"Value": 1.5}, "PerspD": {"Value": 600}, "PerspPhi": {"Value": 45}, "PerspR": {"Value": 1000},
      "PerspTheta": {"Value": -90}, "PillageRate": {"Value": 0.05}})");
  const ColonyConfig read = DecodeAs<ColonyConfig>(config);
  EXPECT_EQ(read.InfoSize.Value, 10);
  EXPECT_FALSE(read.MainPos) << "the view's own place stands in";

  const struct {
    std::string_view key;
    Value value;  // Nil leaves the row out.
  } refused[] = {{"InfoSize", Value()},
                 {"MainIconName", Value()},
                 {"CountTime", Value("600")},
                 {"CountTime", Value(0)},
                 {"InvadeTime", Value::Array{22, 18}},
                 {"MainPos", Value::Array{1}},
                 {"PillageRate", Value(5)},
                 {"Unknown", Value(1)}};
  for (const auto& [key, value] : refused) {
    Value::Map rows;
    // Copies the rows except the one under test, which is then added with its bad value or, for
    // Nil, left out. MainPos and Unknown are not in the base, so they are simply added.
    for (const auto& [name, row] : config.AsMap()) {
      if (name.AsString() != key) rows.emplace_back(name, row);
    }
    if (!value.IsNil()) rows.emplace_back(std::string(key), Value::Map{{"Value", value}});
    EXPECT_THROW(DecodeAs<ColonyConfig>(Value(rows)), Error) << key;
  }
  EXPECT_EQ(Tables().Get<ColonyDefenderTable>().GetConfigValue("MainPos"), Value(Value::Array{-26, 180}));
  // This accessor gives the written 0.05, while the typed field above holds the same share as five
  // hundredths.
  EXPECT_EQ(Tables().Get<ColonyDefenderTable>().GetConfigValue("PillageRate"), Value(0.05)) << "the share as written";
}

TEST(ColonyRules, InvasionsComeAtTheNextHourOfTheTable) {
  const Tables tables;
  const ColonyDefenderTable& table = tables.Get<ColonyDefenderTable>();
  const Clock clock{[] { return 0.0; }, [](int64_t) { return 0; }};
  // Whole-number division drops the time of day, leaving midnight UTC.
  const int64_t day = 1'700'000'000 / kSecondsPerDay * kSecondsPerDay;
  EXPECT_EQ(COLONY_RULES::NextInvadeTime(table, clock, day), day + 18 * 3600);
  EXPECT_EQ(COLONY_RULES::NextInvadeTime(table, clock, day + 18 * 3600), day + 22 * 3600) << "strictly after";
  // At the day's last hour the search wraps to the first hour of the next day.
  EXPECT_EQ(COLONY_RULES::NextInvadeTime(table, clock, day + 22 * 3600), day + kSecondsPerDay + 18 * 3600);
}

}  // namespace
}  // namespace tormelix
