// From a planet's window to the result of its battle or its sweep.
#include <gmock/gmock.h>

#include "content/tables/conversation_table.h"
#include "engine/director.h"
#include "player/item.h"
#include "screens/battle/campaign_trip.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/campaign/campaign_test.h"
#include "screens/common/optional_guide.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Follows a planet's window through deployment, battle, result, replay, sweep and purchase, and
// checks what each outcome does to progress, attempts, energy and the screen. Some tests change
// the server's record in mid-course, so that a request the screen allows is refused. Others put a
// recording guide in place of the real one and read from its calls when a lesson was started and
// how often.
constexpr std::string_view kAttempts = "ui_fight_info_pve:panel.info_pve_panel.left_cnt.value";
constexpr std::string_view kSweepAll = "ui_fight_info_pve:panel.info_pve_panel.sweep_panel.btn_sweep_rep";
constexpr std::string_view kCloseSweep = "ui_paotu_sweep_result:panel.btn_close";
constexpr std::string_view kReplay = "ui_fight_results_win:win_panel.reward_panel.btn_relay";

struct RecordingGuide : OPTIONAL_GUIDE::Guide {
  void UserGetReward() override {}
  void UserGetSkillPoint() override { calls.push_back("skill point"); }
  void FightWinInOptionalGuideHandleLogicFunc(int progress, int planetId, ChartTag) override {
    // Keeps both numbers in one text, such as "10103 after 10102", so that a list of calls shows
    // which win a lesson belongs to.
    calls.push_back(fmt::format("{} after {}", progress, planetId));
  }

  std::vector<std::string> calls;
};

class RoadTest : public CampaignTest {
 protected:
  void openPlanet(int planetId, std::string mode = "CHAPTER_LAYER") {
    EnterCampaign(std::move(mode));
    // Integer division drops the planet's last two digits: 10403 belongs to nebula 104.
    Tap(NebulaButton(planetId / 100));
    Tap(PlanetButton(planetId));
  }

  static bool showsBattlefield() {
    return !SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_WINDOW_FRONT_MASK).GetChildren().empty();
  }

  static std::vector<std::string>& listenAsGuide() {
    const auto guide = std::make_shared<RecordingGuide>();
    // The service slot keeps the guide alive, which keeps the returned reference to its calls
    // valid. The guide must be in place before the events a test wants to see.
    Service<OPTIONAL_GUIDE::Guide>() = guide;
    return guide->calls;
  }
};

TEST_F(RoadTest, AceAttemptsAreFoughtSweptAndBought) {
  LogInAs({.level = 60, .normal = 20101, .vip = 1});
  openPlanet(10101, "CHAPTER_LAYER_ACE");
  Expect(kAttempts, "3");
  Tap(kSweepOnce);
  // The ace track starts empty, so 10101 has no stars there yet and must be fought before it can
  // be swept.
  Expect(kTip, "本星球尚未达到满星评价！");
  StartFirstBattle();
  FightUntil();
  CloseResults();
  EXPECT_EQ(Progress(ChartTag::TAG_ACE), 10102);

  const int cards = ITEM::GetAmountByTypeId(kSweepCardItemId);
  Tap(PlanetButton(10101));
  Expect(kAttempts, "2");
  // Sweeps what is left: of three attempts one was fought, so two go here, at one card each.
  Tap(kSweepAll);
  Tap(kCloseSweep);
  Expect(kAttempts, "0");
  EXPECT_EQ(ITEM::GetAmountByTypeId(kSweepCardItemId), cards - 2);

  // A purchase that the server refuses says why.
  const auto setBought = [this](int count) {
    GetServer().EditPlayer("captain", [count](server::Context& context) {
      ChartTracks tracks = context.save.Chart();
      // at() throws unless the planet already has an entry on the ace track, so this can run only
      // after the fight above.
      tracks.Ace.RefreshMap.at(10101).BuyCnt = count;
      SetTracks(context.save, tracks);
    });
  };
  setBought(99);
  Tap(kAttack);
  Tap("ui_fight_buy_time:panel.btn_ok");
  Expect(kTip, "今日购买次数已用完！");
  Expect(kAttempts, "0");
  // Back to 0, so that the purchase below is the day's first and costs what entry 1 of the price
  // table says.
  setBought(0);

  const int64_t cash = USER::GetPlayer().GetCash();
  Tap(kAttack);
  Tap("ui_fight_buy_time:panel.btn_ok");
  Expect(kAttempts, "3");
  EXPECT_EQ(USER::GetPlayer().GetCash(), cash - USER::GetBuyAceChartInfo(1)->Cash);

  // The second of these sweeps is made in the result's own window.
  Tap(kSweepOnce);
  Tap("ui_paotu_sweep_result:panel.btn_sweep");
  Tap(kCloseSweep);
  // Two sweeps out of the three bought attempts leave one, which the next battle uses up; the
  // replay after it must then be refused.
  Expect(kAttempts, "1");
  Tap(kAttack);
  Tap(kConfirmTeam);
  FightUntil();
  Tap(kReplay);
  Expect(kTip, "今日次数已用完！");
  EXPECT_FALSE(showsBattlefield());
  Tap(PlanetButton(10101));
  Tap(kSweepOnce);
  // With no attempts left the sweep leads to a purchase, and the one made above was the day's
  // last.
  Expect(kTip, "今日购买次数已用完！");
}

