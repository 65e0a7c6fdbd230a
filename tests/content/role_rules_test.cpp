// Growth, attributes, combat power and the upgrades of heroes.
#include <gtest/gtest.h>

#include <cmath>

#include "base/json.h"
#include "content/formula_fakes.h"
#include "content/rules/role_stats.h"
#include "content/rules/role_upgrade.h"
#include "content/tables/equipment_table.h"
#include "content/tables/item_table.h"

namespace tormelix {
namespace {

// The references are bound in order, from tables to table to row, so the order of these members
// matters. The soldier is of the same type as row.
class RoleRulesTest : public testing::Test {
 protected:
  // This writes straight into the slot without asking CheckEquip, so a test can also put on pieces
  // that do not exist.
  void wear(int slot, int typeId, int level = 0) {
    soldier.Equipment[slot] = {.TypeId = typeId, .EquipPos = slot, .Level = level};
  }

  Tables tables;
  const RoleTable& table = tables.Get<RoleTable>();
  const RoleRow& row = table.Role.At(2101);
  RoleSaveData soldier{.TypeId = 2101};
};

TEST(GrowthCurveTest, GrowsBySegmentsAndRoundsHalfUp) {
  const GrowthCurve curved{316, 2, {{20, 0.3, 0.5, 19}, {40, 0.3, 0.5, 19}}};
  // Level 1 gives the base times the factor, 316 * 2 = 632. Past the last segment, at 41, there is
  // no value.
  EXPECT_EQ(piecewiseFunction(1, curved), 632);
  EXPECT_EQ(piecewiseFunction(20, curved), 2180);
  EXPECT_EQ(piecewiseFunction(21, curved), 2873);
  EXPECT_EQ(piecewiseFunction(41, curved), std::nullopt);

  const GrowthCurve jumping{100, 1, {{10, 0, 0, 0}, {20, 0.5, 0, 0}}};
  EXPECT_EQ(piecewiseFunction(9, jumping), 100);
  // Level 10 already belongs to the second segment: 100 * (1 + 0.5) = 150, where the first would
  // still give 100.
  EXPECT_EQ(piecewiseFunction(10, jumping), 150);
  // Half is rounded upwards, so -2.5 becomes -2, while std::round would give -3.
  EXPECT_EQ(piecewiseFunction(1, {-2.5, 1, {{1, 0, 0, 0}}}), -2);
}

TEST_F(RoleRulesTest, EquationsScaleByStarAndQuality) {
  const RoleRank rank{.star = 2, .quality = 3};
  EXPECT_DOUBLE_EQ(table.GetEquation("HpPwRuradu").Apply(1000, rank), 1000 * 1.085 * 1.21 * 0.8);
  EXPECT_DOUBLE_EQ(table.GetEquation("RaceAttKey").Apply(1, rank), 1.315 * 1.315);
  EXPECT_DOUBLE_EQ(table.GetEquation("AttFrequence").Apply(1, rank), 1.2);
  EXPECT_EQ(row.GetRawAttr(Attribute::Quality, rank), 3);
  // An attribute that the row does not give yields no value, which is distinct from 0.
  EXPECT_EQ(row.GetRawAttr(Attribute::HitRate, rank), std::nullopt);
}

TEST_F(RoleRulesTest, PricesSkillGrades) {
  const std::pair<int, std::optional<int64_t>> prices[] = {
      {2, 600}, {21, 10100}, {41, 20600}, {100, 93600}, {101, std::nullopt}};
  // A skill without a stored grade still has a price.
  EXPECT_EQ(GetSkillGradeupRequirement(tables, soldier, 21012), 100);
  for (const auto& [grade, price] : prices) {
    soldier.SkillGrades[21012] = grade;
    EXPECT_EQ(GetSkillGradeupRequirement(tables, soldier, 21012), price) << grade;
  }
  EXPECT_EQ(GetSkillGradeupRequirement(tables, soldier, 31012), std::nullopt);
}

TEST_F(RoleRulesTest, EquipmentAndOverridesChangeAttributes) {
  const double raw = *AttrOf(tables, soldier, Attribute::MaxHp);
  wear(1, 428001, 5);
  wear(2, 421002);
  wear(3, 999999);
  // Only the piece in slot 1 adds health, 2.25 * 2400 = 5400. The unknown piece in slot 3 is
  // passed over without an error.
  EXPECT_DOUBLE_EQ(*AttrOf(tables, soldier, Attribute::MaxHp), raw + 2.25 * 2400);
  EXPECT_DOUBLE_EQ(EffectBonus({.value = 0.1, .percent = true}, 0, 200), 20);

  // An override of -1 keeps the computed value, while 0 is a real override and sets the attribute
  // to 0.
  NpcData npc{.RoleId = 2101, .AttrMap = {{{Attribute::MaxHp, -1}, {Attribute::Attack, 0}}}};
  EXPECT_EQ(AttrOf(tables, npc, Attribute::MaxHp), raw);
  EXPECT_EQ(AttrOf(tables, npc, Attribute::Attack), 0);
}

TEST(CombatPowerTest, SumsItsTerms) {
  using enum Attribute;
  std::map<Attribute, double> values = {
      {MaxHp, 1000},     {EvadeRate, 0.5},      {Attack, 100},       {CriticalRate, 0.5}, {CriticalCoef, 1},
      {AttFrequence, 2}, {HarmVampireCo, 0.5},  {RaceAttAddVira, 3}, {Defence, 10},       {MoveSpeed, 2},
      {HealCo, 0.25},    {RaceAttDefVira, 1.5}, {AntiStunRate, 1},   {ReEnergyCo, 0.5},   {RebloodCo, 0.25}};
  // Attributes left out of the map read as 0, because operator[] inserts a zero for them.
  const auto attr = [&](Attribute attribute) { return values[attribute]; };
  const int64_t plain = 300 + 1800 + 30 + 100 + 250 + 2000 + 60 + 250 + 125;
  EXPECT_EQ(CombatPower(attr, 1, {}), plain);
  // Skill grades 3 and 4 add 5 * 7 = 35. The level term uses the level minus one, so it is 0 at
  // level 1 above and 60 * 11^2.8, cut to a whole number, here.
  EXPECT_EQ(CombatPower(attr, 12, {{1, 3}, {2, 4}}), plain + 35 + static_cast<int64_t>(60 * std::pow(11, 2.8)));
}

TEST_F(RoleRulesTest, ExperienceStopsAtThePlayersLevel) {
  const auto limit = [&](int level) { return static_cast<int64_t>(*row.GetExpLimit(level)); };
  EXPECT_EQ(AddRoleExp(row, {1, 5}, limit(1) + limit(2), 10), (LevelProgress{3, 5}));
  // Held back by the player's level 4, the hero stops one point short of the next level. At level
  // 100 there is no next level, so the bar may fill completely.
  EXPECT_EQ(AddRoleExp(row, {1, 0}, 1000000, 4), (LevelProgress{4, limit(4) - 1}));
  EXPECT_EQ(AddRoleExp(row, {100, 0}, 1000000, 101), (LevelProgress{100, limit(100)}));
}

TEST_F(RoleRulesTest, ChecksStarsAndSlots) {
  EXPECT_FALSE(CheckStarUp(tables, soldier, {{602101, 19}}));
  EXPECT_TRUE(CheckStarUp(tables, soldier, {{602101, 20}}));
  // At the top star no number of pieces is enough.
  soldier.Star = ROLE_STAR_MAX;
  EXPECT_FALSE(CheckStarUp(tables, soldier, {{602101, 999}}));

  wear(1, 421001);
  EXPECT_FALSE(CheckEquip(tables, soldier, {{421001, 1}}));
  // The filled slot 1 is skipped, although a piece for it is in the bag, and only slot 3 is
  // planned.
  EXPECT_EQ(PlanOneTouchEquip(tables, soldier, {{421001, 1}, {421003, 1}}), (std::map<int, int>{{3, 421003}}));
  EXPECT_FALSE(IsFullyEquipped(tables, soldier));
  for (const auto& [slot, typeId] : row.EquipmentInfo.At(1)) wear(slot, typeId);
  EXPECT_TRUE(IsFullyEquipped(tables, soldier));
}

TEST_F(RoleRulesTest, AHeldPieceNeedsItsLevelButACraftableOneDoesNot) {
  soldier.Quality = 12;
  const int wanted = row.EquipmentInfo.At(12).at(1);
  const ItemCounts materials = tables.Get<ItemTable>().RecipeOf(wanted)->item;
  ItemCounts both = materials;
  both[wanted] = 1;
  EXPECT_TRUE(CheckEquip(tables, soldier, materials));
  // The materials alone pass at the starting level, but holding the finished piece brings in its
  // level requirement, even with the same materials still in the bag.
  EXPECT_FALSE(CheckEquip(tables, soldier, both));
  EXPECT_TRUE(PlanOneTouchEquip(tables, soldier, both).empty());
  soldier.Level = ROLE_LEVEL_MAX;
  EXPECT_TRUE(CheckEquip(tables, soldier, both));
}

TEST(RoleTableTest, ABrokenRowNamesItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"MaxHp": {"Const": 1}})", "role.json:2: Role.7: Attack is missing"},
      {R"({"MaxHp": {"Cubic": 1}})", "role.json:2: Role.7.MaxHp: unknown equation \"Cubic\""},
      {R"({"Like": 8})", "role.json:2: Role.7: Like: names no earlier row"},
  };
  for (const auto& [role, error] : cases) {
    const std::string text = R"({"Equation": {"Const": {}}, "EquationID": {}, "QualityView": {}, "StatsView": {},
                                 "Role": {"7": )" +
                             role + "}}";
    EXPECT_EQ(ErrorOf([&] { RoleTable::Load({"role.json", JSON::Decode(text)}); }), error);
  }
}

}  // namespace
}  // namespace tormelix
