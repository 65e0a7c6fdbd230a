/*
 * These tests run skills in a small battle: they write skill rows of their own, stand dummies on
 * numbered cells, step the battle frame by frame and read who was picked or how many hit points
 * are gone. The first tests ask the picking, region and filter code directly, while the later ones
 * cast a skill and watch its timing, bullets, triggers and interruptions. Most rows deal a small,
 * distinct amount of damage, so the loss itself tells which skill fired and how often. A row has
 * to be defined before the skill made from it, and the troops have to stand before a unit is asked
 * for.
 */
#include "battle/battle_test.h"
#include "battle/skill/pick_strategy.h"
#include "battle/skill/region.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A skill of the tests' own that takes one hit point from the nearest enemy, but for the given columns.
std::string skillRowText(int id, std::map<std::string, std::string> columns) {
  // std::map::insert leaves keys that are already present alone, so a column given by the caller
  // wins over the default here. Passing {"LandAir", "1"} keeps "1" and still gets the other
  // defaults.
  columns.insert({{"SkillType", "0"},
                  {"CooldownTime", "0"},
                  {"Duration", "0"},
                  {"PreSkillTime", "0"},
                  {"RedoAfterStage", "0"},
                  {"Repeatable", "0"},
                  {"SmittenPostReset", "0"},
                  {"Camp", "1"},
                  {"LandAir", "2"},
                  {"RaceTarget", R"(["Ruradu", "Vira"])"},
                  {"IncludeHero", "2"},
                  {"IncludeMe", "1"},
                  {"IncludeDelegator", "1"},
                  {"Region", R"({"Type": "circular", "Param": [0, 20]})"},
                  {"Target", R"({"Strategy": "nearest"})"},
                  {"BuffTypeList", "[1001]"},
                  {"BuffParam", R"("{att: 1}")"}});
  std::string text;
  // Values go in unquoted, as raw JSON. A formula therefore needs its own quotes inside the value,
  // as BuffParam has, while a number or a list stands bare.
  for (const auto& [name, value] : columns) text += fmt::format(R"({}"{}": {})", text.empty() ? "" : ", ", name, value);
  return fmt::format(R"("{}": {{{}}})", id, text);
}

class SkillTest : public BattleTest {
 protected:
  // Rows pile up in rows_ and the whole pile is handed over again on each call, so skills defined
  // earlier in a test stay in the text. Defining one id twice would put the same key into that
  // text twice.
  void Define(int id, std::map<std::string, std::string> columns) {
    rows_ += (rows_.empty() ? "" : ",") + skillRowText(id, std::move(columns));
    AddRows<SkillTable>("Skill", rows_);
  }

  // The cells of defenders.
  static std::vector<int> Cells(const EntityList& entities) {
    std::vector<int> cells;
    // Cells turn entities into plain numbers, so an expectation shows both who was picked and in
    // which order.
    for (Entity* each : entities) cells.push_back(static_cast<int>(each->AsWarrior()->GetGrid().GetIndex()));
    return cells;
  }

  EntityList AllDefenders() {
    const TEAM::WarriorList warriors = battle->GetDefendTroop().GetAllWarriors();
    return {warriors.begin(), warriors.end()};
  }

 private:
  std::string rows_;
};

