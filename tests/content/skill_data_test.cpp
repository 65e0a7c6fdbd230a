// The balance figures of the shipped skills, and the rows that must be changed together.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "content/formula/evaluator.h"
#include "content/formula_fakes.h"
#include "content/tables/skill_table.h"

namespace tormelix {
namespace {

// Evaluates rows of the shipped table for a fake caster with round figures. Each test gets its own
// caster, so what one test changes on it doesn't reach another.
class SkillDataTest : public testing::Test {
 protected:
  // The tables load once, on first use, and are shared by the tests of this fixture. They are
  // const, so no test can alter them for the next.
  static const SkillTable& table() {
    static const Tables tables;
    return tables.Get<SkillTable>();
  }

  // The scope points at the fixture's caster, so a change to the caster shows in the next
  // evaluation. No host is given.
  SkillScope at(int grade) { return {.evaluator = evaluator, .grade = grade, .caster = &caster}; }

  // Not a number when the skill does not give the key, so that no comparison holds.
  double param(int id, int grade, std::string_view key) {
    // The whole record is evaluated even though one key is wanted, so a formula that throws under
    // another key fails the test too.
    const FormulaRecord given = table().Skill.At(id).EvaluateBuffParam(at(grade));
    // A key that holds something other than a number, such as a text, ends up as not a number as
    // well.
    const double* number = given.Get(key).IfNumber();
    return number ? *number : std::numeric_limits<double>::quiet_NaN();
  }

