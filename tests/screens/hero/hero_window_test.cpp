/*
 * Plays the hero window through touches and checks it against the client's player data, the
 * server's save and the guide steps recorded in order. A typical test logs in with a save shaped
 * for its case, opens the window, touches a button, waits for the result to reach the client and
 * then compares balances, grades or labels. The two refusal tests change the server's save after
 * the window is open, so that the client still offers what the server will turn down.
 */
#include "hero_test.h"
#include "player/item.h"
#include "screens/hero/equip_tab.h"
#include "screens/hero/skill_tab.h"

namespace tormelix {
namespace {

TEST_F(HeroTest, OpensOnTheEquipmentTabAndItsLocatorsAnswerOnlyWhileTheirTabShows) {
  LogIn();
  // All six steps are awaited before the window opens. The first five must fire on opening, in
  // this order, and UseEquip_7 must stay out of the list until the window closes.
  AwaitSteps({GUIDE_STEP::UseEquip_4, GUIDE_STEP::HeroUpGrade_5, GUIDE_STEP::HeroEvolve_4, GUIDE_STEP::HeroUPStar_4,
              GUIDE_STEP::HeroSkillUp_11, GUIDE_STEP::UseEquip_7});
  const auto window = OpenHero();
  ASSERT_TRUE(window);
  EXPECT_EQ(fired, (std::vector<std::string>{"UseEquip_4", "HeroUpGrade_5", "HeroEvolve_4", "HeroUPStar_4",
                                             "HeroSkillUp_11"}));
  EXPECT_EQ(window->GetFocusedTab(), "equip");
  EXPECT_TRUE(window->GetWidgetWorldPositionAndRectByEquipPos("btn_equip_3"));
  EXPECT_TRUE(window->GetWidgetWorldPositionAndRectByEvolveBtn());
  const int firstSkill = Hero()->GetConfig().GetCondition.begin()->first;
  EXPECT_FALSE(window->GetWidgetWorldPositionAndRectBySkillId(firstSkill));
  EXPECT_EQ(window->CheckEquip(1), nullptr);

  int skillEntries = 0;
  std::optional<HERO_ROLE_WINDOW::WidgetRect> fromEntry;
  // The locator is asked inside the event, at the moment the tab is entered. Asked after the wait
  // below, it would answer even if the panel had become current too late.
  window->AddEventListener(*window, HERO_ROLE_WINDOW::SKILL_TAB_ENTER, [&] {
    ++skillEntries;
    fromEntry = window->GetWidgetWorldPositionAndRectBySkillId(firstSkill);
  });
  Tap("ui_hero_role:hero_panel.checkbtn_skill");
  Wait("ui_hero_role_skill:panel.skill_1.btn_up");
  EXPECT_EQ(skillEntries, 1);
  EXPECT_TRUE(fromEntry) << "the panel is current before it enters the scene";
  EXPECT_FALSE(window->GetWidgetWorldPositionAndRectByEquipPos(3));
  Shot("hero_skill_tab.png");

  Tap("ui_hero_role:hero_panel.checkbtn_nature");
  Wait("ui_hero_role_info:panel.scrollview");
  EXPECT_FALSE(window->GetWidgetWorldPositionAndRectBySkillId(firstSkill));
  Shot("hero_info_tab.png");

  Tap("ui_hero_role:hero_panel.btn_close");
  WaitGone(kWindow);
  EXPECT_EQ(fired.back(), "UseEquip_7");
  EXPECT_EQ(ROLE_DETAIL_WINDOW::GetInstance(), nullptr);
}

// Each window fires its own steps, and of a chain of alternatives only the first that the guide waits for.
TEST_F(HeroTest, ThePieceWindowAndTheStarUpResultFireTheirStepsAsTheyOpenAndClose) {
  // The requirement listed for star 1. The bag gets exactly its items, and the gas has 100000 to
  // spare.
  const Requirement& starUp = ROLE::GetRoleData(kCaptain)->StarupRequirement.At(1);
  LogIn([&](UserSaveData& save) {
    for (const auto& [item, count] : starUp.item)
      save.Item[item] = {.UserId = save.Id, .TypeId = item, .Amount = count};
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = starUp.gold + 100000;
  });
  OpenHero();
  // UseEquip_5 and UseEquip5 are different steps. Opening must fire UseEquip6_1 and pass over
  // UseEquip4_1; closing must fire UseEquip5 and pass over UseEquip3, though the test waits for
  // all six.
  AwaitSteps({GUIDE_STEP::UseEquip_5, GUIDE_STEP::UseEquip6_1, GUIDE_STEP::UseEquip4_1, GUIDE_STEP::UseEquip_9,
              GUIDE_STEP::UseEquip5, GUIDE_STEP::UseEquip3});
  Tap("ui_hero_role_equip:panel.btn_equip_1");
  Wait("ui_hero_equip_info:info_panel.btn_ok");
  Frames(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"UseEquip_5", "UseEquip6_1"}));
  Tap("5,5");
  WaitGone("ui_hero_equip_info:");
  Frames(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"UseEquip_5", "UseEquip6_1", "UseEquip_9", "UseEquip5"}));

  // Emptied so that the lists below hold the star-up steps alone: HeroUPStar_7 comes with the
  // opening of the result and HeroUPStar_8 with its closing.
  fired.clear();
  AwaitSteps({GUIDE_STEP::HeroUPStar_7, GUIDE_STEP::HeroUPStar_8});
  Tap("ui_hero_role:hero_panel.starlevel_panel.btn_uplevel");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Wait("ui_hero_star_change:panel.btn_close");
  Frames(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"HeroUPStar_7"}));
  Tap("ui_hero_star_change:panel.btn_close");
  WaitGone("ui_hero_star_change:");
  EXPECT_EQ(fired, (std::vector<std::string>{"HeroUPStar_7", "HeroUPStar_8"}));
}

