/*
 * Checks how skill rows are decoded, evaluated and described, and how their faults are reported. A
 * small sheet written in this file goes through `load`, so a test can spoil its text and read the
 * error that comes back. The other tests run the shipped rows against a fake caster with fixed
 * figures, through a table that they share.
 */
#include "content/tables/skill_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "base/text.h"
#include "content/formula/evaluator.h"
#include "content/formula_fakes.h"

namespace tormelix {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kOneSkill = R"({"VirtualSkill": {"0": {}}, "Skill": {
"7": {"SkillType": 202, "CooldownTime": 8, "Camp": 1, "LandAir": 2, "RaceTarget": ["None", "Vira"], "IncludeHero": 2,
  "IncludeMe": 0, "IncludeDelegator": 1, "Region": {"Type": "sector", "Param": [1, 8, 80]},
  "Target": {"Strategy": "all"}, "ForCurveParams": {"from": "caster", "to": {"at": "target", "z": 3}},
  "BulletCurveType": "", "Desc": "${1} ${a} ${b} ${text} ${grade} ${none} ${att} ${open",
  "BuffParam": "{12.3456, a: 2 / 3, b: 3.0, text: 'front', att: get(A, 'Attack') * grade}"}}})";

// The name given here is the one that the error messages start with.
SkillTable load(std::string_view text) { return SkillTable::Load({"skill.json", JSON::Decode(text)}); }

class SkillTableTest : public testing::Test {
 protected:
  static const SkillTable& table() {
    static const Tables tables;
    return tables.Get<SkillTable>();
  }

  // The one fake unit fills both unit places of the scope. The values go by position, so they
  // follow the order of the fields of SkillScope.
  SkillScope at(int grade) { return {evaluator, &host, grade, &caster, &caster}; }
  double param(int id, int grade, std::string_view key) {
    // Meant for keys that the row is known to give as a number, since the result is used without a
    // check.
    return *table().Skill.At(id).EvaluateBuffParam(at(grade)).Get(key).IfNumber();
  }

  Evaluator evaluator;
  RecordingHost host;
  // Hp is a quarter of MaxHp, which the test of the trigger condition builds on.
  FakeUnit caster{"caster",
                  {{Attribute::Attack, 100},
                   {Attribute::Hp, 1000},
                   {Attribute::MaxHp, 4000},
                   {Attribute::Defence, 30},
                   {Attribute::HealCo, 0.1}}};
};

TEST_F(SkillTableTest, ReadsCompoundColumnsAndDefaults) {
  // Copied, not bound by reference: the table that `load` returns is a temporary and is gone after
  // this statement.
  const SkillRow row = load(kOneSkill).Skill.At(7);
  EXPECT_EQ(row.id, 7);
  EXPECT_TRUE(row.Reaches(Race::CHAR_RACE_VIRA) && row.Reaches(Race::CHAR_RACE_NIL) &&
              !row.Reaches(Race::CHAR_RACE_RURADU));
  EXPECT_EQ(std::tuple(row.Region.Param.min, row.Region.Param.max, row.Region.Param.angle), std::tuple(1, 8, 80));
  // A plain text is the short form of an anchor: "caster" reads like {"at": "caster"}, while `to`
  // is written out in full.
  EXPECT_EQ(row.ForCurveParams.from->at, CurveAnchor::Caster);
  EXPECT_EQ(row.ForCurveParams.to->z, 3);
  // The sheet leaves these three columns out, so the values are their defaults.
  EXPECT_TRUE(row.Count == 1 && row.Target.Amount == 1 && row.SmittenPreReset);
  EXPECT_FALSE(row.BulletCurveType);
  // Without a cost column the skill is free.
  EXPECT_EQ(row.EvaluateCostMp(at(1)), 0);
}

TEST_F(SkillTableTest, FillsWhatItCanOfADescription) {
  const SkillRow row = load(kOneSkill).Skill.At(7);
  // ${1} is the unnamed first value, 12.3456, cut to three decimals, and 3.0 loses its empty
  // fraction. With attack 100 at grade 2, att is 200. A name that nothing gives and a placeholder
  // that isn't closed stay as written.
  EXPECT_EQ(row.Describe(at(2)), "12.346 0.667 3 front 2 ${none} 200 ${open");
  // Without a caster only att can't be worked out. Its placeholder stays, and the values beside it
  // are still filled in.
  EXPECT_EQ(row.Describe({.evaluator = evaluator, .grade = 0}), "12.346 0.667 3 front 0 ${none} ${att} ${open");
}

