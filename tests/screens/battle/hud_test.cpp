// Real battles, played through the HUD.
#include <gmock/gmock.h>

#include <set>

#include "account/account.h"
#include "battle/fight/battle_scene.h"
#include "battle/fight/fight.h"
#include "battle/fight/troop.h"
#include "battle/simulation.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "drive/guide_check.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "screens/battle/hud/common_loading.h"
#include "screens/battle/hud/fight_timeout_window.h"
#include "screens/battle/hud/hp_bar.h"
#include "screens/battle/hud/ui_battle.h"
#include "screens/battle/result/fight_fail_window.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/guide/hp_max_prompt_widget.h"
#include "support/logged_in_test.h"
#include "ui/armature.h"

namespace tormelix {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each id serves as the role's type, as its key in the save and, written as text, as its SId.
constexpr int kCaptain = 1101;
constexpr int kNurse = 1102;
constexpr int kGunner = 2101;
constexpr int kFighter = 2111;

// Gives each test a logged-in player with four heroes and the steps of a battle: create() or
// start(), then frames, taps or playToTheEnd(). The battle's end event fills result, which the
// tests poll.
class HudTest : public LoggedInTest {
 protected:
  explicit HudTest(Settings settings = {}) : LoggedInTest(std::move(settings)) {
    LogIn([](UserSaveData& save) {
      for (const int id : {kCaptain, kNurse, kGunner, kFighter}) {
        save.Role[id] = {.SId = std::to_string(id), .TypeId = id, .Level = 12, .Star = 3, .Quality = 4};
      }
      SetTracks(save, {.Normal = {.Progress = 10201}});
    });
  }

  // The gunner stands in two places, so five units come from four roles.
  static TroopRef fleet(std::vector<int> starSkills = {51001}) {
    SKILL::SkillList skills;
    for (const int id : starSkills) skills.push_back(SKILL::CreateVirtualSkill(id, 2));
    return TROOP::CreateByRoleIds({{2, kGunner}, {4, kGunner}, {3, kCaptain}, {14, kNurse}, {32, kFighter}}, skills);
  }

  // Only builds the battle, for tests that must set something or watch the loading before it
  // starts. The listener is attached here, ahead of Start(), so no end can be missed. An earlier
  // result is not cleared: a test that plays several battles and reads each result has to empty it
  // itself.
  void create(TroopRef attackers, std::vector<TeamId> foes, BattleConfigId config = BATTLE::BATTLE_CONFIG_CHART) {
    battle = BATTLE::CreateSkirmish(std::move(attackers), TROOP::CreateByTeamIds(foes), 7, config);
    EVENT::AddEventListener(nullptr, *battle, BATTLE::EVENT_BATTLE_END,
                            [this](const BattleResult& end) { result = end; });
  }

  // Waits until the clock reads 01:29, so a test that uses this begins with 89 seconds left. The
  // clock test counts on that.
  void start(TroopRef attackers, std::vector<TeamId> foes, BattleConfigId config = BATTLE::BATTLE_CONFIG_CHART) {
    create(std::move(attackers), std::move(foes), config);
    battle->Start();
    Expect("fight_ui_canvas:exitBg.countdown", "01:29");
  }

  // A cast to a reference throws if the layer is of another type, instead of handing on a null.
  // The HUD belongs to the battle, so the reference must not outlive it.
  UI_BATTLE::clsBattleUI& hud() { return dynamic_cast<UI_BATTLE::clsBattleUI&>(battle->GetUILayer()); }

  void playToTheEnd() {
    // Stops as soon as the end event has filled result. The limit of 300 rounds makes a battle
    // that never ends fail rather than hang.
    for (int second = 0; !result && second < 300; ++second) Frames(60);
    ASSERT_TRUE(result);
  }

  // Lists the attackers first, then the defenders. The pointers are borrowed from the troops and
  // the list is a snapshot, so it is taken anew where the battle runs on.
  std::vector<WARRIOR::clsWarrior*> everyWarrior() const {
    std::vector<WARRIOR::clsWarrior*> warriors;
    for (const TROOP::clsTroop* troop : {&battle->GetAttackTroop(), &battle->GetDefendTroop()}) {
      std::ranges::copy(troop->GetAllWarriors(), std::back_inserter(warriors));
    }
    return warriors;
  }