// The server holds less than the client thought: the player reads why, and no effect or result claims a step that
// did not happen.
TEST_F(HeroTest, ARefusedStarOrEvolutionShowsWhyAndOpensNoResult) {
  LogIn([](UserSaveData& save) {
    save.Item[601101] = {.UserId = save.Id, .TypeId = 601101, .Amount = 20};
    // One piece for each slot at quality 1, which equip-all below turns into seven worn pieces.
    for (const auto& [slot, piece] : ROLE::GetRoleData(kCaptain)->EquipmentInfo.At(1)) {
      save.Item[piece] = {.UserId = save.Id, .TypeId = piece, .Amount = 1};
    }
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 100000;
  });
  const auto window = OpenHero();
  Tap("ui_hero_role_equip:panel.btn_equip_all");
  WaitUntil([this] { return Hero()->GetEquipmentList().size() == 7; }, "seven worn pieces");
  Frames(120);

  // The item goes from the server's save alone. The client still counts 20, so it lets the request
  // go out and the refusal has to come from the server.
  GetServer().EditPlayer("captain", [](server::Context& c) { c.save.Item.erase(601101); });
  Tap("ui_hero_role:hero_panel.starlevel_panel.btn_uplevel");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Expect(kTip, "物品不足");
  // A result opened by mistake could take some frames to appear, so 60 pass before the test looks
  // for one.
  Frames(60);
  EXPECT_FALSE(IsShown("ui_hero_star_change:"));
  EXPECT_TRUE(IsShown("ui_hero_role:hero_panel.hero_model.level_panel.level1"));
  EXPECT_EQ(Hero()->GetStar(), 1);

  GetServer().EditPlayer("captain",
                         [](server::Context& c) { c.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 10; });
  Tap("ui_hero_role_equip:panel.btn_evolve");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Expect(kTip, "燃气不足");
  Frames(90);
  EXPECT_FALSE(IsShown("ui_hero_color_change:"));
  EXPECT_EQ(Hero()->GetQuality(), 1);
  const auto tab = dynamic_cast<HERO_ROLE_EQUIP_TAB_WIDGET::clsWidget*>(window->GetCurrentPanel());
  ASSERT_TRUE(tab);
  // A refused evolution must not use up the worn pieces, so all seven cells still have to report
  // them.
  for (int slot = 1; slot <= 7; ++slot) {
    EXPECT_EQ(tab->GetCell(slot)->GetSlotState(), ROLE_EVOLVE_WINDOW::EQUIPMENT_OK) << slot;
  }
  Shot("hero_evolve_refused.png");
}

