/*
 * Drives the ranking window through its tabs and also builds single rows without it. The window
 * cases open it by a tag or with its default list, wait for a numbered row, then look at labels,
 * taps and the places of buttons. The row cases create widgets from a RankInfo and have to release
 * them themselves. The last case checks the order in which the heap gives up its users.
 */
#include "screens/social/ranking.h"

#include "base/heap.h"
#include "engine/widgets/label.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using namespace RANKING_LIST_WINDOW_EX;

class RankingTest : public LoggedInTest {
 protected:
  RankingTest() { LogIn(); }
};

TEST_F(RankingTest, ATaggedOpeningShowsItsGroupsSubTabsAndItsList) {
  Open(std::string(TAB_PAGE_TAG_NAME_2));
  Wait("ui_ranking_normal_list@5:panel.desc_panel");
  EXPECT_TRUE(IsShown("ui_ranking_sub_btn@1:check_box"));
  EXPECT_TRUE(IsShown("ui_ranking_sub_btn@2:check_box"));
  Expect("ui_ranking_normal:ranking_panel.own_panel.own_ranking", USER::GetPlayer().GetNickName());
  Tap("ui_ranking_panel:btn_close");
  WaitGone("ui_ranking_panel:");

  const auto history = Create(std::string(TAB_PAGE_TAG_NAME_2_2));
  history->Open();
  Wait("ui_ranking_normal_list@5:panel.desc_panel");
  // The past's list carries its ranks; the present's is ranked here.
  Expect("ui_ranking_normal_list@4:panel.rank", "4");
  EXPECT_FALSE(IsShown("ui_ranking_sub_btn@3:check_box"));
  Shot("zodiac_history.png");
}

TEST_F(RankingTest, ALadderRowShowsItsHolderWithTheFightButtonOffAndNoOtherRowAnswersATap) {
  Open();
  Wait("ui_ranking_normal_list@6:panel");
  EXPECT_FALSE(IsShown("ui_ranking_normal:ranking_panel.own_panel"));  // Not ranked before a first visit.
  const std::string holder = TextOf("ui_ranking_normal_list@6:panel.name");
  Tap("ui_ranking_normal_list@6:panel");
  Wait("ui_fight_info_jjc:panel.info_jjc_panel.btn_fight");
  Expect("ui_fight_info_jjc:panel.info_jjc_panel.rank.value", "6");
  Expect("ui_fight_info_jjc:", holder);
  // The tree has one node a line, and " tap" at the end marks a node that answers taps. The space
  // after btn_fight keeps a longer name from matching. A missing line must stop the test here,
  // since substr would throw at npos.
  const std::string tree = Tree();
  const std::string fight = "ui_fight_info_jjc:panel.info_jjc_panel.btn_fight ";
  const size_t line = tree.find(fight);
  ASSERT_NE(line, std::string::npos);
  EXPECT_FALSE(tree.substr(line, tree.find('\n', line) - line).ends_with(" tap")) << "the fight button answers";
  Tap("ui_fight_info_jjc:panel.btn_close");
  WaitGone("ui_fight_info_jjc:");

  // A zodiac row and the own row do nothing.
  Tap("ui_ranking_checkbox@2:check_box");
  Wait("ui_ranking_normal_list@1:panel.desc_panel");
  for (const char* row : {"ui_ranking_normal_list@1:panel", "ui_ranking_normal:ranking_panel.own_panel.own_ranking"}) {
    Tap(row);
    Settle();
    EXPECT_FALSE(IsShown("ui_fight_info_jjc:")) << row;
  }
}

TEST_F(RankingTest, LeavingTheZodiacAtOnceForTheBlackHoleLeavesItsButtonHomeWithItsSubTabsUnderIt) {
  Open(std::string(TAB_PAGE_TAG_NAME_2));
  Frames(1);
  // While its button still makes room for the zodiac's sub-tabs.
  Tap("ui_ranking_checkbox@3:check_box");
  Wait("ui_ranking_black_hole@1:panel");
  Frames(30);
  // y is the lower edge and Top() the upper one, so the third button's top meeting the second's y
  // means that no room is left for the zodiac's sub-tabs. Each sub-tab is then held against the
  // lower edge of what stands above it.
  const engine::Rect group = BoundsOf("ui_ranking_checkbox@3:"), zodiac = BoundsOf("ui_ranking_checkbox@2:");
  EXPECT_NEAR(group.Top(), zodiac.y, 1);
  double above = group.y;
  for (const char* sub : {"ui_ranking_sub_btn@1:", "ui_ranking_sub_btn@2:", "ui_ranking_sub_btn@3:"}) {
    const engine::Rect bounds = BoundsOf(sub);
    EXPECT_NEAR(bounds.Top(), above, 1) << sub;
    above = bounds.y;
  }
}

TEST_F(RankingTest, AListBuildsOnlyRowsThatExistAndReachesItsLastRow) {
  const auto window = Create("NONE");
  window->Open();
  Settle();
  RANKING_NORMAL_WIDGET::clsNormalWidget& list = window->GetList();
  // Rank 3 is missing, and only two rows are built from the three entries. The second call for the
  // same list changes nothing: rank 1 still shows 甲.
  list.CacheRankingData("BLACKHOLE_VIRA", {{1, {.Name = "甲"}}, {2, {.Name = "乙"}}, {4, {.Name = "丁"}}});
  list.CacheRankingData("BLACKHOLE_VIRA", {{1, {.Name = "不算"}}});
  list.Show("BLACKHOLE_VIRA");
  EXPECT_EQ(list.CountBuiltRows(), 2);
  Expect("ui_ranking_black_hole@1:panel.black_hole_rank.name", "甲");
  EXPECT_FALSE(IsShown("ui_ranking_normal:ranking_panel.own_panel"));
}

