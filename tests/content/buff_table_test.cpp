/*
 * Tests the buff table from single value changes and rules up to the whole shipped data. Formulas
 * run against fake units and a recording host, so what a callback does shows up as text or as ids.
 * The last two tests use a host that follows attached buffs to their own rows, which turns one
 * call into a walk along the whole chain and collects the ids that lead nowhere.
 */
#include "content/tables/buff_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/disk.h"
#include "base/json.h"
#include "base/package.h"
#include "base/text.h"
#include "content/formula/evaluator.h"
#include "content/formula_fakes.h"
#include "content/tables/skill_table.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Tables& tables() {
  // Loaded once, at the first call, and shared by the tests, which only read it.
  static const Tables shipped;
  return shipped;
}

const BuffRow& buff(int id) { return tables().Get<BuffTable>().Detail.At(id); }

FakeUnit makeUnit(std::string name) {
  using enum Attribute;
  return FakeUnit(std::move(name),
                  {{Attack, 100}, {MaxHp, 900}, {Defence, 30}, {HealCo, 0}, {AttFrequence, 2}, {CharRace, 1}});
}

class BuffTableTest : public testing::Test {
 protected:
  // Binds the record to a as caster, b as target and c as delegator. The record is taken by value
  // and put in a new shared object, so each call starts from a copy that no earlier formula has
  // changed. The scope points into the fixture and mustn't outlive it.
  BuffScope with(FormulaRecord data) {
    return {evaluator, &host, &a, &b, &c, std::make_shared<FormulaRecord>(std::move(data))};
  }

  Evaluator evaluator;
  RecordingHost host;
  FakeUnit a = makeUnit("a"), b = makeUnit("b"), c = makeUnit("c");
};

TEST_F(BuffTableTest, TypesChangeAValue) {
  const auto modify = [&](const char* type, double value, std::optional<double> current) {
    return tables().Get<BuffTable>().Type.At(type).Modify(evaluator, {value}, current, 100);
  };
  // Multipliers add up on the base instead of compounding: each 1.2 adds 20 to the base of 100,
  // which gives 140 and not 144.
  EXPECT_DOUBLE_EQ(modify("multi", 1.2, modify("multi", 1.2, 100)), 140);
  EXPECT_EQ(modify("add", 50, modify("set", 10, 100)), 60);
  EXPECT_EQ(modify("setMax", -0.5, std::nullopt), -0.5);
  // The larger of the new and the current value stays; without a current value, as in the line
  // before, the new one is taken even when negative.
  EXPECT_EQ(modify("setMax", 0.3, 0.5), 0.5);
  EXPECT_EQ(modify("setMin", 0.5, std::nullopt), 0.5);
  EXPECT_EQ(modify("dot", -30, 200), 170);
  EXPECT_EQ(modify("dotMulti", 0.5, 200), 100);
}

TEST_F(BuffTableTest, TheFirstFittingRuleActs) {
  const auto action = [](int incoming, int existing) {
    return tables().Get<BuffTable>().FindAction(buff(incoming), buff(existing));
  };
  // The first id is the incoming buff and the second the one already there. An empty answer means
  // that no rule fits the pair.
  EXPECT_EQ(action(6004, 6019), RuleAction::Remove);
  EXPECT_EQ(action(1019, 6006), RuleAction::Prevent);
  EXPECT_EQ(action(1006, 6009), RuleAction::Prevent);
  EXPECT_EQ(action(6025, 1018), RuleAction::Clear);
  EXPECT_EQ(action(6006, 1018), std::nullopt);
  EXPECT_EQ(action(6004, 6017), std::nullopt);

  EXPECT_EQ(buff(9026).key, "data#Attack");
  EXPECT_EQ(buff(8001).key, "trigger#dot");
  EXPECT_LT(buff(1000).keyOrder, buff(8001).keyOrder);
  EXPECT_EQ(buff(1000).keyOrder, buff(2001).keyOrder);
}