  std::shared_ptr<BATTLE::clsBattle> battle;
  // Empty until the battle ends. Its Win is optional as well: a battle that is quit has a result
  // but no verdict.
  std::optional<BattleResult> result;
};

// The same, on a screen of another shape.
class ShapedHudTest : public HudTest, public testing::WithParamInterface<const char*> {
 protected:
  // GetParam is static in GoogleTest, so it can be called here although the base that provides it
  // is built after HudTest.
  ShapedHudTest() : HudTest(Sized(GetParam())) {}
};

// The fifth planet's rebels are riflemen and gunners of the player's own race, and one of them is an elite.
constexpr char kRebelsWithAnElite[] = "pt_101050";

// Whether the figure shows that battle picture on the bone, in the picture's own colours.
bool showsInItsOwnColours(const engine::Skeleton& figure, std::string_view bone, const std::string& picture) {
  const engine::Skeleton::BoneImage* shown = figure.GetBoneImage(bone);
  const engine::Frame wanted = GetDirector().GetResources().GetFrame(picture);
  // A bone without an image counts as not showing the picture. The paint is compared too, since
  // the right picture under a tint would hide its own colours.
  return shown && shown->paint == engine::Skeleton::ImagePaint::Own && shown->image.frame.texture == wanted.texture &&
         shown->image.frame.size == wanted.size;
}

TEST_F(HudTest, ABattleIsLoadedCastPausedResumedAndWon) {
  // Two enemy teams make two fights, hence the "1/2" below.
  create(fleet(), {"pt_102010", "pt_102020"});
  // start() would wait for the countdown, and by then the loading screen to be checked here would
  // be gone.
  battle->Start();
  Wait("ui_common_loading:");
  Frames(8);
  Shot("battle_loading.png");
  Expect("ui_common_loading:map.update_panel.percent", "100%");
  Expect("fight_ui_canvas:text_fight_count", "1/2");

  UI_BATTLE::clsSkillWidget& button = *hud().GetHeroSkillWidgetList().at(0);
  // The skill is full at once, so only the missing units can keep the button from lighting up.
  button.GetSkill().InitMp(1);
  EXPECT_FALSE(button.IsEffectShown()) << "nobody stands yet";
  WaitUntil([&] { return button.IsEffectShown(); }, "the skill to be ready");
  Frames(150);
  Shot("battle_hud.png");
  Tap("ui_fight_skill_button@1:panel.btn_use_skill");
  // Casting a hero's skill holds one pause on the battle and gives it back by itself. The count
  // has to return to 0 before the exit button adds a pause of its own.
  WaitUntil([&] { return battle->GetPauseCount() == 1; }, "bullet time");
  EXPECT_FALSE(button.IsEffectShown());
  WaitUntil([&] { return battle->GetPauseCount() == 0; }, "its end");

  Tap("fight_ui_canvas:exitBg.btn_exit");
  Wait("ui_fight_timeout:panel");
  const std::string clock = TextOf("fight_ui_canvas:exitBg.countdown");
  // Two seconds' worth of frames, enough for a running countdown to change its text.
  Frames(120);
  EXPECT_EQ(TextOf("fight_ui_canvas:exitBg.countdown"), clock);
  Shot("battle_pause.png");
  Tap("ui_fight_timeout:panel.btn_return");
  EXPECT_EQ(battle->GetPauseCount(), 0);

  Tap("fight_ui_canvas:autofight");
  EXPECT_TRUE(battle->GetAttackTroop().GetAutoFight());
  playToTheEnd();
  ASSERT_EQ(result->Win, true);

  // The rewards and levels are made up for the window. Only the damage table comes from the battle
  // just played.
  const auto window = FIGHT_WIN_WINDOW::Create(3, 12, 1280, 0, 12, {{1001, 2}, {1005, 1}, {51001, 3}});
  window->SetRoleExp(60);
  window->SetDamageDataBtnEnabled(result->DamageInfoMap);
  window->Open();
  Frames(160);
  Shot("battle_victory.png");
  Tap("ui_fight_results_win:win_panel.reward_panel.btn_data");
  Frames(40);
  const double dealt = result->DamageInfoMap.at(Camp::CAMP_ATTACK).WarriorsDmg.at(kGunner).Damage;
  // The format would round, so the fraction is cut off first: 1234.7 has to read 1234 and not
  // 1235.
  Expect("ui_fight_hurt:panel.own_panel", fmt::format("{:.0f}", std::floor(dealt)));
  // The two gunners share one row, which shows their number.
  Expect("ui_fight_hurt:panel.own_panel", "x2个");
  Shot("battle_damage.png");
}

TEST_F(HudTest, ACrowdedBattleTakesFewDrawCalls) {
  start(TROOP::CreateByTeamIds({"newbieteamwe"}, {SKILL::CreateVirtualSkill(51001, 2)}), {"newbieteamenemy_1"});
  battle->GetAttackTroop().SetAutoFight(true);
  // Keeps the worst of up to four samples, 240 frames apart, and stops sampling if the battle ends
  // early.
  int most = 0;
  for (int sample = 0; sample < 4 && !result; ++sample) {
    Frames(240);
    most = std::max(most, Draw());
  }
  EXPECT_LE(most, 40);
}

TEST_F(HudTest, AWeakFleetLoses) {
  start(TROOP::CreateByRoleIds({{3, kGunner}}), {"pt_1001010"});
  playToTheEnd();
  EXPECT_EQ(result->Win, false);
  // The defeat window takes the same damage table as the victory window.
  FIGHT_FAIL_WINDOW::Open()->SetDamageDataBtnEnabled(result->DamageInfoMap);
  Frames(10);
  Shot("battle_defeat.png");
}

TEST_F(HudTest, TheClockRunsOutWithTheStage) {
  start(TROOP::CreateByRoleIds({{3, kGunner}}), {"pt_101010"});
  // Plays the 89 seconds that are left after start(), at 60 frames a second. Everyone's health is
  // refilled before each frame, so neither side can fall and only the clock can end the battle.
  for (int frame = 0; frame < 89 * 60; ++frame) {
    for (const TROOP::clsTroop* troop : {&battle->GetAttackTroop(), &battle->GetDefendTroop()}) {
      for (WARRIOR::clsWarrior* warrior : troop->GetAllWarriors()) warrior->SetHp(1e9);
    }
    Frames(1);
  }
  Expect("fight_ui_canvas:exitBg.countdown", "00:00");
  // Reaching 00:00 is not yet the end. That comes shortly after, and running out of time counts as
  // a defeat.
  EXPECT_FALSE(battle->GetFight().GetEnd());
  playToTheEnd();
  EXPECT_EQ(result->Win, false);
}

TEST_F(HudTest, QuittingEndsTheBattleWithoutAVerdictAndLeavesNothingBehind) {
  std::vector<bool> endedBeforeTheExit;
  // Checks the order of the two events: value() throws if the battle's end has not already filled
  // result when the exit is announced. The exchange also empties result for the next round, and
  // the comparison records whether the verdict was missing.
  EVENT::AddEventListener(nullptr, USER::GetPlayer(), FIGHT_TIMEOUT_WINDOW::EVENT_BATTLE_EXIT,
                          [&] { endedBeforeTheExit.push_back(std::exchange(result, {}).value().Win == std::nullopt); });
  // Plays a little, opens and closes the formation view, switches the sound in the pause window
  // and quits. The test's own hold on the battle is dropped before the last 120 frames, so that
  // whatever is released late is gone when the objects are counted.
  const auto playAndQuit = [&](std::string_view soundButton) {
    start(fleet(), {"pt_102010"});
    Frames(200);
    Tap("fight_ui_canvas:btn_zhenlie_view");
    battle->GetScreens().CloseZhenlieView();
    Tap("fight_ui_canvas:exitBg.btn_exit");
    Tap(soundButton);
    Tap("ui_fight_timeout:panel.btn_exit");
    battle.reset();
    Frames(120);
    return CountObjects();
  };
  // The first round gives the count to compare with, since things that are loaded once and kept
  // are already in it. A second round that ends with more has left something behind.
  const size_t objects = playAndQuit("ui_fight_timeout:panel.btn_voice_open");
  EXPECT_EQ(ACCOUNT::GetSystemConfMap().BackGroundMusic, false);
  EXPECT_EQ(ACCOUNT::GetSystemConfMap().GameSound, false);
  EXPECT_EQ(playAndQuit("ui_fight_timeout:panel.btn_voice_close"), objects);
  EXPECT_EQ(ACCOUNT::GetSystemConfMap().GameSound, true);
  EXPECT_THAT(endedBeforeTheExit, ElementsAre(true, true));
}

TEST_F(HudTest, TheSettingSharesTheButtonsBetweenTheColumns) {
  // Each row gives the layout setting, then the buttons on the left and on the right. The same
  // four are shared out as 0+4, 2+2 or 4+0.
  const std::tuple<int, size_t, size_t> cases[] = {{1, 0, 4}, {2, 2, 2}, {3, 4, 0}};
  for (const auto& [layout, left, right] : cases) {
    ACCOUNT::SetSystemConfMap({.BattleLayout = layout});
    start(fleet({51001, 51002, 51004}), {"pt_101010"});
    EXPECT_EQ(hud().Child("left_panel").GetChildren().size(), left) << layout;
    EXPECT_EQ(hud().Child("right_panel").GetChildren().size(), right) << layout;
    // The old battle has to leave, with a frame to do so, before the next round starts another.
    battle->Exit();
    Frames(1);
  }
}

TEST_F(HudTest, AStarSkillCastsOnlyWhenItIsFull) {
  start(fleet(), {"pt_102010"});
  UI_BATTLE::clsSkillWidget& button = *hud().GetStarSkillWidgetList().at(0);
  SKILL::clsBaseSkill& skill = button.GetSkill();
  // Until the units stand the button is disabled, and a tap that does nothing would say nothing
  // about the charge.
  WaitUntil([&] { return button.GetEnabled(); }, "the first stand");
  // A cast shows as a drop in the skill's charge. A charge that merely grows during the tap is not
  // taken for one.
  const auto tapCasts = [&] {
    const double before = skill.GetMp();
    Tap("ui_fight_skill_button@3:panel.btn_use_skill");
    return skill.GetMp() < before;
  };
  skill.InitMp(0.5);
  EXPECT_FALSE(tapCasts());
  skill.InitMp(1);
  EXPECT_TRUE(button.IsEffectShown());
  EXPECT_TRUE(tapCasts());
}

TEST_F(HudTest, TheLadderLocksAutoFightAndHidesTheExit) {
  start(fleet(), {"pt_102010"}, BATTLE::BATTLE_CONFIG_TIANTI);
  EXPECT_FALSE(IsShown("fight_ui_canvas:exitBg.btn_exit"));
  std::optional<engine::Rect> tip;
  // Hold() keeps the test busy until the finger lifts, and the tip is there only while it is down.
  // A timer therefore measures it in the middle of the press.
  TIMER::CallOnce(0.2, [&] {
    if (const auto* box = drive::Target("ui_msg_box_modeless:bg").Find(GetDirector())) tip = box->GetWorldBounds();
  });
  Hold("fight_ui_canvas:autofight", 20);
  // value() throws if the timer never found the tip, so a tip that fails to appear cannot pass.
  // The check itself is that the box does not run off the right edge.
  EXPECT_LE(tip.value().Right(), GetDirector().GetVisibleSize().width);
  EXPECT_FALSE(IsShown("ui_msg_box_modeless:bg"));
  Tap("fight_ui_canvas:autofight");
  EXPECT_TRUE(battle->GetAttackTroop().GetAutoFight());
}

TEST_F(HudTest, ABossBattleCountsTheDamage) {
  create(fleet(), {"blackhole_1"}, BATTLE::BATTLE_CONFIG_BLACKHOLE);
  // Set between create() and Start(), so the HUD comes up with the damage counter in place of the
  // fight count.
  battle->SetBossBattleFlag(true);
  battle->Start();
  Expect("fight_ui_canvas:black_hole_harm.number_harm", "0");
  EXPECT_FALSE(IsShown("fight_ui_canvas:text_fight_count"));
  WaitUntil([&] { return battle->GetResult().Harm > 0; }, "a hit");
  // Read at once instead of waited for: no frame passes between the two readings, so label and
  // result must agree at the same moment.
  EXPECT_EQ(TextOf("fight_ui_canvas:black_hole_harm.number_harm"), fmt::format("{}", battle->GetResult().Harm));
}

TEST_F(HudTest, AnHpBarTrailsAHitAndStaysCentredOverEitherSide) {
  start(fleet(), {"pt_102010"});
  for (const TROOP::clsTroop* troop : {&battle->GetAttackTroop(), &battle->GetDefendTroop()}) {
    WARRIOR::clsWarrior& warrior = *troop->GetAllWarriors().at(0);
    auto& bar = dynamic_cast<BATTLE_HP_BAR::clsHpBar&>(warrior.GetHpBar());
    EXPECT_FALSE(bar.IsVisible());
    // Halving the health sets the bar's goal at 50 percent. Update() is called by hand to bring
    // the bar up and into place without letting a frame pass.
    warrior.SetHp(warrior.GetHp() / 2);
    bar.Update();
    // Both points are compared in world coordinates, so the check holds for either side whatever
    // the scale or mirroring of the unit's node.
    EXPECT_NEAR(bar.GetCProto().GetChildren().at(0)->GetWorldBounds().Center().x,
                warrior.GetNode()->ToWorld(warrior.GetHeadPoint()).x, 0.01);

    // The pause stops the fight but not the draining strip: from 100 it is halfway, near 75, after
    // 15 frames and has settled at 50 after 120 more.
    battle->Pause();
    Frames(15);
    EXPECT_NEAR(bar.GetHpSprite().getPercent(), 75, 2);
    Frames(120);
    EXPECT_NEAR(bar.GetHpSprite().getPercent(), 50, 0.01);
    EXPECT_TRUE(bar.IsVisible()) << "its time stands still with the battle";
    battle->Resume();
  }
}

TEST_F(HudTest, EveryUnitShowsItsSideAndTheEliteItsOwnRingAtTheSizeOfItsRow) {
  start(fleet(), {kRebelsWithAnElite});
  std::map<std::string, std::vector<const WARRIOR::clsWarrior*>> looks;
  for (const WARRIOR::clsWarrior* warrior : everyWarrior()) {
    const engine::Skeleton& figure = warrior->GetArmature()->GetSkeleton();
    // A figure without a shadow bone is taken for a flier, and it must then have a side bone to
    // carry its mark.
    const bool flies = !figure.GetData()->FindBone("shadow");
    ASSERT_TRUE(!flies || figure.GetData()->FindBone("side"))
        << warrior->GetRole().typeId << " has no place for a mark";
    // Builds the picture's name from side, size and floor: a defender on the ground with a scale
    // above 1 gives "hostile_elite_shadow".
    const std::string look = fmt::format("{}{}_{}", warrior->GetCamp() == CONST::CAMP_ATTACK ? "ally" : "hostile",
                                         warrior->GetRole().scale > 1 ? "_elite" : "", flies ? "mark" : "shadow");
    EXPECT_TRUE(showsInItsOwnColours(figure, flies ? "side" : "shadow",
                                     fmt::format("publish/armature/unit_lights/{}.png", look)))
        << warrior->GetRole().typeId << " should show " << look;
    looks[look].push_back(warrior);
  }
  // The loop above checks only the units that came. This makes sure that these four looks were
  // really among them.
  for (const char* look : {"ally_shadow", "ally_mark", "hostile_shadow", "hostile_elite_shadow"}) {
    EXPECT_THAT(looks, Contains(testing::Key(std::string(look))));
  }

  // The elite is drawn as much larger than a rifleman of its kind as its row says, wherever the two stand.
  const WARRIOR::clsWarrior& elite = *looks["hostile_elite_shadow"].at(0);
  // Finds an ordinary defender of the elite's own type, so that the two figures differ in nothing
  // but the row's scale.
  const auto plain = std::ranges::find(looks["hostile_shadow"], elite.GetRole().typeId,
                                       [](const WARRIOR::clsWarrior* warrior) { return warrior->GetRole().typeId; });
  ASSERT_NE(plain, looks["hostile_shadow"].end());
  // A node's scale can change with the place where the unit stands, so it is divided out. The
  // absolute value keeps a flipped node from giving a negative height.
  const auto drawnHeight = [](const WARRIOR::clsWarrior& warrior) {
    return warrior.GetArmature()->GetSkeleton().GetWorldBounds().height / std::abs(warrior.GetNode()->GetScale().y);
  };
  EXPECT_NEAR(drawnHeight(elite) / drawnHeight(**plain), elite.GetRole().scale, 0.01);
}

// Writes down which rings of the units' lights a figure draws, and in what colour.
class RingLog : public engine::Renderer {
 public:
  // Loads the three ring pictures through this renderer and notes the address of each loaded
  // image, by which DrawImage later knows them.
  RingLog() {
    for (const char* ring : {"ring", "ally_ring", "hostile_ring"}) {
      const engine::Frame frame =
          GetDirector().GetResources().GetFrame(fmt::format("publish/armature/unit_lights/{}.png", ring));
      rings_[frame.texture->Load(*this)] = ring;
    }
  }

