/*
 * Checks the order in which tabs and nested pages announce that they come and go. Listeners append
 * short entries to one log owned by the fixture, and a test compares the entries gathered since it
 * last emptied that log. A choice made in code is announced during the call, while a tap takes
 * effect on the next frame, so the tests run a frame between a tap and its check.
 */
#include <gmock/gmock.h>

#include "support/ui_test.h"
#include "ui/widget/tab_ex.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TabTest : public UiTest {
 protected:
  void Note(clsObject& target, EventType<> type, std::string entry) {
    EVENT::AddEventListener(nullptr, target, type, [this, entry] { log.push_back(entry); });
  }

  std::shared_ptr<TAB::clsTab> AddTab(const std::string& name, engine::CheckBox& box) {
    const auto tab = TAB::CreateTab(*controller, box, GetDirector().Make().get(), name);
    Note(*tab, TAB::EVENT_BEFORE_ACTIVE, name + " coming");
    Note(*tab, TAB::EVENT_AFTER_ACTIVE, name + " in");
    Note(*tab, TAB::EVENT_BEFORE_INACTIVE, name + " going");
    Note(*tab, TAB::EVENT_AFTER_INACTIVE, name + " out");
    Note(*tab, TAB::EVENT_TAB_RELEASE, name + " released");
    return tab;
  }

  TABEX::clsPage& AddPage(TABEX::clsPage& parent, const std::string& name, engine::CheckBox* box = nullptr) {
    // Names must differ among the children of one parent: a duplicate yields null, which must not
    // reach this dereference.
    TABEX::clsPage& page = *parent.AddPage(name, {.c_CheckBox = box});
    Note(page, TABEX::EVENT_AFTER_ACTIVE, name + " in");
    Note(page, TABEX::EVENT_AFTER_INACTIVE, name + " out");
    return page;
  }

  std::vector<std::string> Taken() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  engine::CheckBox& first = AddWidget<engine::CheckBox>({100, 100});
  engine::CheckBox& second = AddWidget<engine::CheckBox>({200, 100});
  engine::CheckBox& third = AddWidget<engine::CheckBox>({300, 100});
  // Must stand before the controller, whose initialiser takes this node's raw pointer.
  engine::NodePtr container = GetDirector().Make();
  std::shared_ptr<TAB::clsTabController> controller = TAB::CreateController(container.get());
};

TEST_F(TabTest, ATapSwapsThePagesOnTheNextFrame) {
  const auto a = AddTab("A", first), b = AddTab("B", second);
  controller->SelectTabByName("A");
  Tap(second);
  EXPECT_THAT(Taken(), ElementsAre("A coming", "A in"));
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("A going", "A out", "B coming", "B in"));
  EXPECT_TRUE(!a->GetPage()->GetParent() && b->GetPage()->GetParent());
  // Tapping the tab that is already active must leave its box selected instead of toggling it off.
  Tap(second);
  Frames(1);
  EXPECT_TRUE(second.IsSelected() && !first.IsSelected());
  EXPECT_FALSE(TAB::CreateController()->SelectTab(*a));
  EXPECT_THROW(controller->SelectTabByName("C"), Error);
  controller->Release();
  EXPECT_THAT(Taken(), ElementsAre("A released", "B released"));
}

TEST_F(TabTest, OnlyTheLatestChoiceFollowsATabThatTakesItsTimeToLeave) {
  const auto a = AddTab("A", first), b = AddTab("B", second), c = AddTab("C", third);
  controller->SelectTab(*a);
  // An inactive callback that does nothing leaves A's departure pending until afterInactive is
  // called by hand. C replaces B during that wait, so B gets no entry at all.
  a->SetDelegator(TAB::Delegator{.active = &TAB::clsTab::afterActive, .inactive = [](TAB::clsTab&) {}});
  Taken();
  controller->SelectTab(*b);
  controller->SelectTab(*c);
  EXPECT_THAT(Taken(), ElementsAre("A going"));
  a->afterInactive();
  EXPECT_THAT(Taken(), ElementsAre("A out", "C coming", "C in"));
}

TEST_F(TabTest, LeavingABranchAnnouncesItsDeepestPageFirst) {
  const auto root = TABEX::CreateTabController();
  AddPage(*root, "arena");
  AddPage(AddPage(*root, "stars"), "present", &first);
  Tap(first);
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("stars in", "present in"));
  // Choosing the current path again, or one whose last part is unknown, changes nothing and is
  // silent.
  root->SelectPageByPath("stars.present");
  root->SelectPageByPath("stars.nope");
  EXPECT_THAT(Taken(), IsEmpty());
  // The flag repeats the announcements for a path already chosen, which is why two arrivals come
  // with no departure before them.
  root->SelectPageByPath("stars.present", true);
  root->SelectPageByPath("arena");
  EXPECT_THAT(Taken(), ElementsAre("stars in", "present in", "present out", "stars out", "arena in"));
  EXPECT_EQ(root->AddPage("arena"), nullptr);
}

TEST_F(TabTest, OnlyTheTappedPageFolds) {
  const auto root = TABEX::CreateTabController("", TABEX::PAGE_MODE_FOLDABLE);
  AddPage(AddPage(*root, "stars", &first), "present", &second);
  // The box of stars is tapped twice, and in this mode that ends with the page closed and both
  // boxes unselected.
  for (const engine::CheckBox* box : {&first, &second, &first}) {
    Tap(*box);
    Frames(1);
  }
  EXPECT_THAT(Taken(), ElementsAre("stars in", "present in", "present out", "stars out"));
  EXPECT_FALSE(first.IsSelected() || second.IsSelected());
}

}  // namespace
}  // namespace tormelix
