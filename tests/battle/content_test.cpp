// Whole battles with the game's own roles, skills and teams.
#include "battle/battle_test.h"

namespace tormelix {
namespace {

TroopRef troopOfTeams(const std::vector<TeamId>& teams) {
  return TROOP::CreateByTeamIds(teams, {SKILL::CreateVirtualSkill(51007, 1), SKILL::CreateVirtualSkill(51012, 1)});
}

// Those of HAND_MADE in tools/content/campaign/teams.py, by planet.
bool IsHandMadeCampaignTeam(std::string_view team) {
  constexpr int kPlanets[] = {10101, 10102, 10103, 10104, 10106, 10107, 10108, 10201, 10202,
                              10203, 10204, 10205, 10301, 10302, 10303, 10304, 10305, 50103,
                              50107, 60201, 60302, 70408, 80303, 80414, 90201, 90206, 90401};
  return std::ranges::any_of(kPlanets, [&](int planet) {
    return team == fmt::format("pt_{}0", planet) || team == fmt::format("pt_{}1", planet);
  });
}

class ContentTest : public BattleTest, public testing::WithParamInterface<int> {
 protected:
  // The larger tests come in this many parts, which can run side by side.
  static constexpr int kParts = 8;
  bool IsInThisPart() { return serial_++ % kParts == GetParam(); }

  struct Census {
    size_t objects, timers;
    long nodes;
    bool operator==(const Census&) const = default;
    friend void PrintTo(const Census& c, std::ostream* out) { *out << c.objects << " " << c.timers << " " << c.nodes; }
  };

  Census TakeCensus() {
    battle.reset();
    EVENT::GetGlobalTarget();
    // The pools and the listeners are swept once a second.
    Seconds(2.1);
    return {CountObjects(), TIMER::CountTimers(), GetDirector().CountNodes()};
  }

  BATTLE::Outcome Fight(
      const std::string& attackers, const std::string& defenders, int seed,
      const std::function<void()>& eachFrame = [] {}) {
    const TroopRef attackTroop = troopOfTeams({attackers});
    battle = BATTLE::CreateSkirmish(attackTroop, troopOfTeams({defenders, defenders}), seed);
    return BATTLE::PlayOut(*battle, [&] {
      if (battle->HasLoaded()) eachFrame();
      Frames(1);
    });
  }

  // A warrior that is stuck keeps one command for good. The longest that any takes is a stun, or the run onto the
  // field.
  void ExpectNobodyStuck() {
    constexpr int kPatience = 15 * CONST::FRAME_RATE;
    if (battle->GetPauseCount() > 0 || ++runningFrames_ % kPatience != 0) return;
    for (const TROOP::clsTroop* troop : {&battle->GetAttackTroop(), &battle->GetDefendTroop()}) {
      for (const clsWarrior* warrior : troop->GetCurrentTeam().GetAlives()) {
        const COMMAND::clsBase* command = warrior->GetCommandManager().GetCurrent();
        EXPECT_TRUE(!command || command->GetOId() > lastLook_)
            << warrior->GetRole().typeId << " is stuck in command " << static_cast<int>(command->GetType());
        // One that waits must have no target, even for an attack that looks at the field afresh.
        SKILL::clsBaseSkill* attack = warrior->GetNormalSkill();
        if (attack && command && command->GetType() == COMMAND::Type::Stay && !battle->GetFight().GetEnd()) {
          const SkillRef fresh = SKILL::Create(attack->GetCaster(), attack->GetTypeId());
          EXPECT_GE(attack->CheckTarget(), fresh->CheckTarget()) << warrior->GetRole().typeId << " overlooks an enemy";
        }
      }
    }
    lastLook_ = GGenObjId();
  }

