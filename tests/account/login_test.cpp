/*
 * Follows a login from the request to the state it leaves in the client, then does the same with
 * damaged packets. The first tests answer the login by hand and compare the order of callbacks,
 * the requests sent next and the calls made to the phone. The last one feeds mutated server
 * messages straight into the protocol handler and requires that the client goes on running.
 */
#include "account/account.h"
#include "account/account_test.h"
#include "account/pay.h"
#include "core/hook.h"
#include "core/traceback.h"
#include "player/user.h"
#include "support/mutator.h"

namespace tormelix {
namespace {

using GameLoginTest = AccountTest;

TEST_F(GameLoginTest, TheStepsAfterALoginRunInOrder) {
  // These three values return as the first arguments of the login request, where the missing
  // platform key is sent as false.
  ACCOUNT::SetLastPlatformName("qq");
  ACCOUNT::SetPlatformId(ForeignId{41});
  ACCOUNT::SetPlatformKey(std::nullopt);
  std::vector<std::string> steps;
  const auto note = [&](const char* step) {
    // The level and the bill are read at the moment of the step, which shows how much of the reply
    // has been applied by then.
    steps.push_back(
        fmt::format("{} level={} restored={}", step, USER::GetInstance()->GetLevel(), !!PAY::GetBillById({5})));
  };
  HOOK::AddHook(HOOK::HookType::UserLogin, "test", [&] { note("hook"); });
  FetchServers();
  AUTH::UserLogin(3, [&] { note("window"); });

  const RequestMessage login = NextRequest();
  EXPECT_EQ(Describe(login), R"(GSUserLogin["qq",41,false,"test-device","common"])");
  Value reply = LoginReply();
  reply.Set("billMap", Encode(BillMap{{{5}, {.id = {5}, .payed = true}}}));
  // The saved player has level 4 and this update raises it to 5. Hook and window callback must
  // both still see 4 and no bill; once Reply returns, the update and the bill are in place.
  reply.Set("globalUpdate", JSON::Decode(R"({"user":{"Level":5}})"));
  Reply(login, reply.AsMap());
  note("end");
  EXPECT_THAT(steps, testing::ElementsAre("hook level=4 restored=false", "window level=4 restored=false",
                                          "end level=5 restored=true"));
  EXPECT_EQ(NextRequest().session.value().key, "key");
}

TEST_F(GameLoginTest, ANewPlayerIsReportedToTheMarketAndToAnalytics) {
  StartAs(TargetPlatform::Android, mCHANNEL_YYB_MARKET);
  LogIn({{"newUser", true}});
  // The market answers first with id 0 and then with 88, and the status check must carry 88 and
  // the second word, open. The words marked secret must not turn up in printed output.
  for (const char* market : {"0 open secret1 pf secret2", "88 open secret1 pf secret2"}) {
    phone.results["getMId"] = market;
    phone.Answer("requestMId", "success");
  }
  EXPECT_EQ(Describe(NextRequest()), R"(GS01CheckStatus["88","open"])");
  EXPECT_THAT(printed, testing::Each(testing::Not(testing::HasSubstr("secret"))));

  StartAs(TargetPlatform::IPad, mCHANNEL_APPSTORE);
  LogIn({{"newUser", true}});
  EXPECT_EQ(phone.ArgumentsOf("onCreateRole"), R"({"name":7})");
}

// 100,000 hostile packets, in shares that can run side by side.
constexpr unsigned kShares = 5;
// 100000 / 5 / 25 gives 800 packets a run.
constexpr int kRunsAShare = 25, kPacketsARun = 100000 / kShares / kRunsAShare;

class MutatedPushTest : public AccountTest, public testing::WithParamInterface<unsigned> {};

TEST_P(MutatedPushTest, TheClientSurvives) {
  const auto packet = [](const char* json) { return JSON::Decode(json); };
  Value login = LoginReply();
  // These packets are built without the Reply helper, so the success code has to be put in by
  // hand.
  login.Set("code", 0);
  // The numbers 1, 2 and 3 match the order in which a run sends its login, CheckBill and MakeBill.
  // Change that order and the samples answer the wrong requests.
  const std::vector<Value> samples{
      Value::Array{"NETWORK", "GDoCallback", Value::Array{1, login}},
      packet(R"(["NETWORK","GDoCallback",[2,{"code":0,"server_time":1600000000,"ok":true,"globalUpdate":{
          "user":{"Level":5,"Energy":9,"EnergyTime":1600000000},"resource":{"1":5},"item":{"601101":2},
          "role":{"1101":{"TypeId":1101,"Level":2,"SkillGrades":{"11011":2}}},"dailytask":{"x":1},
          "mail":{"new":{"1":{"Id":4}},"remove":{"1":[3]},"read":4},"signInDateTime":{"date":1600000000},
          "achievementPlanet":{"trial":{"planetId":3,"diffLevel":2,"star":3}}}}]])"),
      packet(R"(["NETWORK","GDoCallback",[3,{"code":0,"ok":true,"bill":{"id":"b","price":6,"type":7}}]])"),
      packet(R"(["PAY","OnRestore",["b"]])"),
      packet(R"(["SHOP","AutoRefresh",["Normal",{"TypeString":"Normal","RefreshTime":1600000000}]])"),
      packet(R"(["CYCLE_BULLETINBOARD_WINDOW","test",["2020-09-13 20:00:00","2020/09/14 20:00:00",1,"news"]])"),
  };
  Mutator mutator(samples, GetParam());
  host.settings.developmentRun = true;
  host.onError = host.print = [](std::string_view) {};
  for (int run = 0; run < kRunsAShare; ++run) {
    StartAs(TargetPlatform::Windows, mCHANNEL_COMMON);
    FetchServers();
    AUTH::UserLogin(3);
    PAY::CheckBill({"b"});
    PAY::MakeBill(7);
    // Every other run leaves its login to a mutant.
    if (run % 2 == 0) NETWORK::GDoProtocol(PushMessage{"NETWORK", "GDoCallback", {1, login}}.Pack());
    // Every packet has its own protected call, so an error in one does not keep the rest from
    // being handled.
    for (int count = 0; count < kPacketsARun; ++count) ProtectedCall([&] { NETWORK::GDoProtocol(mutator.Next()); });
    Seconds(1.1);  // The player's timers work on whatever has been applied.
    // An even run was given an intact login and must have a player. An odd run may end with or
    // without one.
    ASSERT_TRUE(run % 2 != 0 || USER::GetInstance());
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, MutatedPushTest, testing::Range(0u, kShares));

}  // namespace
}  // namespace tormelix