TEST_F(RoadTest, AStoryIsToldUntilItsPlanetIsConquered) {
  LogInAs({.level = 30, .normal = 10109});
  openPlanet(10109);
  StartFirstBattle();
  Wait(kTalk);
  // Longer than any battle.
  Frames(100 * 60);
  const auto line = [](int id) { return GImport<ConversationTable>().Conversation.At(id).Desc; };
  // All four lines still come after the long wait, so the battle must have stood still behind the
  // first one.
  EXPECT_THAT(FightUntil(), ElementsAre(line(1), line(2), line(3), line(4)));
  CloseResults();
  EXPECT_EQ(Progress(), 10201);

  Tap(PlanetButton(10109));
  Tap(kAttack);
  Tap(kConfirmTeam);
  // The planet was conquered above and progress is at 10201, so the same battle now runs without a
  // line.
  EXPECT_THAT(FightUntil(), IsEmpty());
  EXPECT_TRUE(IsShown(kVictory));
}

// The story's last line is told as the battle is won, and the tap that closes it goes no further, even where the
// result's replay button comes to lie beneath the finger.
TEST_F(RoadTest, TheTapThatClosesTheStoryEndsThere) {
  LogInAs({.level = 30, .normal = 10109});
  openPlanet(10109);
  StartFirstBattle();
  const std::string last = GImport<ConversationTable>().Conversation.At(4).Desc;
  // Taps the earlier lines away but stops with the fourth still open, for the touch below to
  // close.
  for (int round = 0; round < 600 && !(IsShown(kTalk) && TextOf(kTalk) == last); ++round) {
    if (IsShown(kTalk)) Tap("ui_newbie_talk:img");
    Frames(20);
  }
  Frames(60);
  ASSERT_EQ(TextOf(kTalk), last);
  engine::Input& input = GetDirector().GetInput();
  // Sent as a raw press and release six frames apart, so the result could appear between them with
  // its replay button under the finger.
  input.TouchBegan({712, 110});
  Frames(6);
  input.TouchEnded({712, 110});
  WaitGone(kTalk);
  Wait(kVictory);
  // Gives a replay set off by mistake time to take the result away.
  Frames(200);
  EXPECT_TRUE(IsShown(kVictory)) << Tree();
}

TEST_F(RoadTest, TheNextLessonStartsOnceAfterTheLastWindow) {
  LogInAs({.level = 2, .normal = 10102});
  const auto& calls = listenAsGuide();
  // The road of this trip stays alive beside the map's.
  FEATURES::Open(kCampaignTrip, ChartTag::TAG_NORMAL, 10101, {});
  Tap("ui_fight_info_pve:panel.btn_close");
  openPlanet(10102);
  StartFirstBattle();
  FightUntil();
  Expect("ui_common_reward_msg:", "新手的福音");
  Tap("ui_common_reward_msg:panel.layout.btn_ok");
  Tap("ui_fight_results_win:win_panel.reward_panel.btn_close");
  Wait("ui_hero_char_upgrade:");
  // The result has been closed but the level-up window is still open, so the lesson has to wait.
  EXPECT_THAT(calls, IsEmpty());
  CloseResults();
  EXPECT_THAT(calls, ElementsAre("10103 after 10102"));
}