  Evaluator evaluator;
  // Hp isn't among the figures; a test whose formulas need it sets it first.
  FakeUnit caster{"caster", {{Attribute::Attack, 1000}, {Attribute::MaxHp, 4000}, {Attribute::Defence, 30}}};
};

TEST_F(SkillDataTest, HoldsEveryFamily) {
  std::map<SkillKind, int> kinds;
  for (const auto& [id, row] : table().Skill) ++kinds[row.SkillType];
  using enum SkillKind;
  // The counts add up to 668 rows. Comparing whole maps also catches a kind that is missing here,
  // so adding a row or moving it to another kind means changing its count.
  const std::map<SkillKind, int> expected{{Sub, 54},
                                          {TYPE_MANUAL, 26},
                                          {TYPE_NORMAL, 82},
                                          {TYPE_AUTO, 147},
                                          {TYPE_ENTER, 274},
                                          {TYPE_STAND, 16},
                                          {TYPE_DEATH, 13},
                                          {TYPE_DAMAGE, 19},
                                          {TYPE_ATTACK_PRE, 2},
                                          {TYPE_ATTACK_POST, 18},
                                          {TYPE_ATTACK_DAMAGE, 17}};
  EXPECT_EQ(kinds, expected);

  EXPECT_EQ(table().StarSkill.size(), 10u);
  // A star skill shares its id with a row of Skill, and that row has to be one cast by hand in the
  // sense of its kind, TYPE_MANUAL.
  for (const auto& [id, row] : table().StarSkill) EXPECT_EQ(table().Skill.At(id).SkillType, TYPE_MANUAL) << id;
}

TEST_F(SkillDataTest, GivesTheBalanceFigures) {
  struct Case {
    int id, grade;
    const char* key;
    double expected;
    // Cases that name no attack use 1000. With 155.7 the expected figures are still whole: skill
    // 1000 gives 155, which pins down that the fraction is dropped.
    double attack = 1000;
  };
  // Pairs of neighbouring grades fix where a figure steps: 12052 gives 3 at grade 49 and 4 at
  // grade 50, and 41102 goes from 6 to 7 between grades 12 and 13.
  for (const Case& c : std::initializer_list<Case>{
           {1000, 1, "att", 155, 155.7},
           {1001, 1, "att", 311, 155.7},
           {1002, 1, "att", 108, 155.7},
           {1003, 1, "att", 124, 155.7},
           {11011, 1, "att", 19, 99},
           {11012, 1, "stunRate", 0.205},
           {11012, 100, "stunDura", 4},
           {11012, 100, "att", 6500},
           {12015, 25, "hitRateACo", 0.4},
           {12052, 49, "onCount", 3},
           {12052, 50, "onCount", 4},
           {13012, 10, "att", 560},
           {13042, 1, "effectTime", 3.03},
           {13042, 100, "raceExCo", 0.3},
           {21012, 1, "att", 2060},
           {21055, 1, "damageReduceCoACo", 0.204},
           {21074, 1, "addAttackMCo", 0.999},
           {21094, 1, "att", 204},
           {21114, 1, "attFrequenceMCo", 0.7475},
           {21143, 100, "moveSpeedMCo", 0.35},
           {31054, 120, "addAttackMCo", 0},
           {31124, 0, "defence", -100},
           {31142, 20, "bewitchRate", 1},
           {41024, 90, "addAttackMCo", 0.62},
           {41102, 12, "onCount", 6},
           {41102, 13, "onCount", 7},
           {41124, 100, "addHpPer", 1},
           {51012, 0, "att", 1264},
           {51012, 20, "att", 4360},
           {51020, 1, "att", 39},
           {51020, 1, "attFrequenceMCo", 0.7952},
           {61106, 1, "attRuraduACo", 2},
           {70012, 1, "defenceM", 1.05},
           {80013, 0, "stunRate", 0.05},
           {110125, 60, "stunRate", 0.84},
           {110125, 60, "stunDura", 103},
           {130513, 1, "effectTime", 10.05},
           {510070, 100, "effectTime", 2.4},
           {510120, 100, "att", 5e9},
           {3109001, 1, "bewitchRate", 0.352},
       }) {
    // Set for every case, also for the default, since otherwise the 155.7 of one case would carry
    // over into the next.
    caster.plain[Attribute::Attack] = c.attack;
    // The tolerance allows for decimals such as 0.205 that a double can't hold exactly. A key that
    // the skill doesn't give fails here, because nothing is near to not a number.
    EXPECT_NEAR(param(c.id, c.grade, c.key), c.expected, 1e-9) << c.id << " " << c.key << " at grade " << c.grade;
  }
}

TEST_F(SkillDataTest, BuffsRaiseDamageButNeverACost) {
  // The lambda captures by reference and reads the caster as it is at the time of the call, so the
  // same code gives the costs before and after the buff.
  const auto costs = [&] {
    std::map<int, double> byId;
    for (const auto& [id, row] : table().Skill) byId[id] = row.EvaluateCostMp(at(1));
    return byId;
  };
  // Has to come before the first run, so that the two runs differ in the buff alone.
  caster.plain[Attribute::Hp] = 1000;
  const std::map<int, double> plain = costs();
  EXPECT_DOUBLE_EQ(plain.at(21012), 3800);
  EXPECT_DOUBLE_EQ(plain.at(41043), 1900);

  caster.buffed = true;
  // The costs are compared exactly and for all rows, so a single cost formula that read a buffed
  // figure would show up.
  EXPECT_EQ(costs(), plain);
  // The attack and the skill's own multiplier are both doubled.
  EXPECT_EQ(param(13012, 10, "att"), 4 * 560);
  // Doubled twice, the plain 1300 becomes 5200, just as 560 becomes 2240 for the row above.
  EXPECT_EQ(param(31032, 10, "att"), 4 * 1300);
}

// A description shows one key or row, while the battle reads another.
TEST_F(SkillDataTest, WhatIsShownIsWhatIsDealt) {
  struct Case {
    int shownBy;
    const char* key;
    int dealtBy;
    // Taken from `key` when a case leaves it out, which needs `key` to be declared earlier.
    // {11033, "att", 110331} thus compares att with att, while 31043 compares its att with the
    // heal of 310430.
    const char* dealtKey = key;
  };
  // The first four cases compare two keys of one row, the others two rows. Whoever changes one
  // side of a pair has to change the other.
  for (const Case& c : std::initializer_list<Case>{
           {61029, "antiBanskillRate", 61029, "antiBanskillRateACo"},
           {61055, "antiBanskillRate", 61055, "antiBanskillRateACo"},
           {61058, "antiBanskillRate", 61058, "antiBanskillRateACo"},
           {41145, "rate", 41145, "clearRate"},
           {11033, "att", 110331},
           {11034, "att", 110341},
           {12052, "att", 120520},
           {21032, "att", 210321},
           {21053, "stunDura", 210531},
           {21062, "att", 210621},
           {21113, "att", 211131},
           {21125, "att", 211251},
           {21152, "att", 211521},
           {31043, "att", 310430, "heal"},
           {31104, "heal", 311041},
           {41032, "att", 410321},
           {41034, "attFrequenceMCo", 410341},
           {41114, "damageReduceCoACo", 411140},
           {41124, "stunDura", 411241},
           {51001, "MpAdd", 510011},
           {80011, "multi", 800110},
       }) {
    // A key missing on both sides doesn't pass as equal, since not a number differs even from
    // itself.
    EXPECT_EQ(param(c.shownBy, 37, c.key), param(c.dealtBy, 37, c.dealtKey)) << c.shownBy;
  }
}

TEST_F(SkillDataTest, EquipmentIsDescribedWithoutAHero) {
  // The scope has an evaluator and a grade but no caster, so formulas that read a unit's figures
  // can't be worked out.
  const SkillScope inShop{.evaluator = evaluator, .grade = 0};
  EXPECT_EQ(table().Skill.At(80013).Describe(inShop), "普通攻击有0.05概率眩晕对方，持续1秒");
  // A figure that depends on the wearer keeps its placeholder, and the rest of the text stays
  // readable.
  EXPECT_EQ(table().Skill.At(80035).Describe(inShop), "血量低于30%时防御力提升${defence}");
  // The same row with the caster, whose defence is 30, gets its number.
  EXPECT_EQ(table().Skill.At(80035).Describe(at(0)), "血量低于30%时防御力提升90");
}

}  // namespace
}  // namespace tormelix