// With no crystal left on the server, the purchase says so.
TEST_F(HeroTest, ARefusedSkillPointPurchaseShowsWhy) {
  LogIn([](UserSaveData& save) {
    save.VipLevel = 2;
    save.SkillPoint = 0;
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 100;
  });
  OpenHero();
  Tap("ui_hero_role:hero_panel.checkbtn_skill");
  // The client logged in with 100 crystal and still offers the purchase after the server's balance
  // drops to 0.
  GetServer().EditPlayer("captain",
                         [](server::Context& c) { c.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 0; });
  Tap("ui_hero_role_skill:panel.skill_point.btn_buy");
  Tap("ui_hero_buy_skill_point:panel.btn_ok");
  Expect(kTip, "晶石不足");
  EXPECT_EQ(USER::GetPlayer().GetCash(), 0) << "as the server has it";
}

TEST_F(HeroTest, TheArrowsWalkTheCampsListWithinItsFilterAndWrapRound) {
  LogIn([](UserSaveData& save) {
    // Both heroes must be in the save, because the list below looks up each one's object with
    // Hero.
    for (const int typeId : {2101, 4105}) save.Role[typeId] = {.SId = std::to_string(typeId), .TypeId = typeId};
  });
  auto list = std::make_shared<HERO_ROLE_WINDOW::WalkList>();
  for (const int typeId : {kCaptain, 2101, 4105}) {
    list->push_back({.roleId = typeId, .roleData = ROLE::GetRoleData(typeId), .roleObj = Hero(typeId)});
  }
  // The walk starts at 4105, the last entry. Right wraps round to the captain, right again skips
  // 2101 and lands on 4105, and left skips it once more on the way back to the captain.
  const auto window =
      HERO_ROLE_WINDOW::Open(list->back(), list, [](const SummonRoleInfo& info) { return info.roleId != 2101; });
  Frames(30);
  Tap("ui_hero_role:btn_right");
  Frames(2);
  EXPECT_EQ(window->GetShown().roleId, kCaptain);
  Tap("ui_hero_role:btn_right");
  Frames(2);
  EXPECT_EQ(window->GetShown().roleId, 4105) << "2101 is filtered out";
  Tap("ui_hero_role:btn_left");
  Frames(2);
  EXPECT_EQ(window->GetShown().roleId, kCaptain);
  EXPECT_EQ(window->GetFocusedTab(), "equip");
}

TEST_F(HeroTest, RaisesASkillForAPointAndGasAtTheServersPrice) {
  LogIn([](UserSaveData& save) {
    save.Role[kCaptain].Level = 5;
    save.SkillPoint = 10;
  });
  const auto window = OpenHero();
  Tap("ui_hero_role:hero_panel.checkbtn_skill");
  Wait("ui_hero_role_skill:panel.skill_1.btn_up");
  const auto tab = dynamic_cast<HERO_ROLE_SKILL_TAB_WIDGET::clsWidget*>(window->GetCurrentPanel());
  ASSERT_TRUE(tab);
  const int skill = tab->GetSkills().front();
  const int64_t gasBefore = USER::GetPlayer().GetGold();
  Tap("ui_hero_role_skill:panel.skill_1.btn_up");
  // The touch does not change the grade at once, so points and gas are compared after this wait.
  WaitUntil([&] { return Hero()->GetSkillGrade(skill) == 2; }, "the new grade");
  EXPECT_EQ(USER::GetPlayer().GetSkillPoint(), 9);
  EXPECT_EQ(USER::GetPlayer().GetGold(), gasBefore - 100);
  Expect("ui_hero_role_skill:panel.skill_1.skill_grade", "2");
  EXPECT_EQ(OnServer([&](server::Context& c) { return c.save.Role.at(kCaptain).SkillGrades.at(skill); }), 2);

  // A skill at the hero's level waits for the hero.
  for (int grade = 2; grade < 5; ++grade) {
    Tap("ui_hero_role_skill:panel.skill_1.btn_up");
    // From grade 2 the rounds wait for 3, 4 and 5, and 5 is the hero's level. Zero points would
    // also end a wait, but 9 are left for three touches.
    WaitUntil([&] { return Hero()->GetSkillGrade(skill) == grade + 1 || USER::GetPlayer().GetSkillPoint() == 0; });
    Frames(5);
  }
  Expect("ui_hero_role_skill:panel.skill_1.prompt_uplevel", "请先升级角色");
}

