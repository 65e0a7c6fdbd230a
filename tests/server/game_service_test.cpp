#include "server/game/game_service.h"

#include <gtest/gtest.h>

#include "content/messages/auth.h"
#include "content/messages/role.h"
#include "server/modules/modules.h"
#include "server/peer_party.h"

namespace tormelix::server {
namespace {

using enum KX_NETWORK_CODE;

// Spends first and checks afterwards, so that only a rollback can save the player's gas.
struct Spend {
  static constexpr std::string_view kModule = "TEST", kAction = "GS01Spend";
  int gas = 0;
  bool breaks = false;
  TORMELIX_FIELDS(gas, breaks)
  using Reply = msg::Verdict;
};

Spend::Reply spend(const Spend& request, Context& context) {
  const int64_t left = context.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] -= request.gas;
  Require(left >= 0, "too dear");
  Assert(!request.breaks, "broken handler");
  return {.ok = true};
}

class GameServiceTest : public testing::Test {
 protected:
  GameServiceTest() {
    store.AddAccount("captain", "hash");
    store.AddAccount("mate", "hash");
    service.Edit("solbrin", "1", [](Context& context) {
      context.save.ResourceMap = {{ResourceType::mRESOURCE_TYPE_GAS, 100}};
    });
    session = logIn();
  }

  static Handlers handlers() {
    Handlers all = AllHandlers();
    all.Add(spend);
    return all;
  }

  template <class Message>
  RequestMessage envelope(const Message& message) {
    return {++lastId, session, std::string(Message::kModule), std::string(Message::kAction), ArgumentsOf(message)};
  }

  Value replyTo(const RequestMessage& request) { return service.Serve(request, party).packets.at(0).arguments.at(1); }
  KX_NETWORK_CODE codeOf(const RequestMessage& request) {
    return DecodeAs<KX_NETWORK_CODE>(*replyTo(request).Find("code"));
  }

  static msg::auth::UserLogin loginOf(int64_t accountId, std::optional<std::string> key) {
    return {.platformName = "solbrin", .platformId = ForeignId{accountId}, .platformKey = std::move(key)};
  }

  Session logIn() {
    const Value reply = replyTo(envelope(loginOf(1, store.IssueLoginKey(1, options.clock.Seconds()))));
    return {reply.Find("data")->Find("Id")->AsInt(), reply.Find("sessionKey")->AsString()};
  }

  int64_t amountOf(ResourceType resource) {
    return DecodeAs<UserSaveData>(store.LoadPlayer(1).save).AmountOf(resource);
  }

  double now = 1.6e9;
  std::vector<std::string> logged;
  Options options{.clock = {[this] { return now; }, [](int64_t) { return 0; }},
                  .log = [this](std::string_view line) { logged.emplace_back(line); }};
  Store store{""};
  Tables tables;
  GameService service{store, tables, handlers(), options};
  std::optional<Session> session;
  int64_t lastId = 0;
  // Whose process sends, as the game server finds it from the socket.
  std::string party = "user 1000";
};

TEST_F(GameServiceTest, ARepeatedRequestGetsItsFirstAnswerAndSpendsNothing) {
  RequestMessage request = envelope(Spend{30});
  const Value first = replyTo(request);
  EXPECT_EQ(replyTo(request), first);
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_GAS), 70);

  // A new session counts its ids from the start again.
  request.session = logIn();
  replyTo(request);
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_GAS), 40);
}

// A client sends again only what awaits its reply, the last of its ids; older replies would only fill the store.
TEST_F(GameServiceTest, AReplyIsKeptUntilTheSessionsIdsHaveMovedOnFarPastIt) {
  const RequestMessage first = envelope(Spend{1});
  const Value answer = replyTo(first);
  for (int64_t later = 1; later < Store::kAnswersKept; ++later) replyTo(envelope(Spend{1}));
  EXPECT_EQ(replyTo(first), answer);
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_GAS), 100 - Store::kAnswersKept);

  replyTo(envelope(Spend{1}));
  replyTo(first);
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_GAS), 100 - Store::kAnswersKept - 2)
      << "the first reply is forgotten";
}

