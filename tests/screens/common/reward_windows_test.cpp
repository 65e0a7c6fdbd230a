/*
 * Opens the reward pop-up, the hero and skill reveals and the automatic use-or-sell window for a
 * logged-in player, then drives them by tapping named targets. Outcomes are read from the shown
 * texts, from which windows are up, and from the player's own items, points and gold. The fixture
 * adds a press-and-hold check for tips. The last tests call plain helper functions and need no
 * login.
 */
#include <gmock/gmock.h>

#include "content/tables/role_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/widgets/scroll_view.h"
#include "player/item.h"
#include "screens/common/reward/common_auto_window.h"
#include "screens/common/reward/common_reward_window.h"
#include "screens/common/reward/new_role_window.h"
#include "screens/common/reward/new_skill_window.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;

constexpr int kTechBook = 1012;
constexpr int kOwnedHeroCard = 701101;
constexpr int kNewHero = 1102;
constexpr int kNewHeroCard = 701102;

constexpr char kRewardOk[] = "ui_common_reward_msg:panel.layout.btn_ok";
constexpr char kHeroClose[] = "ui_hero_new_hero:panel.btn_close";

class RewardWindowsTest : public LoggedInTest {
 protected:
  // Runs a frame first so that the target has been laid out before its place is asked for. The
  // point is worked out once and used for both touch events, so the release lands where the press
  // did. The tip must be gone as soon as the touch ends, with no further frame allowed for it.
  void ExpectWhileHeld(std::string_view target, std::string_view tip) {
    Frames(1);
    const engine::Vec2 point = drive::Target(target).Place(GetDirector()).value();
    GetDirector().GetInput().TouchBegan(point);
    Wait(tip);
    GetDirector().GetInput().TouchEnded(point);
    EXPECT_FALSE(IsShown(tip));
  }
};

TEST_F(RewardWindowsTest, ListsItemsThenExperienceThenResources) {
  LogIn();
  // Taken before the pop-up opens, so that the equal count after closing shows that the window
  // left no objects behind.
  const size_t objects = CountObjectsBeforeWindows();
  COMMON_REWARD_WINDOW::Open(
      {.ItemAmountArray = {{kTechBook, 2}, {1023, 3}},
       .ResourceAmountMap = {{ResourceType::mRESOURCE_TYPE_GAS, 100}, {ResourceType::mRESOURCE_TYPE_SPAR, 7}},
       .ExpAmount = 50,
       .EnergyAmount = 0});
  Wait(kRewardOk);
  // Cells are filled four to a row, as amount and name: the two items, then experience, then gas.
  // Spar is the fifth cell and starts the second row, which is why the tip is tried on item 5. The
  // energy of 0 gets no cell.
  EXPECT_EQ(TextOf("ui_common_item_list@1:"), "2|科技书|3|高级科技书|50|舰队经验|100|燃气");
  EXPECT_EQ(TextOf("ui_common_item_list@2:"), "7|晶石");
  ExpectWhileHeld("ui_common_autosell_item@5:item", "ui_items_tips:");
  Tap(kRewardOk);
  Frames(2);
  EXPECT_EQ(CountObjects(), objects);
}

TEST_F(RewardWindowsTest, TakesMorePrizesAfterItWasMade) {
  LogIn();
  const auto window = COMMON_REWARD_WINDOW::Open({.ItemAmountArray = {{kOwnedHeroCard, 1}}});
  // More rows than the screen holds.
  window->AddItems(ItemPairList(20, {kTechBook, 2}));
  window->AddGasResource(100);
  window->AddSparResource(0);
  window->AddExpReward(-1);
  window->AddEnergyReward(6);
  Wait(kRewardOk);
  // Only the 100 and the 6 show up; the amounts 0 and -1 add no text.
  EXPECT_EQ(TextOf("ui_common_reward_msg:panel.layout.reward_res"), "+100|+6");
  // One card plus twenty books make 21 items, which at four to a row need six rows, the last
  // holding one.
  EXPECT_EQ(window->Child<engine::ScrollView>("panel.layout.reward_panel.scrollview").GetContent().GetChildren().size(),
            6);
  Tap("ui_common_reward_msg:panel.btn_close");
  // The hero is looked for among the later items alone.
  EXPECT_FALSE(WINDOW_BASE::GetActivedWindow());
}