TEST_F(HeroTest, TheCombatPowerShownFollowsEquipAll) {
  LogIn([](UserSaveData& save) {
    for (const auto& [slot, piece] : ROLE::GetRoleData(kCaptain)->EquipmentInfo.At(1)) {
      save.Item[piece] = {.UserId = save.Id, .TypeId = piece, .Amount = 1};
    }
  });
  OpenHero();
  // Kept to prove that the number moved; the last check alone would also pass if wearing the
  // pieces changed nothing.
  const std::string before = TextOf("ui_hero_role:hero_panel.img_combat.combat");
  Tap("ui_hero_role_equip:panel.btn_equip_all");
  WaitUntil([this] { return Hero()->GetEquipmentList().size() == 7; }, "seven worn pieces");
  Frames(120);
  EXPECT_NE(TextOf("ui_hero_role:hero_panel.img_combat.combat"), before);
  EXPECT_EQ(TextOf("ui_hero_role:hero_panel.img_combat.combat"), std::to_string(Hero()->GetCombat()));
}

TEST_F(HeroTest, OneTouchCraftsAThreeDeepChainAndTakesItsWholePrice) {
  // The captain's first piece at quality 3: a gem made of three shards, an old cell and a tonic.
  static constexpr int kPiece = 413001, kGem = 423001, kShard = 523001, kCell = 431001, kTonic = 412001;
  // The bag holds the raw materials and no gem, so one touch has to make the gem from the three
  // shards first, and then the piece from gem, cell and tonic.
  LogIn([](UserSaveData& save) {
    save.Level = 30;
    save.Role[kCaptain].Level = 30;
    save.Role[kCaptain].Quality = 3;
    for (const auto& [item, amount] : {std::pair{kShard, 3}, std::pair{kCell, 1}, std::pair{kTonic, 1}}) {
      save.Item[item] = {.UserId = save.Id, .TypeId = item, .Amount = amount};
    }
  });
  OpenHero();
  Tap("ui_hero_role_equip:panel.btn_equip_1");
  Expect("ui_hero_equip_info:info_panel.btn_ok", "合成公式");
  Tap("ui_hero_equip_info:info_panel.btn_ok");
  constexpr std::string_view kCraft = "ui_hero_equip_info:get_panel.item_composition.btn_composition";
  Expect(fmt::format("{}.text_composition", kCraft), "一键合成");
  Frames(40);
  Shot("hero_craft_chain.png");
  const int64_t gas = USER::GetPlayer().GetGold();
  Tap(kCraft);
  WaitUntil([] { return ITEM::GetAmountByTypeId(kPiece) == 1; }, "the crafted piece");
  Frames(60);
  for (const int used : {kGem, kShard, kCell, kTonic}) EXPECT_EQ(ITEM::GetAmountByTypeId(used), 0) << used;
  // An item with no entry in the save counts as 0, the same as an entry whose amount is 0.
  const auto held = [](server::Context& c, int item) {
    const auto found = c.save.Item.find(item);
    return found == c.save.Item.end() ? 0 : found->second.Amount;
  };
  EXPECT_EQ(OnServer([&](server::Context& c) { return held(c, kPiece); }), 1);
  EXPECT_EQ(OnServer([&](server::Context& c) { return held(c, kShard) + held(c, kGem); }), 0);
  // Two crafts are paid for, the piece and the gem. The shards, cell and tonic come from the bag
  // and add nothing to the price.
  const int64_t price =
      ITEM::GetItemInfo(kPiece)->ManuRequirement->gold + ITEM::GetItemInfo(kGem)->ManuRequirement->gold;
  EXPECT_EQ(USER::GetPlayer().GetGold(), gas - price);
  EXPECT_EQ(OnServer([](server::Context& c) { return c.save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS); }),
            gas - price);
}

}  // namespace
}  // namespace tormelix