// Cells 2 and 4 lie equally far from the attacker on 3, and all but the weak one on 13 have the
// same hit points, so the order of the results shows how ties are settled.
TEST_F(SkillTest, StrategiesPickTauntersFirstAndBreakTiesById) {
  const Dummy weak{.attributes = {{Attribute::MaxHp, 10}}};
  Stand({{3, Dummy{}}}, {{2, Dummy{}}, {4, Dummy{}}, {13, weak}, {23, Dummy{}}});
  const auto pick = [&](PickStrategy strategy, int amount, PickParam param = {}) {
    return Cells(PICK_STRATEGY::GenPickedTargetList(strategy, param, amount, Attacker(), AllDefenders()));
  };
  EXPECT_THAT(pick(PickStrategy::Nearest, 3), ElementsAre(2, 4, 13));
  EXPECT_THAT(pick(PickStrategy::Farthest, 1), ElementsAre(23));
  // The weak one with 10 hit points comes first; the other three tie, and the earliest placed of
  // them, on cell 2, takes the second place.
  EXPECT_THAT(pick(PickStrategy::AttrLeast, 2, {Attribute::Hp}), ElementsAre(13, 2));
  EXPECT_THAT(pick(PickStrategy::AttrMost, 1, {Attribute::Hp}), ElementsAre(2));
  // Asking for 50 out of four candidates costs four random draws, so the amount is capped by the
  // candidates. Extra draws would shift the random sequence for whatever comes after.
  EXPECT_EQ(CountDraws([&] { pick(PickStrategy::Random, 50); }), 4);

  Attach(6020, Defender(23), {{"tauntDura", 5}});
  // The taunter on 23 is the farthest of all, yet it comes first, and the nearest fills the place
  // that is left.
  EXPECT_THAT(pick(PickStrategy::Nearest, 2), ElementsAre(23, 2));
  // With the third member set, the taunter takes both places; with the second set, in the next
  // line, the taunt is disregarded.
  EXPECT_THAT(pick(PickStrategy::Nearest, 2, {{}, false, true}), ElementsAre(23, 23));
  EXPECT_THAT(pick(PickStrategy::Nearest, 2, {{}, true}), ElementsAre(2, 4));
}

TEST_F(SkillTest, RegionsMeasureBetweenFootprints) {
  Stand({{3, Dummy{}}}, {{1, Dummy{}}, {3, Dummy{}}, {8, Dummy{}}, {13, Dummy{}}, {28, Dummy{}}});
  const auto within = [&](const RegionSpec& shape, const std::optional<PointSpec>& rule = {}, Entity* anchor = {}) {
    const auto region = New<REGION::clsBase>(shape, Attacker(), Attacker(), anchor ? Ref(anchor) : nullptr, rule);
    // A region that finds no point answers 0, a cell where nobody stands here, which keeps this
    // case apart from a region that has a point but reaches no one.
    if (!region->FindPoint(AllDefenders())) return std::vector{0};
    return Cells(region->GetRangedTargetList(AllDefenders()));
  };
  const auto ring = [](double min, double max) { return RegionSpec{1, RegionType::Circular, {min, max}}; };
  EXPECT_THAT(within(ring(0, 1.01)), ElementsAre(3));
  EXPECT_THAT(within(ring(1.9, 3.1)), ElementsAre(8, 13));
  // Around the defender on 13 a ring of only 0.1 still holds its neighbour on 8, because the
  // distance runs between the edges of the footprints and not between their centres.
  EXPECT_THAT(within(ring(0, 0.1), {}, &Defender(13)), ElementsAre(8, 13));
  EXPECT_THAT(within({1, RegionType::Sector, {0, 9, 40}}, {}, &Defender(3)), ElementsAre(3, 8, 13));
  EXPECT_THAT(within({1, RegionType::Sector, {0, 9, 50}, true}, {}, &Defender(3)), IsEmpty());
  // A bounce: the sector lies on the unit just hit and turns away from the shooter. The unit at its apex is outside.
  const RegionSpec bounce{1, RegionType::Sector, {0, 9, 80}, true};
  const auto onward = New<REGION::clsBase>(bounce, Attacker(), Defender(3), Ref(&Attacker()), std::nullopt);
  EXPECT_THAT(Cells(onward->GetRangedTargetList(AllDefenders())), ElementsAre(8, 13, 28));

  PointSpec rule;
  rule.Type = PointType::Point;
  rule.Offset = PointOffset{.x = -4};
  EXPECT_THAT(within(ring(0, 0.1), rule), ElementsAre(13));
  rule.Strategy = PickStrategy::Nearest;
  // The point now has to be a unit at most 0.5 away. The nearest defender is farther than that, so
  // no point is found and the answer is 0, even though the ring of 9 would reach plenty.
  rule.Distance = DistanceRange{0, 0.5};
  EXPECT_THAT(within(ring(0, 9), rule), ElementsAre(0)) << "no anchor";

  Kill(Defender(3));
  EXPECT_THAT(within(ring(0, 1.01)), IsEmpty());
  // The default region filters nothing, not even by life: the defender killed on 3 is still
  // listed, while the ring above no longer reaches it.
  EXPECT_THAT(within({}), ElementsAre(1, 3, 8, 13, 28));
}

