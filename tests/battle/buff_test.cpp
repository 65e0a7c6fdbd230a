/*
 * Attaches buffs directly to dummies in a small battle and checks what becomes of their health,
 * attributes, commands and places. The fixture first adds its own rows to the buff table, then a
 * test lines up the warriors, attaches buffs with a record of numbers and reads the outcome. Time
 * moves only when a test steps frames, so effects of attaching can be read at once and later ones
 * on an exact frame. Expected values are worked out from the dummies' 1000 health and 100 attack.
 */
#include "battle/battle_test.h"
#include "battle/buff/damage.h"
#include "battle/fight/battle_scene.h"
#include "ui/armature.h"

namespace tormelix {
namespace {

using enum Attribute;
using testing::ElementsAre;

constexpr int kHeal = 2001, kSilence = 6002, kStun = 6004, kInvincible = 6006, kRevive = 6007, kPull = 6012,
              kTimedDeath = 6014, kTransform = 6017, kKnockback = 6018, kCleanse = 6025, kAttackFactor = 9026;

// Rows of the tests' own. The first three take their numbers from the skill data.
constexpr int kPulse = 90001, kAddDefence = 90002, kResistSilence = 90003, kCover = 90004;

class BuffTest : public BattleTest {
 protected:
  // GoogleTest builds a new fixture for each test, so these rows are put back even after a test
  // has replaced them.
  BuffTest() {
    // The two scale formulas of 90001 tell how it ended: running out applies both, 1 x 2 x 3 = 6,
    // while a release without removal leaves 3.
    AddRows<BuffTable>("Detail", R"json(
      "90001": {"Type": "dot", "Attribute": "Hp", "Count": "S.count", "Duration": 0, "Interval": 1, "Enabled": 1,
                "ClearAfterStage": 1, "PlaySmitten": 0, "TypeData": "{-1, TrueDamage: true}",
                "OnRemove": "multiScale(B, 2)", "OnRelease": "multiScale(B, 3)"},
      "90002": {"Type": "add", "Attribute": "Defence", "Count": 1, "Duration": 1, "Interval": 0, "Enabled": 1,
                "ClearAfterStage": 1, "PlaySmitten": 0, "TypeData": "S.amount"},
      "90003": {"Type": "add", "Attribute": "AntiBanskillRate", "Count": 1, "Duration": 9, "Interval": 0, "Enabled": 1,
                "ClearAfterStage": 1, "PlaySmitten": 0, "TypeData": 1},
      "90004": {"Type": "set", "Count": 1, "Duration": "S.time", "Interval": 0, "Enabled": 1,
                "ClearAfterStage": 1, "PlaySmitten": 0, "OnAttach": "setBackground('map/1001.png', 'top', true)",
                "OnRelease": "setBackground('map/1001.png', 'top', false)"})json");
  }

