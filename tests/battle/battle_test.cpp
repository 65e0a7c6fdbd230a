/*
 * Plays whole battles step by step and checks stages, results, statistics, skills and the screens'
 * calls. A test usually builds troops of dummies, begins a battle, advances it by seconds or until
 * a condition holds, and then reads the warriors, the damage map or the result. Diary takes the
 * place of the real screens and turns their calls into lines, so that the order of calls can be
 * compared. Defender() is asked anew at each use, because a new stage brings a new defender.
 */
#include "battle/battle_test.h"

#include "battle/fight/battle_scene.h"
#include "support/sample_player.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSilenceAll = 51007;
constexpr int kShieldAll = 51001;
// Its skills: it attacks, it hides its master once it stands, it dies after a while, and then shows its master again.
constexpr int kIllusion = 130500;

// Writes down what the battle tells its screens.
class Diary : public BattleScreens, public HudView, public LoadingView, public std::enable_shared_from_this<Diary> {
 public:
  std::vector<std::string> lines;

 private:
  // One object plays the factory, the loading view and the HUD, so that their calls fall into one
  // list in true order. shared_from_this throws unless a shared_ptr already owns the Diary, which
  // is why the tests make it with make_shared.
  std::shared_ptr<LoadingView> CreateLoading(engine::Node&, int steps, const std::string& background) override {
    lines.push_back(fmt::format("load {} {}", steps, background));
    return shared_from_this();
  }
  std::shared_ptr<HudView> CreateHud(engine::Node&, BATTLE::clsBattle&) override { return shared_from_this(); }
  // A full battle writes this twice, once after loading and once at its end.
  void Dispose() override { lines.push_back("dispose"); }
  void SetFightCount(int count, int total) override { lines.push_back(fmt::format("stage {}/{}", count, total)); }
  void StartCountDown(double seconds) override { lines.push_back(fmt::format("count {}", seconds)); }
  void SetManualSkillEnabled(bool enabled) override {
    // Enabling may be repeated, so a second "buttons on" in a row is swallowed; disabling is
    // written each time. Reading back() needs an earlier line, which loading has written by then.
    if (!enabled || lines.back() != "buttons on") lines.push_back(enabled ? "buttons on" : "buttons off");
  }
  void SetAutoFightEnabled(bool enabled) override { lines.push_back(fmt::format("auto {}", enabled)); }
  void SetExitBgEnabled(bool enabled) override { lines.push_back(fmt::format("exit {}", enabled)); }
  void SetDamageDataEnabled(bool) override { lines.push_back("boss"); }
};

class LifecycleTest : public BattleTest {
 protected:
  // Waits for the battle's end, as a game mode does.
  BattleResult Finish() {
    // The listener has to be in place before the battle ends, so call this while it still runs: an
    // end that has passed would not be heard. The result is copied out, since the battle may be
    // gone when the caller reads it.
    std::optional<BattleResult> result;
    const auto mode = New<clsObject>();
    mode->AddEventListener(*battle, BATTLE::EVENT_BATTLE_END, [&](const BattleResult& data) { result = data; });
    StepUntil([&] { return result.has_value(); });
    mode->Release();
    return *result;
  }

  clsWarrior& Summon(int roleId) {
    // The summoned warrior must stand in the team as soon as the buff is attached, because the
    // next line takes the newest of the living.
    Attach(8001, Attacker(), {{"npcId", roleId}, {"grade", 1}, {"summonPosition", "front"}});
    return *Attacker().GetTeam().GetAlives().back();
  }
};

