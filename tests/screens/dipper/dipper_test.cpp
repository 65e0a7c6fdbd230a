/*
 * Plays the seven-star map against the local server, from loading a run through fights and boxes
 * to a restart. The server keeps the run as the last star taken and whether its box was opened;
 * entering the mode loads that, and the panel derives from it the look of each star, the lines
 * drawn between them and any box still owed. Several tests change the server's copy behind an open
 * panel, which makes the server refuse what the panel still offers. Other tests call the helpers
 * that check troops and sort items directly.
 */
#include "screens/dipper/dipper.h"

#include <gmock/gmock.h>

#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "player/item.h"
#include "screens/dipper/dipper_windows.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using DIPPER::StarLook;
using testing::ElementsAre;
using testing::HasSubstr;

class DipperTest : public LoggedInTest {
 protected:
  // Each call loads the mode anew and returns the instance of that moment, so the tests take a
  // fresh reference after entering again and leave the earlier one alone.
  DIPPER::clsDipperPanel& Enter() {
    EnterMode(DIPPER::LoadUI);
    return *DIPPER::GetInstance();
  }

  // Sets the run that the server keeps, as a later entry finds it.
  void SetRun(int starId, bool openBox) {
    // The entry is dereferenced unchecked, so a test has to enter the mode once before it calls
    // this. Only two fields are replaced in the copy that is written back; the rest of the run,
    // such as its troops, stays as it was.
    GetServer().EditPlayer("captain", [&](server::Context& context) {
      Value run = *context.ledgers.Find("dipper");
      run.Set("starId", starId);
      run.Set("openBox", openBox);
      context.ledgers.Set("dipper", run);
    });
  }

  std::vector<StarLook> Looks(const DIPPER::clsDipperPanel& panel) {
    std::vector<StarLook> looks;
    for (int star = 1; star <= 7; ++star) looks.push_back(panel.GetStarLook(star));
    return looks;
  }

  static constexpr StarLook L = StarLook::Locked, T = StarLook::Taken, O = StarLook::Open;
  static constexpr std::string_view kBox = "ui_beidou_bx:panel.treasure_box";
  static constexpr std::string_view kBoxClose = "ui_beidou_bx:panel.btn_close";
};

TEST_F(DipperTest, TheModelSlicesTheRunByStarAndCountsTheDaysRestarts) {
  LogIn([](UserSaveData& save) { save.Level = 30; });
  DIPPER::clsDipperPanel& panel = Enter();
  DIPPER::clsDipperModel& model = panel.GetModel();
  // This is a copy, so it still holds the old troops when the list is compared after the restart.
  const std::vector<msg::dipper::DipperEnemyData> all = model.GetEnemyList();
  ASSERT_EQ(all.size(), 21u);
  EXPECT_THAT(model.GetEnemyListByStarId(1), ElementsAre(all[0], all[1], all[2]));
  // Each star has three troops in a row, so star 7 starts at 3 * (7 - 1) = 18 and ends at 20. Star
  // 8 would start at 21, past the end, and gives an empty list.
  EXPECT_THAT(model.GetEnemyListByStarId(7), ElementsAre(all[18], all[19], all[20]));
  EXPECT_TRUE(model.GetEnemyListByStarId(8).empty());
  EXPECT_EQ(TextOf("ui_beidou_panel:btn_restart.text_times"), "(1)");

  // A player whose VIP level grants none has the free restart only.
  Tap("ui_beidou_panel:btn_restart");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Settle();
  Frames(2);
  EXPECT_EQ(model.GetResetNum(), 1);
  EXPECT_EQ(model.GetLeftResetNum(), 0);
  EXPECT_FALSE(model.GetEnemyList() == all) << "a new run meets new troops";
  EXPECT_EQ(TextOf("ui_beidou_panel:btn_restart.text_times"), "(0)");
  Tap("ui_beidou_panel:btn_restart");
  Expect(kTip, "此功能VIP7后激活！");
  EXPECT_FALSE(IsShown("ui_msg_box_modal:"));
}

