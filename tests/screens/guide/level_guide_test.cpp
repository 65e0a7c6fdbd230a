// The level guides' steps on the screens of a logged-in player.
#include <gmock/gmock.h>

#include "screens/common/guide_targets.h"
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

}  // namespace
}  // namespace tormelix
