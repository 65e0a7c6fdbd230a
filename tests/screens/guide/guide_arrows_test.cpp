// Every arrow of the guide's table, at the shapes of screen that the game holds: whole on screen, and on no other
// control.
#include <array>

#include "content/rules/lottery.h"
#include "core/time.h"
#include "screens/guide/guide_test.h"
#include "screens/guide/prompt_widget.h"
#include "screens/lottery/lottery_model.h"
#include "screens/main/universe/nebular.h"

namespace tormelix {
namespace {

// Every arrow of the guide's table, on the screens as built, at each shape: its whole figure stands on screen, and
// neither its tip nor any point along its body rests on a control other than the one that its step lights (a card of
// the list, a tab, a slot's label beside the lit slot). Every bubble stands whole on screen, off the hole, the arrow
// and what its line speaks of. Every tap ring crosses no word of its window at any frame.
class ShapedArrowTest : public MainSceneTest, public testing::WithParamInterface<const char*> {
 protected:
  ShapedArrowTest() : MainSceneTest(Sized(GetParam())) {}

  static engine::Node* piece(int tag) { return MASK_WIDGET::GuideCanvas().FindChildByTag(tag); }

  // Shows a step as the engine that owns it does.
  static void show(const std::string& step) {
    const std::string_view event = GuideMainName(step);
    std::optional<int> level;
    for (const auto& [key, row] : GImport<NewbieGuideTable>().EventTotal) {
      if (row.EventName == event) level = row.LevelRequirement;
    }
    if (level == kForcedGuideLevel) {
      NEWBIE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed(step));
    } else if (level.value_or(kOptionalGuideLevel) == kOptionalGuideLevel) {
      OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed(step));
    } else {
      LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed(step));
    }
  }

  // Shows each step on the screen as it stands, and takes what it put up down again.
  void check(std::initializer_list<const char*> steps) {
    for (const char* step : steps) {
      show(step);
      Frames(30);
      std::ranges::move(drive::GuideFaults(step), std::back_inserter(faults));
      checked.insert(step);
      clear();
      // Nothing waits for its next, which a later screen would bring.
      if (const std::optional<GuideStepRow>& next = GImport<NewbieGuideTable>().EventSpecific.At(step).NextRow) {
        for (const GuideEngine engine : {GuideEngine::Forced, GuideEngine::Optional}) {
          HOOK::DelStepHook(*next, HOOK::WaitKey(engine, next->Name()));
        }
      }
    }
  }

  // Shows the step, and expects its bubble to cover none of those controls.
  void expectBubbleClear(const std::string& step, const std::vector<std::string>& controls) {
    show(step);
    Frames(30);
    const engine::Rect bubble = piece(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds();
    for (const std::string& other : controls) {
      const engine::Rect box = drive::Target(other).Find(GetDirector())->GetWorldBounds();
      EXPECT_FALSE(box.Overlaps(bubble)) << step << " on " << other;
    }
    clear();
  }

  // The first nebula's planets, with the campaign at that planet, as the chapter opens them.
  void openFirstNebula(int progress) {
    Arrive([progress](UserSaveData& save) { SetTracks(save, {.Normal = {.Progress = progress}}); });
    UNIVERSE::EnterGameplayScene({.CutScene = true, .DoTouch = "CHAPTER_LAYER"});
    Wait("ui_paotu_pass_1:map.btn_tianyingzuo");
    Tap("ui_paotu_pass_1:map.btn_tianyingzuo");
    Wait(fmt::format("ui_paotu_tianyingzuo:galaxy_panel.btn_fight_{}", progress % 100));
    Frames(30);
  }

  void closeWindow() {
    WINDOW_BASE::GetActivedWindow()->Close();
    Settle();
  }

  // A step may have been brought twice, by the screen and by the test.
  static void clear() {
    for (int round = 0; round < 3; ++round) {
      MASK_WIDGET::RemovePieces();
      NEWBIE_DRAG_WIDGET::RemovePieces();
    }
  }

  std::vector<std::string> faults;
  std::set<std::string> checked;
};