TEST_F(DipperTest, ATroopThatIsNeitherABattleNorASnapshotIsLoggedAndLeftOut) {
  LogIn([](UserSaveData& save) { save.Level = 30; });
  const BattleId battle = "3000101";
  std::vector<msg::dipper::DipperEnemyData> enemies = {
      {.BattleId = battle, .UserInfo = {.Name = "npc"}},
      {.UserInfo = {.Name = "nobody"}},
      {.BattleId = "no such battle", .UserInfo = {.Name = "ghost"}},
  };
  std::vector<std::string> errors = CollectErrors([&] { enemies = DIPPER::CheckedEnemies(enemies); });
  // The wrong count is reported first, then the troops in order. The third is reported twice: its
  // unknown battle is dropped, which leaves it without heroes as well.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("has 3 troops, not 21"), HasSubstr("troop 2, which has no heroes"),
                                  HasSubstr("battle of dipper troop 3"), HasSubstr("troop 3, which has no heroes")));
  EXPECT_FALSE(enemies[2].BattleId);
  EXPECT_TRUE(DIPPER::RolesOf(enemies[1]).empty());

  // Only the computer's team is fought, as its battle's last team.
  const TroopRef troop = DIPPER::makeFightTroop(enemies);
  ASSERT_TRUE(troop);
  EXPECT_EQ(troop->GetCount(), 1);
  troop->Release();
  // With no usable troop there is nothing to fight, and the result is null instead of an empty
  // troop.
  EXPECT_EQ(DIPPER::makeFightTroop({enemies[1]}), nullptr);
}

TEST_F(DipperTest, ARunLoadsAsTheServerKeepsItAndTheLastBoxIsStillOffered) {
  LogIn([](UserSaveData& save) { save.Level = 30; });
  DIPPER::clsDipperPanel& first = Enter();
  EXPECT_THAT(Looks(first), ElementsAre(O, L, L, L, L, L, L));
  EXPECT_EQ(first.GetLineCount(), 0u);
  Tap("ui_beidou_panel:panel.btn_fight_1");
  Wait("ui_beidou_fight_info:bg_panel.array1");
  Tap("ui_beidou_fight_info:bg_panel.btn_close");
  WaitGone("ui_beidou_fight_info:");

  SetRun(3, false);
  DIPPER::clsDipperPanel& third = Enter();
  // The third star is taken but its box is not open, so the fourth stays locked. Lines join taken
  // neighbours: three stars give two lines, and seven give six.
  EXPECT_THAT(Looks(third), ElementsAre(T, T, T, L, L, L, L));
  EXPECT_EQ(third.GetLineCount(), 2u);
  Wait(kBox);

  SetRun(7, false);
  DIPPER::clsDipperPanel& last = Enter();
  EXPECT_THAT(Looks(last), ElementsAre(T, T, T, T, T, T, T));
  EXPECT_EQ(last.GetLineCount(), 6u);
  Tap(kBox);
  Wait(kBoxClose);
  EXPECT_EQ(TextOf("ui_beidou_bx:panel.score_panel.reward_number"), "400");
  Tap(kBoxClose);
  WaitGone("ui_beidou_bx:");
  EXPECT_EQ(last.GetLineCount(), 6u) << "the run has ended";
  EXPECT_THAT(Looks(last), ElementsAre(T, T, T, T, T, T, T));

  // Once the last box is open there is nothing more to offer.
  DIPPER::clsDipperPanel& ended = Enter();
  Frames(3);
  EXPECT_FALSE(IsShown("ui_beidou_bx:"));
  EXPECT_EQ(ended.GetLineCount(), 6u);
}

// Until the server's run has come, the map cannot tell an open star from a taken one, so no star takes a tap.
TEST_F(DipperTest, NoStarTakesATapUntilTheRunHasCome) {
  LogIn([](UserSaveData& save) { save.Level = 30; });
  const auto scene = New<SCENE::clsScene>();
  SCENE::ReplaceScene(*scene);
  // The mode is loaded by hand here so that the map can be read before Settle lets the server's
  // answer in.
  DIPPER::LoadUI(*scene, [] {});
  DIPPER::clsDipperPanel& panel = *DIPPER::GetInstance();
  EXPECT_THAT(Looks(panel), ElementsAre(L, L, L, L, L, L, L));
  EXPECT_FALSE(panel.Child("panel.btn_fight_1").IsTouchable());
  Settle();
  EXPECT_THAT(Looks(panel), ElementsAre(O, L, L, L, L, L, L));
}