TEST_F(RankingTest, AZodiacRowNamesItsStarByTheTableAndTheFirstThreeShowTheirRanks) {
  const auto text = [](const UI_BASE::clsUIBase& row, const char* path) { return row.GetLabelText(path); };
  // Progress 305 has to come out as star 5 of 双子座, while the score of 27 is what the star number
  // shows.
  const auto first = RANKING_NORMAL_LIST_WIDGET::Create(1, "CONSTELLATION_PRESENT",
                                                        {.Name = "甲", .Progress = 305, .Score = 27}, false);
  EXPECT_EQ(text(*first, "panel.rank"), "1");
  EXPECT_TRUE(first->Child("panel.rank").IsVisible());
  EXPECT_EQ(text(*first, "panel.desc_panel.desc"), "双子座第5星");
  EXPECT_EQ(text(*first, "panel.desc_panel.star_number"), "27");

  const auto unknown = RANKING_NORMAL_LIST_WIDGET::Create(3, "CONSTELLATION_HISTORY", {.Progress = 1399}, false);
  EXPECT_EQ(text(*unknown, "panel.rank"), "3");
  EXPECT_EQ(text(*unknown, "panel.desc_panel.desc"), "");
  const auto rift = RANKING_BLACKHOLE_LIST_WIDGET::Create(2, "BLACKHOLE_VIRA", {.Name = "乙"}, false);
  EXPECT_EQ(text(*rift, "panel.rank"), "2");
  for (UI_BASE::clsUIBase* row : std::initializer_list<UI_BASE::clsUIBase*>{first.get(), unknown.get(), rift.get()})
    row->Release();
}

// Where a label's text is drawn, in its row.
engine::Rect inkOf(const engine::Label& label) {
  // A label's box can be wider than its text, so the spare width is shared out by the alignment.
  // With a box at 10, 100 wide, a text 40 wide and a share of 0.5, the text starts at 10 + 0.5 *
  // 60 = 40.
  const engine::Rect box = label.GetBounds();
  const double width = label.GetTextSize().width;
  return {box.x + engine::ShareOf(label.GetStyle().align) * (box.width - width), box.y, width, box.height};
}

// What stands after the rank is the name on the ladder, which shows no portrait, and the portrait on the others: close
// by, from the first rank to the last that a list holds.
TEST_F(RankingTest, WhatARowShowsFollowsItsRankClosely) {
  const RankInfo holder{.Name = "长夜苍龙", .Level = 85, .Head = 3};
  // Rank 1 has one digit and 150 has three, so the gap is checked for a narrow and a wide number.
  for (const int rank : {1, 150}) {
    const std::pair<std::shared_ptr<UI_BASE::clsUIBase>, const char*> rows[] = {
        {RANKING_NORMAL_LIST_WIDGET::Create(rank, "ARENA", holder, false), "panel.name"},
        {RANKING_NORMAL_LIST_WIDGET::Create(rank, "CONSTELLATION_PRESENT", holder, false), "panel.headicon"},
        {RANKING_BLACKHOLE_LIST_WIDGET::Create(rank, "BLACKHOLE_RURADU", holder, false), "panel.headicon"}};
    for (const auto& [row, next] : rows) {
      const engine::Rect number = inkOf(row->Child<engine::Label>("panel.rank"));
      const engine::Node& after = row->Child(next);
      // A name is measured from its drawn text, a portrait from its bounds: the pointer cast gives
      // null for a node that is not a label.
      const double start = dynamic_cast<const engine::Label*>(&after)
                               ? inkOf(dynamic_cast<const engine::Label&>(after)).x
                               : after.GetBounds().x;
      EXPECT_GE(start - number.Right(), 4) << row->GetJsonPath() << " at rank " << rank;
      EXPECT_LE(start - number.Right(), 24) << row->GetJsonPath() << " at rank " << rank;
      if (std::string_view(next) == "panel.name") {
        EXPECT_DOUBLE_EQ(row->Child("panel.level").GetBounds().x, after.GetBounds().x) << "the level under the name";
      }
      row->Release();
    }
  }
}

TEST_F(RankingTest, TheZodiacHeapPopsTheWeakestFirst) {
  // The first value decides, then the second, the larger being stronger in both. In the third the
  // smaller is stronger, so 300 leaves before 100, and on a full tie the higher id leaves first:
  // 1, 9, 2, 4, 3.
  HEAP::clsHeap<RankUserValue, int64_t, clsRankUserNode> heap;
  heap.Push({5, 10, 300}, 1);
  heap.Push({5, 10, 100}, 2);
  heap.Push({6, 1, 999}, 3);
  heap.Push({5, 12, 500}, 4);
  heap.Push({5, 10, 100}, 9);  // Equal to 2 but for the higher user id.
  std::vector<int64_t> weakestFirst;
  std::vector<size_t> ranks;
  while (const auto node = heap.Pop()) {
    weakestFirst.push_back(node->Id);
    // Index is the user's rank on leaving, equal to the number of nodes held just before the pop:
    // 5 for the weakest, down to 1.
    ranks.push_back(node->Index);
  }
  EXPECT_EQ(weakestFirst, (std::vector<int64_t>{1, 9, 2, 4, 3}));
  EXPECT_EQ(ranks, (std::vector<size_t>{5, 4, 3, 2, 1}));
}

}  // namespace
}  // namespace tormelix