  // Nothing is really drawn, so an empty image will do. Each call makes a new one, which keeps the
  // addresses of different pictures apart.
  std::shared_ptr<const engine::LoadedImage> LoadImage(const std::string&) override {
    return std::make_shared<engine::LoadedImage>();
  }
  void DrawImage(const engine::LoadedImage& image, const engine::ImageRegion&, const engine::Quad&,
                 const engine::Paint& paint) override {
    const auto ring = rings_.find(&image);
    // Other pictures are passed over, and so is a ring with an alpha of 0, which nobody would see.
    if (ring == rings_.end() || paint.color.a == 0) return;
    // White paint leaves a picture as it is. Any other colour becomes part of the entry, so the
    // plain ring painted 255,0,0 is logged as "ring tinted 255,0,0".
    const bool tinted = paint.color.r != 255 || paint.color.g != 255 || paint.color.b != 255;
    drawn.insert(ring->second + (tinted ? fmt::format(" tinted {},{},{}", paint.color.r, paint.color.g, paint.color.b)
                                        : std::string()));
  }
  // The rings are images, so all other drawing is ignored. Clips and stencils are ignored too,
  // which means that a ring counts even where one would cut it off.
  void DrawSolid(const engine::Quad&, engine::Color) override {}
  void DrawText(std::span<const engine::PlacedGlyph>, const engine::Transform&, const engine::TextPaint&) override {}
  void PushClip(const engine::Rect&) override {}
  void PopClip() override {}
  void BeginStencil(bool) override {}
  void EndStencil() override {}
  void PopStencil() override {}