TEST_F(RewardWindowsTest, AHeroIsNewIfItWasWhenThePopUpWasMade) {
  USER::clsUser& user = LogIn();
  COMMON_REWARD_WINDOW::Open({.ItemAmountArray = {{kTechBook, 1}, {kNewHeroCard, 1}, {kOwnedHeroCard, 1}}});
  // The role joins the player while the pop-up is already open. Were ownership looked up when the
  // button is tapped, the hero would count as owned and no reveal would follow.
  user.AddRole({.SId = "new", .TypeId = kNewHero});
  Tap(kRewardOk);
  Wait("ui_hero_new_hero:");
  // The reveal comes up before its close button does, so being shown is not yet being closable.
  EXPECT_FALSE(IsShown(kHeroClose));
  Expect("ui_hero_new_hero:panel.desc_panel.desc", GImport<RoleTable>().Role.At(kNewHero).Desc);
  ExpectWhileHeld("ui_hero_new_hero:panel.skill_panel.skill_1", "ui_hero_skill_tips:");
  Tap(kHeroClose);
  // The third prize is a card of a hero already owned. If it brought a reveal too, the window
  // would still be up here.
  Frames(2);
  EXPECT_FALSE(IsShown("ui_hero_new_hero:"));
}

TEST_F(RewardWindowsTest, TheCallersRoleMapDecidesInItsPlace) {
  LogIn();
  // With the flag off and no role map given, even a card of a new hero brings no reveal.
  COMMON_REWARD_WINDOW::Open({.ItemAmountArray = {{kNewHeroCard, 1}}})->SetIsNpcShow(false);
  Tap(kRewardOk);
  EXPECT_FALSE(IsShown("ui_hero_new_hero:"));

  const auto window = COMMON_REWARD_WINDOW::Open({.ItemAmountArray = {{kNewHeroCard, 1}}});
  window->SetIsNpcShow(false);
  // Handing over a role map brings the reveal back although the flag is off. The map lists the
  // hero, so the reveal treats it as owned, even though the player does not have it.
  window->SetCurrentRoleMap(std::set{kNewHero});
  Tap(kRewardOk);
  Wait(kHeroClose);
  // An owned hero is shown as its replacement items: the text is the amount of the first of them,
  // and the description panel stays hidden.
  Expect("ui_hero_new_hero:panel.heroitem.item_panel.item",
         std::to_string(ITEM::GetRoleReplaceItemMap(kNewHero).begin()->second));
  EXPECT_FALSE(IsShown("ui_hero_new_hero:panel.desc_panel"));
}

TEST_F(RewardWindowsTest, TheRevealsTellTheGuideInOrder) {
  USER::clsUser& user = LogIn();
  std::vector<std::string> heard;
  for (const GuideStepName step :
       {GUIDE_STEP::NewJujishou_6, GUIDE_STEP::NewJujishou_7, GUIDE_STEP::NewStarSkill_6, GUIDE_STEP::NewStarSkill_7}) {
    // The step is captured by value because the loop variable is gone when the hook runs; the list
    // is captured by reference and outlives both windows. Hooks and listener are set before the
    // first window opens, so no early step is missed.
    HOOK::AddStepHook(step, "test", [&heard, step] { heard.emplace_back(step.Name()); });
  }
  EVENT::AddEventListener(nullptr, user, NEW_ROLE_WINDOW::LOTTERY_GOLD_FINISHED, [&] { heard.emplace_back("event"); });
  WINDOW_BASE::Open<NEW_ROLE_WINDOW::clsNewRoleWindow>(
      {.RoleTypeId = kNewHero, .Callback = [&] { heard.emplace_back("callback"); }});
  Tap(kHeroClose);
  WINDOW_BASE::Open<NEW_SKILL_WINDOW::clsNewSkillWindow>({.SkillTypeId = 51012});
  Frames(3);
  Tap("640,360");
  WaitGone("ui_hero_new_skill:");
  EXPECT_THAT(heard,
              ElementsAre("NewJujishou_6", "callback", "NewJujishou_7", "event", "NewStarSkill_6", "NewStarSkill_7"));
}