TEST_F(LifecycleTest, PlaysItsStagesAndReportsTheResult) {
  // The coefficient gives back a tenth of full health between stages. With the dummy's 1000
  // health, the 500 set below becomes 600 in stage 2.
  const Dummy rifleman{.skills = {kRifle}, .attributes = {{Attribute::RebloodCo, 0.1}}};
  const TroopRef attackers = TroopOf({{{2, rifleman}, {3, rifleman}, {4, Dummy{.role = 31011}}}});
  // Two defending teams make two stages, and the two backgrounds set below serve them in that
  // order. The result reports the last one shown, 1021.
  battle = BATTLE::Create({}, BATTLE::BATTLE_CONFIG_CHART, attackers, TroopOf({{{3, Dummy{}}}, {{3, Dummy{}}}}));
  const auto diary = std::make_shared<Diary>();
  battle->SetScreens(diary);
  battle->SetFightBgMap({1001, 1021});
  battle->SetBossBattleFlag(true);
  battle->Start();
  Seconds(3);
  Kill(Attacker(4));
  Attacker().SetHp(500);
  StepUntil([&] { return battle->GetFightCount() == 2; });
  EXPECT_EQ(Attacker().GetHp(), 600);

  const BattleResult result = Finish();
  EXPECT_THAT(diary->lines,
              ElementsAre("load 5 publish/map/1001.png", "dispose", "stage 1/2", "boss", "count 90", "buttons on",
                          "buttons off", "stage 2/2", "count 90", "buttons on", "buttons off", "dispose"));
  EXPECT_EQ(result.Win, true);
  EXPECT_EQ(result.Outcome(), BattleOutcome::Won);
  EXPECT_THAT(result.AliveList, ElementsAre(kSoldier, kSoldier));
  EXPECT_THAT(result.DeadList, ElementsAre(31011));
  EXPECT_EQ(result.Background, "publish/map/1021.png");
  EXPECT_EQ(result.Harm, 2000);
  // Warriors of one role share a row, so the two soldiers count as an Amount of 2. The row also
  // holds the 1e9 of the Kill above, which fell on the attackers' own side. The battle's Harm
  // leaves that out and has just the health of two defenders, 1000 each.
  const DamageInfo& row = result.DamageInfoMap.at(Camp::CAMP_ATTACK).WarriorsDmg.at(kSoldier);
  EXPECT_EQ(row.Amount, 2);
  EXPECT_EQ(row.Damage, 1e9 + 2000);
  // The end of a battle has to clear both the current battle and its scene, or the next test would
  // start on top of them.
  EXPECT_EQ(BATTLE::GetCurrent(), nullptr);
  EXPECT_EQ(SCENE::GetSceneStackSize(), 0);
}

TEST_F(LifecycleTest, RunningOutOfTimeLosesWhateverHappensAfterwards) {
  const TroopRef attackers = TroopOf({{{3, Dummy{}}}});
  Begin(attackers, TroopOf({{{3, Dummy{}}}}));
  Seconds(10);
  // Pauses are counted: after two pauses and one resume the battle still stands, so the 100
  // seconds that follow cost no battle time.
  battle->Pause();
  battle->Pause();
  battle->Resume();
  Seconds(100);
  battle->Resume();
  // The stage allows 90 seconds and 10 were used before the pause, which leaves 80, within a
  // frame.
  EXPECT_NEAR(StepUntil([&] { return battle->GetFight().GetEnd(); }), 80 * CONST::FRAME_RATE, 1);

  // The defender falls after the clock has run out but before the result is reported, and this
  // must not turn the loss into a win.
  Kill(Defender());
  const BattleResult result = Finish();
  EXPECT_EQ(result.Win, false);
  EXPECT_EQ(result.Outcome(), BattleOutcome::Lost);
  // The attacker is still on its feet, yet a battle lost on time reports no survivors.
  EXPECT_THAT(result.AliveList, IsEmpty());
}

TEST_F(LifecycleTest, AnEmptyTeamLosesAtOnce) {
  const TroopRef attackers = TroopOf({{{3, Dummy{}}}});
  // Both defending teams are empty, so each stage is over without a blow and the attackers win.
  Begin(attackers, TroopOf({{}, {}}));
  EXPECT_EQ(Finish().Win, true);
}

TEST_F(LifecycleTest, ATeamClosesUpWhenTheEnemysFrontFalls) {
  Stand({{3, Dummy{}}}, {{3, Dummy{}}, {13, Dummy{}}});
  EXPECT_NEAR(Attacker().GetPosition().x, 1, 1e-3);
  // This fells the defender in place 3. The one in place 13 lives on, so the stage continues and
  // the attacker moves from x 1 to -1.
  Kill(Defender());
  Seconds(2);
  EXPECT_NEAR(Attacker().GetPosition().x, -1, 1e-3);
}

TEST_F(LifecycleTest, ASummonInALaterStageCastsItsOpeningSkillsAndCreditsItsMaster) {
  const TroopRef attackers = TroopOf({{{3, Dummy{}}}});
  // The empty first team brings the battle to stage 2 by itself, so the summon arrives in a later
  // stage. A million health keeps the defender standing through the illusion's whole life, or the
  // battle would end too early.
  Begin(attackers, TroopOf({{}, {{3, Dummy{.attributes = {{Attribute::MaxHp, 1e6}}}}}}));
  Seconds(7);
  ASSERT_EQ(battle->GetFightCount(), 2);

  const clsWarrior& illusion = Summon(kIllusion);
  StepUntil([&] { return !Attacker().GetIsTarget(); }, 3);
  StepUntil([&] { return illusion.GetDead(); }, 30);
  // The master is shown again by a skill that follows the illusion's death, hence one more frame.
  Frames(1);
  EXPECT_TRUE(Attacker().GetIsTarget());
  // The illusion gets no row of its own: what it deals is booked under its master's role.
  EXPECT_THAT(battle->GetDamageInfoMap().at(Camp::CAMP_ATTACK).WarriorsDmg, testing::SizeIs(1));
  EXPECT_GT(battle->GetDamageInfoMap().at(Camp::CAMP_ATTACK).WarriorsDmg.at(kSoldier).Damage, 0);

  // The illusion is dead by now, so a fresh summon is needed to be the one left standing when the
  // master falls.
  Summon(kSoldier);
  Kill(Attacker());
  EXPECT_FALSE(battle->GetFight().GetEnd()) << "a summon holds the field";
}