// Of the four defenders only the one on cell 1 passes the row's filters. Bewitched, the same skill
// object turns to its own troop, where IncludeMe of 0 keeps the caster out and leaves the unit on
// 5.
TEST_F(SkillTest, FiltersAndBewitchmentDecideWhomItReaches) {
  Define(1, {{"LandAir", "0"}, {"IncludeMe", "0"}, {"IncludeHero", "0"}});
  Stand({{3, Dummy{}}, {5, Dummy{}}},
        {{1, Dummy{}}, {2, Dummy{.role = 41011}}, {4, Dummy{.role = kHero}}, {26, Dummy{}}});
  const SkillRef skill = SKILL::Create(Attacker(), 1);
  EXPECT_THAT(skill->GetTargets().GetAvailableTargetList(), ElementsAre(&Defender(1)));
  Attach(6005, Attacker(), {{"effectTime", 5}, {"bewitchRate", 1}});
  EXPECT_THAT(skill->GetTargets().GetAvailableTargetList(), ElementsAre(&Attacker(5)));
}

TEST_F(SkillTest, FiresOnItsTimerAndCoolsDownInWholeFramesThroughPauses) {
  Define(1, {{"Count", "2"}, {"Duration", "0.25"}, {"PreSkillTime", "0.5"}, {"CooldownTime", "4.1"}});
  Stand({{3, Dummy{}}}, {{3, Dummy{}}});
  const SkillRef skill = SKILL::Create(Attacker(), 1);
  // Each cast lands two hits of 1: the first after the 0.5 seconds of PreSkillTime, which are 30
  // frames, the second after a further 0.25, which are 15. So each round starts 2 hit points
  // lower.
  for (const double hp : {1000, 998, 996}) {
    skill->Cast();
    EXPECT_EQ(StepUntil([&] { return Defender().GetHp() == hp - 1; }), 30);
    EXPECT_EQ(StepUntil([&] { return Defender().GetHp() == hp - 2; }), 15);
    battle->Pause();
    // The cooldown counts from the cast, so 45 of its 247 frames have gone by the second hit and
    // 202 remain. They run down although the battle is paused.
    EXPECT_EQ(StepUntil([&] { return skill->CheckCast(); }), 247 - 45);
    battle->Resume();
  }
}

// Four defenders stand in the bullet's line, on 3, 8, 13 and 18. The limit of 3 is used up before
// it comes to 18, and the one on 1 is off the line. A loss of exactly 1 shows that a unit is not
// hit again while the bullet passes through it.
TEST_F(SkillTest, APiercingBulletHitsEachOnceUpToItsLimit) {
  Define(1, {{"BulletTarget", R"("entity")"},
             {"BulletArmature", R"("cidao_skill_1_bullet")"},
             {"BulletCurveType", R"("line")"},
             {"BulletCurveParams", R"({"from": "self", "angle": 0, "length": 9, "speed": 10})"},
             {"BulletHitParams", "[3, 5]"}});
  Stand({{3, Dummy{}}}, {{1, Dummy{}}, {3, Dummy{}}, {8, Dummy{}}, {13, Dummy{}}, {18, Dummy{}}});
  SKILL::Create(Attacker(), 1)->Cast();
  Seconds(2);
  std::vector<double> hp;
  for (Entity* each : AllDefenders()) hp.push_back(each->GetHp());
  EXPECT_THAT(hp, ElementsAre(1000, 999, 999, 999, 1000));
}

TEST_F(SkillTest, AShellOnARegionReachesThoseItPicksThereInTheOrderOfTheirIds) {
  Define(1, {{"BulletTarget", R"("region")"},
             {"BulletCurveType", R"("blink")"},
             {"BulletCurveParams", R"({"to": "target"})"},
             {"Target", R"({"Strategy": "nearest", "Amount": 2})"},
             {"BuffTypeList", "[12045]"}});
  Stand({{3, Dummy{}}}, {{1, Dummy{}}, {3, Dummy{}}});
  SKILL::Create(Attacker(), 1)->Cast();
  Frames(2);
  // The defender in the attacker's row is the nearer, but the one on cell 1 is the older.
  const auto buffOn = [&](int cell) { return Defender(cell).GetBearer().GetBuffs().at(0)->GetOId(); };
  // A buff's id grows with the order of attachment, so the smaller id on cell 1 means that it was
  // served first.
  EXPECT_LT(buffOn(1), buffOn(3));
}