TEST_F(SkillTableTest, NamesFileLineRowAndColumnOfAFault) {
  for (const auto& [good, bad, message] : std::initializer_list<std::array<std::string, 3>>{
           {"* grade", "* grde", "skill.json:6: Skill.7.BuffParam: unknown name 'grde'"},
           {"2 / 3", std::string(50000, '('), "skill.json:6: Skill.7.BuffParam: nested too deeply"},
           {": 8,", ": [8],", "skill.json:2: Skill.7.CooldownTime: expected a formula"},
           {"\"CooldownTime\": 8,", "", "skill.json:2: Skill.7: lacks the column CooldownTime"},
           {"\"Camp\": 1", "\"Camp\": 3", "skill.json:2: Skill.7: Camp must be"},
           {"Vira", "Vera", "skill.json:2: Skill.7.RaceTarget: unknown race"},
           {"[1, 8, 80]", "[1]", "skill.json:3: Skill.7.Region.Param: wrong number"},
           {"\"all\"", "\"attrMost\"", "skill.json:4: Skill.7.Target: this Strategy needs an attribute"},
       }) {
    // Each text to be replaced occurs once in the sheet, so a case makes exactly one fault. The
    // 50000 brackets have to end in an error like the others instead of using up the stack.
    EXPECT_THAT(ErrorOf([&] { load(ReplaceAll(kOneSkill, good, bad)); }), HasSubstr(message));
  }
}

TEST_F(SkillTableTest, EveryShippedRowEvaluates) {
  for (const auto& [id, row] : table().Skill) {
    SCOPED_TRACE(id);
    // A row with hit parameters needs an entry for its bullet, or the look-up by BulletArmature
    // finds nothing.
    if (row.BulletHitParams) {
      EXPECT_TRUE(table().GetBulletInfo(row.BulletArmature));
    }
    for (const int grade : {0, 1, 100}) {
      EXPECT_GE(row.EvaluateCooldownTime(at(grade)), 0);
      EXPECT_GE(row.EvaluateCostMp(at(grade)), 0);
      FormulaRecord given = row.EvaluateBuffParam(at(grade));
      // The trigger condition gets the row's own figures with a count beside them. Its result
      // isn't compared; the point is that no row throws.
      given.Set("count", 1);
      row.EvaluateTriggerType(at(grade), &caster, std::make_shared<FormulaRecord>(given));
      // With a caster every placeholder has to be filled. Without one, in the next check, some may
      // stay, but describing still mustn't throw.
      EXPECT_THAT(row.Describe(at(grade)), Not(HasSubstr("${")));
      EXPECT_NO_THROW(row.Describe({.evaluator = evaluator, .grade = grade}));
    }
  }
}

TEST_F(SkillTableTest, ShippedRowsGiveTheirKnownValues) {
  EXPECT_EQ(param(13023, 1, "att"), 263);
  EXPECT_EQ(param(51002, 1, "att"), 35);
  EXPECT_EQ(param(51011, 1, "att"), 842);
  EXPECT_EQ(param(51012, 21, "att"), 2 * 2873);
  // Grades beyond 100 give the figure of grade 100.
  EXPECT_EQ(param(51012, 101, "att"), param(51012, 100, "att"));
  EXPECT_EQ(param(51020, 100, "att"), 3924);
  EXPECT_EQ(param(510011, 100, "MpAdd"), 750);
  EXPECT_DOUBLE_EQ(table().Skill.At(51001).EvaluateCostMp(at(1)), 550);

  const SkillRow& lastStand = table().Skill.At(61036);
  EXPECT_TRUE(lastStand.EvaluateTriggerType(at(1), &caster, nullptr));
  // 1240 of 4000 is 31 percent, where the 1000 from before was 25, so the condition has to turn
  // false between the two.
  caster.plain[Attribute::Hp] = 1240;
  EXPECT_FALSE(lastStand.EvaluateTriggerType(at(1), &caster, nullptr));

  EXPECT_EQ(table().GetVirtualSkillInfoByType(51007).GetAttr(Attribute::BlackTime), 1);
  EXPECT_EQ(table().GetVirtualSkillInfoByType(51004).GetAttr(Attribute::BlackTime), 1.5);
  EXPECT_EQ(table().GetVirtualSkillInfoByType(510120).GetAttr(Attribute::CriticalCoef), 2);
  // An attribute that the virtual skill doesn't set is told apart from one set to 0.
  EXPECT_EQ(table().GetVirtualSkillInfoByType(510120).GetAttr(Attribute::Hp), std::nullopt);
}

}  // namespace
}  // namespace tormelix