TEST_F(LifecycleTest, StarSkillsCostAndFillByTheWholeTroop) {
  const TroopRef attackers = TroopOf({{{1, Dummy{}}, {3, Dummy{}}}}, {SKILL::CreateVirtualSkill(kSilenceAll, 1)});
  const TroopRef defenders = TroopOf({{{3, Dummy{}}}}, {SKILL::CreateVirtualSkill(kSilenceAll, 4)});
  battle = BATTLE::CreateSkirmish(attackers, defenders, 1, BATTLE::BATTLE_CONFIG_CHART);
  battle->Start();
  Seconds(3);
  // The defenders' troop no longer lists a manual skill, yet the statistics still know its level,
  // 4.
  EXPECT_THAT(defenders->GetSkillByType(SKILL::TYPE_MANUAL), IsEmpty());
  EXPECT_EQ(battle->GetDamageInfoMap().at(Camp::CAMP_DEFEND).SkillsDmg.at(kSilenceAll).Level, 4);

  attackers->SetAutoFight(true);
  // The cost is shared by the troop, 600 for each of its two warriors. At 600 + 599 = 1199 nothing
  // happens for five frames; the one point added below makes 1200, and automatic play casts in the
  // next frame. The cast shows as a pause of the battle.
  Attacker(1).AddMp(600);
  Attacker(3).AddMp(599);
  Frames(5);
  EXPECT_EQ(battle->GetPauseCount(), 0);
  Attacker(3).AddMp(1);
  Frames(1);
  EXPECT_EQ(battle->GetPauseCount(), 1);
  StepUntil([&] { return BUFF::HasStatus(Defender(), Attribute::BanSkill); }, 5);
}

TEST_F(LifecycleTest, StarSkillsServeTheTeamThatFollowsABeatenOne) {
  const TroopRef attackers = TroopOf({{{3, Dummy{}}}});
  // The test keeps this one reference through both stages, because the same skill object has to
  // find the new team once the first is beaten. Targets remembered from stage 1 would name a dead
  // warrior.
  const SkillRef starSkill = SKILL::CreateVirtualSkill(kShieldAll, 1);
  Begin(attackers, TroopOf({{{3, Dummy{}}}, {{3, Dummy{}}}}, {starSkill}));
  for (const int stage : {1, 2}) {
    StepUntil([&] { return battle->GetFightCount() == stage; });
    Seconds(3);
    EXPECT_THAT(starSkill->GetTargets().GetAvailableTargetList(), ElementsAre(&Defender()));
    Kill(Defender());
  }
}

TEST_F(LifecycleTest, DamageOfASourceWithoutARowIsLeftOutOfTheStatistics) {
  Stand({{3, Dummy{}}}, {{3, Dummy{}}});
  const SkillRef formationSkill = SKILL::CreateVirtualSkill(61042, 1);
  battle->GetAttackTroop().AddSkill(formationSkill);
  // The harm itself still lands, 1000 - 10 = 990. Only the bookkeeping skips a caster that has no
  // row.
  Defender().DoHarm({.Hp = -10}, formationSkill->GetCaster());
  EXPECT_EQ(Defender().GetHp(), 990);
  EXPECT_THAT(battle->GetDamageInfoMap().at(Camp::CAMP_ATTACK).SkillsDmg, IsEmpty());
}

// A number rises from a warrior's head where it stands, and near an edge of the screen is moved in until all of it
// shows, for the whole of its rise.
TEST_F(LifecycleTest, TheNumbersOfAWarriorAtTheEdgeStayOnTheScreen) {
  Stand({{3, Dummy{}}}, {{3, Dummy{}}});
  engine::Node& numbers = battle->GetScene().GetFloatLayer();
  const engine::Size screen = GetDirector().GetVisibleSize();
  // Reads the newest number, the last child of the layer, right after it appears. The 60 added at
  // the top is two rises of 30, so the text must fit there before it has begun to move.
  const auto shown = [&] {
    const engine::Rect text = numbers.GetChildren().back()->GetWorldBounds();
    // A heal rises twice by at least 30.
    return text.x >= 0 && text.x + text.width <= screen.width && text.Top() + 60 <= screen.height;
  };
  Attacker().DoHarm({.Hp = -40}, Defender());
  const engine::Vec2 head = numbers.GetChildren().back()->GetPosition();
  EXPECT_TRUE(shown());
  // Each step starts where the last one ended, so x lies 40, then -40, then 0 from the start. The
  // last step is back at the first x but 60 higher, which tries the top edge.
  for (const Vector3 away : {Vector3{40, 0, 0}, Vector3{-80, 0, 0}, Vector3{40, 0, 60}}) {
    Attacker().SetPosition(Attacker().GetPosition() + away);
    Attacker().UpdateScreenStatus(true);
    Attacker().DoHelp({.Hp = 210});
    EXPECT_TRUE(shown()) << away.x << "," << away.z;
  }
  Attacker().DoHarm({.Hp = -40}, Defender());
  // Moving a number in from the edge must leave no lasting shift: a later one has to rise near the
  // first one's x again.
  EXPECT_NEAR(numbers.GetChildren().back()->GetPosition().x, head.x, 10) << "back where it stood, as it was";
}