TEST_F(GameServiceTest, ARefusalOrAnErrorChangesNothing) {
  const Value refusal = replyTo(envelope(Spend{101}));
  EXPECT_EQ(*refusal.Find("code"), Encode(SUCCESS));
  EXPECT_EQ(*refusal.Find("ok"), Value(false));
  EXPECT_EQ(*refusal.Find("msg"), "too dear");
  EXPECT_EQ(*refusal.Find("globalUpdate")->Find("resource")->Find(1), 100);
  // The client has handed in the item already, so it hears that there is none.
  const Value unheld = replyTo(envelope(msg::role::Expup{1101, {{1003, 1}}}));
  EXPECT_EQ(*unheld.Find("msg"), "物品不足");
  EXPECT_EQ(*unheld.Find("globalUpdate")->Find("item")->Find(1003), 0);

  EXPECT_EQ(codeOf(envelope(Spend{1, true})), SERVER_ERROR);
  EXPECT_EQ(codeOf({++lastId, session, "TEST", "GS01Spend", {"ten\nserver: forged"}}), SERVER_ERROR);
  EXPECT_EQ(codeOf({++lastId, session, "ROLE", "GS01Expup", {1101, Value::Map{{"1\nserver: forged", 1}}}}),
            SERVER_ERROR);
  EXPECT_EQ(codeOf({++lastId, session, "TEST", "GS01Nothing"}), BAD_REQUEST);
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_GAS), 100);
  ASSERT_EQ(logged.size(), 3u);
  for (const std::string& line : logged) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_NE(logged.back().find(R"(1\nserver: forged)"), std::string::npos) << "a peer's key, escaped";
}

// A connected player learns of what the clock brought, such as midnight's counts and mails, with no request to carry
// them.
TEST_F(GameServiceTest, WhatFallsDueWhileConnectedComesAsAnUpdateToNoRequest) {
  const int64_t before = static_cast<int64_t>(now);
  service.Edit("solbrin", "1", [](Context& context) { context.save.DailyTaskOfType1Num["BlackHoleTimes"] = 2; });
  now += kSecondsPerDay;
  const std::vector<PushMessage> pushes = service.RunDue(1, before);
  ASSERT_FALSE(pushes.empty());
  const PushMessage& update = pushes.back();
  EXPECT_EQ(update.function, "GDoCallback");
  EXPECT_EQ(update.arguments.at(0), 0) << "answers no request";
  ASSERT_TRUE(update.arguments.at(1).Find("globalUpdate"));
  EXPECT_TRUE(service.RunDue(1, before).empty()) << "told once";
}

TEST_F(GameServiceTest, OnlyTheCurrentSessionIsServedAndOnlyToThePartyThatOpenedIt) {
  const Session replaced = *session;
  const Session current = logIn();
  const std::string own = party, other = "user 65534";
  // Another user's process that has come by the key is answered as a wrong key is.
  const std::tuple<std::optional<Session>, std::string, KX_NETWORK_CODE, KX_NETWORK_CODE> cases[] = {
      {current, own, SUCCESS, SUCCESS},
      {std::nullopt, own, SUCCESS, SESSION_NULL},
      {replaced, own, SESSION_ERROR, SESSION_ERROR},
      {Session{99, current.key}, own, SESSION_NULL, SESSION_NULL},
      {current, other, SESSION_ERROR, SESSION_ERROR},
      {current, std::string(kUnknownParty), SESSION_ERROR, SESSION_ERROR},
      {replaced, other, SESSION_ERROR, SESSION_ERROR},
  };
  for (const auto& [claimed, sender, resumeCode, actionCode] : cases) {
    session = claimed;
    party = sender;
    EXPECT_EQ(codeOf({++lastId, session, "AUTH", "GS01Resume"}), resumeCode) << sender;
    EXPECT_EQ(codeOf(envelope(Spend{1})), actionCode) << sender;
  }
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_GAS), 99);

  // Nor does another party get the reply that the session's own request got.
  session = current;
  party = own;
  const RequestMessage spent = envelope(Spend{1});
  EXPECT_TRUE(replyTo(spent).Find("globalUpdate"));
  party = other;
  const Value refused = replyTo(spent);
  EXPECT_EQ(*refused.Find("code"), Encode(SESSION_ERROR));
  EXPECT_FALSE(refused.Find("globalUpdate"));
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_GAS), 98);
  party = own;
  EXPECT_EQ(codeOf(envelope(msg::auth::UserLogin{.platformName = "solbrin"})), AUTH_ERROR);
}

