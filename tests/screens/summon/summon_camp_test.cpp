// The summon camp, played through touches against the local server.
#include "screens/summon/summon_camp_window.h"

#include <map>

#include "battle/fight/zhenlie.h"
#include "battle/skill/skill.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/input.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/summon/hero_map_window.h"
#include "screens/summon/summon_reddot.h"
#include "screens/summon/summon_tab_role.h"
#include "screens/summon/summon_tab_starskill.h"
#include "support/logged_in_test.h"
#include "ui/reddot.h"

namespace tormelix {
namespace {

using SUMMON_CAMP_NEW_WIDGET::CardType;

// The item id of unit 2102's pieces, used below both as the key in the saved items and as the
// item's TypeId.
constexpr int kPiecesOf2102 = 602102;

class SummonCampTest : public LoggedInTest {
 protected:
  // Opens the camp on a tab and runs 20 frames, so that the page has had time to fill before a
  // test reads it.
  std::shared_ptr<SUMMON_CAMP_WINDOW::clsSummonCampWindow> openCamp(std::string tab = "role") {
    const auto camp = SUMMON_CAMP_WINDOW::Open(std::move(tab));
    Frames(20);
    return camp;
  }

  // Valid while the unit tab is the current one. On another tab the reference cast throws
  // std::bad_cast, and a reference kept from before a change of tab must not be used after it.
  SUMMON_TAB_ROLE::clsSummonTabRole& rolePage(SUMMON_CAMP_WINDOW::clsSummonCampWindow& camp) {
    return dynamic_cast<SUMMON_TAB_ROLE::clsSummonTabRole&>(*camp.GetCurrentPage());
  }