TEST_F(RoadTest, AFullNebulaKeepsOnlyOneLessonWaitingForTheCamp) {
  LogInAs({.level = 30, .normal = 10201});
  openPlanet(10101);
  const auto& calls = listenAsGuide();
  USER::clsUser& player = USER::GetPlayer();
  player.SetAllThreeStarIsFinished(0);
  StartFirstBattle();
  FightUntil();
  CloseResults();
  // Reports a second win by hand while the lesson for 10101 is still waiting. The later one takes
  // its place, so two arrivals give one call, for 10102.
  player.DispatchEvent(FIGHT_WIN_WINDOW::EVENT_WINDOW_CLOSE_FIGHT_WIN, {10102, ChartTag::TAG_NORMAL});
  Tap("ui_paotu_constellation:btn_close");
  Frames(30);
  for (int visit = 0; visit < 2; ++visit) player.DispatchEvent(OPTIONAL_GUIDE::EVENT_ALL_THREE_START_ARRIVE);
  EXPECT_THAT(calls, ElementsAre("skill point", "skill point", "10201 after 10102"));
}

TEST_F(RoadTest, ARefusalARetreatADefeatAndAFailedReportChangeNothing) {
  LogInAs({.level = 1, .normal = 10403});
  // Taken before the first battle and compared after the retreat, the defeat and the failed
  // report, none of which may cost energy.
  const int energy = USER::GetPlayer().GetEnergy();
  const auto editPlayer = [this](const std::function<void(server::Context&)>& edit) {
    GetServer().EditPlayer("captain", edit);
  };
  openPlanet(10403);
  StartFirstBattle();
  Tap("fight_ui_canvas:exitBg.btn_exit");
  Tap("ui_fight_timeout:panel.btn_exit");
  Wait(PlanetButton(10403));
  Settle();
  EXPECT_FALSE(WINDOW_BASE::GetActivedWindow());

  Tap(PlanetButton(10403));
  Tap(kAttack);
  Tap(kConfirmTeam);
  FightUntil(kDefeat);
  EXPECT_TRUE(showsBattlefield());
  Tap("ui_fight_results_fail:fail_panel.msg_panel.btn_replay");
  Tap(kConfirmTeam);
  Wait("fight_ui_canvas:");
  // A text stands where the record of the battle, a map, is expected, so the report fails with an
  // error. CollectErrors takes up that error while the fight runs on to the message box.
  editPlayer([](server::Context& context) { context.ledgers.Set("chartFight", "damaged"); });
  CollectErrors([&] { FightUntil("ui_msg_box_modal:"); });
  EXPECT_FALSE(showsBattlefield());
  Tap("ui_msg_box_modal:bg.btn1_bg.btn_ok");
  EXPECT_EQ(Progress(), 10403);
  EXPECT_EQ(USER::GetPlayer().GetEnergy(), energy);

  // The server knows of another battle than the one reported, so the result is refused and no window opens for it.
  Tap(PlanetButton(10403));
  Tap(kAttack);
  Tap(kConfirmTeam);
  Wait("fight_ui_canvas:");
  editPlayer([](server::Context& context) {
    // The record names planet 10101 while the battle being fought is on 10403.
    context.ledgers.Set("chartFight", Value::Map{{"tag", "Normal"}, {"planetId", 10101}});
  });
  FightUntil(kTip);
  Expect(kTip, "这场战斗还没有开始");
  EXPECT_FALSE(WINDOW_BASE::GetActivedWindow());
  EXPECT_FALSE(showsBattlefield());

  editPlayer([](server::Context& context) {
    context.save.Energy = 0;
    context.save.EnergyTime = context.now;
  });
  Tap(PlanetButton(10403));
  Tap(kAttack);
  Tap(kConfirmTeam);
  Expect(kTip, "动力不足");
}

TEST_F(RoadTest, AnotherScreenSendsThePlayerOnATrip) {
  LogInAs({.level = 30, .normal = 10201});
  const auto scene = SCENE::GetRunningScene();
  FEATURES::Open(kCampaignTrip, ChartTag::TAG_NORMAL, 10102, MainItem{.item = 1001, .num = 1});
  Tap(kSweepOnce);
  Tap("ui_paotu_sweep_result:panel.btn_return");
  EXPECT_FALSE(WINDOW_BASE::GetActivedWindow());

  FEATURES::Open(kCampaignTrip, ChartTag::TAG_NORMAL, 10201, {});
  StartFirstBattle();
  FightUntil();
  CloseResults();
  EXPECT_EQ(Progress(), 10202);
  // The trip must end in the very scene object it began from, not in a new one of the same kind.
  EXPECT_EQ(SCENE::GetRunningScene(), scene);
  EXPECT_FALSE(showsBattlefield());
}

}  // namespace
}  // namespace tormelix