// Damage names the skill: 1, 3 or 4. Skill 1 fires first, and skill 2 is passed over because its
// LandAir leaves it no target. Skill 3 lacks its 50 energy and keeps the turn, so skill 1 doesn't
// come round again; the normal attack, 4, fills in twice until the energy is there. Then 3 fires,
// and the turn goes back to 1.
TEST_F(SkillTest, AutoSkillsTakeTurnsAndOneThatLacksEnergyHoldsTheTurn) {
  Define(1, {{"SkillType", "202"}, {"BuffParam", R"("{att: 1}")"}});
  Define(2, {{"SkillType", "202"}, {"LandAir", "1"}});
  Define(3, {{"SkillType", "202"}, {"BuffParam", R"("{att: 3}")"}, {"CostMp", "50"}});
  Define(4, {{"SkillType", "201"}, {"BuffParam", R"("{att: 4}")"}});
  const TroopRef attackers =
      TroopOf({{{3, Dummy{.skills = {1, 2, 3, 4}, .attributes = {{Attribute::EnergyGrowByAtt, 30}}}}}});
  Begin(attackers, TroopOf({{{3, Dummy{}}}}));
  std::vector<double> hits;
  while (hits.size() < 6) {
    const double hp = Defender().GetHp();
    StepUntil([&] { return Defender().GetHp() < hp; });
    hits.push_back(hp - Defender().GetHp());
  }
  EXPECT_THAT(hits, ElementsAre(1, 4, 4, 3, 1, 4));
}

// The three riders heal 1, 10 and 100, so the sum spells out which of them ran: 111 is all three,
// 11 lacks the one of type 403.
TEST_F(SkillTest, RidersFollowAMissButNotAPreventedHit) {
  Define(1, {{"SkillType", "201"}});
  for (const auto& [id, type] : {std::pair(2, "401"), {3, "402"}, {4, "403"}}) {
    Define(id, {{"SkillType", type},
                {"BuffTypeList", "[2001]"},
                {"Target", R"({"Strategy": "self"})"},
                {"BuffParam", fmt::format(R"("{{heal: {}}}")", std::pow(10, id - 2))}});
  }
  Stand({{3, Dummy{.skills = {2, 3, 4}}}}, {{3, Dummy{.attributes = {{Attribute::EvadeRate, 1}}}}, {13, Dummy{}}});
  const auto healedByAttack = [&] {
    Frames(1);
    // Starting from 1 hit point leaves room for the whole heal, which a full bar would swallow.
    Attacker().SetHp(1);
    SKILL::Create(Attacker(), 1)->Cast();
    return Attacker().GetHp() - 1;
  };
  EXPECT_EQ(healedByAttack(), 111);
  // With the evading defender no longer a target, the next cast goes to the one on 13, which
  // carries the buff that prevents the hit.
  Defender().SetIsTarget(false);
  Attach(6006, Defender(13), {{"effectTime", 5}, {"rate", 1}});
  EXPECT_EQ(healedByAttack(), 11);
}