TEST_F(DipperTest, ARefusedBoxTakesTapsAgainAndItsCloseLeavesTheMap) {
  LogIn([](UserSaveData& save) { save.Level = 30; });
  Enter();
  SetRun(2, false);
  DIPPER::clsDipperPanel& panel = Enter();
  Wait(kBox);
  // The box has no close button until it has been tapped and the server has answered, whether it
  // agreed or refused.
  EXPECT_FALSE(IsShown(kBoxClose));

  // The server has opened it meanwhile, so it refuses.
  SetRun(2, true);
  Tap(kBox);
  Wait(kBoxClose);
  EXPECT_FALSE(IsShown("ui_beidou_bx:panel.reward_item"));
  Tap(kBoxClose);
  WaitGone("ui_beidou_bx:");
  // After the refusal the panel keeps its own view of the run: two stars taken, the third still
  // locked.
  EXPECT_THAT(Looks(panel), ElementsAre(T, T, L, L, L, L, L));
  EXPECT_EQ(panel.GetLineCount(), 1u);

  // The box is still owed: the star offers it again, and this time it opens and the next star opens after its line.
  SetRun(2, false);
  Tap("ui_beidou_panel:panel.btn_fight_2");
  Tap(kBox);
  Wait(kBoxClose);
  Tap(kBoxClose);
  WaitUntil([&] { return panel.GetStarLook(3) == O; }, "the third star");
  EXPECT_EQ(panel.GetLineCount(), 2u);
}

TEST_F(DipperTest, ABattleLeftEarlyOrAWinTheServerRefusesLeavesTheStarOpen) {
  LogIn([](UserSaveData& save) { save.Level = 30; });
  DIPPER::clsDipperPanel& panel = Enter();
  // The set-up keeps the plan of the first fight.
  const auto fight = [&](bool arrange) {
    Tap("ui_beidou_panel:panel.btn_fight_1");
    Tap("ui_beidou_fight_info:bg_panel.btn_fight");
    Wait("fight_ui_arrange:");
    Frames(40);
    if (arrange) Tap("soldier_info_panel@1:btn_hero");
    Tap("fight_ui_arrange:set_bg.btn_enter");
    // The condition also acts: whenever a confirmation box is up, it taps it away, since the
    // battle would not load behind it. GetCurrent is tested first because it is null until a
    // battle exists.
    WaitUntil([&] {
      if (IsShown("ui_msg_box_modal:bg.btn2_bg.btn_ok")) Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
      return BATTLE::GetCurrent() && BATTLE::GetCurrent()->HasLoaded();
    });
  };
  fight(true);
  BATTLE::GetCurrent()->Exit();
  Settle();
  Frames(5);
  EXPECT_FALSE(IsShown("ui_fight_results_fail:"));
  EXPECT_FALSE(IsShown("ui_fight_results_win:"));
  EXPECT_EQ(panel.GetModel().GetStarId(), 0);

  // The server has moved on meanwhile, so it refuses the first star: no win window, and no box.
  Tap("ui_beidou_fight_info:bg_panel.btn_close");
  WaitGone("ui_beidou_fight_info:");
  // The server now counts star 1 as taken, while the panel still has 0 and reports a win for star
  // 1. That is out of order for the server, and the panel's model must stay at 0.
  SetRun(1, true);
  fight(false);
  BATTLE::GetCurrent()->ExitAsWin();
  Expect(kTip, "请按顺序攻占北斗七星");
  Frames(5);
  EXPECT_FALSE(IsShown("ui_fight_results_win:"));
  EXPECT_FALSE(IsShown("ui_beidou_bx:"));
  EXPECT_EQ(panel.GetStarLook(1), O);
  EXPECT_EQ(panel.GetModel().GetStarId(), 0);
}

TEST_F(DipperTest, ABoxShowsItsItemsBestFirstInRowsOfFive) {
  LogIn();
  const ItemPairList items = DIPPER::itemMap2List({{1001, 1}, {1002, 1}, {1005, 1}, {1014, 1}, {1013, 1}});
  ASSERT_EQ(items.size(), 5u);
  for (size_t i = 1; i < items.size(); ++i) {
    // Neighbours may share a quality; the list only must never rise.
    EXPECT_GE(ITEM::GetItemInfo(items[i - 1].first)->Quality, ITEM::GetItemInfo(items[i].first)->Quality);
  }
  // An item without a table entry is logged and dropped, so a map that holds nothing else gives an
  // empty list.
  std::vector<std::string> errors = CollectErrors([] { EXPECT_TRUE(DIPPER::itemMap2List({{999999, 2}}).empty()); });
  EXPECT_THAT(errors, ElementsAre(HasSubstr("item 999999")));

  // Seven equal pairs show that rows are cut by position and duplicates are not merged: 7 gives a
  // full row of 5 and a rest of 2.
  const ItemPairList seven(7, {1001, 1});
  const std::vector<ItemPairList> rows = DIPPER::RowsOf(seven);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].size(), 5u);
  EXPECT_EQ(rows[1].size(), 2u);
}

}  // namespace
}  // namespace tormelix
