#include "screens/ladder/tian_ti_window.h"

#include <gmock/gmock.h>
#include "backend/bitmap.h"
#include "engine/director.h"
#include "screens/ladder/planet.h"

#include "drive/draw_log.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

class LadderWindowTest : public LoggedInTest {
 protected:
  using LoggedInTest::LoggedInTest;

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

// On a wide screen, a 16:9 one and a 4:3 one.
class ShapedLadderWindowTest : public LadderWindowTest, public testing::WithParamInterface<const char*> {
 protected:
  ShapedLadderWindowTest() : LadderWindowTest(Sized(GetParam())) {}
};

// At rest on the top list, a planet in front of another covers neither its name nor its rank.
TEST_P(ShapedLadderWindowTest, NoPlanetCoversTheNamesOfTheTopList) {
  TIAN_TI_WINDOW::clsWindow& window = Open();
  msg::tian_ti::RankMap ranks;
  for (int rank = 1; rank <= 20; ++rank) ranks[rank].Name = fmt::format("舰长{}", rank);
  window.UpdateRankInfo(ranks);
  window.JumpToRank(15);
  Tap("ui_tian_ti_panel:panel.btn_ranking");
  Turn();
  Frames(30);
  DrawLog log;
  log.DrawTree(*window.GetPlanetWidgetByIndex(1)->GetCProto().GetParent());
  EXPECT_GE(std::ranges::count_if(log.GetDrawn(), [](const DrawLog::Drawn& each) { return each.isText; }), 6)
      << "the names and ranks of the first three at least";
  EXPECT_THAT(log.Covered(DrawLog::IsText), testing::IsEmpty());
}

// The planets at the ends of the seven that show their names stand half beyond the screen's edge; their names and
// ranks come in as far as they need to be read whole.
TEST_P(ShapedLadderWindowTest, TheNamesAtTheEndsStayOnTheScreen) {
  TIAN_TI_WINDOW::clsWindow& window = Open();
  msg::tian_ti::RankMap ranks;
  for (int rank = 2990; rank <= 3010; ++rank) ranks[rank].Name = fmt::format("晨星朱雀星{}", rank);
  window.UpdateRankInfo(ranks);
  window.JumpToRank(3000);
  Frames(2);
  DrawLog log;
  log.DrawTree(*window.GetPlanetWidgetByIndex(1)->GetCProto().GetParent());
  const double width = GetDirector().GetVisibleSize().width;
  int texts = 0;
  for (const DrawLog::Drawn& each : log.GetDrawn()) {
    if (!each.isText) continue;
    ++texts;
    EXPECT_GE(each.box.x, 0) << "a text cut by the left edge";
    EXPECT_LE(each.box.x + each.box.width, width) << "a text cut by the right edge";
  }
  EXPECT_EQ(texts, 14) << "the names and ranks of seven planets";
}

// The challenge counter stands over the far turns of the spiral and hides them: away from its words, each row inside
// its frame is one colour.
TEST_P(ShapedLadderWindowTest, TheChallengeCounterHidesThePlanetsBehindIt) {
  TIAN_TI_WINDOW::clsWindow& window = Open();
  msg::tian_ti::RankMap ranks;
  for (int rank = 2901; rank <= 2900 + TIAN_TI_WINDOW::PLANET_COUNT; ++rank) ranks[rank].Name = "晨星朱雀星";
  window.UpdateRankInfo(ranks);
  window.JumpToRank(3001);
  Frames(2);
  const engine::Rect panel = BoundsOf("ui_tian_ti_panel:surplus_panel");
  const auto overlaps = [&](const engine::Rect& box) { return box.Overlaps(panel); };
  bool behind = false;
  for (int index = 1; index <= TIAN_TI_WINDOW::PLANET_COUNT; ++index) {
    const PLANET::clsWidget& planet = *window.GetPlanetWidgetByIndex(index);
    behind |= planet.GetCProto().IsShown() && overlaps(planet.GetBtnStarWidget().GetWorldBounds());
  }
  // On a tall screen the far turns stand clear of it, and its inside is plain all the same.
  EXPECT_EQ(behind, std::string_view(GetParam()) != "1280x960") << "the shapes where a planet lies behind it";

  const backend::Bitmap shot = backend::LoadBitmap(Shot(fmt::format("ladder_counter_{}.png", GetParam())));
  // The words, with the outline of their glyphs.
  std::vector<engine::Rect> words;
  for (const char* label : {"ui_tian_ti_panel:surplus_panel.caption", "ui_tian_ti_panel:surplus_panel.surplus"}) {
    const engine::Rect box = BoundsOf(label);
    words.push_back({box.x - 3, box.y - 3, box.width + 6, box.height + 6});
  }
  constexpr int kEdge = 12;  // The frame's border and cut corners.
  const double scale = shot.width / GetDirector().GetVisibleSize().width;
  int shows = 0;
  for (int y = static_cast<int>(panel.y) + kEdge; y < static_cast<int>(panel.Top()) - kEdge; ++y) {
    const int row = shot.height - 1 - static_cast<int>(y * scale);
    const engine::Color plain = shot.At(static_cast<int>((panel.x + kEdge) * scale), row);
    for (int x = static_cast<int>(panel.x) + kEdge; x < static_cast<int>(panel.Right()) - kEdge; ++x) {
      if (std::ranges::any_of(words, [&](const engine::Rect& word) { return word.Contains({double(x), double(y)}); }))
        continue;
      const engine::Color seen = shot.At(static_cast<int>(x * scale), row);
      shows += std::max({std::abs(seen.r - plain.r), std::abs(seen.g - plain.g), std::abs(seen.b - plain.b)}) > 2;
    }
  }
  EXPECT_EQ(shows, 0) << "pixels of the planets behind show through the counter";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedLadderWindowTest, testing::Values("1280x960", "1280x720", "1280x640"));

}  // namespace
}  // namespace tormelix