TEST_F(LifecycleTest, FieldsThePlayersHeroesAndSparesABeginnerTheControls) {
  // The player's data has to be there first, since CreateByRoleIds looks its heroes up. Role 1102
  // is not among them and is refused.
  LoadSamplePlayer();
  EXPECT_THAT([] { TROOP::CreateByRoleIds({{3, 1102}}); }, testing::ThrowsMessage<Error>("illegal roleId:1102"));
  battle = BATTLE::Create(101010, BATTLE::BATTLE_CONFIG_TIANTI, TROOP::CreateByRoleIds({{3, kHero}, {1, 2101}}));
  const auto diary = std::make_shared<Diary>();
  battle->SetScreens(diary);
  // Full and on auto before there is a field.
  battle->GetAttackTroop().InitMp(1);
  battle->Start();
  StepUntil([&] { return battle->HasLoaded(); });
  EXPECT_THAT(diary->lines, testing::IsSupersetOf({"auto false", "exit false"}));
  // The unit 2101 in place 1 fights along but is no hero, so the list holds just the one in place
  // 3.
  EXPECT_THAT(battle->GetAttackTroop().GetHeroList(), ElementsAre(&Attacker()));
  EXPECT_THAT(Attacker().GetRole().skills, testing::SizeIs(2)) << "its quality opens no more";
}

TEST_F(LifecycleTest, BuildsARivalsTroopFromItsRecords) {
  // Place 4 names 2101, for which there is no record under role, and the finished team has place 3
  // alone. An initMp of 1 fills the hero, so its manual skill can be paid for at once.
  const TroopRef troop = TROOP::CreateByData({.role = {{kHero, {.SId = "9", .TypeId = kHero, .Level = 30}}},
                                              .teams = {{{3, kHero}, {4, 2101}}},
                                              .starskill = {{1, {kSilenceAll, 2}}},
                                              .initMp = 1});
  EXPECT_THAT(troop->GetCurrentTeam().GetRoles(), ElementsAre(testing::Key(3)));
  EXPECT_TRUE(troop->GetHeroList().at(0)->GetManualSkill()->CheckMp());
  const SkillRef& starSkill = troop->GetSkillByType(SKILL::TYPE_MANUAL).at(0);
  // The caster of a star skill takes its level from the hero's record, 30, not from the skill's
  // own level, 2.
  EXPECT_EQ(starSkill->GetCaster().GetAttr(Attribute::Level), 30);
  EXPECT_GT(starSkill->GetMp(), 0);
}

TEST_F(LifecycleTest, FindsItsTeamsAndFailsPlainlyWithoutThem) {
  EXPECT_EQ(BATTLE::GetBattleTeamId(101), "101");
  EXPECT_EQ(BATTLE::GetBattleTeamId("bh_1002", 1), "blackhole_2");
  EXPECT_THAT([] { BATTLE::GetBattleTeamId(101, 2); },
              testing::ThrowsMessage<Error>("battleTypeId=101,fightCount=2,teamId is nil!"));
  // Stages take a team and a background from the same place in two lists, so the lists must be
  // equally long and every team named must exist.
  for (const auto& [id, row] : GImport<BattleTable>().Battle) {
    EXPECT_EQ(row.FightBg.size(), row.NPCTeam.size()) << id;
    for (const std::string& team : row.NPCTeam) EXPECT_TRUE(GetTables().List<TeamModule>().contains(team)) << id;
  }

  const TroopRef attackers = TroopOf({{{3, Dummy{}}}});
  EXPECT_THROW(BATTLE::Create(-1, BATTLE::BATTLE_CONFIG_DEV, attackers), Error);
  EXPECT_THROW(BATTLE::Start({}, BATTLE::BATTLE_CONFIG_DEV, attackers, TroopOf({{}})), Error);
  // A battle that could not be made must leave no scene behind.
  EXPECT_EQ(SCENE::GetSceneStackSize(), 0);
}

}  // namespace
}  // namespace tormelix