TEST_F(SkillTest, EachTriggeredTypeIsCastAtItsMoment) {
  // Each type takes a power of ten of its own from the nearest enemy.
  const SkillKind types[] = {SKILL::TYPE_ENTER, SKILL::TYPE_STAND,        SKILL::TYPE_DAMAGE,     SKILL::TYPE_HELP,
                             SKILL::TYPE_DEATH, SKILL::TYPE_ENEMY_AMOUNT, SKILL::TYPE_SELF_AMOUNT};
  for (int id = 0; const SkillKind type : types) {
    // The power is taken before the id is raised: skill 1 deals 1, skill 2 deals 10, and so on up
    // to skill 7 with 1000000. Several triggers at once would show as several digits.
    const std::string param = fmt::format(R"("{{att: {}}}")", std::pow(10, id));
    Define(++id, {{"SkillType", std::to_string(static_cast<int>(type))}, {"BuffParam", param}});
  }
  // Far above the sum of all seven amounts, so the defender can't die of them and the differences
  // stay exact.
  constexpr double kFull = 1e8;
  Stand({{3, Dummy{.skills = {1, 2, 3, 4, 5, 6, 7}}}, {21, Dummy{}}, {25, Dummy{}}},
        {{3, Dummy{.attributes = {{Attribute::MaxHp, kFull}}}}, {25, Dummy{}}});
  const auto dealtBy = [&](const std::function<void()>& event) {
    Frames(1);
    Defender().SetHp(kFull);
    event();
    return kFull - Defender().GetHp();
  };
  // Taking the field alone sets off the first two types, 1 + 10.
  EXPECT_EQ(kFull - Defender().GetHp(), 11);
  EXPECT_EQ(dealtBy([&] { Attacker().DoHarm({.Hp = -5}, Defender()); }), 1e2);
  EXPECT_EQ(dealtBy([&] { Attacker().DoHelp({.Hp = 5}); }), 1e3);
  EXPECT_EQ(dealtBy([&] { Kill(Defender(25)); }), 1e5);
  EXPECT_EQ(dealtBy([&] { Kill(Attacker(25)); }), 1e6);
  // This has to come last, since it kills the unit that owns the skills.
  EXPECT_EQ(dealtBy([&] { Kill(Attacker()); }), 1e4);
}

// The skill is made while its row still deals 1, and the row is replaced before the cast. The loss
// of 7 shows that the skill doesn't hold on to the parameters it was made with. The row goes in
// through AddRows, as Define would append a second row with the same id.
TEST_F(SkillTest, ALivingSkillFollowsAReloadOfItsRow) {
  SKILL::Init();
  Define(1, {});
  Stand({{3, Dummy{}}}, {{3, Dummy{}}});
  const SkillRef skill = SKILL::Create(Attacker(), 1);
  AddRows<SkillTable>("Skill", skillRowText(1, {{"BuffParam", R"("{att: 7}")"}}));
  skill->Cast();
  EXPECT_EQ(Defender().GetHp(), 993);
}

// Adds a harmful buff that acts once and makes its bearer flinch, so that a test can disturb the
// attacker at a frame of its choosing.
class FlinchTest : public SkillTest {
 protected:
  FlinchTest() {
    AddRows<BuffTable>("Detail", R"("90001": {"Type": "dot", "Tag": ["harm"], "ClearAfterStage": 1, "PlaySmitten": 1,
        "Count": 1, "Duration": 0, "Interval": 0, "Enabled": 1})");
  }

  // Answers the cast that it has disturbed.
  COMMAND::CommandRef HitTheAttacker() {
    // The command is taken before the buff is attached, because afterwards the current one is the
    // flinch.
    const auto cast = Ref(Attacker().GetCommandManager().GetCurrent());
    Attach(90001, Attacker());
    EXPECT_EQ(Doing(Attacker()), COMMAND::Type::Smitten);
    return cast;
  }
};

TEST_F(FlinchTest, AHitInTheWindUpEndsTheCast) {
  const auto check = [&](int skill) {
    Stand({{3, Dummy{.skills = {skill}}}}, {{3, Dummy{}}});
    for (const bool swapLook : {false, true}) {
      StepUntil([&] { return Attacker().GetNormalSkill()->GetStatus() == SKILL::STATUS_PRECAST; });
      const COMMAND::CommandRef broken = HitTheAttacker();
      // In the second round the armature is replaced between the hit and the end of the flinch;
      // the broken cast must be released all the same, and a new one begin.
      if (swapLook) Attacker().SwapArmature({}, false);
      StepUntil([&] { return broken->IsReleased(); }, 1);
      EXPECT_EQ(Doing(Attacker()), COMMAND::Type::Cast);
    }
    // Ends this battle so that the next call of check can stand up a fresh one.
    battle->Exit();
  };
  Define(1, {{"SkillType", "201"}, {"PreSkillTime", "2"}, {"SmittenPreReset", "1"}});
  check(1);

  // The same for one that is acted out, whose animation the hit replaces.
  GReimport(SkillTable::kPath, ReplaceAll(TextOf<SkillTable>(), R"("SmittenPreReset": 0)", R"("SmittenPreReset": 1)"));
  check(kRifle);
}

