/*
 * Drives the mail, daily task, sign-in, online reward, achievement and shop windows by taps on
 * nodes named by their layout, and reads the shown texts back. Each fixture test first logs in,
 * often with an edited save, then opens a window; edits made later reach the server's copy alone
 * and let it differ from what the client holds. Rows are counted from 1, so "ui_mail_list@1:" is
 * the topmost mail. Before checking that something is missing, a test waits for something that
 * must be there, or lets some frames pass, since a window not yet filled would pass too.
 */
#include "account/pay.h"
#include "drive/target.h"
#include "engine/director.h"
#include "player/item.h"
#include "player/mail.h"
#include "player/vip.h"
#include "screens/common/features.h"
#include "screens/rewards/achievement_window.h"
#include "screens/rewards/daily_task_window.h"
#include "screens/rewards/mail_window.h"
#include "screens/rewards/sign_in_window.h"
#include "screens/store/shops.h"
#include "screens/store/store_window.h"
#include "server/modules/modules.h"
#include "support/logged_in_test.h"
#include "ui/window/msg_box.h"

namespace tormelix {
namespace {

using RewardScreensTest = LoggedInTest;

// The braces take the row number. It is constexpr because fmt checks a format string at compile
// time.
constexpr char kTaskTitle[] = "ui_task_info@{}:btn_get_reward.title";

TEST(MailContentTest, ChoosesTheRowIconAndTheButtonByWhatTheMailHolds) {
  // One mail with the two answers expected for it: the type behind its icon in the list, and the
  // type that chooses the button of the opened mail. The two namespaces name their types alike, so
  // each answer is compared with its own function.
  struct Case {
    MailRecord mail;
    int row;
    int reading;
  };
  using namespace MAIL_MSG_WIDGET;
  namespace reading = MAIL_CONTENT_WINDOW;
  // For the row, being read outranks the contents, an item outranks spar, and spar outranks gas.
  // For the opened mail only two things count: whether it holds goods and whether it has been
  // read.
  const Case cases[] = {
      {{.Title = "text"}, CONTENT_TYPE_TEXT, reading::CONTENT_TYPE_TEXT},
      {{.IsRead = true, .Title = "read text"}, CONTENT_TYPE_OPEN, reading::CONTENT_TYPE_TEXT_OPEN},
      {{.Title = "spar and gas",
        .Resource = {{ResourceType::mRESOURCE_TYPE_GAS, 5}, {ResourceType::mRESOURCE_TYPE_SPAR, 1}}},
       CONTENT_TYPE_CASH,
       reading::CONTENT_TYPE_REWARD},
      {{.Title = "gas", .Resource = {{ResourceType::mRESOURCE_TYPE_GAS, 5}}},
       CONTENT_TYPE_GOLD,
       reading::CONTENT_TYPE_REWARD},
      {{.Title = "items first", .Item = {{1012, 1}}, .Resource = {{ResourceType::mRESOURCE_TYPE_SPAR, 1}}},
       CONTENT_TYPE_ITEM,
       reading::CONTENT_TYPE_REWARD},
      {{.IsRead = true, .Title = "taken", .Item = {{1012, 1}}}, CONTENT_TYPE_OPEN, reading::CONTENT_TYPE_REWARD_GOT},
      // Goods that the row has no icon for still make a mail to claim.
      {{.Title = "medals", .Resource = {{ResourceType::mRESOURCE_TYPE_TIANTI, 9}}},
       CONTENT_TYPE_TEXT,
       reading::CONTENT_TYPE_REWARD},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContentTypeOf(c.mail), c.row) << c.mail.Title;
    EXPECT_EQ(reading::ContentTypeOf(c.mail), c.reading) << c.mail.Title;
  }
  EXPECT_EQ(IconOf(CONTENT_TYPE_CASH), "publish/icons/items/104.png");
  EXPECT_EQ(IconOf(CONTENT_TYPE_OPEN), "publish/ui/mail/img_open.png");
}

TEST_F(RewardScreensTest, MailListsUnreadFirstAndClaimsGoodsInRowsOfFour) {
  LogIn([](UserSaveData& save) {
    // Cleared so that the row numbers below count these three mails alone.
    save.Mail.clear();
    // The read mail is the newest, at 3000, and still comes last. Of the two unread ones the mail
    // of 2000 stands before that of 1000, so the order is by unread first, then by time from new
    // to old.
    save.Mail[1][1] = {.Id = 1, .Time = 1000, .Title = "旧邮件", .Sender = "司令部", .Msg = "旧"};
    save.Mail[1][2] = {.Id = 2, .Time = 3000, .IsRead = true, .Title = "已读", .Sender = "司令部"};
    save.Mail[1][3] = {.Id = 3,
                       .Time = 2000,
                       .Title = "六件礼物",
                       .Sender = "司令部",
                       .Msg = "请收下",
                       .Item = {{1001, 1}, {1002, 2}, {1003, 3}, {1004, 4}, {1005, 5}, {1012, 6}},
                       .Resource = {{ResourceType::mRESOURCE_TYPE_GAS, 100}}};
  });
  MAIL_WINDOW::Open();
  Expect("ui_mail_list@1:btn_read.title", "六件礼物");
  Expect("ui_mail_list@2:btn_read.title", "旧邮件");
  Expect("ui_mail_list@3:btn_read.title", "已读");
  EXPECT_FALSE(IsShown("ui_mail_list@3:btn_read.img_unread"));

  Tap("ui_mail_list@3:btn_read");
  // The caption follows the type of the mail: a read one can only be closed, one with goods is
  // claimed, and an unread text is confirmed.
  Expect("ui_mail_read:panel.btn_ok.text", "关闭");
  Tap("ui_mail_read:panel.btn_ok");
  WaitGone("ui_mail_read:");

  Tap("ui_mail_list@1:btn_read");
  Expect("ui_mail_read:panel.btn_ok.text", "领取");
  Expect("ui_mail_title:title", "附件：");
  Expect("ui_mail_reward_resource:desc", "100");
  // Six items and the gas make seven goods, in rows of four and three, so there is a second row
  // and no third.
  EXPECT_TRUE(IsShown("ui_fight_reward_items@2:"));
  EXPECT_FALSE(IsShown("ui_fight_reward_items@3:"));
  Shot("mail_six_items.png");
  Tap("ui_mail_read:panel.btn_ok");
  WaitGone("ui_mail_read:");
  Wait("ui_common_item_list@2:");
  EXPECT_FALSE(IsShown("ui_common_item_list@3:")) << "six items and the gas make rows of four and three";
  Tap("ui_common_reward_msg:panel.layout.btn_ok");
  WaitGone("ui_common_reward_msg:");
  // The claimed mail now counts as read and has dropped behind the last unread one, which moves up
  // to the first row.
  Expect("ui_mail_list@1:btn_read.title", "旧邮件");

  // A text mail is read with its button, and shows an empty reward pop-up.
  Tap("ui_mail_list@1:btn_read");
  Expect("ui_mail_read:panel.btn_ok.text", "确定");
  Tap("ui_mail_read:panel.btn_ok");
  Wait("ui_common_reward_msg:panel.layout.btn_ok");
  EXPECT_FALSE(IsShown("ui_common_item_list@1:"));
}

// The server has dropped the mail since the client read the box.
TEST_F(RewardScreensTest, AMailGoneFromTheServerCountsAsReadAfterTheBox) {
  LogIn([](UserSaveData& save) {
    save.Mail.clear();
    save.Mail[1][7] = {.Id = 7, .Time = 1000, .Title = "过期", .Sender = "司令部", .Item = {{1012, 1}}};
  });
  // Done after the log-in, so the client still lists mail 7 from its own copy while the server no
  // longer knows it. Cleared earlier, there would be no row to tap.
  GetServer().EditPlayer("captain", [](server::Context& context) { context.save.Mail.clear(); });
  // Counted before the claim, as the save may already hold some of this item.
  const int books = ITEM::GetAmountByTypeId(1012);
  MAIL_WINDOW::Open();
  Tap("ui_mail_list@1:btn_read");
  Tap("ui_mail_read:panel.btn_ok");
  Expect("ui_msg_box_modal:bg.scrollview.text", "邮件已过期或不存在！");
  Tap("ui_msg_box_modal:bg.btn1_bg.btn_ok");
  WaitGone("ui_mail_read:");
  Wait("ui_common_reward_msg:panel.layout.btn_ok");
  EXPECT_FALSE(IsShown("ui_common_item_list@1:"));
  // The client marks its cached mail as read although nothing was given, so the row does not offer
  // the claim again.
  EXPECT_TRUE(MAIL::GetMailDataCache(7)->IsRead);
  EXPECT_EQ(ITEM::GetAmountByTypeId(1012), books) << "nothing granted";
}

// The counter tasks done come first, then the time windows open now, each group by level and then as the sort of the
// sheet leaves them.
TEST_F(RewardScreensTest, DailyTasksListTheClaimableFirst) {
  LogIn([](UserSaveData& save) {
    // One counter is past its goal and one is short of it, to show both kinds of row.
    save.DailyTaskOfType1Num = {{"LotteryTimes", 12}, {"ChartCommon", 4}};
    save.DailyTaskRewardReceive.clear();
  });
  DAILY_TASK_WINDOW::Open();
  // This order needs the game's clock to stand within the noon window: the second row is there
  // because it is open now, while the evening and midnight tasks still wait at the end.
  const std::vector<std::string> titles{"淘金达人",     "午间充能",   "进击星球", "兵种技能升级",
                                        "星球技能升级", "燃气制造商", "晚间充能", "午夜充能"};
  for (size_t row = 0; row < titles.size(); ++row) Expect(fmt::format(kTaskTitle, row + 1), titles[row]);
  EXPECT_FALSE(IsShown(fmt::format(kTaskTitle, titles.size() + 1))) << "no VIP task at VIP 0";
  // The counter stands at 12, but the row shows no more than the goal.
  Expect("ui_task_info@1:btn_get_reward.progress", "5/5");
  EXPECT_TRUE(IsShown("ui_task_info@1:btn_get_reward.get_reward"));
  Expect("ui_task_info@3:btn_get_reward.progress", "4/10");
  EXPECT_FALSE(IsShown("ui_task_info@3:btn_get_reward.get_reward"));
  Expect("ui_task_info@7:btn_get_reward.text_progress", "未到领取时间");

  // A press shrinks only a row that can be claimed, and its release claims.
  const auto press = [this](std::string_view row) {
    const std::string target = fmt::format("ui_task_info@{}:btn_get_reward", row);
    // Worked out before the touch begins, so that the release falls on the same point even when
    // the row has shrunk.
    const engine::Vec2 point = drive::Target(target).Place(GetDirector()).value();
    GetDirector().GetInput().TouchBegan(point);
    Frames(1);
    const double scale = drive::Target(target).Find(GetDirector())->GetScale().x;
    GetDirector().GetInput().TouchEnded(point);
    Frames(1);
    return scale;
  };
  EXPECT_EQ(press("3"), 1);
  // Row 3 stands at 4 of 10, so its release must not have claimed anything either.
  EXPECT_FALSE(IsShown("ui_task_msg:"));
  EXPECT_DOUBLE_EQ(press("1"), 0.95);
  Expect("ui_task_msg:panel.task_name", "淘金达人");
}

// The VIP task is there to be claimed, with the VIP sweep reward, and leads nowhere.
TEST_F(RewardScreensTest, TheVipTaskShowsItsSweepCardsToClaim) {
  LogIn([](UserSaveData& save) {
    save.VipLevel = 3;
    save.DailyTaskRewardReceive.clear();
  });
  DAILY_TASK_WINDOW::Open();
  // Found by its title, as its number depends on how the other tasks are sorted.
  const std::string row = "ui_task_info[无尽的关卡]:btn_get_reward";
  Wait(row + ".get_reward");
  EXPECT_FALSE(IsShown(row + ".btn_open"));
  EXPECT_FALSE(IsShown(row + ".progress"));
}

// The window of the noon task includes its last minute.
TEST_F(RewardScreensTest, TimeWindowTasksOpenAndCloseOnTheMinute) {
  LogIn();
  // Sets the clock, opens the window afresh, and tells how the noon row stands: absent, claimable,
  // or the text shown in place of a reward.
  const auto noonRow = [this](std::string_view time) {
    Play(fmt::format("clock {}", time));
    DAILY_TASK_WINDOW::Open();
    Wait("ui_task_panel:");
    // The rows need a moment to be built; read too early, a missing row would pass for one that
    // has expired.
    Frames(2);
    std::string state = "absent";
    if (IsShown("ui_task_info[午间充能]:")) {
      state = IsShown("ui_task_info[午间充能]:btn_get_reward.get_reward")
                  ? "claimable"
                  : TextOf("ui_task_info[午间充能]:btn_get_reward.text_progress");
    }
    Tap("ui_task_panel:panel.btn_close");
    // The next call must find no old window, or it would read rows made for the earlier time.
    WaitGone("ui_task_panel:");
    return state;
  };
  // A window still to come keeps its row, with a note, while one that has passed loses it. 14:00
  // still belongs to the window and 14:01 does not.
  EXPECT_EQ(noonRow("11:59"), "未到领取时间");
  EXPECT_EQ(noonRow("14:00"), "claimable");
  EXPECT_EQ(noonRow("14:01"), "absent");
}

// The n-th sign-in of the month takes day n of the calendar, whatever the date.
TEST_F(RewardScreensTest, SignInTakesTheDayAfterTheLastSignedOne) {
  LogIn([](UserSaveData& save) {
    save.YearMonthDay = {.Year = 2024, .Month = 6, .Day = 12};
    // Three sign-ins on scattered dates, so the next reward is that of day 4, although today is
    // the 12th.
    save.SignInRecord = {5, 8, 10};
  });
  USER_DAILYSIGNIN_WINDOW::Open();
  Expect("ui_dailyreward_login:panel.title", "6月签到奖励");
  Expect("ui_dailyreward_login:panel.text_time.time", "3");
  // Thirty days make five lines of six.
  Wait("ui_dailyreward_items_list@5:");
  EXPECT_FALSE(IsShown("ui_dailyreward_items_list@6:"));
  EXPECT_TRUE(IsShown("ui_dailyreward_item@3:btn_item.receive"));
  EXPECT_FALSE(IsShown("ui_dailyreward_item@4:btn_item.receive"));

  // Today's own date is the tempting wrong choice, and tapping it must do nothing.
  Tap("ui_dailyreward_item@12:btn_item");
  Frames(5);
  EXPECT_FALSE(IsShown("ui_dailyreward_daily_reward_msg:")) << "only the next day signs in";
  Tap("ui_dailyreward_item@4:btn_item");
  Wait("ui_dailyreward_daily_reward_msg:panel.btn_ok");
  Expect("ui_dailyreward_login:panel.text_time.time", "4");
  EXPECT_TRUE(IsShown("ui_dailyreward_item@4:btn_item.receive"));
  // The record takes the date, 12, and not the number of the reward, 4. Its length is what chooses
  // the next reward.
  EXPECT_EQ(USER::GetPlayer().GetSignInInfoList(), (std::vector{5, 8, 10, 12}));
}

// A slow server shows a tip while the client waits; the day's button stays out of reach until the answer, so a second
// tap meanwhile signs in nothing and brings no refusal.
TEST_F(RewardScreensTest, OneTapSignsInOnceWhateverShowsDuringTheWait) {
  LogIn();
  USER_DAILYSIGNIN_WINDOW::Open();
  const engine::Rect day = BoundsOf("ui_dailyreward_item@1:btn_item");
  // The middle of the button as plain coordinates. The second tap thus goes to whatever lies at
  // that point by then, as a finger would, and does not look for the button.
  const std::string point = fmt::format("{},{}", day.x + day.width / 2, day.y + day.height / 2);
  Tap(point);
  // Shown by the test itself, so that the tip is up during the wait without a server that is
  // really slow.
  MSG_BOX::CreateTips("似乎网络已经断开了o(︶︿︶)o再等等吧。");
  Tap(point);
  // A second request would have covered the tip with a mask of its own, and the tip closes once hidden.
  EXPECT_TRUE(IsShown(kTip));
  Wait("ui_dailyreward_daily_reward_msg:panel.btn_ok");
  // One entry means that one request was carried out; the second tap added none.
  EXPECT_EQ(USER::GetPlayer().GetSignInInfoList().size(), 1);
}

TEST_F(RewardScreensTest, TheOnlineRewardsCrossClosesTheWindow) {
  LogIn();
  FEATURES::Open(FEATURES::Window{"ONLINE_REWARD_WINDOW"});
  Tap("ui_main_online_rewards:panel.btn_close");
  WaitGone("ui_main_online_rewards:");
}

TEST_F(RewardScreensTest, AchievementsShowTheCounterOfAStepNotReached) {
  LogIn([](UserSaveData& save) {
    save.Level = 25;
    save.AchievementList = {{10, 100003}};
  });
  ACHIEVEMENT_WINDOW::Open();
  Expect("ui_task_achievement_info@1:btn_get_reward.desc", "舰队等级达到30级");
  // The counter of this achievement is the player's level itself, 25, against the 30 that the step
  // asks for.
  Expect("ui_task_achievement_info@1:btn_get_reward.progress", "25/30");
  EXPECT_FALSE(IsShown("ui_task_achievement_info@1:btn_get_reward.get_reward"));
  EXPECT_FALSE(IsShown("ui_task_achievement_info@2:"));
}

// One short of the top level: the deposit still needed, and the pages that open on the player's level.
TEST_F(RewardScreensTest, StoreHeaderCountsWhatTheNextVipLevelNeeds) {
  LogIn([](UserSaveData& save) {
    save.VipLevel = 14;
    // Taken from the table of VIP levels, less one, so the header must show 1 as still missing
    // whatever that table holds.
    save.VipDeposit = VIP::GetVipRMB(15).value() - 1;
  });
  STORE_WINDOW::Open();
  Expect("ui_main_store:panel.vip_panel.number", "1");
  EXPECT_FALSE(IsShown("ui_main_store:panel.vip_panel.desc_limit"));
  Tap("ui_main_store:panel.btn_pay");
  Expect("ui_main_store:panel.btn_pay.text", "充值");
  Wait("ui_main_store_vip:panel.vip_next");
  // The pages open at the player's level, 14. One step to the right is 15, the last, which has
  // neither a next level to show nor a button to go further.
  Tap("ui_main_store_vip:panel.btn_right");
  WaitGone("ui_main_store_vip:panel.vip_next");
  EXPECT_FALSE(IsShown("ui_main_store_vip:panel.btn_right"));
  Shot("store_vip_15.png");
}

// With payment switched off a pack says so, and no bill is made.
TEST_F(RewardScreensTest, AStoreWithoutPaymentTellsSoAndMakesNoBill) {
  LogIn();
  PAY::SetEnabled(false);
  STORE_WINDOW::Open();
  Tap("ui_main_store_item@1:btn_buy");
  Expect(kTip, "购买功能尚未开放！");
  // Gives a bill that was wrongly asked for time to reach the server before the bills are counted.
  Settle();
  size_t bills = 0;
  // The server's context is handed out only inside EditPlayer, so the count is carried out through
  // a captured variable.
  GetServer().EditPlayer("captain", [&](server::Context& context) { bills = server::UnfinishedBills(context).size(); });
  EXPECT_EQ(bills, 0u);
  EXPECT_TRUE(IsShown("ui_main_store:")) << "the store stays open";
}

TEST_F(RewardScreensTest, OnlyTheLadderShopShowsWhatThePlayerHoldsOfItsCurrency) {
  LogIn([](UserSaveData& save) { save.Level = 40; });
  // The four shops share one layout, so the same targets serve for each, and only the last is
  // expected to show its currency.
  const struct {
    void (*open)();
    const char* name;
    bool showsMoney;
  } shops[] = {{SHOP_NORMAL::Open, "normal", false},
               {SHOP_AUCTION::Open, "auction", false},
               {SHOP_BLACK::Open, "black", false},
               {SHOP_TIANTI::Open, "ladder", true}};
  for (const auto& shop : shops) {
    shop.open();
    // Once the first article is there the window has been filled, and a missing currency is then
    // truly missing.
    Wait("ui_sell_items_buy@1:btn_buy");
    EXPECT_EQ(IsShown("ui_sell_shop:panel.money"), shop.showsMoney) << shop.name;
    EXPECT_EQ(IsShown("ui_sell_shop:panel.currency"), shop.showsMoney) << shop.name;
    Shot(fmt::format("shop_{}.png", shop.name));
    Tap("ui_sell_shop:btn_close");
    // As the layout is shared, the next shop could otherwise be mistaken for the one still
    // closing.
    WaitGone("ui_sell_shop:");
  }
}

}  // namespace
}  // namespace tormelix
