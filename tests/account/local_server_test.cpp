// The account layer against the local servers, over real HTTP and a real game link.
#include "server/local_server.h"

#include <gtest/gtest.h>

#include "account/auth.h"
#include "account/pay.h"
#include "account/platform.h"
#include "drive/driver.h"
#include "player/user.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

TEST(LocalServers, AnAccountRegistersBuysAndFindsItsGoodsAfterBothSidesRestart) {
  const TempDir home;
  const PLATFORM::Params captain{.uuid = "captain", .password = "hunter2"};
  const auto enter = [&](drive::Driver& driver, auto attempt) {
    attempt(mPLATFORM_SOLBRIN, captain, {});
    driver.Settle();
    AUTH::GetHost();
    driver.Settle();
    EXPECT_TRUE(AUTH::UserLogin(1));
    driver.WaitUntil([] { return USER::GetInstance() != nullptr; }, "the player");
    return USER::GetInstance()->GetCash();
  };
  // This channel asks the operation server for its list, and so signs every kind of request.
  const drive::Options options{.settings = {.mCHANNEL_NAME = "appstore", .home = home.Path()},
                               .opening = Opening::EmptyScene};

  int64_t cash = 0;
  {
    drive::Driver driver(options);
    cash = enter(driver, PLATFORM::Register) + 66;
    // A desktop has no store to pay in, so the test stands in for its answer.
    PAY::MakeBill(7, [](const auto& reply) { PAY::CheckPay(reply.bill.value().id); });
    driver.Settle();
    EXPECT_EQ(USER::GetInstance()->GetCash(), cash);
  }
  drive::Driver driver(options);
  EXPECT_EQ(enter(driver, PLATFORM::Login), cash);
}

TEST(LocalServers, ADamagedSaveIsToldAsSuchAtTheLogin) {
  const TempDir home;
  home.Write("server/server.db", "garbage, and no store at all");
  drive::Driver driver({.settings = {.home = home.Path()}, .opening = Opening::EmptyScene});
  std::optional<PlatformLoginResult> result;
  PLATFORM::Login(mPLATFORM_SOLBRIN, {.uuid = "captain", .password = "hunter2"},
                  [&](const PlatformLoginResult& answer) { result = answer; });
  driver.WaitUntil([&] { return result.has_value(); }, "the answer");
  EXPECT_THAT(result->msg.value_or(""), testing::StartsWith("存档损坏"));
  EXPECT_EQ(ReadFile(home / "server/server.db"), "garbage, and no store at all");
}

}  // namespace
}  // namespace tormelix
