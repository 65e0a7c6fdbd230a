#include "screens/ladder/tian_ti_window.h"

#include "engine/director.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

class LadderWindowTest : public LoggedInTest {
 protected:
  // The spiral built, with ranks 11-20 on it and the player at 15.
  TIAN_TI_WINDOW::clsWindow& Open() {
    LogIn([](UserSaveData& save) { save.Level = 10; });
    const auto scene = New<SCENE::clsScene>();
    SCENE::ReplaceScene(*scene);
    window_ = TIAN_TI_WINDOW::Create(*scene);
    window_->LoadData();
    Frames(TIAN_TI_WINDOW::PLANET_COUNT / TIAN_TI_WINDOW::kPlanetsAFrame + 2);
    msg::tian_ti::RankMap ranks;
    for (int rank = 11; rank <= 20; ++rank) ranks[rank].Name = fmt::format("舰长{}", rank);
    window_->UpdateRankInfo(ranks);
    window_->SetSelfRank(15);
    return *window_;
  }

  void Turn() { Frames(static_cast<int>(1 / engine::kStepSeconds) + 2); }

  std::shared_ptr<TIAN_TI_WINDOW::clsWindow> window_;
};

TEST_F(LadderWindowTest, TheTopListButtonWithoutAnActionTurnsToTheTopAndBack) {
  TIAN_TI_WINDOW::clsWindow& window = Open();
  ASSERT_EQ(window.GetTotalSize(), TIAN_TI_WINDOW::PLANET_COUNT);
  window.JumpToRank(15);
  const std::string label = window.Child("panel.btn_ranking.text").GetText();

  Tap("ui_tian_ti_panel:panel.btn_ranking");
  Expect("ui_tian_ti_panel:panel.btn_ranking.text", "返  回");
  EXPECT_FALSE(window.Child("panel.btn_ranking").IsTouchable()) << "grey while it turns";
  Turn();
  EXPECT_DOUBLE_EQ(window.GetCurProg(), 2);
  EXPECT_TRUE(window.Child("panel.btn_ranking").IsTouchable());

  Tap("ui_tian_ti_panel:panel.btn_ranking");
  Expect("ui_tian_ti_panel:panel.btn_ranking.text", label);
  Turn();
  EXPECT_DOUBLE_EQ(window.GetCurProg(), 5) << "rank 15 is the fifth planet";
}

}  // namespace
}  // namespace tormelix
