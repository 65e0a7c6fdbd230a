/*
 * Tests the two registries through which screens reach each other: features opened by name and
 * live screens found by layout name. The last case gathers the feature names written in the
 * content tables and checks that each has been registered.
 */
#include "content/tables/activity_table.h"
#include "content/tables/strengthen_table.h"
#include "content/tables/universe_table.h"
#include "core/import.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "support/screen_test.h"
#include "support/ui_test.h"
#include "ui/window/msg_box.h"

namespace tormelix {
namespace {

using RegistriesTest = UiTest;
using TableFeaturesTest = ScreenTest;

TEST_F(RegistriesTest, AFeatureShowsATipUntilItsOwnerRegistersIt) {
  constexpr FEATURES::Feature<int> kHero{"HERO"};
  // Before registration Open returns false and shows a tip, so a caller can use the name without
  // knowing whether its owner exists.
  EXPECT_FALSE(FEATURES::Open(kHero, 1003));
  EXPECT_EQ(MSG_BOX::clsModelessMsgBox::FindInstance()->GetLabelText("bg.text"), "该功能暂未开放");

  int opened = 0;
  FEATURES::Register(kHero, [&](int typeId) { opened = typeId; });
  EXPECT_TRUE(FEATURES::Open(kHero, 1003));
  EXPECT_EQ(opened, 1003);
  // A name is bound to its argument type: "HERO" was registered with an int, so opening it as a
  // Window throws instead of calling the wrong function.
  EXPECT_THROW(FEATURES::Open(FEATURES::Window{"HERO"}), Error);
}

TEST_F(RegistriesTest, TheGuideFindsTheNewestLiveScreenOfALayout) {
  const auto older = New<UI_BASE::clsUIBase>({.jsonPath = "publish/ui_blank_panel.json"});
  const auto newer = New<UI_BASE::clsUIBase>({.jsonPath = "publish/ui_blank_panel.json"});
  GUIDE_ANCHORS::Register(*older);
  GUIDE_ANCHORS::Register(*newer);
  // Both screens share one layout, and the name is the file name without folder or extension. The
  // later one wins until it is released, then the older one is found again.
  EXPECT_EQ(GUIDE_ANCHORS::Find("ui_blank_panel"), newer);
  newer->Release();
  EXPECT_EQ(GUIDE_ANCHORS::Find("ui_blank_panel"), older);
  EXPECT_EQ(GUIDE_ANCHORS::Find("ui_main"), nullptr);
}

// A name that no module registers makes a button that only says "not open yet".
TEST_F(TableFeaturesTest, EveryScreenThatATableOpensIsRegistered) {
  std::vector<std::string> named;
  const auto& universe = GImport<UniverseTable>();
  for (const auto& [id, row] : universe.Planet)
    if (row.DoTouch) named.push_back(*row.DoTouch);
  for (const auto& [id, row] : universe.Star)
    if (row.DoTouch) named.push_back(*row.DoTouch);
  for (const auto& [id, row] : universe.GameplayOverview)
    if (row.DoTouch) named.push_back(*row.DoTouch);
  for (const auto& [id, row] : GImport<StrengthenTable>().Item) named.push_back(row.DoTouch);
  for (const auto& [id, row] : GImport<ActivityTable>().DailyTask)
    if (row.GotoEvent) named.push_back(*row.GotoEvent);
  // With no names the loop below would pass without checking anything.
  ASSERT_FALSE(named.empty());
  for (const std::string& name : named) EXPECT_TRUE(FEATURES::IsRegistered(name)) << name;
}

}  // namespace
}  // namespace tormelix
