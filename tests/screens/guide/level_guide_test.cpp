// The level guides' steps on the screens of a logged-in player.
#include <gmock/gmock.h>

#include "screens/common/guide_targets.h"
#include "screens/guide/guide_test.h"
#include "screens/guide/level_guide.h"
#include "screens/social/gameplay_overview.h"
#include "support/logged_in_test.h"
#include "ui/window/window_base.h"

namespace tormelix {
namespace {

class LevelGuideTest : public LoggedInTest {};

// The shop's tile comes on the directory's list below the modes, out of view: the list is turned to it, and the
// spotlight's hole lets its tap through to open the shop.
TEST_F(LevelGuideTest, TheShopsGuideLightsTheShopsTileOnTheDirectory) {
  LogIn([](UserSaveData& save) { save.Level = 12; });
  GAMEPLAY_OVERVIEW_WINDOW::Open();
  Wait("ui_main_directory:btn_close");
  Settle();
  auto* directory = dynamic_cast<GUIDE_TARGETS::Directory*>(WINDOW_BASE::GetActivedWindow().get());
  ASSERT_NE(directory, nullptr);
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::OpenShop_7);
  Wait("ui_newbie_prompt:prompt_panel");
  Settle();
  const engine::Rect tile = directory->ShowTile(10)->GetWorldBounds();
  const engine::Rect list = WINDOW_BASE::GetActivedWindow()->GetChildByPath("panel")->GetWorldBounds();
  EXPECT_TRUE(list.Contains({tile.x, tile.y}) && list.Contains({tile.Right(), tile.Top()}))
      << tile.x << "," << tile.y << " " << tile.width << "x" << tile.height << " in " << list.x << "," << list.y << " "
      << list.width << "x" << list.height;
  Tap(fmt::format("{},{}", tile.Center().x, tile.Center().y));
  Wait("ui_sell_shop:panel");
}

TEST_F(GuideTest, TheLowestDueLevelGuideIsPickedOnce) {
  LogIn([](UserSaveData& save) {
    save.Level = 16;
    save.LevelGuideArray = {{10, true}};
  });
  EXPECT_EQ(LEVEL_GUIDE::PickDue(16), "OpenShop");
  EXPECT_EQ(LEVEL_GUIDE::PickDue(11), std::nullopt);
  EXPECT_EQ(LEVEL_GUIDE::PickDue(9), std::nullopt);
}

// The enchantment guide's last step lights a control of the enchant window and has no next: the guide is over once
// that window has opened from the star map.
TEST_F(GuideTest, TheEnchantmentGuideIsOverOnceItsWindowOpens) {
  LogIn([](UserSaveData& save) {
    save.Level = 35;
    save.LevelGuideArray = {{10, true}, {12, true}, {15, true}, {18, true}, {20, true}, {25, true}, {30, true}};
  });
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartEnchantment_2);
  EQUIPMENT_ENCHANT::Open();
  WaitUntil([] { return LEVEL_GUIDE::GetCurrentStep() == "StartEnchantment_4"; }, "the window's step");
  Settle();
  EXPECT_TRUE(USER::GetPlayer().GetLevelGuideIsFinished(35).value_or(false));
}

// The guides on screens of every shape.
class ShapedGuideTest : public LoggedInTest, public testing::WithParamInterface<const char*> {
 protected:
  ShapedGuideTest() : LoggedInTest(Sized(GetParam())) {}
};

// The trial lays its gates out on the visible screen: the spotlight stands on the first open gate.
TEST_P(ShapedGuideTest, TheTrialsSpotlightStandsOnItsGate) {
  LogIn([](UserSaveData& save) { save.Level = 20; });
  EnterMode(TRIAL::LoadUI);
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartShiLian_3);
  Frames(30);
  const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
  ASSERT_NE(press, nullptr);
  const engine::Node* gate = TRIAL::GetInstance()->GetChildByPath("map." + TRIAL::GetOpenTrialGate().front());
  EXPECT_EQ(press->GetPosition(), gate->GetWorldBounds().Center());
}

// The battle modes take a ninth tile, the ruins, on a row of its own just above the shop's. The list turned to the
// shop's tile shows whole rows only, with full rows at both of its edges: a lone tile at an edge would make the list
// seem to end there.
TEST_P(ShapedGuideTest, TheDirectoryTurnsToTheShopsRowBetweenFullRows) {
  LogIn([](UserSaveData& save) { save.Level = 12; });
  GAMEPLAY_OVERVIEW_WINDOW::Open();
  Wait("ui_main_directory:btn_close");
  Settle();
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::OpenShop_7);
  Wait("ui_newbie_prompt:prompt_panel");
  Settle();
  auto* directory = dynamic_cast<GUIDE_TARGETS::Directory*>(WINDOW_BASE::GetActivedWindow().get());
  ASSERT_NE(directory, nullptr);
  const engine::Rect shop = directory->ShowTile(10)->GetWorldBounds();
  const auto& list = dynamic_cast<engine::ScrollView&>(*WINDOW_BASE::GetActivedWindow()->GetChildByPath("panel"));
  const engine::Rect view = list.GetWorldBounds();
  // The tiles of each row in view, from the top.
  std::vector<std::pair<engine::Rect, int>> shown;
  for (const auto& row : list.GetContent().GetChildren()) {
    const engine::Rect box = row->GetWorldBounds();
    if (box.Top() <= view.y + 1 || box.y >= view.Top() - 1) continue;
    EXPECT_TRUE(box.y >= view.y - 1 && box.Top() <= view.Top() + 1)
        << "a row cut at " << box.y << ".." << box.Top() << " by the list's " << view.y << ".." << view.Top();
    int tiles = 0;
    for (const auto& holder : row->GetChildren())
      tiles += holder->FindChildByTag(GAMEPLAY_OVERVIEW_WINDOW::ENTRY_IN_LIST_TAG) != nullptr;
    shown.emplace_back(box, tiles);
  }
  std::ranges::sort(shown, std::greater{}, [](const auto& row) { return row.first.y; });
  ASSERT_GE(shown.size(), 2U);
  EXPECT_EQ(shown.front().second, 4) << "the top row";
  EXPECT_EQ(shown.back().second, 4) << "the bottom row";
  EXPECT_TRUE(std::ranges::any_of(shown, [&shop](const auto& row) { return row.first.Contains(shop.Center()); }));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedGuideTest, testing::Values("1024x768", "1280x720", "1440x720", "1080x720"));

}  // namespace
}  // namespace tormelix