TEST_F(FlinchTest, AHitInTheRestDoesNotHastenTheNextAttack) {
  Define(1, {{"SkillType", "201"}, {"SmittenPreReset", "1"}});
  Stand({{3, Dummy{.skills = {1}}}}, {{3, Dummy{}}});
  const auto framesToNextAttack = [&] {
    // The hit points are captured when the lambda is made, before the first step, so any later
    // drop ends the wait.
    return StepUntil([&, hp = Defender().GetHp()] { return Defender().GetHp() < hp; });
  };
  framesToNextAttack();
  // The first wait only reaches the first hit; the second, from hit to hit, is the full rhythm.
  // With a flinch 5 frames into the rest, 5 plus the remaining frames must give the same number.
  const int rhythm = framesToNextAttack();
  Frames(5);
  HitTheAttacker();
  EXPECT_EQ(5 + framesToNextAttack(), rhythm);
}

class ManualSkillTest : public SkillTest {
 protected:
  void StandHero(int skill = kHeroSkill) {
    // The defender's million hit points let it outlast the hero's attacks, so the battle isn't
    // decided early.
    Stand({{3, Dummy{.role = kHero, .skills = {11011, skill}, .attributes = {{Attribute::EnergyGrowByAtt, 1}}}}},
          {{3, Dummy{.attributes = {{Attribute::MaxHp, 1e6}}}}});
  }
  SKILL::clsBaseSkill& Manual() { return *Attacker().GetManualSkill(); }
};

TEST_F(ManualSkillTest, HoldsTheBattleUntilItsMainEvent) {
  StandHero();
  // Half-filled energy refuses the cast, which the pause count of 0 shows. Filled to 1, the cast
  // spends it all, pauses the battle and lifts the hero's drawing order until the pause ends.
  Manual().InitMp(0.5);
  Attacker().ManualCast();
  EXPECT_EQ(battle->GetPauseCount(), 0);

  Manual().InitMp(1);
  Attacker().ManualCast();
  EXPECT_EQ(Manual().GetMp(), 0);
  EXPECT_GT(Attacker().GetNode()->GetZOrder(), 10 * POSITION::Z_ORDER_SCALE_Y);
  EXPECT_GT(StepUntil([&] { return battle->GetPauseCount() == 0; }), 30);
  EXPECT_EQ(Manual().GetStatus(), SKILL::STATUS_NORMAL);
  EXPECT_LT(Attacker().GetNode()->GetZOrder(), 10 * POSITION::Z_ORDER_SCALE_Y);
}

TEST_F(ManualSkillTest, StoppedUnderItsBannerItNeverFiresAndCanBeCastAgain) {
  StandHero();
  battle->GetAttackTroop().SetAutoFight(true);
  Manual().InitMp(1);
  Frames(2);
  ASSERT_EQ(battle->GetPauseCount(), 1);

  // The energy is refilled while the first cast is still held, so that after the stun only the
  // stun itself has delayed the next cast. Stopping the cast must also give back its pause, or the
  // battle would stand still.
  Manual().InitMp(1);
  Attach(6004, Attacker(), {{"stunDura", 3}, {"stunRate", 1}});
  EXPECT_EQ(battle->GetPauseCount(), 0);
  const double hp = Defender().GetHp();
  Seconds(2.9);
  EXPECT_EQ(Defender().GetHp(), hp);
  StepUntil([&] { return battle->GetPauseCount() == 1; }, 2);
}

TEST_F(ManualSkillTest, OneThatIsFullWithoutATargetLetsTheHeroAttack) {
  // LandAir of 1 leaves this skill without a target among the defenders, so its full energy
  // mustn't keep the hero from normal attacks.
  Define(1, {{"SkillType", "100"}, {"LandAir", "1"}, {"CostMp", "1"}});
  StandHero(1);
  battle->GetAttackTroop().SetAutoFight(true);
  Seconds(3);
  const double hp = Defender().GetHp();
  StepUntil([&] { return Defender().GetHp() < hp; }, 3);
}

}  // namespace
}  // namespace tormelix