  // A set, because the same ring is drawn again on frame after frame.
  std::set<std::string> drawn;

 private:
  std::map<const engine::LoadedImage*, std::string> rings_;
};

// A unit flares a ring in its own light as it dies, rises, heals or gathers power, and a hero on the ground stands in
// one. The Roraved's light is cyan and a sniper's red, so in battle every such ring is in its side's colour instead.
TEST_F(HudTest, TheRingsThatUnitsFlareAreInTheirSidesColours) {
  constexpr char kRiflemenAndSniper[] = "2000010";
  constexpr char kRoravedOnBothFloors[] = "3000506";
  start(TROOP::CreateByTeamIds({kRiflemenAndSniper}), {kRoravedOnBothFloors});
  WaitUntil(
      [&] { return std::ranges::all_of(everyWarrior(), [](auto* each) { return each->GetArmature()->IsVisible(); }); },
      "every unit to stand");
  // With the battle paused, the loops below can play and step each figure's animations by hand.
  battle->Pause();
  std::map<Camp, std::set<std::string>> seen;
  for (const WARRIOR::clsWarrior* warrior : everyWarrior()) {
    engine::Skeleton& figure = warrior->GetArmature()->GetSkeleton();
    namespace ANIMATION_MAP = ARMATURE::ANIMATION_MAP;
    std::vector<std::string> animations;
    for (const std::string_view everyday : {ANIMATION_MAP::IDLE, ANIMATION_MAP::RUN, ANIMATION_MAP::SMITTEN,
                                            ANIMATION_MAP::DEATH, ANIMATION_MAP::REVIVE, ANIMATION_MAP::WIN}) {
      animations.emplace_back(everyday);
    }
    // Not every figure has every skill, so names without a clip are skipped further down.
    for (int skill = 1; skill <= 9; ++skill) animations.push_back(fmt::format("skill_{}", skill));
    // A new log for each unit, so that a wrong ring is reported with the type that drew it.
    RingLog log;
    for (const std::string& animation : animations) {
      const engine::SkeletonData::Animation* clip = figure.GetData()->FindAnimation(animation);
      if (!clip) continue;
      figure.Play(animation);
      // Steps through every frame, since a ring may flare for only a few of them.
      for (int frame = 0; frame < clip->duration; ++frame) {
        figure.GoToFrame(frame);
        figure.DrawTree(log, {});
      }
    }
    const std::string side = warrior->GetCamp() == CONST::CAMP_ATTACK ? "ally_ring" : "hostile_ring";
    for (const std::string& ring : log.drawn) {
      // The whole entry must match, so the neutral ring, the other side's ring and the right ring
      // under a tint all fail.
      EXPECT_EQ(ring, side) << "on " << warrior->GetRole().typeId;
    }
    seen[warrior->GetCamp()].insert(log.drawn.begin(), log.drawn.end());
  }
  // Without these the test would also pass if no unit had drawn a ring at all.
  EXPECT_FALSE(seen[CONST::CAMP_ATTACK].empty());
  EXPECT_FALSE(seen[CONST::CAMP_DEFEND].empty());
}

TEST_P(ShapedHudTest, NoUnitWalksUnderTheSkillPortraits) {
  start(fleet(), {kRebelsWithAnElite});
  // The portraits' bounds are measured once, before the walk in, while the bodies are measured
  // again at each sample.
  std::vector<engine::Rect> portraits;
  for (const auto* list : {&hud().GetHeroSkillWidgetList(), &hud().GetStarSkillWidgetList()}) {
    for (const auto& widget : *list) portraits.push_back(widget->GetCProto().GetWorldBounds());
  }
  ASSERT_FALSE(portraits.empty());
  // From the walk in until the first fall, when the lines have met.
  for (int sample = 0; sample < 40 && !result; ++sample) {
    // Forty samples of ten frames cover up to 400 frames, a little under seven seconds.
    Frames(10);
    for (const WARRIOR::clsWarrior* warrior : everyWarrior()) {
      const engine::Rect body = warrior->GetArmature()->GetSkeleton().GetWorldBounds();
      for (const engine::Rect& portrait : portraits) {
        EXPECT_FALSE(body.Overlaps(portrait))
            << warrior->GetRole().typeId << " passes under the portrait at " << portrait.x << "," << portrait.y;
      }
    }
  }
  Shot(fmt::format("battle_band_{}.png", GetParam()));
}

// One width at three heights, and the parameter also names the picture that each run takes.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapedHudTest, testing::Values("1280x960", "1280x720", "1280x640"));

// At the shapes of screen that the guide is checked at.
class GuideShapedHudTest : public HudTest, public testing::WithParamInterface<const char*> {
 protected:
  GuideShapedHudTest() : HudTest(Sized(GetParam())) {}
};

// The press prompt over each charged skill button in a real battle, the heroes' and the star skill's: its ring leaves
// the words of the button, and of the HUD around it, readable at every frame of its swell, and its arrow lies whole on
// screen and on no other control.
TEST_P(GuideShapedHudTest, ThePressPromptsRingCrossesNoWordOfTheHud) {
  start(fleet(), {"pt_102010"});
  // Heroes first, then star skills: the same order as the numbers in the widget paths below, which
  // count from 1.
  std::vector<UI_BATTLE::clsSkillWidget*> buttons;
  for (const auto* list : {&hud().GetHeroSkillWidgetList(), &hud().GetStarSkillWidgetList()}) {
    for (const auto& widget : *list) buttons.push_back(widget.get());
  }
  for (UI_BATTLE::clsSkillWidget* button : buttons) button->GetSkill().InitMp(1);
  // A full charge is not enough, as the buttons light up only once the units stand. The pause that
  // follows keeps the fight from changing the HUD while the prompts are checked one by one.
  WaitUntil([&] { return std::ranges::all_of(buttons, &UI_BATTLE::clsSkillWidget::IsEffectShown); },
            "the skills to be ready");
  battle->Pause();
  for (size_t at = 1; at <= buttons.size(); ++at) {
    const engine::Rect area = BoundsOf(fmt::format("ui_fight_skill_button@{}:panel.btn_use_skill", at));
    const auto prompt = HP_MAX_PROMPT_WIDGET::Create(area, engine::Share(hud().GetCProto()));
    prompt->Show();
    Frames(20);
    Shot(fmt::format("battle_prompt_{}_{}.png", at, GetParam()));
    // Both checks return the fault as text, so a failure prints what was wrong and not just that
    // something was.
    EXPECT_EQ(drive::RingFault(*prompt->GetRing(), hud().GetCProto(), area), "") << "button " << at;
    EXPECT_EQ(drive::GuideFigureFault(*prompt->GetArrow(), area.Center()), "") << "button " << at;
    // Taken down before the next prompt is made, so that no two are on screen together.
    prompt->Release();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuideShapedHudTest, testing::Values("1280x720", "1024x768", "1440x720"));

TEST_F(HudTest, WhereTwoBarsMeetThatOfTheNearerUnitIsWhole) {
  start(fleet(), {"pt_102010"});
  Frames(60);
  std::vector<WARRIOR::clsWarrior*> warriors = everyWarrior();
  // Units with a lower z-order are drawn first and lie farther back, so this puts the farthest
  // first.
  std::ranges::sort(warriors, {}, [](WARRIOR::clsWarrior* warrior) { return warrior->GetNode()->GetZOrder(); });
  std::vector<const engine::Node*> bars;
  for (WARRIOR::clsWarrior* warrior : warriors) {
    auto& bar = dynamic_cast<BATTLE_HP_BAR::clsHpBar&>(warrior->GetHpBar());
    // Brings the bar up to date at once, so that the layer is read with every bar in its present
    // place.
    bar.Update();
    bars.push_back(&bar.GetCProto());
  }
  std::vector<const engine::Node*> drawn;
  // Children are listed in drawing order. The layer may hold other nodes, so only the bars
  // gathered above are kept.
  for (const engine::NodePtr& node : battle->GetScene().GetHpBarLayer().GetChildren()) {
    if (std::ranges::find(bars, node.get()) != bars.end()) drawn.push_back(node.get());
  }
  // Comparing the whole lists also catches a bar that is missing from the layer.
  EXPECT_EQ(drawn, bars) << "drawn in the order of the warriors, farthest first";
}

TEST_F(HudTest, AStripShowsAMarkForEachBlockThatIsLeft) {
  const auto sheet = GetDirector().GetResources().LoadSheet("publish/share/battle_hp.plist");
  // A mark stands at each whole block short of the strip's end. With 2.5 blocks, a full strip
  // shows those at 1 and 2, and half of it, 1.25 blocks, shows one. With exactly 2 blocks the
  // second mark would fall on the end, so only one shows. A negative share counts as empty.
  const std::tuple<double, double, int> cases[] = {
      {2.5, 100, 2}, {2.5, 50, 1}, {2, 100, 1}, {0.9, 100, 0}, {20, -5, 0}};
  for (const auto& [grid, percent, marks] : cases) {
    const auto strip = New<BATTLE_HP_BAR::clsBarSprite>("hp_own.png", grid);
    strip->setPercent(percent);
    // Two further children are visible whatever the share, so the marks are counted on top of
    // them.
    EXPECT_EQ(std::ranges::count_if(strip->GetCProto().GetChildren(), &engine::Node::IsVisible), 2 + marks) << grid;
    strip->Release();
  }
}

TEST_F(HudTest, AStripThatFillsAndDrainsAgainShowsTheMarksOfItsLastShare) {
  const auto sheet = GetDirector().GetResources().LoadSheet("publish/share/battle_hp.plist");
  const auto strip = New<BATTLE_HP_BAR::clsBarSprite>("hp_own.png", 5);
  // One strip goes through all the shares in turn, so marks left over from a fuller state would be
  // counted. Of 5 blocks, 90 percent is 4.5 and shows 4 marks, 30 percent is 1.5 and shows 1, and
  // 61 percent is 3.05 and shows 3. A share of 120 is treated as full.
  for (const auto& [percent, marks] :
       std::initializer_list<std::pair<double, int>>{{90, 4}, {30, 1}, {30, 1}, {100, 4}, {0, 0}, {61, 3}, {120, 4}}) {
    strip->setPercent(percent);
    EXPECT_EQ(std::ranges::count_if(strip->GetCProto().GetChildren(), &engine::Node::IsVisible), 2 + marks) << percent;
  }
  strip->Release();
}

TEST_F(HudTest, TheLoadingPercentageDropsItsFractionAfterRoundingToATenth) {
  // 2 of 3 is 66.67, rounded to 66.7 and cut to 66. 1998 of 2000 is 99.9 and stays at 99, while
  // 1999 of 2000 is 99.95, which rounds up to 100.0. With no steps at all the label shows 0%
  // instead of dividing by zero.
  const std::tuple<int, int, const char*> cases[] = {
      {2, 3, "66%"}, {1998, 2000, "99%"}, {1999, 2000, "100%"}, {0, 0, "0%"}};
  for (const auto& [steps, count, text] : cases) {
    const auto layer = COMMON_LOADING::Create(count);
    layer->AddProgress(steps);
    EXPECT_EQ(layer->GetLabelText("map.update_panel.percent"), text);
    layer->Dispose();
  }
}

}  // namespace
}  // namespace tormelix