TEST_F(GameServiceTest, ALoginNeedsAKeyOfItsOwnBackendThatHasNotExpired) {
  const std::string key = store.IssueLoginKey(1, options.clock.Seconds());
  const std::string matesKey = store.IssueLoginKey(2, options.clock.Seconds());
  const std::tuple<msg::auth::UserLogin, KX_NETWORK_CODE> cases[] = {
      {loginOf(1, std::nullopt), AUTH_ERROR},
      {loginOf(1, "guessed"), AUTH_ERROR},
      {loginOf(1, matesKey), AUTH_ERROR},
      {loginOf(3, key), AUTH_ERROR},
      // Written otherwise than the backend writes it, the id would name another player.
      {{.platformName = "solbrin", .platformId = ForeignId{std::string("01")}, .platformKey = key}, AUTH_ERROR},
      {{.platformName = "solbrin", .platformId = ForeignId{std::string("1")}, .platformKey = key}, SUCCESS},
      {loginOf(1, key), SUCCESS},
      {loginOf(1, key), SUCCESS},
      {{.platformName = "qq", .platformId = ForeignId{1}}, AUTH_ERROR},
      {{.platformName = "qq", .platformId = ForeignId{1}, .platformKey = "session"}, AUTH_ERROR},
  };
  for (const auto& [login, code] : cases) {
    EXPECT_EQ(codeOf(envelope(login)), code) << login.platformName.value() << login.platformKey.value_or("-");
  }
  // Nothing could tell whether a phone platform's id is real: only an operator who plays the platform lets it in.
  options.trustsPhonePlatforms = true;
  EXPECT_EQ(codeOf(envelope(msg::auth::UserLogin{.platformName = "qq", .platformId = ForeignId{1}})), SUCCESS);
  const std::string overLong(65, 'x');
  EXPECT_EQ(codeOf(envelope(msg::auth::UserLogin{.platformName = "qq", .platformId = ForeignId{overLong}})),
            AUTH_ERROR);
  EXPECT_EQ(codeOf(envelope(msg::auth::UserLogin{.platformName = overLong, .platformId = ForeignId{1}})), AUTH_ERROR);
  EXPECT_FALSE(store.FindPlayer("qq", overLong));
  options.trustsPhonePlatforms = false;
  EXPECT_FALSE(store.FindPlayer("solbrin", "01"));

  now += Store::kLoginKeySeconds;
  EXPECT_EQ(codeOf(envelope(loginOf(1, key))), AUTH_ERROR);
  EXPECT_EQ(codeOf(envelope(loginOf(1, store.IssueLoginKey(1, options.clock.Seconds())))), SUCCESS);
}

// A key lives no longer than its length, whichever way the clock jumps after it was issued: forward past its end, or
// back, which would leave more than its length ahead of it.
TEST_F(GameServiceTest, ALoginKeyLivesNoLongerThanItsLengthWhenTheClockJumps) {
  constexpr int64_t kHour = 3600;
  const int64_t issued = static_cast<int64_t>(now);
  const std::string key = store.IssueLoginKey(1, issued);
  const std::tuple<int64_t, KX_NETWORK_CODE> cases[] = {
      {kHour, SUCCESS},     {Store::kLoginKeySeconds - 1, SUCCESS}, {kSecondsPerDay, AUTH_ERROR},
      {-kHour, AUTH_ERROR}, {-kSecondsPerDay, AUTH_ERROR},          {-365 * int64_t{kSecondsPerDay}, AUTH_ERROR},
  };
  for (const auto& [jump, code] : cases) {
    now = static_cast<double>(issued + jump);
    EXPECT_EQ(codeOf(envelope(loginOf(1, key))), code) << jump;
  }
  now = static_cast<double>(issued);
  EXPECT_EQ(codeOf(envelope(loginOf(1, key))), SUCCESS) << "put right again";
}

// It reads as a record, but not as a save: the player hears of a broken save, and the log says whose and where.
TEST_F(GameServiceTest, ASaveOfTheWrongShapeIsABrokenSave) {
  store.SavePlayer(1, {Value::Map{{"Level", "high"}}, Value::Map()});
  const Value reply = replyTo(envelope(loginOf(1, store.IssueLoginKey(1, options.clock.Seconds()))));
  EXPECT_EQ(*reply.Find("code"), Encode(SERVER_ERROR));
  EXPECT_EQ(*reply.Find("error_info"), "存档损坏，服务器无法读取玩家的数据");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("the save of player 1 in the store in memory is broken"), std::string::npos) << logged[0];
}

TEST_F(GameServiceTest, ABillIsPricedByTheServerAndCollectedOnceAfterPayment) {
  using namespace msg::pay;
  const MakeBill forged{.typeId = 7, .row = StoreRow{.Price = 1, .ItemId = "2007"}};
  const Bill bill = DecodeAs<Bill>(*replyTo(envelope(forged)).Find("bill"));
  EXPECT_EQ(bill.price, 6);

  replyTo(envelope(CheckBill{bill.id}));
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_SPAR), 0);
  replyTo(envelope(CheckPay{.billId = bill.id, .channelName = "common"}));
  replyTo(envelope(CheckBill{bill.id}));
  replyTo(envelope(CheckBill{bill.id}));
  EXPECT_EQ(amountOf(ResourceType::mRESOURCE_TYPE_SPAR), 66);
}

}  // namespace
}  // namespace tormelix::server
