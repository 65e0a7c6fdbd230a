/*
 * Exercises how rewards are claimed and paid: daily tasks, sign-in, the login run, achievements,
 * gift codes and mail. A test sends a request through Serve, or IsRefused where only the refusal
 * matters, then reads the reply and the player's save. Most claims are made twice, since paying
 * once is the rule at stake. Order matters within a test, as later steps build on what earlier
 * claims left in the save.
 */
#include "content/messages/achievement.h"
#include "content/messages/cdkey.h"
#include "content/messages/daily_task.h"
#include "content/messages/sign_login.h"
#include "server/handler_test.h"
#include "server/player/mailer.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

// The clock of the fixture reads 12:26 of a Sunday: the noon energy window is open.
class RewardModulesTest : public HandlerTest {
 protected:
  // gtest builds a new fixture for each test, so the catch-up has run before each body starts.
  RewardModulesTest() { CatchUp(player); }

  // A reference, not a copy: what a handler changes shows here without fetching the save again.
  UserSaveData& save = player.save;
};

TEST_F(RewardModulesTest, ADailyTaskIsClaimedOnceWhenTheServerSeesItDone) {
  using msg::daily_task::ReceiveReward;
  // A low, known start makes the grant visible: 10 plus 60 gives the 70 expected below.
  save.Energy = 10;
  const auto noon = Serve(ReceiveReward{"MiddayEnergyReward"});
  EXPECT_EQ(noon.ok, true);
  EXPECT_EQ(noon.isEnergy, true);
  // The reply carries the new total, 70, not the 60 added.
  EXPECT_EQ(noon.energyValue, save.Energy);
  EXPECT_EQ(save.Energy, 70);

  const auto again = Serve(ReceiveReward{"MiddayEnergyReward"});
  EXPECT_FALSE(again.ok);
  EXPECT_TRUE(again.err);
  EXPECT_EQ(again.dailyTaskRewardReceive, save.DailyTaskRewardReceive) << "a window task carries the day's data";

  // hasMaps tells whether the refusal still carries the day's counts; the last three names are
  // refused without them.
  const struct {
    const char* storageName;
    bool hasMaps;
  } refused[] = {{"EveningEnergyReward", true},
                 {"MonthCardBuy", true},
                 {"GasBuyTimes", false},
                 {"VipMopUpTimes", false},
                 {"NoSuchTask", false}};
  for (const auto& each : refused) {
    const auto reply = Serve(ReceiveReward{each.storageName});
    EXPECT_TRUE(reply.err && !reply.ok) << each.storageName;
    EXPECT_EQ(reply.dailyTaskOfType1Num.has_value(), each.hasMaps) << each.storageName;
  }

  // The loop above saw both tasks refused; with this count and VIP level set, both are paid.
  save.DailyTaskOfType1Num["GasBuyTimes"] = 1;
  save.VipLevel = 3;
  // The item may be absent before the claim, and at() would throw then, so absence counts as 0.
  const int cards = save.Item.contains(1005) ? save.Item.at(1005).Amount : 0;
  EXPECT_EQ(Serve(ReceiveReward{"GasBuyTimes"}).ok, true);
  EXPECT_EQ(Serve(ReceiveReward{"VipMopUpTimes"}).ok, true);
  EXPECT_GT(save.Item.at(1005).Amount, cards) << "the VIP task pays in sweep cards";
}

TEST_F(RewardModulesTest, SignInTakesTheOrdinalOfTheMonthOnceADay) {
  using msg::sign_login::UserSignIn;
  ASSERT_EQ(save.YearMonthDay.Day, 13);
  EXPECT_TRUE(IsRefused(UserSignIn{13})) << "the ordinal counts, not the date";
  const auto first = Serve(UserSignIn{1});
  EXPECT_TRUE(first.ok);
  EXPECT_TRUE(first.currentRoleMap->contains(1101));
  // The record keeps the calendar day, 13, though the request named ordinal 1.
  EXPECT_EQ(save.SignInRecord, std::vector{save.YearMonthDay.Day});
  EXPECT_EQ(save.AccumulationNumbericalArray.at("SignInTimes"), 1);
  EXPECT_TRUE(IsRefused(UserSignIn{2})) << "today is signed";
}

