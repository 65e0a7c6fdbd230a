#include <gtest/gtest.h>

#include "server/web/account_service.h"
#include "server/web/operation_service.h"

namespace tormelix::server {
namespace {

TEST(AccountService, RegistersAndLogsInOnlySignedAndMatchingRequests) {
  const Options options{.passwordCost = secrets::HashCost::Minimal};
  Store store("");
  const struct {
    const char *action, *name, *password;
    bool isSigned;
    const char* status;
  } steps[] = {
      {"1", "captain", "secret1", false, "1001"},  {"1", "cap", "secret1", true, "1004"},
      {"1", "x' OR 1=1", "secret1", true, "1005"}, {"2", "captain", "", false, "2000"},
      {"1", "captain", "secret1", true, "1000"},   {"1", "CAPTAIN", "secret2", true, "1006"},
      {"2", "captain", "", false, "2002"},         {"4", "captain", "secret1", false, "4001"},
      {"4", "captain", "secret2", true, "4004"},   {"4", "' OR ''='", "secret1", true, "4004"},
      {"4", "captain", "secret1", true, "4000"},
  };
  std::mutex mutex;
  std::vector<std::string> keys;
  for (const auto& step : steps) {
    UrlParamMap params{{"ac", step.action}, {"uname", step.name}, {"upwd", step.password}, {"gid", "25"}};
    const auto sign = params["ac"] == "1" ? web::SignRegistration : web::SignLogin;
    params["sign"] = sign(params, step.isSigned ? options.keys : web::SigningKeys{.account = "guessed"});
    const Value answer = ServeAccountRequest(params, store, mutex, options);
    EXPECT_EQ(answer.Find("s")->AsString(), step.status) << step.name;
    if (const Value* key = answer.Find("d")->Find("key")) keys.push_back(key->AsString());
  }
  EXPECT_TRUE(store.FindAccount("captain")->passwordHash.starts_with("$argon2"));
  // The registration and the login each proved the account to the game server.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NE(keys[0], keys[1]);
  for (const std::string& key : keys) EXPECT_TRUE(store.IsLoginKey(1, key, options.clock.Seconds()));
  EXPECT_FALSE(store.IsLoginKey(2, keys[0], options.clock.Seconds()));
}

TEST(OperationService, ListsTheServerOnlyForASignedRequest) {
  const Options options{.keys = {.operation = "K"}};
  UrlParamMap params{{"cmd", "101002"}, {"op", "gamestate"}, {"randnum", "5"}, {"key", Md5("101002K5")}};
  const Listing listing{.gamePort = 9, .state = 4};
  EXPECT_EQ(*ServeOperationRequest(params, listing, options).Find("server"), "127.0.0.1_9_1_曙光星域_4");
  params["randnum"] = "6";
  EXPECT_FALSE(ServeOperationRequest(params, listing, options).Find("server"));
}

}  // namespace
}  // namespace tormelix::server
