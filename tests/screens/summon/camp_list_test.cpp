// The list that the camp's unit and star-skill tabs share.
#include "screens/summon/summon_camp_list.h"

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/widgets/scroll_view.h"
#include "support/ui_test.h"

namespace tormelix {
namespace {

using SUMMON_CAMP_LIST_WIDGET::CampList;

// Stands in for a real card and counts the calls to SendNewBieMessage, so a test can tell that the
// list asked a card to announce itself.
class FakeCard : public SUMMON_CAMP_LIST_WIDGET::clsCampCard {
 public:
  FakeCard() : clsCampCard({.jsonPath = "publish/btn_summon_camp_new.json"}) {}
  void SendNewBieMessage() override { ++announced; }
  int announced = 0;
};

class CampListTest : public UiTest {
 protected:
  // The list is made over the owner and the view, so both come first. The view's height of 474
  // matters to the figures below: three rows of 140 fit into it with 54 to spare.
  void SetUp() override {
    StartUi();
    view_ = GetDirector().Make<engine::ScrollView>();
    view_->SetSize({1060, 474});
    SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI).AddChild(view_);
    owner_ = New<clsObject>();
    list_ = std::make_unique<CampList>(*owner_, *view_, "locked");
  }

  // The list is released first, while the cards it shows and its owner still exist.
  void TearDown() override {
    list_->Release();
    for (auto& card : cards_) card->Release();
    owner_->Release();
  }

  // The cards are made before the list is built, because the list fetches them by position through
  // the callback. Call it once in a test: full_ keeps its count from an earlier call.
  void build(SUMMON_CAMP_LIST_WIDGET::ListShape shape) {
    cards_.clear();
    for (int i = 0; i < shape.Count(); ++i) cards_.push_back(New<FakeCard>());
    list_->Build(
        shape, [this](int position) { return cards_.at(static_cast<size_t>(position)); }, [this] { ++full_; });
    Frames(7);
  }

  // The row that holds the card, or 0.
  int rowOf(int position) const {
    for (const auto& [row, widget] : list_->GetRows()) {
      // A placed card sits in a slot and the slot in the row, so the row is the card's
      // grandparent. The first test guards a card that has no parent yet.
      if (cards_[static_cast<size_t>(position)]->GetCProto().GetParent() &&
          cards_[static_cast<size_t>(position)]->GetCProto().GetParent()->GetParent() == &widget->GetCProto()) {
        return row;
      }
    }
    return 0;
  }

  std::shared_ptr<engine::ScrollView> view_;
  std::shared_ptr<clsObject> owner_;
  std::unique_ptr<CampList> list_;
  std::vector<std::shared_ptr<FakeCard>> cards_;
  int full_ = 0;
};

// Three ready and two owned cards share rows above the bar; three locked ones start a row below it.
TEST_F(CampListTest, TheLockedGroupStartsARowUnderTheBar) {
  // Two cards fit a row, so five take three rows and three take two: five rows of 140 and a bar of
  // 64.
  build({.upper = 5, .lower = 3});
  EXPECT_EQ(view_->GetContentSize().height, 5 * 140 + 64);
  // Bottoms are measured upwards from the end of the content. Row 1 has four rows and the bar
  // beneath it, row 3 two rows and the bar, and row 4, already under the bar, a single row.
  EXPECT_EQ(list_->RowBottom(1), 4 * 140 + 64);
  EXPECT_EQ(list_->RowBottom(3), 2 * 140 + 64);
  EXPECT_EQ(list_->BarBottom(), 2 * 140);
  EXPECT_EQ(list_->RowBottom(4), 140);
  // Position 4 is alone in row 3, since position 5 opens the lower group in row 4.
  const int expected[] = {1, 1, 2, 2, 3, 4, 4, 5};
  for (int position = 0; position < 8; ++position) EXPECT_EQ(rowOf(position), expected[position]) << position;
  for (const auto& card : cards_) EXPECT_GE(card->announced, 1) << "each is asked to announce itself";
  EXPECT_EQ(full_, 1) << "exactly eight fill the batch, and the loader is set up";
}

TEST_F(CampListTest, AFewCardsArePlacedAtOnceWithoutALoader) {
  build({.upper = 3, .lower = 0});
  EXPECT_EQ(list_->GetRows().size(), 2u);
  EXPECT_EQ(full_, 0);
  EXPECT_EQ(view_->GetContentSize().height, 474) << "never shorter than the view";
  EXPECT_EQ(list_->RowBottom(1), 474 - 140) << "rows stand from the top";
}

// A jump to the end skips rows: those that come into view are placed in their own rows, in their groups.
TEST_F(CampListTest, AJumpToTheEndKeepsTheGroupsInOrder) {
  build({.upper = 21, .lower = 20});
  const size_t first = list_->GetRows().size();
  view_->JumpToPercent(100);
  Frames(1);
  EXPECT_GT(list_->GetRows().size(), first);
  for (int position = 0; position < 41; ++position) {
    const int row = rowOf(position);
    if (row == 0) continue;
    // The 21 upper cards fill 11 rows, the last of them half empty. Position 20 gives 20 / 2 + 1 =
    // 11, position 21 gives 11 + 0 + 1 = 12, and position 40 gives 11 + 9 + 1 = 21.
    const int expected = position < 21 ? position / 2 + 1 : 11 + (position - 21) / 2 + 1;
    EXPECT_EQ(row, expected) << position;
  }
  EXPECT_NE(rowOf(40), 0) << "the last card is in view";
  list_->Clear();
  EXPECT_TRUE(list_->GetRows().empty());
  // The cards outlive the cleared list because cards_ holds them too, so their missing parent can
  // still be checked.
  for (const auto& card : cards_) EXPECT_FALSE(card->GetCProto().GetParent());
}

}  // namespace
}  // namespace tormelix