TEST_F(RewardModulesTest, TheLoginRunPaysEachDayOnce) {
  using msg::sign_login::ReceiveContinueLoginReward;
  ASSERT_EQ(save.ContinueLoginTimeRecord.size(), 1u);
  EXPECT_TRUE(IsRefused(ReceiveContinueLoginReward{2}));
  // Read just before the claim, so the difference of 5000 is that claim's alone.
  const int64_t spar = save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR);
  EXPECT_TRUE(Serve(ReceiveContinueLoginReward{1}).ok);
  EXPECT_EQ(save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR), spar + 5000);
  EXPECT_TRUE(IsRefused(ReceiveContinueLoginReward{1}));
}

TEST_F(RewardModulesTest, AnAchievementIsClaimedByItsCurrentStepAndMovesOn) {
  using msg::achievement::ReceiveReward;
  // The entry holds the step now open to claim, not the last one claimed: paying 330001 moves it
  // to 330002.
  ASSERT_EQ(save.AchievementList.at(33), 330001) << "the starting gas reaches it";
  EXPECT_TRUE(IsRefused(ReceiveReward{330002}));
  EXPECT_TRUE(IsRefused(ReceiveReward{100001})) << "level 1 is short of 10";
  EXPECT_TRUE(Serve(ReceiveReward{330001}).ok);
  EXPECT_EQ(save.AchievementList.at(33), 330002);
  EXPECT_TRUE(IsRefused(ReceiveReward{330001}));
}

TEST_F(RewardModulesTest, AGiftCodeGivesItsPackOncePerPlayerAndGroup) {
  using msg::cdkey::CheckCDKey;
  const auto redeem = [&](std::string code) { return Serve(CheckCDKey{.code = std::move(code)}); };
  const auto pack = redeem("NEWCOMER-A");
  EXPECT_TRUE(pack.ok);
  EXPECT_EQ(pack.title, "独家新手礼包");
  EXPECT_EQ(pack.rewardMap->item.at(1002), 20);
  // NEWCOMER-B was never redeemed itself; it falls with NEWCOMER-A, whose group it shares.
  for (const std::string& code :
       std::vector<std::string>{"NEWCOMER-A", "NEWCOMER-B", "newcomer-a", "NO-SUCH-CODE", std::string(33, 'A')}) {
    const auto refused = redeem(code);
    EXPECT_FALSE(refused.ok) << code;
    EXPECT_TRUE(refused.msg) << code;
  }
  EXPECT_TRUE(redeem("DELUXE-202").ok);
}

TEST_F(RewardModulesTest, ANewPlayerHasItsWelcomeAndLevelsBringGifts) {
  size_t mails = 0;
  for (const auto& [type, box] : save.Mail) mails += box.size();
  EXPECT_EQ(mails, 2u);
  Grant(player, {.teamExp = 1'000'000});
  size_t gifts = 0;
  for (const auto& [id, mail] : save.Mail[2]) gifts += mail.AfterReadType == MAIL_AFTER_READ_REMOVE;
  // Each comparison adds 0 or 1, so level 25 would expect two gifts.
  EXPECT_EQ(gifts, static_cast<size_t>((save.Level >= 10) + (save.Level >= 20) + (save.Level >= 30)));
  for (int mail = 0; mail < 60; ++mail) Post(player, {.Title = "公告"});
  mails = 0;
  for (const auto& [type, box] : save.Mail) mails += box.size();
  // The limit is held against the sum over all mail types, not against each box.
  EXPECT_EQ(mails, kMailBoxSize);
}

}  // namespace
}  // namespace tormelix::server