  // A press on the slot shows the tip, which goes when the finger lifts.
  void expectTipWhilePressed(std::string_view slot, std::string_view tip) {
    // The slot's place is worked out after the wait, when it is on the screen. A failed ASSERT
    // leaves this helper but not the calling test, which then goes on.
    Wait(slot);
    const auto point = drive::Target(slot).Place(GetDirector());
    ASSERT_TRUE(point) << slot;
    GetDirector().GetInput().TouchBegan(*point);
    Frames(3);
    EXPECT_TRUE(IsShown(tip)) << slot;
    GetDirector().GetInput().TouchEnded(*point);
    Frames(3);
    EXPECT_FALSE(IsShown(tip)) << slot;
  }
};

// The guide waits on one card at a time: whether it was built or not, every card is announced exactly once.
TEST_F(SummonCampTest, EveryCardIsAnnouncedOnceInViewOrOutOfIt) {
  LogIn();
  std::map<int, std::vector<SUMMON_TAB_ROLE::RoleWidgetReport>> units;
  std::map<int, std::vector<SUMMON_TAB_STARSKILL::StarSkillWidgetReport>> skills;
  // Created and opened in two steps, so the listener is in place before the opening sends its
  // first reports. With a plain Open, those reports would be missed.
  const auto camp = SUMMON_CAMP_WINDOW::Create();
  const auto listener = New<clsObject>();
  listener->AddEventListener(*camp, SUMMON_TAB_ROLE::EVENT_ADD_ROLE_WIDGET,
                             [&](const SUMMON_TAB_ROLE::RoleWidgetReport& r) { units[r.roleId].push_back(r); });
  listener->AddEventListener(
      *camp, SUMMON_TAB_STARSKILL::EVENT_ADD_STARSKILL_WIDGET,
      [&](const SUMMON_TAB_STARSKILL::StarSkillWidgetReport& r) { skills[r.starSkillId].push_back(r); });
  camp->Open();
  Frames(20);

  const auto& page = rolePage(*camp);
  size_t listed = 0;
  for (const CardType group : {CardType::Synthetic, CardType::Summoned, CardType::Unsummoned}) {
    for (const auto& record : page.GetGroup(group)) {
      ++listed;
      // Looking up a unit that was never reported adds an empty list, so the size is 0 and the
      // ASSERT stops the test before front() is called on it.
      ASSERT_EQ(units[record->roleId].size(), 1u) << record->roleId;
      const auto& report = units[record->roleId].front();
      const bool built = page.getWidgetByRoleId(record->roleId) != nullptr;
      // A card without a widget has to be reported as out of view. The reverse is not demanded: a
      // built card may be reported either way, but one in view must have a width.
      if (!built) {
        EXPECT_TRUE(report.bOutView) << record->roleId;
      }
      if (!report.bOutView) {
        EXPECT_GT(report.width, 0);
      }
    }
  }
  // Each listed unit has a report by now, so equal sizes mean that no report came for a unit
  // outside the three groups.
  EXPECT_EQ(units.size(), listed);
  // Both kinds of report must occur, or the checks in the loop would have covered just one of
  // them.
  EXPECT_GT(std::ranges::count_if(units, [](const auto& u) { return !u.second.front().bOutView; }), 4);
  EXPECT_GT(std::ranges::count_if(units, [](const auto& u) { return u.second.front().bOutView; }), 0);

  // Changing the tab drops the unit page, so the page reference taken above is not used from here
  // on.
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  Frames(20);
  EXPECT_EQ(skills.size(), SKILL::GetStarSkillInfo().size());
  for (const auto& [skillId, reports] : skills) EXPECT_EQ(reports.size(), 1u) << skillId;
  EXPECT_FALSE(camp->GetWidgetWorldPositionAndRectByRoleId(2102)) << "the unit page is gone";
  listener->Release();
}

// Enough pieces light the card and the tab; the unlock reveals the unit and moves it among the owned ones.
TEST_F(SummonCampTest, AReadyUnitIsUnlockedRevealedAndMovedToTheOwnedGroup) {
  // The pieces and the gas are both put into the save, so that the unlock can be paid for when the
  // card is tapped.
  USER::clsUser& player = LogIn([](UserSaveData& save) {
    save.Item[kPiecesOf2102] = {.TypeId = kPiecesOf2102, .Amount = 100};
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 1000000;
  });
  // Works out the red dots from the player's data before the camp is opened. The unit's own dot
  // and the one of the list must both be lit.
  ROLE_SUMMON_WINDOW::checkRedDotActive();
  EXPECT_TRUE(ROLE_SUMMON_WINDOW::IsRoleDotted(2102));
  EXPECT_TRUE(REDDOT::IsActived("Hero_list"));
  const auto camp = openCamp();
  auto& page = rolePage(*camp);
  ASSERT_EQ(page.GetGroup(CardType::Synthetic).size(), 1u);
  EXPECT_EQ(page.getWidgetByRoleId(2102)->GetType(), CardType::Synthetic);

  // The ready group comes first in the list and holds this one unit, so its card is number 1.
  Tap("btn_summon_camp_new@1:btn_hero");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  WaitUntil([this] { return IsShown("ui_hero_new_hero:panel.btn_close"); }, "the reveal");
  EXPECT_TRUE(player.FindRole(2102));
  Tap("ui_hero_new_hero:panel.btn_close");
  Frames(20);
  // The card is looked up again after the reveal instead of being kept from before, since the
  // unlock moves the unit to another group.
  const auto card = page.getWidgetByRoleId(2102);
  EXPECT_EQ(card->GetType(), CardType::Summoned);
  EXPECT_TRUE(page.GetGroup(CardType::Synthetic).empty());
  EXPECT_TRUE(std::ranges::any_of(page.GetGroup(CardType::Summoned), [](const auto& r) { return r->roleId == 2102; }));
  // The card must hold the very role object the player owns, not just one with the same id.
  EXPECT_EQ(page.getWidgetByRoleId(2102)->GetRoleInfo().roleObj, player.FindRole(2102));
}

// A unit not yet unlocked and short of pieces leads to where its pieces drop.
TEST_F(SummonCampTest, ALockedCardOpensItsFragmentWindow) {
  LogIn();
  const auto camp = openCamp();
  auto& page = rolePage(*camp);
  ASSERT_FALSE(page.GetGroup(CardType::Unsummoned).empty());
  const int locked = page.GetGroup(CardType::Unsummoned).front()->roleId;
  // Cards are numbered from 1 through the groups, with the locked ones last. With six owned or
  // ready units, for example, the first locked card is number 7.
  const size_t owned = page.GetGroup(CardType::Summoned).size() + page.GetGroup(CardType::Synthetic).size();
  Tap(fmt::format("btn_summon_camp_new@{}:btn_hero", owned + 1));
  Wait("ui_hero_debris_gain:bg_panel.non_summon");
  EXPECT_FALSE(IsShown("ui_hero_debris_gain:bg_panel.summon"));
  Expect("ui_hero_debris_gain:bg_panel.non_summon.desc", ROLE::GetRoleData(locked)->Desc);
  Expect("ui_hero_debris_gain:bg_panel.non_summon.owned", "0");
  Tap("ui_hero_debris_gain:bg_panel.btn_back");
  WaitGone("ui_hero_debris_gain:");
}

// A catalogue card's page owns the rows of its tab: leaving the tab takes them away, coming back builds them afresh.
// A unit's icon and a piece's show their tips while pressed.
// Each tab shows its own panel beside the list, whichever tab came before it, and a hidden filter takes no touch.
TEST_F(SummonCampTest, EachTabShowsItsOwnPanelBesideTheList) {
  LogIn();
  struct Case {
    std::string_view tab;
    bool race;
    bool raceMap;
    bool techPoint;
  };
  // Starting from the unit tab, the six steps take each of the three tabs to each of the other two
  // once, so a panel left over from any earlier tab would show.
  constexpr Case kCases[] = {
      {"starskill", false, false, true}, {"map", false, true, false},       {"role", true, false, false},
      {"map", false, true, false},       {"starskill", false, false, true}, {"role", true, false, false},
  };
  const auto camp = openCamp();
  for (const Case& c : kCases) {
    camp->SelectTab(c.tab);
    Frames(2);
    const engine::Widget& race = camp->Child(SUMMON_CAMP_WINDOW::kRacePanel);
    const engine::Widget& raceMap = camp->Child(SUMMON_CAMP_WINDOW::kRaceMapPanel);
    EXPECT_EQ(race.IsVisible(), c.race) << c.tab;
    // Visibility and touch are checked apart, because a hidden panel that stays enabled could
    // still catch a touch meant for what is under it.
    EXPECT_EQ(race.IsEnabled(), c.race) << c.tab;
    EXPECT_EQ(raceMap.IsVisible(), c.raceMap) << c.tab;
    EXPECT_EQ(raceMap.IsEnabled(), c.raceMap) << c.tab;
    EXPECT_EQ(camp->Child(SUMMON_CAMP_WINDOW::kTechPointPanel).IsVisible(), c.techPoint) << c.tab;
  }
}

// Goes from formations to equipment and back, comparing the number of rows with the unit's data
// each time. Rows left behind by a tab would make the count too high.
TEST_F(SummonCampTest, EachTabOfACatalogueCardFillsTheListAfreshAndItsIconsShowTheirTips) {
  LogIn();
  constexpr int kCaptain = 1101;
  const auto card = HERO_MAP_WINDOW::Open(kCaptain, {});
  Frames(10);
  // Counts anew at each call, so the same lambda serves before and after a change of tab.
  const auto rows = [&] { return card->Child(HERO_MAP_WINDOW::kList).GetChildren().size(); };
  const size_t formations = ZHENLIE::GetZhenLieIdList(kCaptain).size();
  // With no formations the row counts could agree at zero and prove nothing, and there would be no
  // icon to press.
  ASSERT_GT(formations, 0u);
  EXPECT_EQ(rows(), formations);
  expectTipWhilePressed("ui_hero_map_zhenlie_list@1:panel.icon_1", "ui_fight_hero_tips:");
  Tap("ui_hero_map:hero_panel.checkbtn_equip");
  Frames(5);
  EXPECT_EQ(rows(), ROLE::GetRoleData(kCaptain)->EquipmentInfo.size());
  expectTipWhilePressed("ui_hero_map_equip_list@1:panel.item1", "ui_items_tips:");
  Tap("ui_hero_map:hero_panel.checkbtn_zhenlie");
  Frames(5);
  EXPECT_EQ(rows(), formations);
  card->Close();
  Frames(5);
}

}  // namespace
}  // namespace tormelix