  void StandPair() { Stand({{3, Dummy{}}}, {{3, Dummy{}}, {1, Dummy{}}}); }
};

TEST_F(BuffTest, TriggersAtTheStartOfEachPhaseAndEndsAfterTheLast) {
  StandPair();
  // With a count of 3 and an interval of 1, the first point is lost on attaching, the second 61
  // frames later, and the release follows after another 62, with three points gone in all.
  const BUFF::BuffRef buff = Attach(kPulse, Defender(), {{"count", 3}});
  EXPECT_EQ(Defender().GetHp(), 999);
  EXPECT_EQ(StepUntil([&] { return Defender().GetHp() == 998; }), 61);
  EXPECT_EQ(StepUntil([&] { return buff->IsReleased(); }), 62);
  EXPECT_EQ(Defender().GetHp(), 997);
  EXPECT_EQ(Defender().GetScale(), 6);

  Attach(kPulse, Defender(1), {{"count", 3}});
  BUFF::Clear(Defender(1));
  EXPECT_EQ(Defender(1).GetScale(), 3) << "clearing skips OnRemove";
}

TEST_F(BuffTest, FactorsAddUpAndOnlyBuffsDropTheCache) {
  StandPair();
  // Two factors of 1.2 give 100 x (1 + 0.2 + 0.2) = 140, not 144 as multiplying would. They last 1
  // and 2 seconds, so one is left for the last check: 120.
  Attach(kAttackFactor, Attacker(), {{"addAttackMCo", 1.2}, {"effectTime", 1}});
  Attach(kAttackFactor, Attacker(), {{"addAttackMCo", 1.2}, {"effectTime", 2}});
  EXPECT_DOUBLE_EQ(*BUFF::GetBuffedAttr(Attacker(), Attack), 140);
  // This read fills the cache. SetHp does not empty it, so 1000 is still answered until the first
  // factor runs out and the real 500 shows.
  EXPECT_EQ(BUFF::GetBuffedAttr(Attacker(), Hp), 1000);

  Attacker().SetHp(500);
  EXPECT_EQ(BUFF::GetBuffedAttr(Attacker(), Hp), 1000);
  EXPECT_DOUBLE_EQ(*BUFF::GetBuffedAttr(Attacker(), Attack, 1), 140);
  Seconds(1);
  EXPECT_EQ(BUFF::GetBuffedAttr(Attacker(), Hp), 500);
  EXPECT_DOUBLE_EQ(*BUFF::GetBuffedAttr(Attacker(), Attack), 120);
}

TEST_F(BuffTest, RulesReplacePreventAndClear) {
  StandPair();
  // One record serves all the buffs below. No frame passes in this test, so a release cannot come
  // from time running out.
  const FormulaRecord data{{"stunDura", 5}, {"stunRate", 1}, {"effectTime", 5}, {"rate", 1}, {"att", 10}};
  const BUFF::BuffRef first = Attach(kStun, Defender(), data);
  const BUFF::BuffRef second = Attach(kStun, Defender(), data);
  EXPECT_TRUE(first->IsReleased());
  EXPECT_EQ(Doing(Defender()), COMMAND::Type::Stun);

  Attach(kInvincible, Defender(), data);
  // A prevented buff is still returned, marked as such, and does no damage.
  EXPECT_TRUE(Attach(kDamageBuff, Defender(), data)->GetPrevented());
  EXPECT_EQ(Defender().GetHp(), 1000);

  Attach(kCleanse, Defender(), data);
  EXPECT_TRUE(second->IsReleased());
  EXPECT_TRUE(BUFF::CheckBuffByTag(Defender(), BuffTag::Invincible));
}

TEST_F(BuffTest, DamagePassesThroughRaceAndDefence) {
  // The plain hit is 100 x 1.2 for the attacker's race bonus, x 0.9 for the defender's race
  // defence, x 0.5 for 600 Defence, which makes 54. IgnoreDefence leaves out the last two factors,
  // hence 120. TrueDamage skips even the certain critical of the attacker in cell 1.
  Stand({{3, Dummy{.attributes = {{RaceAttAddVira, 0.2}}}},
         {1, Dummy{.attributes = {{CriticalRate, 1}, {CriticalCoef, 0.5}}}}},
        {{3, Dummy{.role = 31011, .attributes = {{RaceAttDefRuradu, 0.1}, {Defence, 600}}}}});
  const auto damage = [&](double change, Entity& caster, BuffValue flags = {}) {
    return BUFF::DamageTrans(change, caster, Defender(), flags).Hp;
  };
  EXPECT_DOUBLE_EQ(damage(-100, Attacker()), -54);
  EXPECT_DOUBLE_EQ(damage(-100, Attacker(), {.IgnoreDefence = true}), -120);
  EXPECT_DOUBLE_EQ(damage(-100, Attacker(1), {.TrueDamage = true}), -100);
  EXPECT_DOUBLE_EQ(damage(100, Attacker(1)), 150) << "a heal can be critical";

  // Defence falls to 600 - 5000 = -4400, and the 108 left after the race factors is multiplied by
  // 10.
  Attach(kAddDefence, Defender(), {{"amount", -5000}});
  EXPECT_DOUBLE_EQ(damage(-100, Attacker()), -1080) << "broken armour stops at tenfold damage";
}

TEST_F(BuffTest, AHitBringsEnergyLifeStealAndReflection) {
  Stand({{3, Dummy{.attributes = {{HarmVampireCo, 0.5}}}}},
        {{3, Dummy{.attributes = {{ReflectCo, 0.1}, {EnergyGrowAtted, 7}, {HealCo, 1}}}}});
  // Leaves room for the life steal, as health stops at 1000. The hit of 200 gives back 100 and
  // reflects 20: 500 + 100 - 20 = 580.
  Attacker().SetHp(500);
  Attach(1000, Defender(), {{"att", 200}});
  EXPECT_THAT((std::array{Attacker().GetHp(), Attacker().GetMp(), Defender().GetHp(), Defender().GetMp()}),
              ElementsAre(580, 200, 800, 107));
  // HealCo 1 doubles the 60: 800 + 120 = 920. The second heal would reach 1040 and is cut to 1000.
  Attach(kHeal, Defender(), {{"heal", 60}});
  EXPECT_EQ(Defender().GetHp(), 920);
  Attach(kHeal, Defender(), {{"heal", 60}});
  EXPECT_EQ(Defender().GetHp(), 1000);
}

TEST_F(BuffTest, DrawsOnlyForChancesAndFloatingNumbers) {
  // A rate of 1e-9 is above zero yet practically never comes true, so the chance is drawn without
  // changing the outcome. The counts matter because one draw more or less shifts all later numbers
  // of a seeded battle.
  Stand({{3, Dummy{}}}, {{3, Dummy{}}, {1, Dummy{.attributes = {{EvadeRate, 1e-9}, {AntiStunRate, 1e-9}}}}});
  EXPECT_EQ(CountDraws([&] { Attach(kDamageBuff, Defender(), {{"att", 0.3}}); }), 2);
  EXPECT_EQ(CountDraws([&] { Attach(kHeal, Defender(), {{"heal", 0.5}}); }), 0);
  EXPECT_EQ(CountDraws([&] { Attach(kHeal, Defender(), {{"heal", 5}}); }), 4);
  EXPECT_EQ(CountDraws([&] { Attach(kStun, Defender(1), {{"stunRate", 1e-9}}); }), 3);
}

TEST_F(BuffTest, SilenceStopsEnergyUnlessABuffResistsIt) {
  StandPair();
  // Adds 1 to a resistance of 0, enough against a banSkillRate of 1. The warrior in cell 3 goes
  // without it and shows that the silence works.
  Attach(kResistSilence, Defender(1));
  for (const int cell : {1, 3}) {
    Attach(kSilence, Defender(cell), {{"effectTime", 5}, {"banSkillRate", 1}});
    Defender(cell).AddMp(10);
  }
  EXPECT_EQ(Defender(1).GetMp(), 10);
  EXPECT_EQ(Defender(3).GetMp(), 0);
}

TEST_F(BuffTest, AWarriorActsAgainWhenTheLastOfOverlappingStunsEnds) {
  Stand({{3, Dummy{.attributes = {{MaxHp, 1e6}}}}}, {{3, Dummy{.skills = {kRifle}}}});
  // Either buff may be the longer one. Both pairs end after 4 seconds, so a warrior freed by the
  // first ending would shoot too early.
  for (const auto& [transformTime, stunTime] : {std::pair(2, 4), std::pair(4, 2)}) {
    Attach(kTransform, Defender(), {{"effectTime", transformTime}, {"stunRate", 1}});
    Attach(kStun, Defender(), {{"stunDura", stunTime}, {"stunRate", 1}});
    EXPECT_EQ(Defender().GetArmature()->GetName(), "ruchong");
    // Read after both buffs are on, so that earlier shots do not count.
    const double hp = Attacker().GetHp();
    const int frames = StepUntil([&] { return Attacker().GetHp() < hp; }, 6);
    EXPECT_GT(frames, 4 * CONST::FRAME_RATE);
    EXPECT_EQ(Defender().GetArmature()->GetName(), "jiqiangbing");
  }
}

TEST_F(BuffTest, PushesTowardTheRearAndPullsAShareOfTheWay) {
  Stand({{3, Dummy{}}}, {{3, Dummy{}}, {23, Dummy{}}});
  Attach(kPull, Defender(23), {{"dragTime", 1}, {"dragRate", 1}, {"len", 0.5}});
  Frames(59);
  // Half of a way of 5.5 leads from -5 to -2.25. One frame of the second is still to come, and at
  // even speed it covers 2.75 / 60 = 0.046, within the tolerance.
  EXPECT_NEAR(Defender(23).GetPosition().x, -5 + 5.5 / 2, 0.05);

  // The attacker casts both, even on itself, yet each flies toward its own rear: from 1 to 3 and
  // from -1 to -3.
  for (clsWarrior* warrior : {&Attacker(), &Defender()}) Attach(kKnockback, *warrior);
  Frames(12);
  EXPECT_NEAR(Attacker().GetPosition().x, 3, 1e-9);
  EXPECT_NEAR(Defender().GetPosition().x, -3, 1e-9);
  Seconds(1);
  EXPECT_NEAR(Attacker().GetPosition().x, 1, 1e-3) << "it runs back to its place";
}

TEST_F(BuffTest, ARevivingWarriorKeepsItsTeamInTheStageOnce) {
  Stand({{3, Dummy{}}}, {{3, Dummy{}}});
  // The shares are not summed: the warrior returns with 0.4 x 1000 = 400. The second buff does not
  // save it from the next death, although its 99 seconds are not over.
  for (const double share : {0.4, 0.2}) {
    Attach(kRevive, Defender(), {{"addHpPer", share}, {"effectTime", 99}, {"rate", 1}});
  }
  Kill(Defender());
  EXPECT_TRUE(Defender().GetDead());
  StepUntil([&] { return !Defender().GetDead(); }, 6);
  EXPECT_EQ(Defender().GetHp(), 400);
  EXPECT_FALSE(battle->GetFight().GetEnd());
  Kill(Defender());
  EXPECT_EQ(battle->GetResult().Win, true);
}

TEST_F(BuffTest, ABuffThatKillsAsItEndsDoesSoOnce) {
  StandPair();
  Attach(kTimedDeath, Defender(), {{"effectTime", 1}});
  // Nine pulses cannot run out within a second, so it is the death that ends this buff. A scale of
  // 6 shows that both its formulas ran, and ran once.
  Attach(kPulse, Defender(), {{"count", 9}});
  Seconds(1);
  EXPECT_TRUE(Defender().GetDead());
  EXPECT_EQ(Defender().GetScale(), 6);
  EXPECT_THAT(Defender().GetTeam().GetAlives(), ElementsAre(&Defender(1)));
}

TEST_F(BuffTest, AnAttachedBuffFollowsAReloadOfItsRow) {
  BUFF::Init();
  StandPair();
  Attach(kAddDefence, Defender(), {{"amount", 50}});
  const BUFF::BuffRef orphan = Attach(kPulse, Defender(), {{"count", 2}});
  EXPECT_EQ(BUFF::GetBuffedAttr(Defender(), Attack), 100);

  // This also drops row 90001, since AddRows begins again from the file, and so leaves the pulse
  // without a row.
  AddRows<BuffTable>("Detail", R"("90002": {"Type": "add", "Attribute": "Attack", "Count": 1, "Duration": 1,
      "Interval": 0, "Enabled": 1, "ClearAfterStage": 1, "PlaySmitten": 0, "TypeData": 1})");
  // The attribute comes from the new row but the amount stays as attached: 100 + 50, not 100 + 1.
  EXPECT_EQ(BUFF::GetBuffedAttr(Defender(), Attack), 150);
  StepUntil([&] { return orphan->IsReleased(); }, 2);
  EXPECT_EQ(Defender().GetHp(), 998) << "one whose row has gone keeps it";
}

TEST_F(BuffTest, ACoverStaysUntilAllHaveHiddenIt) {
  StandPair();
  const auto pictures = [&] { return battle->GetScene().GetBGLayer().GetChildren().size(); };
  Attach(kCover, Defender(), {{"time", 1}});
  Attach(kCover, Defender(), {{"time", 2}});
  Seconds(1);
  // The scene's own picture and one cover: attaching the same cover twice adds a single picture,
  // which stays until the longer buff ends.
  EXPECT_EQ(pictures(), 2);
  Seconds(1);
  EXPECT_EQ(pictures(), 1);
}

}  // namespace
}  // namespace tormelix
