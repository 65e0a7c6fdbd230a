/*
 * Runs the sweep dialog and its results panel against a logged-in client and its test server,
 * following energy, cards and tries through taps, refusals and purchases. Each test first fixes
 * the player's cards and VIP level, since those decide which branch a tap takes. The results
 * appear row by row under a lock on touches, so a test that goes on tapping the panel first waits
 * until its close button can be reached.
 */
#include <gmock/gmock.h>

#include "content/messages/chart_task.h"
#include "drive/target.h"
#include "engine/director.h"
#include "net/network.h"
#include "player/chart_task.h"
#include "player/item.h"
#include "screens/battle/sweep/mop_up_result_window.h"
#include "screens/battle/sweep/mop_up_window.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kPlanet = 10101;
constexpr int kPotion = 1001;
constexpr std::string_view kOk = "ui_msg_box_modal:bg.btn2_bg.btn_ok";
constexpr std::string_view kCancel = "ui_msg_box_modal:bg.btn2_bg.btn_cancel";

class SweepTest : public LoggedInTest {
 protected:
  // Makes the number of cards exact whatever the starting save holds: the record is erased first,
  // and for 0 it stays absent rather than present with an amount of 0.
  USER::clsUser& logInWith(int cards, int vipLevel) {
    return LogIn([&](UserSaveData& save) {
      save.Level = 30;
      save.VipLevel = vipLevel;
      save.Item.erase(kSweepCardItemId);
      if (cards > 0) save.Item[kSweepCardItemId] = {.TypeId = kSweepCardItemId, .Amount = cards};
      const ChartTagData cleared{.Progress = 10201, .AssessMap = {{kPlanet, 3}}};
      SetTracks(save, {.Normal = cleared, .Ace = cleared});
    });
  }

  static std::string dialog(std::string_view path) { return fmt::format("ui_paotu_sweep_panel:panel.{}", path); }
  static std::string results(std::string_view path) { return fmt::format("ui_paotu_sweep_result:panel.{}", path); }

  // Gives one each of the first items in the table's order, or fewer if the table runs out first.
  static ItemCounts manyItems(size_t count) {
    ItemCounts items;
    for (const auto& [id, row] : ITEM::GetItemDatas()) {
      if (items.size() < count) items[id] = 1;
    }
    return items;
  }

  // Waits on reach, not on visibility, since a button can be drawn while the lock still swallows
  // touches.
  void awaitTheReveal() {
    Settle();
    WaitUntil([] { return drive::Target(results("btn_close")).Reach(GetDirector()).has_value(); }, "the reveal's end");
  }

  std::shared_ptr<MOP_UP_RESULT_WINDOW::clsMopUpPanel> openPanel(ChartTag tag) {
    const auto panel = MOP_UP_RESULT_WINDOW::CreateMopUpPanel("天鹰座", {{.teamExp = 1000}}, {}, 0, kPlanet, tag, 6);
    panel->Open();
    panel->StartToScroll();
    awaitTheReveal();
    return panel;
  }
};