TEST_P(ShapedArrowTest, AnArrowLiesWholeOnScreenAndOnNoOtherControl) {
  Arrive([](UserSaveData& save) {
    save.Level = 30;
    for (const int typeId : {1101, 1305, 2101, 2102, 2106, 2110}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId, .Level = 5};
    }
    SetTracks(save, {.Normal = {.Progress = 30408}, .Ace = {.Progress = 10101}});
    save.StarSkillGrades[51012] = 1;
    save.Item[421003] = {.UserId = save.Id, .TypeId = 421003, .Amount = 1};
    // An exp item, which the lesson of the exp items lights.
    save.Item[1001] = {.UserId = save.Id, .TypeId = 1001, .Amount = 1};
  });
  check({"UseEquip_1", "HeroUpGrade_1", "HeroSkillUp_1", "NewJujishou_1", "NewStarSkill_1", "HeroUPStar_1",
         "StarskillUpGrade_5", "GetReward_4", "HeroEvolve_1", "OpenShop_1"});
  Tap("ui_main:btn_panel.btn_flex");
  Frames(30);
  check({"UseEquip_2", "HeroUpGrade_2", "HeroSkillUp_2", "NewJujishou_2", "NewStarSkill_2", "HeroUPStar_2",
         "StarskillUpGrade_1", "HeroEvolve_2", "GetReward_1"});

  SUMMON_CAMP_WINDOW::Open();
  Wait("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  Frames(30);
  clear();
  // The lessons light the star-skill tab once the camp has come in, as here.
  const auto runner = New<GUIDE_STEPS::clsStepRunner>(GUIDE_STEPS::Policy{});
  const std::shared_ptr<UI_BASE::clsUIBase> camp = WINDOW_BASE::GetActivedWindow();
  for (const char* step : {"NewStarSkill_3", "StarskillUpGrade_2"}) {
    const GuideStep& row = GImport<NewbieGuideTable>().EventSpecific.At(step);
    engine::Node* tab = camp->GetChildByPath(*row.ButtonPath);
    runner->Spotlight(*GUIDE_STEPS::FindStepNamed(step), {.screen = camp, .widget = tab, .hole = tab->GetWorldBounds()},
                      GUIDE_STEPS::clsStepRunner::Hold::None);
    Frames(2);
    std::ranges::move(drive::GuideFaults(step), std::back_inserter(faults));
    checked.insert(step);
    clear();
  }
  runner->Release();
  check({"UseEquip_3", "HeroUpGrade_3", "HeroSkillUp_3", "HeroUPStar_3", "HeroEvolve_3", "NewJujishou_3"});
  WINDOW_BASE::GetActivedWindow()->Close();
  Settle();

  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
  Wait("ui_hero_role:hero_panel.starlevel_panel.btn_uplevel");
  Frames(30);
  MASK_WIDGET::RemovePieces();
  check({"UseEquip_4", "UseEquip3", "UseEquip4", "UseEquip5", "UseEquip6", "UseEquip7", "HeroEvolve_8", "HeroUpGrade_5",
         "HeroUPStar_4", "UseEquip_9", "HeroSkillUp_11", "HeroSkillUp_7", "HeroUPStar_5", "HeroEvolve_5"});
  // A line that only tells the player to close the window has its bubble stand by the close button and the arrow.
  for (const char* step : {"UseEquip_9", "HeroSkillUp_7", "HeroUPStar_5"}) {
    show(step);
    Frames(30);
    const std::array pointed{BoundsOf("ui_hero_role:hero_panel.btn_close"),
                             MASK_WIDGET::EffectFigure(*piece(MASK_WIDGET::ARMATURE_ARROW_TAG))};
    EXPECT_TRUE(NEWBIE_PROMPT_WIDGET::StandsBy(piece(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds(), pointed))
        << step;
    clear();
  }
  // The first slot's bubble leaves the other slots and the tabs in sight.
  expectBubbleClear("UseEquip_4", {"ui_hero_role_equip:panel.btn_equip_2", "ui_hero_role_equip:panel.btn_equip_3",
                                   "ui_hero_role_equip:panel.btn_equip_4", "ui_hero_role:hero_panel.checkbtn_skill"});
  // It waits for the skill tab, behind a layer that the lesson's step before would have taken the tap through.
  show("HeroSkillUp_5");
  WINDOW_BASE::GetActivedWindow()->GetCProto().RemoveChildByTag(GUIDE_LAYERS::HERO_ROLE_WINDOW_MASK_ID);
  Tap("ui_hero_role:hero_panel.checkbtn_skill");
  Frames(30);
  std::ranges::move(drive::GuideFaults("HeroSkillUp_5"), std::back_inserter(faults));
  checked.insert("HeroSkillUp_5");
  MASK_WIDGET::RemovePieces();
  Tap("ui_hero_role:hero_panel.checkbtn_equip");
  Tap("ui_hero_role_equip:panel.btn_equip_1");
  Wait("ui_hero_equip_info:info_panel.btn_ok");
  Frames(20);
  check({"UseEquip_5", "UseEquip2_1", "UseEquip3_1", "UseEquip4_1", "UseEquip5_1", "UseEquip6_1", "UseEquip7_1"});
  WINDOW_BASE::GetActivedWindow()->Close();
  Settle();
  WINDOW_BASE::GetActivedWindow()->Close();
  Settle();

  const auto panel = TEAM_PANEL::Create("test");
  panel->Show();
  Frames(40);
  check({"StartFB_6", "StartFB_11", "SecondBattle_5", "ThirdBattle_6", "FourthBattle_6", "ArrangeJujishou_7",
         "FifthBattle_6", "SetStarSkill_8", "StartFB_12", "ArrangeJujishou_5", "SetStarSkill_5", "ArrangeNewYiLiaoJi_6",
         "ArrangeFuwen_6", "ArrangeNewYiLiaoJi_7", "ArrangeFuwen_8"});
  Tap("fight_ui_arrange:set_bg.fighter_slider.btn_ren");
  Frames(10);
  check({"StartFB_8", "StartFB_13"});
  // The drags leave the list's buttons to dragging; the spotlights on the units come where a tap places them.
  panel->SetInfoButtonClickable(true);
  check({"ArrangeJujishou_6"});
  // The medic and the rune saint fly.
  Tap("fight_ui_arrange:set_bg.grid_panel.btn_kong");
  Frames(10);
  check({"ArrangeNewYiLiaoJi_8"});
  Tap("fight_ui_arrange:set_bg.fighter_slider.btn_hero");
  Frames(10);
  check({"ArrangeFuwen_7"});
  Tap("fight_ui_arrange:set_bg.skill_bg.sj_skill1");
  Wait("star_skill:set_bg.select_skills.selected_bg.btn_ok");
  Frames(30);
  check({"SetStarSkill_6", "SetStarSkill_7"});
  panel->Cancel();
  Settle();

  SUMMON_CAMP_WINDOW::Open();
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  Frames(30);
  check({"NewStarSkill_4", "StarskillUpGrade_3"});
  WINDOW_BASE::GetActivedWindow()->Close();
  Settle();

  const auto planet = PVE_ENEMY_INFO_WINDOW::CreateByBattleId(301010, {.LeftCnt = 5, .RewardId = "normal_3_1.30101"});
  planet->Open();
  Wait("ui_fight_info_pve:panel.info_pve_panel.btn_fight");
  check({"StartFB_4", "SecondBattle_4", "ThirdBattle_5", "FourthBattle_5", "ArrangeJujishou_4", "FifthBattle_5",
         "SetStarSkill_4", "ArrangeNewYiLiaoJi_4", "ArrangeFuwen_4", "StartShiLian_6"});
  planet->Close();
  Settle();

  EnterMode(LOTTERY::LoadUI);
  Wait("ui_lottery_panel:panel.btn_gold_1");
  check({"LotteryGold_5", "LotteryMoney_3", "LotteryMoney_5"});
  LOTTERY_WINDOW::Open(
      {.LotteryUI = LOTTERY::GetInstance(), .CLotteryBtn = LOTTERY::GetInstance()->FindButton("panel.btn_gold_1")});
  Wait("ui_lottery_result:btn_close");
  check({"LotteryGold_7", "LotteryMoney_4"});
  closeWindow();
  WINDOW_BASE::Open<NEW_ROLE_WINDOW::clsNewRoleWindow>({.RoleTypeId = 2102});
  Wait("ui_hero_new_hero:panel.btn_close");
  check({"LotteryGold_9", "LotteryMoney_9", "NewJujishou_6"});
  closeWindow();

  const std::shared_ptr<ROLE::clsRole> hero = USER::GetPlayer().FindRole(1101);
  ROLE_EXP_WINDOW::Open(hero);
  Wait("ui_hero_addexp:panel.btn_close");
  check({"HeroUpGrade_6", "HeroUpGrade_9"});
  closeWindow();
  hero->SetStar(2);
  ROLE_STARLEVEL_WINDOW::CreateStarupResult(hero, 0)->Open();
  Wait("ui_hero_star_change:panel.btn_close");
  check({"HeroUPStar_7"});
  closeWindow();
  // With a piece of equipment among the loot, which the step's line asks the player to take.
  FIGHT_WIN_WINDOW::Create(3, 0, 0, 0, 1, {{412001, 1}})->Open();
  Wait("ui_fight_results_win:win_panel.reward_panel.btn_close");
  check({"SecondBattle_9"});
  expectBubbleClear("SecondBattle_9",
                    {"ui_fight_results_win:win_panel.reward_panel.btn_data",
                     "ui_fight_results_win:win_panel.reward_panel.btn_relay", "ui_fight_reward_items:"});
  closeWindow();
  ACHIEVEMENT_WINDOW::Open();
  Wait("ui_task_achievement:panel.info_panel.scrollview");
  check({"GetReward_2"});
  // Its arrow points at the claim that its ring marks, and its bubble leaves the window's title and the rewards to
  // claim in sight.
  show("GetReward_2");
  Frames(30);
  EXPECT_EQ(drive::ArrowMissesRing(*piece(MASK_WIDGET::ARMATURE_ARROW_TAG), *piece(MASK_WIDGET::ARMATURE_PRESS_TAG)),
            "");
  expectBubbleClear("GetReward_2", {"ui_task_achievement_info@1:btn_get_reward.reward"});
  show("GetReward_2");
  Frames(30);
  const auto* title =
      dynamic_cast<const engine::Widget*>(drive::Target("ui_task_achievement:panel.title").Find(GetDirector()));
  const engine::Rect words = title->GetTransformToWorld().Bounds(title->GetInkBounds());
  const engine::Rect bubble = piece(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds();
  EXPECT_TRUE(words.x >= bubble.Right() || bubble.x >= words.Right() || words.y >= bubble.Top() ||
              bubble.y >= words.Top());
  clear();
  COMMON_REWARD_WINDOW::Open({.ResourceAmountMap = {{mRESOURCE_TYPE_GAS, 500}}, .Title = "获得成就:舰长无敌"});
  Wait("ui_common_reward_msg:panel.layout.btn_ok");
  check({"GetReward_3"});
  closeWindow();
  closeWindow();
  GAMEPLAY_OVERVIEW_WINDOW::Open();
  Wait("ui_main_directory:panel");
  check({"OpenShop_7"});
  closeWindow();
  SHOP_NORMAL::Open();
  Wait("ui_sell_list_items:");
  check({"OpenShop_4", "OpenPaiMai_6"});
  // The lesson buys the goods that it lights, as a newcomer meets them: a piece of equipment, whose figures show.
  show("OpenShop_4");
  Frames(30);
  const engine::Vec2 good = piece(MASK_WIDGET::ARMATURE_PRESS_TAG)->GetPosition();
  clear();
  Tap(fmt::format("{},{}", good.x, good.y));
  Wait("ui_sell_buy_tips:bg_panel.btn_ok");
  Wait("ui_hero_stats_info:info_panel");
  check({"OpenShop_5"});
  closeWindow();
  closeWindow();
  // The auction's lesson lights its own goods.
  SHOP_AUCTION::Open();
  Wait("ui_sell_list_items:");
  Frames(30);
  check({"OpenPaiMai_6"});
  closeWindow();
  FEATURES::Open(FEATURES::Window{"EQUIPMENT_ENCHANT"});
  Wait("ui_enchantment_panel:panel.btn_exit");
  check({"StartEnchantment_4"});
  closeWindow();

  EnterMode(TIAN_TI::LoadUI, 120);
  check({"StartTianTi_4"});
  TIANTI_ENEMY_INFO::Create({.Rank = 3000, .Name = "对手"})->Open();
  Wait("ui_fight_info_jjc:panel.info_jjc_panel.btn_fight");
  Frames(30);
  check({"StartTianTi_5"});
  closeWindow();
  EnterMode(TRIAL::LoadUI, 30);
  check({"StartShiLian_3"});
  TRIAL::OpenDifficultyWindow({.zoneId = 1, .level = 20, .winsLeft = 3});
  Wait("ui_shilian_difficulty:panel.btn_lv_1");
  check({"StartShiLian_4"});
  closeWindow();
  EnterMode(ZODIAC::LoadUI, 30);
  check({"StartZodiac_3"});
  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_1");
  Wait("ui_zodiac_star:panel.btn_fight");
  check({"StartZodiac_5"});
  EnterMode(DIPPER::LoadUI, 30);
  check({"StartBeiDou_3"});
  Tap("ui_beidou_panel:panel.btn_fight_1");
  Wait("ui_beidou_fight_info:bg_panel.btn_fight");
  check({"StartBeiDou_4"});
  closeWindow();
  EnterMode(COLONY_UI::LoadUI, 40);
  check({"StartColony_4"});
  COLONY_UI::GetColonyInstance()->MoveToPlanet(1001);
  Frames(40);
  Tap("colony_map:planets.planet_1001");
  Wait("ui_colonize_reward:btn_attack");
  check({"StartColony_5"});
  Tap("ui_colonize_reward:btn_attack");
  Wait("ui_fight_info_colony:panel.info_colony_panel.btn_fight");
  check({"StartColony_6"});

  // The chapters open on the newest; the first lies two pages back.
  UNIVERSE::EnterGameplayScene({.CutScene = true, .DoTouch = "CHAPTER_LAYER"});
  Wait("ui_paotu_pass_3:map.btn_tianlangzuo");
  Frames(30);
  check({"ArrangeFuwen_2"});
  Tap("ui_paotu_pass_3:map.btn_tianlangzuo");
  Wait("ui_paotu_tianlangzuo:galaxy_panel.btn_fight_8");
  Frames(30);
  check({"ArrangeFuwen_3"});
  Tap("ui_paotu_constellation:btn_close");
  Frames(30);
  for (int page = 0; page < 2; ++page) {
    Tap("ui_paotu_panel:btn_left");
    Frames(30);
  }
  check({"StartHeroic_2", "StartFB_2", "SecondBattle_2", "ThirdBattle_3", "FourthBattle_3", "ArrangeJujishou_2",
         "FifthBattle_3", "SetStarSkill_2", "ArrangeNewYiLiaoJi_2", "StartHeroic_8"});
  Tap("ui_paotu_pass_1:map.btn_tianyingzuo");
  Wait("ui_paotu_tianyingzuo:galaxy_panel.btn_fight_1");
  Frames(30);
  check({"StartFB_3", "SecondBattle_3", "ThirdBattle_4", "FourthBattle_4", "ArrangeJujishou_3", "FifthBattle_4",
         "SetStarSkill_3", "ArrangeNewYiLiaoJi_3"});
  EXPECT_THAT(faults, testing::IsEmpty());
  // Every spotlight and drag of the table, but the first battle's and the sniper's recruiting, which their own tests
  // walk.
  std::vector<std::string> unchecked;
  for (const auto& [step, row] : GImport<NewbieGuideTable>().EventSpecific) {
    const bool shown = row.OperationType == GuideOperation::OPERATION_TYPE_BUTTON_LIGHT ||
                       row.OperationType == GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE;
    if (shown && !step.starts_with("FirstBattle") && step != "NewJujishou_4" && !checked.contains(step)) {
      unchecked.push_back(step);
    }
  }
  EXPECT_THAT(unchecked, testing::IsEmpty());
}

// The camp's tabs beside its units', where the player goes next.
std::vector<std::string> campTabs() {
  return {"ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill",
          "ui_summon_camp:panel.set_info.check_btn_panel.check_btn_map"};
}

// The camp as a newcomer meets it at the captain's lessons: five units, so that the last row of the ready ones has a
// free place beside its card, which the bubble takes rather than the race tabs or a card.
TEST_P(ShapedArrowTest, TheCampsBubbleLeavesANewcomersCardsAndRaceTabsInSight) {
  Arrive([](UserSaveData& save) {
    save.Level = 3;
    save.CurrentNewbieEvent = "UseEquip";
    for (const auto& [typeId, level] : std::map<int, int>{{1101, 2}, {1102, 1}, {1205, 1}, {2101, 2}, {2106, 2}}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId, .Level = level};
    }
  });
  SUMMON_CAMP_WINDOW::Open();
  Wait("ui_summon_camp:panel.set_info.race_panel.check_btn_all");
  Frames(30);
  clear();
  check({"UseEquip_3", "HeroUpGrade_3", "HeroSkillUp_3", "HeroUPStar_3", "HeroEvolve_3", "NewJujishou_3"});
  expectBubbleClear("HeroUPStar_3", campTabs());
  closeWindow();
  EXPECT_THAT(faults, testing::IsEmpty());
}

// What a newcomer reads to choose stays in sight beside the bubbles of the forced guide's first screens: the prices of
// the draws of ten, the planet's rating, its close button and the heading of its story, the stars won. The bubble that
// sends him back from the lottery stands by the back button and the arrow on it.
TEST_P(ShapedArrowTest, TheFirstBubblesLeaveWhatThePlayerChoosesByInSight) {
  Arrive();
  EnterMode(LOTTERY::LoadUI);
  Wait("ui_lottery_panel:panel.btn_gold_1");
  Frames(30);
  // Each free draw, once taken, shows its price and the time to the next.
  LOTTERY::clsLotteryUI& lottery = *LOTTERY::GetInstance();
  const auto draw = [this, &lottery](std::map<int, LotteryRecord> taken) {
    lottery.GetModel().SetLotteryMap(std::move(taken));
    lottery.UpdateLotteryStatus();
    Frames(2);
  };
  const std::vector<std::string> prices{
      "ui_lottery_panel:panel.btn_gold_10.img_price", "ui_lottery_panel:panel.btn_gold_10.img_price.price",
      "ui_lottery_panel:panel.btn_money_10.img_price", "ui_lottery_panel:panel.btn_money_10.img_price.price"};
  expectBubbleClear("LotteryGold_5", prices);
  const LotteryRecord taken{.freeDrawCount = 1, .freeDrawTime = TIME::GetTimeNow()};
  draw({{kGasLotteryId, taken}});
  expectBubbleClear("LotteryMoney_3", prices);
  draw({{kGasLotteryId, taken}, {kSparLotteryId, taken}});
  show("LotteryMoney_5");
  Frames(30);
  const std::array pointed{BoundsOf("ui_lottery_panel:btn_close"),
                           MASK_WIDGET::EffectFigure(*piece(MASK_WIDGET::ARMATURE_ARROW_TAG))};
  EXPECT_TRUE(NEWBIE_PROMPT_WIDGET::StandsBy(piece(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds(), pointed));
  clear();
  check({"LotteryGold_5", "LotteryMoney_3", "LotteryMoney_5"});

  const auto planet = PVE_ENEMY_INFO_WINDOW::CreateByBattleId(301010, {.LeftCnt = 5, .RewardId = "normal_3_1.30101"});
  planet->Open();
  Wait("ui_fight_info_pve:panel.info_pve_panel.btn_fight");
  expectBubbleClear("StartFB_4", {"ui_fight_info_pve:panel.star_panel", "ui_fight_info_pve:panel.btn_close",
                                  "ui_fight_info_pve:panel.info_pve_panel.desc_heading"});
  check({"StartFB_4"});
  planet->Close();
  Settle();

  FIGHT_WIN_WINDOW::Create(3, 0, 0, 0, 1, {{412001, 1}})->Open();
  Wait("ui_fight_results_win:win_panel.reward_panel.btn_close");
  expectBubbleClear("SecondBattle_9", {"ui_fight_results_win:win_panel.assess_star_panel"});
  check({"SecondBattle_9"});
  closeWindow();
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The sniper's lessons as the player meets them: the sniper still to recruit, and so first of the camp's units, and
// then the captain and the gunners standing on the grid beside the list.
TEST_P(ShapedArrowTest, TheSnipersArrowsLieOnNoOtherCard) {
  Arrive([](UserSaveData& save) {
    save.Level = 5;
    for (const int typeId : {1101, 2101, 2106}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId, .Level = 5};
    }
    const auto [fragment, needed] = *GImport<RoleTable>().Role.At(2102).SummonRequirement.item.begin();
    save.Item[fragment] = {.UserId = save.Id, .TypeId = fragment, .Amount = needed};
  });
  SUMMON_CAMP_WINDOW::Open();
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_role");
  Frames(30);
  check({"NewJujishou_4"});
  expectBubbleClear("NewJujishou_4", campTabs());
  closeWindow();
  USER::GetPlayer().AddRole({.SId = "test2102", .TypeId = 2102, .Level = 5});
  const auto panel = TEAM_PANEL::Create("test");
  panel->Show();
  Frames(40);
  Tap("fight_ui_arrange:set_bg.fighter_slider.slider_bg.btn_1101");
  Tap("fight_ui_arrange:set_bg.fighter_slider.btn_ren");
  Frames(10);
  for (int gunner = 0; gunner < 2; ++gunner) Tap("fight_ui_arrange:set_bg.fighter_slider.slider_bg.btn_2101");
  Frames(10);
  check({"ArrangeJujishou_6"});
  panel->Cancel();
  Settle();
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The forced guide's third battle, as a newcomer meets it with the first planet won: the bubble beside the second
// leaves the planets around it in sight, those not reached yet too, and their names.
TEST_P(ShapedArrowTest, TheNextPlanetsBubbleLeavesItsNeighboursInSight) {
  openFirstNebula(10102);
  check({"ThirdBattle_4"});
  EXPECT_THAT(faults, testing::IsEmpty());
}

// On the first nebula as the fifth battle's lesson meets it: the bubble at the planet to attack leaves the stars won in
// sight, and the menu's bubbles the planets and their names.
TEST_P(ShapedArrowTest, TheNebulasBubblesLeaveItsStarsAndPlanetsInSight) {
  openFirstNebula(10105);
  check({"FifthBattle_4"});
  expectBubbleClear("FifthBattle_4", {"ui_paotu_constellation:reward_panel"});
  std::vector<std::string> planets;
  for (int planet = 1; planet <= 9; ++planet) {
    for (const char* piece : {"btn_fight_", "name_"})
      planets.push_back(fmt::format("ui_paotu_tianyingzuo:galaxy_panel.{}{}", piece, planet));
  }
  check({"HeroUPStar_1"});
  expectBubbleClear("HeroUPStar_1", planets);
  Tap("ui_main:btn_panel.btn_flex");
  Frames(30);
  check({"HeroUPStar_2", "GetReward_1"});
  expectBubbleClear("HeroUPStar_2", planets);
  expectBubbleClear("GetReward_1", planets);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// On the star map the menu's bubbles stay put while the nebula in front turns by itself: over a whole turn, frame by
// frame, no name plate of it passes under them.
TEST_P(ShapedArrowTest, TheMenusBubblesStandClearOfTheTurningPlates) {
  Arrive([](UserSaveData& save) { save.Level = 30; });
  const auto expectClearOverATurn = [this](const char* step) {
    show(step);
    Frames(30);
    const engine::Rect placed = piece(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds();
    int moved = 0, under = 0;
    std::optional<engine::Rect> first;
    const int turn = static_cast<int>(UNIVERSE::kFullTurn / UNIVERSE::DefaultAngularV / engine::kStepSeconds);
    for (int frame = 0; frame < turn; ++frame) {
      Frames(1);
      const engine::Rect bubble = piece(MASK_WIDGET::NEWBIE_PROMPT_TAG)->GetWorldBounds();
      if (bubble != placed) ++moved;
      for (const engine::Rect& plate : UNIVERSE_GUIDE::GetStarMap()->GetPlateBounds()) {
        if (!plate.Overlaps(bubble)) continue;
        ++under;
        if (!first) first = plate;
      }
    }
    EXPECT_EQ(moved, 0) << step << ": frames of the turn when the bubble stood elsewhere";
    EXPECT_EQ(under, 0) << step << ": the bubble at " << placed.x << "," << placed.y << " " << placed.width << "x"
                        << placed.height << " first covers the plate at " << first.value_or(engine::Rect{}).x << ","
                        << first.value_or(engine::Rect{}).y;
    clear();
  };
  expectClearOverATurn("UseEquip_1");
  Tap("ui_main:btn_panel.btn_flex");
  Frames(30);
  expectClearOverATurn("UseEquip_2");
  expectClearOverATurn("GetReward_1");
}

// The star map's steps, each shown on the map as the main scene stands: the swipe's hand, and the ring and the arrow on
// the planet that the guide spins to the front, with the bubble beside them, judged as every other step's.
TEST_P(ShapedArrowTest, TheStarMapsPointersReadAsEveryOtherStepsDo) {
  Arrive([](UserSaveData& save) { save.Level = 30; });
  int shown = 0;
  for (const auto& [step, row] : GImport<NewbieGuideTable>().EventSpecific) {
    if (row.OperationType != GuideOperation::OPERATION_TYPE_MAIN_PANEL_SLIDE) continue;
    // A planet's step comes after the swipe to its nebula, from the corner that the swipe guide clears of the HUD.
    MAIN_PANEL::SetMainPanelTouchEnabled(false);
    for (int turn = 0; row.PlanetID && !UNIVERSE_GUIDE::GetStarMap()->FindPlanet(*row.PlanetID) && turn < 5; ++turn) {
      const double w = CONST::VISIBLE_WIDTH(), h = CONST::VISIBLE_HEIGHT();
      Stroke({0.95 * w, 0.05 * h}, {0.45 * w, 0.05 * h}, [this](int frames) { Frames(frames); });
    }
    MAIN_PANEL::SetMainPanelTouchEnabled(true);
    show(step);
    Frames(300);
    std::ranges::move(drive::GuideFaults(step), std::back_inserter(faults));
    ++shown;
    UNIVERSE_GUIDE::StopRunning();
    clear();
    Frames(5);
  }
  EXPECT_GT(shown, 20);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The first battle's skill buttons, lit in turn as the battle goes.
TEST_P(ShapedArrowTest, TheFirstBattlesArrowsLieWholeOnScreenAndOnNoOtherControl) {
  LogIn([](UserSaveData& save) { save.CurrentNewbieEvent = "FirstBattle"; });
  AdvanceClock(1);
  bool ended = false;
  HOOK::AddHook(HOOK::HookType::ExitBattle, "test", [&] { ended = true; });
  NEWBIE::UserFirstBattle();
  std::vector<std::string> lit;
  WaitUntil(
      [&] {
        if (IsShown("ui_newbie_talk:talk_panel")) {
          Tap("640,300");
        } else if (const engine::Node* press = piece(MASK_WIDGET::ARMATURE_PRESS_TAG);
                   press && IsShown("ui_newbie_prompt:prompt_panel")) {
          const std::string step(NEWBIE::GetCurrentStep());
          std::ranges::move(drive::GuideFaults(step), std::back_inserter(faults));
          lit.push_back(step);
          Tap(fmt::format("{},{}", press->GetPosition().x, press->GetPosition().y));
        }
        return ended;
      },
      "the end of the first battle");
  EXPECT_THAT(lit, testing::ElementsAre("FirstBattle_5", "FirstBattle_8", "FirstBattle_10", "FirstBattle_13"));
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedArrowTest, testing::Values("1280x720", "1024x768", "1440x720"));

}  // namespace
}  // namespace tormelix