TEST_F(RewardWindowsTest, UsesWholeStacksAndSkipsThoseNotHeld) {
  // Only the books are in the save. Item 1023 is listed first yet not held, so it must be passed
  // over without stopping the use of the books behind it.
  USER::clsUser& user = LogIn([](UserSaveData& save) { save.Item[kTechBook] = {.TypeId = kTechBook, .Amount = 12}; });
  const int points = user.GetTechPoint();
  COMMON_AUTO_WINDOW::Open({.Items = {1023, kTechBook}, .AutoType = COMMON_AUTO_WINDOW::AUTO_USE});
  Tap("ui_common_auto_sell:panel.layout.btn_ok");
  Settle();
  // All 12 books are used at once, each adding the item's effect to the points.
  EXPECT_EQ(user.GetTechPoint(), points + 12 * *ITEM::GetItemInfo(kTechBook)->Effect);
  EXPECT_EQ(ITEM::GetAmountByTypeId(kTechBook), 0);
}

TEST_F(RewardWindowsTest, SellsTheStacksUnlessToldOtherwise) {
  USER::clsUser& user = LogIn([](UserSaveData& save) { save.Item[kTechBook] = {.TypeId = kTechBook, .Amount = 12}; });
  const int64_t gas = user.GetGold();
  const int points = user.GetTechPoint();
  // Closing comes first and must sell nothing: the second round still expects 12 in the cell. The
  // second button then sells them. Unchanged tech points prove that the books were sold and not
  // used.
  for (const auto button : {"ui_common_auto_sell:panel.btn_close", "ui_common_auto_sell:panel.layout.btn_ok"}) {
    COMMON_AUTO_WINDOW::Open({.Items = {kTechBook}});
    Expect("ui_common_autosell_item:", "12");
    Tap(button);
  }
  WaitUntil([&] { return user.GetGold() > gas; }, "the proceeds");
  EXPECT_EQ(ITEM::GetAmountByTypeId(kTechBook), 0);
  EXPECT_EQ(user.GetTechPoint(), points);
}

TEST_F(RewardWindowsTest, EveryHeroOnACardCanBeRevealed) {
  LogIn();
  for (const auto& [itemId, item] : ITEM::GetItemDatas()) {
    if (item.Type != ITEM::TYPE_ROLE_AUTO) continue;
    WINDOW_BASE::Open<NEW_ROLE_WINDOW::clsNewRoleWindow>({.RoleTypeId = item.Effect.value()});
    Wait(kHeroClose);
    // There is one skill button fewer than there are skills in the list: four skills give skill_1
    // to skill_3, and a list of one or none gives no button to hold.
    for (size_t slot = 1; slot < GImport<RoleTable>().Role.At(*item.Effect).SkillList.size(); ++slot) {
      ExpectWhileHeld(fmt::format("ui_hero_new_hero:panel.skill_panel.skill_{}", slot), "ui_hero_skill_tips:");
    }
    Tap(kHeroClose);
  }
}

TEST(NewRoleModel, IsFittedToItsHolder) {
  const engine::Size holder{400, 400};
  // Filling the holder would take factors of 2, 4 and 0.8. The two small models are enlarged less
  // than that, to 1.4 and 1.5, while the one that is too tall is shrunk by exactly 400 / 500.
  EXPECT_DOUBLE_EQ(NEW_ROLE_WINDOW::FitScale({100, 200}, holder), 1.4);
  EXPECT_DOUBLE_EQ(NEW_ROLE_WINDOW::FitScale({100, 100}, holder), 1.5);
  EXPECT_DOUBLE_EQ(NEW_ROLE_WINDOW::FitScale({300, 500}, holder), 0.8);
}

// A kind or a floor outside the known ones has no mark, where a guess would tell the player something false.
TEST(NewRoleMarks, AreThoseOfTheKnownKindsAndFloorsOnly) {
  using NEW_ROLE_WINDOW::GetAirGroundIconByType;
  EXPECT_EQ(GetAirGroundIconByType(Floor::FLOOR_GROUND), "publish/ui/hero/type_l.png");
  EXPECT_EQ(GetAirGroundIconByType(Floor::FLOOR_AIR), "publish/ui/hero/type_k.png");
  for (const int other : {0, 3}) EXPECT_EQ(GetAirGroundIconByType(static_cast<Floor>(other)), "") << other;
  // The hero kind has a mark even without a race, while the normal kind with the same missing race
  // has none.
  EXPECT_EQ(NEW_ROLE_WINDOW::GetTypeIconByTypeAndRace(CharKind::CHAR_TYPE_HERO, Race::CHAR_RACE_NIL),
            "publish/ui/hero/type_y.png");
  EXPECT_EQ(NEW_ROLE_WINDOW::GetTypeIconByTypeAndRace(CharKind::CHAR_TYPE_NORMAL, Race::CHAR_RACE_NIL), "");
}

}  // namespace
}  // namespace tormelix