TEST_F(SweepTest, TheDialogChecksEnergyAndCardsAndFollowsAPurchase) {
  USER::clsUser& player = logInWith(0, 1);
  std::vector<std::string> sweeps;
  const auto window = MOP_UP_WINDOW::Create("天鹰座 04", 6, 1, 11);
  window->SetMopUpOnceCb([&] { sweeps.push_back("once"); });
  window->SetMopUpRepCb([&] { sweeps.push_back("repeated"); });
  window->Open();
  Expect(dialog("number"), "1 (0)");

  Tap(dialog("btn_sweep"));
  Tap(kOk);
  Expect(dialog("number"), "1 (10)");
  Shot("sweep_dialog.png");
  // Eleven runs at 6 energy cost 66, so energy passes; eleven cards are needed and ten are held,
  // which is what brings up the box.
  player.SetEnergy(66);
  Tap(dialog("btn_re_sweep"));
  Expect("ui_msg_box_modal:", "扫荡卡不足！是否花费10晶矿购买10张扫荡卡？");
  Tap(kCancel);

  // With ten runs left the ten cards suffice, and 59 is one short of the 60 energy that the runs
  // cost.
  window->UpdateLeftCnt(10);
  Expect(dialog("btn_re_sweep.text"), "扫荡10次");
  player.SetEnergy(59);
  Expect(dialog("energy"), "6 (59)");
  Tap(dialog("btn_re_sweep"));
  EXPECT_THAT(TextOf("ui_msg_box_modal:"), HasSubstr("动力不足"));
  Tap(kCancel);
  EXPECT_THAT(sweeps, ElementsAre());

  // The callbacks here only record, so the repeated sweep spends nothing and the single one can
  // follow on the same energy.
  player.SetEnergy(60);
  Tap(dialog("btn_re_sweep"));
  Tap(dialog("btn_sweep"));
  EXPECT_THAT(sweeps, ElementsAre("repeated", "once"));
  player.FindItem(kSweepCardItemId)->SetAmount(0);
  Expect(dialog("number"), "1 (0)");
}

TEST_F(SweepTest, TheResultsAreRevealedUnderALockAndAddedUp) {
  logInWith(10, 0);
  const TypedRewardMap run{
      .item = {{kPotion, 2}}, .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 100}}, .teamExp = 20};
  const TypedRewardMap extras{.item = manyItems(12), .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 7}}, .teamExp = 7};
  // A run adds 30 experience on top of its reward, so the empty second run still brings 30. The
  // total climbs 50, 80, 130, 180.
  const auto panel = MOP_UP_RESULT_WINDOW::CreateMopUpPanel("天鹰座【普通】·河鼓二", {run, {}, run, run}, extras, 30,
                                                            kPlanet, ChartTag::TAG_NORMAL, 6);
  bool returned = false;
  panel->SetMainItem({.item = kPotion, .num = 5}, [&] { returned = true; });
  panel->Open();
  panel->StartToScroll();
  const engine::Node& wanted = panel->Child("panel.scrollview_reward").GetChildren().at(0)->Get("number");
  const engine::Color green{0, 255, 0};

  Expect(results("exp"), "+130");
  // Three rows in, the potions stand at 2 + 0 + 2 = 4 of the 5 wanted; the fourth row makes 6 and
  // turns the number green.
  EXPECT_NE(wanted.GetColor(), green);
  EXPECT_FALSE(drive::Target(results("btn_return")).Reach(GetDirector()));
  Expect("ui_paotu_sweep_list@1:exp", "+50");
  Wait("ui_paotu_sweep_list@2:text_none");
  Expect(results("exp"), "+180");
  EXPECT_EQ(wanted.GetColor(), green);

  awaitTheReveal();
  Frames(60);
  Shot("sweep_results.png");
  EXPECT_EQ(panel->GetLabelText("panel.exp"), "+180") << "the extras bring only items";
  EXPECT_EQ(panel->GetLabelText("panel.money"), "+300");
  // The potion shares one cell with the same item from the extras; kept apart, they would make
  // thirteen.
  EXPECT_EQ(panel->Child("panel.scrollview_reward").GetChildren().size(), 12u);

  const size_t objects = CountObjects();
  const engine::Vec2 second = panel->Child("panel.scrollview_reward").GetChildren().at(1)->GetWorldBounds().Center();
  GetDirector().GetInput().TouchBegan(second);
  EXPECT_GT(CountObjects(), objects) << "a held total shows its item's tip";
  GetDirector().GetInput().TouchCancelled();
  EXPECT_EQ(CountObjects(), objects);

  Tap(results("btn_re_sweep"));
  Expect(kTip, "此功能VIP1后激活！");
  Tap(results("btn_return"));
  EXPECT_TRUE(returned);
}