TEST_F(BuffTableTest, ReadsRulesByIdAndNamesThePlaceOfAFault) {
  constexpr std::string_view kText = R"({"Type": {"set": {"Mode": "data", "Modifier": "D"}}, "Detail": {
"5": {"Type": "set", "Tag": ["stun"], "ClearAfterStage": 1, "Count": 1, "Duration": 0, "Interval": 0, "Enabled": 1}},
"Rule": {"2": {"Income": "stun", "Origin": "stun", "Action": "remove"},
         "1": {"Income": 5, "Origin": "stun", "Action": "clear"}}})";
  const auto load = [](std::string_view text) { return BuffTable::Load({"buff.json", JSON::Decode(text)}); };
  const BuffTable table = load(kText);
  // Both rules fit this buff meeting itself: rule 2 by its tag, rule 1 by its id 5. Rule 1 wins
  // although it is written second, so the order is that of the ids.
  EXPECT_EQ(table.FindAction(*table.Find(5), *table.Find(5)), RuleAction::Clear);

  for (const auto& [good, bad, message] : std::initializer_list<std::array<std::string, 3>>{
           {"\"set\",", "\"sit\",", "buff.json:2: Detail.5.Type: unknown name"},
           {"[\"stun\"]", "[\"stunn\"]", "buff.json:2: Detail.5.Tag.1: unknown name"},
           {"\"Count\": 1", "\"Count\": \"setDead(B)\"", "buff.json:2: Detail.5.Count: only a callback"},
           {"\"Count\"", "\"Attribute\": \"Hp\", \"Count\"", "buff.json:2: Detail.5: Attribute and TypeData"},
       }) {
    EXPECT_THAT(ErrorOf([&] { load(ReplaceAll(kText, good, bad)); }), HasSubstr(message));
  }
}

TEST_F(BuffTableTest, ShippedRowsGiveTheirKnownValues) {
  // 1.255 times the attack of 100 would be 125.5; the value comes out whole, as -125.
  EXPECT_EQ(buff(1015).EvaluateTypeData(with({{"multi", 1.255}})).value, -125);
  EXPECT_EQ(buff(1009).EvaluateTypeData(with({{"att", 0.5}, {"damage", 80}})).value, -40);
  EXPECT_TRUE(buff(1005).EvaluateTypeData(with({{"att", 1}})).TrueDamage);
  EXPECT_TRUE(buff(1004).EvaluateTypeData(with({{"att", 1}})).IgnoreDefence);
  EXPECT_EQ(buff(6004).EvaluateTypeData(with({})).value, 1);
  // The race given matches the unit's own, so the heal of 10 is raised by 1.5 to 15. In the same
  // way 6015 keeps its rate of 0.2 for race 1 and falls to 0 for race 3.
  EXPECT_EQ(buff(2010).EvaluateTypeData(with({{"heal", 10}, {"raceHeal", 1}, {"raceHealCo", 1.5}})).value, 15);
  EXPECT_EQ(buff(6015).EvaluateEnabled(with({{"charRace", 1}, {"stunRate", 0.2}})), 0.2);
  EXPECT_EQ(buff(6015).EvaluateEnabled(with({{"charRace", 3}, {"stunRate", 0.2}})), 0);
  EXPECT_THAT(ErrorOf([&] { buff(6004).EvaluateDuration(with({})); }), HasSubstr("Detail.6004.Duration: gives nil"));

  with({}).Run(buff(6018).OnAttach);
  with({{"grade", 9}, {"count", 3}}).Run(buff(12129).OnTrigger);
  with({{"buffId", 40011}}).Run(buff(40013).OnAttach);
  // The host keeps the calls in the order of the three runs. The cast passes on a count of 2 after
  // being given 3, which is how a bounce comes to an end.
  EXPECT_THAT(host.calls,
              ElementsAre("stun <b> true default", "push <b> -2 0 0 0.2", "cast <a> <b> <c> 311320 9 {count: 2}",
                          "attach <a> <c> <a> 40011 {buffId: 40011}"));
}