 private:
  int serial_ = 0;
  int runningFrames_ = 0;
  ObjectId lastLook_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Share, ContentTest, testing::Range(0, 8));

TEST_P(ContentTest, EveryTeamFightsToAnEndAndLeavesNothingBehind) {
  const Census before = TakeCensus();
  std::string previous;
  for (int generated = 0; const std::string& team : GetTables().List<TeamModule>()) {
    // The generated ones are many and alike. Neighbours by name are near in strength, and so fight for long.
    if (team.starts_with("pt_") && !IsHandMadeCampaignTeam(team) && generated++ % 16 != 0) continue;
    const std::string rival = std::exchange(previous, team);
    if (!IsInThisPart()) continue;
    SCOPED_TRACE(team);
    EXPECT_TRUE(Fight(team, rival.empty() ? team : rival, 1, [&] { ExpectNobodyStuck(); }).result.Win.has_value());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  EXPECT_EQ(TakeCensus(), before);
}

TEST_P(ContentTest, EverySkillIsCast) {
  // A role that acts a skill out, if any does.
  std::map<int, int> actors;
  for (const auto& [roleId, row] : GImport<RoleTable>().Role) {
    for (const auto& [skillId, animation] : row.SkillArmature) actors.emplace(skillId, roleId);
  }
  const auto sturdy = [](int role) { return Dummy{.role = role, .attributes = {{Attribute::MaxHp, 1e7}}}; };
  const RoleMap others{{1, sturdy(kHero)},     {2, sturdy(31011)},  {4, sturdy(41011)},
                       {13, sturdy(kSoldier)}, {26, sturdy(21091)}, {28, sturdy(1202)}};

  const Census before = TakeCensus();
  for (const auto& [id, row] : GImport<SkillTable>().Skill) {
    if (!IsInThisPart()) continue;
    SCOPED_TRACE(id);
    RoleMap attackers = others;
    attackers[3] = sturdy(actors.contains(id) ? actors[id] : kSoldier);
    Stand(attackers, others);
    // Some skills wait for their caster to be hurt, or to have a master or a summon.
    Attacker().SetHp(1e6);
    Attach(8001, Attacker(), {{"npcId", kSoldier}, {"grade", 1}, {"summonPosition", "back"}});
    clsWarrior& caster =
        row.Target.Strategy == PickStrategy::Master ? *Attacker().GetTeam().GetAlives().back() : Attacker();

    const bool ofTroop = GImport<SkillTable>().VirtualSkill.Find(id) != nullptr;
    // A bounce goes on from the warrior that was hit, away from where it came.
    const bool bounces = row.Region.Type == RegionType::Sector;
    const SkillRef skill =
        ofTroop ? SKILL::CreateVirtualSkill(id, 10) : SKILL::Create(caster, id, 10, bounces ? &Defender(2) : &caster);
    if (ofTroop) battle->GetAttackTroop().AddSkill(skill);
    skill->SetPoint(bounces || row.SkillType == SKILL::TYPE_AUTO ? &caster : &Defender(2));
    for (int attempt = 0; attempt == 0 || (skill->WasRefused() && attempt < 100); ++attempt) {
      // As the buff or the hit that sets it off would give them.
      skill->GetParam() = {{"count", attempt % 2}, {"damage", 10}};
      skill->InitMp(1);
      const bool manual = row.SkillType == SKILL::TYPE_MANUAL;
      ofTroop ? skill->Cast(manual)
              : caster.GetCommandManager().RunByType(COMMAND::Type::Cast, {.Skill = skill.get(), .Manual = manual});
    }
    EXPECT_FALSE(skill->WasRefused());
    StepUntil([&] { return battle->GetPauseCount() == 0 && (ofTroop || skill->GetStatus() == SKILL::STATUS_STOP); },
              20);
    Seconds(4);
    battle->Exit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  EXPECT_EQ(TakeCensus(), before);
}

using ReplayTest = ContentTest;

TEST_F(ReplayTest, TheSameSeedGivesTheSameBattleWhateverCameBefore) {
  const std::string first = Fight("1001", "1101", 5).ToString();
  EXPECT_NE(Fight("1001", "1101", 6).ToString(), first);
  Frames(7);
  EXPECT_EQ(Fight("1001", "1101", 5).ToString(), first);
}

// The release and the sanitizer build must both arrive at this one digest. The warriors have numbers of their own, so
// that balancing the roles leaves it alone.
TEST_F(ReplayTest, EveryBuildPlaysTheSameBattle) {
  EXPECT_EQ(PinnedBattle(), "win=1 frames=4593 digest=ce6504b926fb5fc9")
      << "After a change to the rules, the skills or the animations, pin the new line. If only one of the two builds "
         "disagrees, the battle depends on something that it must not.";
}

TEST_F(ReplayTest, ABattleStartedOverAnotherEndsItAndFightsAsItWouldAlone) {
  const std::string alone = Fight("1001", "1101", 5).ToString();
  const Census before = TakeCensus();
  for (const int frames : {0, 30, 400}) {
    std::optional<BattleResult> ended;
    const auto running = BATTLE::Start(1003, BATTLE::BATTLE_CONFIG_DEV, troopOfTeams({"1002"}));
    EVENT::AddEventListener(nullptr, *running, BATTLE::EVENT_BATTLE_END,
                            [&](const BattleResult& result) { ended = result; });
    Frames(frames);
    EXPECT_EQ(Fight("1001", "1101", 5).ToString(), alone) << frames;
    ASSERT_TRUE(ended.has_value());
    EXPECT_FALSE(ended->Win.has_value());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  EXPECT_EQ(TakeCensus(), before);
}

TEST_F(ReplayTest, LeavingAtAnyMomentLeavesNothingBehind) {
  const Census before = TakeCensus();
  // One that is never started goes with the next.
  BATTLE::Create(101, BATTLE::BATTLE_CONFIG_DEV, troopOfTeams({"102"}));
  for (const int frames : {3, 90, 250, 333, 480, 600}) {
    for (const bool paused : {false, true}) {
      const TroopRef attackers = troopOfTeams({"1002"});
      attackers->SetAutoFight(true);
      battle = BATTLE::Start(1003, BATTLE::BATTLE_CONFIG_DEV, attackers, nullptr, frames);
      Frames(frames);
      if (paused && frames == 333) StepUntil([&] { return battle->GetPauseCount() > 0; });
      if (paused) battle->Pause();
      battle->Exit();
      EXPECT_EQ(battle->GetResult().Win, std::nullopt);
      EXPECT_EQ(battle->GetResult().Outcome(), BattleOutcome::Left);
      EXPECT_EQ(TakeCensus(), before) << frames;
    }
  }
  // No tag is left paused, and a runtime can end in the middle of a battle.
  EXPECT_TRUE(Fight("101", "102", 1).result.Win.has_value());
  battle = BATTLE::Start(1003, BATTLE::BATTLE_CONFIG_TIANTI, troopOfTeams({"1002"}));
  Seconds(10);
}

}  // namespace
}  // namespace tormelix