TEST_F(SweepTest, SweepingAgainReplacesTheRowsAndKeepsTheTotals) {
  logInWith(11, 1);
  const auto panel = openPanel(ChartTag::TAG_NORMAL);
  EXPECT_FALSE(IsShown(results("time")));
  Tap(results("btn_re_sweep"));
  awaitTheReveal();
  // Ten of the eleven cards are spent. The new gains are the server's to decide, so the total is
  // only required to exceed the old 1000.
  Expect(results("number"), "1");
  Expect("ui_paotu_sweep_list@10:title", "第10次扫荡");
  EXPECT_FALSE(IsShown("ui_paotu_sweep_list@11:"));
  EXPECT_GT(std::stoi(panel->GetLabelText("panel.exp")), 1000);
}

TEST_F(SweepTest, ARefusedSweepSaysWhyAndLeavesTheResults) {
  logInWith(11, 1);
  const auto panel = openPanel(ChartTag::TAG_NORMAL);
  // The cards went elsewhere, so the server refuses what the panel still believes the player can afford.
  GetServer().EditPlayer("captain", [](server::Context& context) { context.save.Item.erase(kSweepCardItemId); });
  Tap(results("btn_re_sweep"));
  Expect(kTip, "物品不足");
  // A panel that cleared its rows on the tap, before the reply, would fail here.
  Expect("ui_paotu_sweep_list@1:title", "第1次扫荡");
  EXPECT_FALSE(IsShown("ui_paotu_sweep_list@2:"));
  EXPECT_EQ(panel->GetLabelText("panel.exp"), "+1000");
  EXPECT_TRUE(drive::Target(results("btn_close")).Reach(GetDirector())) << "no reveal locks the screen";
}

TEST_F(SweepTest, AnAcePlanetWithoutTriesOffersMore) {
  logInWith(20, 1).SetEnergy(200);
  // The tries are fetched into the client's task data before the panel opens, so it starts from
  // the server's count.
  NETWORK::Send(msg::chart_task::CheckAceLeftTimes{kPlanet},
                [](const auto& reply) { CHART_TASK::GetTask()->UpdateSaveData(reply.taskSaveData.value()); });
  Settle();
  openPanel(ChartTag::TAG_ACE);
  Tap(results("btn_sweep"));
  // One of the three tries is gone. At zero the button offers three again, as many as a purchase
  // brings.
  Expect(results("btn_re_sweep.text"), "扫荡2次");
  Tap(results("btn_re_sweep"));
  Expect(results("time"), "0");
  Expect(results("btn_re_sweep.text"), "扫荡3次");

  Tap(results("btn_sweep"));
  Frames(2);
  Shot("sweep_buy_tries.png");
  Tap("ui_fight_buy_time:panel.btn_ok");
  Expect(results("time"), "3");

  Tap(results("btn_re_sweep"));
  Expect(results("time"), "0");
  // The day's one purchase is used up, so the button that offered more tries now refuses.
  Tap(results("btn_sweep"));
  Expect(kTip, "今日购买次数已用完！");
}

TEST_F(SweepTest, ThePlainResultsShowRowByRowAndUnlockWhenClosedEarly) {
  logInWith(0, 0);
  const size_t objects = CountObjectsBeforeWindows();
  const auto window = MOP_UP_RESULT_WINDOW::Create("扫荡", {{.item = manyItems(12)}, {}}, {}, 7.5);
  window->Open();
  window->StartToScroll();
  EXPECT_FALSE(IsShown("ui_paotu_sweep_list:"));
  // The 7.5 experience of a run is cut to 7, not rounded.
  Expect("ui_paotu_sweep_list:exp", "+7");
  EXPECT_FALSE(IsShown("ui_paotu_sweep_list@2:"));
  EXPECT_FALSE(IsShown(results("btn_sweep")));
  Wait("ui_paotu_sweep_list@2:");
  Shot("sweep_plain_results.png");
  // The count must return to its start, so neither the rows nor the reveal's lock may outlive a
  // window closed early.
  window->Close();
  Frames(1);
  EXPECT_EQ(CountObjects(), objects);
}

}  // namespace
}  // namespace tormelix