// Runs every formula of a buff, and of the buffs that it attaches in turn, and collects the ids that have no row.
class ChainWalker : public RecordingHost {
 public:
  void AttachBuff(Unit& caster, Unit* delegator, Unit& target, int buffId, SharedRecord data) override {
    const BuffRow* row = tables().Get<BuffTable>().Find(buffId);
    if (!row) {
      // A missing row is noted and not failed on the spot, so that the walk goes on and the test
      // can compare all gaps at once.
      missingBuffs.insert(buffId);
      return;
    }
    // The walker passes itself as the host, so a formula that attaches a buff comes back into this
    // method. Nothing remembers the buffs already visited, so the walk relies on chains that end.
    const BuffScope scope{evaluator, this, &caster, &target, delegator, std::move(data)};
    row->EvaluateEnabled(scope);
    row->EvaluateTypeData(scope);
    EXPECT_GE(std::min({row->EvaluateCount(scope), row->EvaluateDuration(scope), row->EvaluateInterval(scope)}), 0);
    for (const auto* callback : {&row->OnAttach, &row->OnTrigger, &row->OnRemove, &row->OnRelease})
      scope.Run(*callback);
  }

  void CastSkill(Unit&, Unit*, Unit*, int skillId, std::optional<int>, SharedRecord) override {
    // Only the skill's existence is checked; its buffs aren't followed from here, as
    // EverySkillGivesItsBuffsWhatTheyRead goes through the skills itself.
    if (!tables().Get<SkillTable>().GetInfoByType(skillId)) missingSkills.insert(skillId);
  }

  Evaluator evaluator;
  std::set<int> missingBuffs, missingSkills;
};

TEST_F(BuffTableTest, EverySkillGivesItsBuffsWhatTheyRead) {
  ChainWalker walker;
  for (const auto& [id, skill] : tables().Get<SkillTable>().Skill) {
    for (const int grade : {0, 1, 100}) {
      // The buff that casts a bounce passes `count` on to it.
      FormulaRecord data{{"count", 1}};
      data.Merge(skill.EvaluateBuffParam({evaluator, &walker, grade, &a, &c}));
      for (const int buffId : skill.BuffTypeList) {
        // with(data) makes a fresh record for each buff, so what one buff's formulas store can't
        // hide a value that the next one lacks.
        EXPECT_NO_THROW(walker.AttachBuff(a, &c, b, buffId, with(data).skillData)) << "skill " << id;
      }
    }
  }
  // The lists are exact: a new gap fails the test, and so does a known one that has been filled.
  EXPECT_THAT(walker.missingBuffs, ElementsAre(8006));
  EXPECT_THAT(walker.missingSkills, ElementsAre());
}

TEST_F(BuffTableTest, EveryBuffEvaluatesAndNamesOnlyKnownGaps) {
  // 1001 is both a buff and a skill, and serves as any other number too.
  FormulaRecord data;
  // Three values by position, for formulas that read the record by index.
  for (int position = 1; position <= 3; ++position) data.Append(1001);
  const std::string text = *ReadFile(PackageDir() + "/autocode/buff.json");
  // Collects the names the formulas read from the record: each piece after an "S." begins with
  // one, up to the first character that isn't a letter or digit. Setting them all lets buffs run
  // that no skill supplies with data.
  for (const std::string& rest : Split(text, "S.")) {
    data.Set(std::string(rest.begin(), std::ranges::find_if_not(rest, [](char c) { return std::isalnum(c); })), 1001);
  }
  // This one needs a text, and has to be set after the loop, which would otherwise overwrite it
  // with 1001.
  data.Set("summonPosition", "back");

  ChainWalker walker;
  for (const auto& [id, row] : tables().Get<BuffTable>().Detail) {
    EXPECT_NO_THROW(walker.AttachBuff(a, &c, b, id, with(data).skillData)) << "buff " << id;
  }
  EXPECT_THAT(walker.missingBuffs, ElementsAre());
  EXPECT_THAT(walker.missingSkills, ElementsAre(410420, 410820, 411130, 510020));
}

}  // namespace
}  // namespace tormelix
