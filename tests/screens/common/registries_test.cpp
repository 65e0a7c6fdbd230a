#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "support/ui_test.h"
#include "ui/window/msg_box.h"

namespace tormelix {
namespace {

using RegistriesTest = UiTest;

TEST_F(RegistriesTest, AFeatureShowsATipUntilItsOwnerRegistersIt) {
  constexpr FEATURES::Feature<int> kHero{"HERO"};
  EXPECT_FALSE(FEATURES::Open(kHero, 1003));
  EXPECT_EQ(MSG_BOX::clsModelessMsgBox::FindInstance()->GetLabelText("bg.text"), "该功能暂未开放");

  int opened = 0;
  FEATURES::Register(kHero, [&](int typeId) { opened = typeId; });
  EXPECT_TRUE(FEATURES::Open(kHero, 1003));
  EXPECT_EQ(opened, 1003);
  EXPECT_THROW(FEATURES::Open(FEATURES::Window{"HERO"}), Error);
}

TEST_F(RegistriesTest, TheGuideFindsTheNewestLiveScreenOfALayout) {
  const auto older = New<UI_BASE::clsUIBase>({.jsonPath = "publish/ui_blank_panel.json"});
  const auto newer = New<UI_BASE::clsUIBase>({.jsonPath = "publish/ui_blank_panel.json"});
  GUIDE_ANCHORS::Register(*older);
  GUIDE_ANCHORS::Register(*newer);
  EXPECT_EQ(GUIDE_ANCHORS::Find("ui_blank_panel"), newer);
  newer->Release();
  EXPECT_EQ(GUIDE_ANCHORS::Find("ui_blank_panel"), older);
  EXPECT_EQ(GUIDE_ANCHORS::Find("ui_main"), nullptr);
}

}  // namespace
}  // namespace tormelix
