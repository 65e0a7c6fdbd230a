/*
 * Checks the client's side of the request protocol against a scripted server: the bytes of a
 * request, the order of effects of a reply, the box for each failure, and what is sent again after
 * a loss. A test sends through NETWORK, takes what arrived with NextRequest and answers with
 * Reply. Callbacks append to one list, so that a test can compare their order as well as their
 * number.
 */
#include <gmock/gmock.h>

#include "content/messages/pay.h"
#include "core/time.h"
#include "support/link_test.h"

namespace tormelix {
namespace {

using namespace std::string_literals;
using enum KX_NETWORK_CODE;
using testing::ElementsAre;

class NetworkTest : public LinkTest {
 protected:
  void send(std::string_view action) {
    NETWORK::Send(
        "USER", action, 0, [this](const Value&) { calls.push_back("reply"); }, {},
        [this] { calls.push_back("failure"); });
  }

  // The id and the action in one word, as "1A" for the first request sent with the action "A".
  std::string nextIdAndAction() {
    const RequestMessage request = NextRequest();
    return std::to_string(request.id) + request.action;
  }

  std::vector<std::string> calls;
};

TEST_F(NetworkTest, ARequestIsALengthAndSixElements) {
  NETWORK::Send(msg::pay::CheckPay{.billId = {300}, .channelName = "uc", .checkData = Value::Map()});
  // The first four bytes are the length, lowest byte first: 0x1e is the 30 bytes that follow. 0x96
  // opens a MessagePack array of six: id 1, two false values while there is no session, module,
  // action and arguments. The suffix s keeps the zero bytes, at which a plain literal would be
  // cut.
  EXPECT_EQ(NextPacket(), "\x1e\0\0\0\x96\x01\xc2\xc2\xa3PAY\xacGS01CheckPay\x94\xcd\x01\x2c\xa2uc\xc2\x80"s);
  NETWORK::SetSession({7, "key"});
  NETWORK::Send("M", "N", 0, {}, {});
  EXPECT_EQ(NextPacket(), "\x0c\0\0\0\x96\x02\x07\xa3key\xa1M\xa1N\x90"s);
  EXPECT_FALSE(IsMasked());
}

TEST_F(NetworkTest, AReplySetsTheClockUnmasksCallsBackAndOnlyThenUpdates) {
  NETWORK::SetUpdateSink([&](const Value& update) { calls.push_back(update.AsString()); });
  NETWORK::Send("USER", "A", 0,
                [&](const Value& reply) {
                  calls.push_back(
                      fmt::format("{} masked={} at {}", reply.Find("msg")->AsString(), IsMasked(), TIME::GetTimeNow()));
                  // The throw must not stop the update that came in the same reply: "update" is
                  // still expected after it.
                  throw Error("a broken screen");
                },
                {});
  const RequestMessage request = NextRequest();
  Seconds(10);
  EXPECT_TRUE(IsMasked());
  EXPECT_EQ(TextOf<MSG_BOX::clsModelessMsgBox>(), "似乎网络已经断开了o(︶︿︶)o再等等吧。");

  Reply(request, {{"msg", "hello"}, {"server_time", 5000}, {"globalUpdate", "update"}});
  EXPECT_FALSE(TakeErrors().empty());
  // The request has had its reply, so its callback does not run a second time, but the update is
  // still passed on.
  Reply(request, {{"globalUpdate", "repeated"}});
  EXPECT_THAT(calls, ElementsAre("hello masked=false at 5000", "update", "repeated"));
}

TEST_F(NetworkTest, EachFailureShowsItsBoxAndMostRestart) {
  const struct {
    KX_NETWORK_CODE code;
    Value::Map fields;
    const char* text;
    bool restarts;
  } cases[] = {
      {KICKED, {{"err_msg", "bye"}, {"error_info", "x"}}, "您已被请出服务器\nbye", true},
      {SESSION_ERROR, {}, "您的账号已经在别处登录。", true},
      {SESSION_NULL, {}, "服务器刚刚在维护，请重新登录。", true},
      {AUTH_ERROR, {}, "登录校验失败，请重新登录。", true},
      {KX_NETWORK_CODE{77}, {{"err_msg", "why"}}, "，请重新登录。\nwhy", true},
      {SESSION_NULL, {{"error_info", "/srv/script/a/script/shop:3"}}, "server error:\n[\"shop:3", false},
  };
  for (const auto& [code, fields, text, restarts] : cases) {
    // Each case starts afresh, since a restart requested by one would still be seen by the next.
    Restart();
    StartUi();
    StartLink();
    send("A");
    Reply(NextRequest(), fields, code);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("failure"));
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(DismissBox(), text);
    EXPECT_EQ(runtime->IsRestartRequested(), restarts) << text;
    // Being kicked is the one case here that logs no error.
    EXPECT_EQ(TakeErrors().size(), code == KICKED ? 0u : 1u);
  }
}

// A, B and C have the ids 1 to 3 and only B is answered. D, sent while the link is down, takes 4,
// and Resume, made on the new link, takes 5 yet goes out first.
TEST_F(NetworkTest, AfterALossItResumesAndRepeatsWhatHadNoReply) {
  for (const char* action : {"A", "B", "C"}) send(action);
  NextRequest();
  Reply(NextRequest());
  NextRequest();
  DropClient();
  Until([] { return Connection().GetIsHungup(); });
  send("D");
  for (const char* expected : {"5GS01Resume", "1A", "3C", "4D"}) EXPECT_EQ(nextIdAndAction(), expected);
}

TEST_F(NetworkTest, RepeatedOrStrayApplicationNoticesDoNotEndDialling) {
  send("A");
  NextRequest();
  // The first notice returns to a foreground never left, and the third repeats the second.
  for (const auto& notice : {CONST::EVENT_APP_WILL_ENTER_FOREGROUND, CONST::EVENT_APP_DID_ENTER_BACKGROUND,
                             CONST::EVENT_APP_DID_ENTER_BACKGROUND, CONST::EVENT_APP_WILL_ENTER_FOREGROUND}) {
    EVENT::GetGlobalTarget().DispatchEvent(notice);
  }
  for (const char* expected : {"2GS01Resume", "1A"}) EXPECT_EQ(nextIdAndAction(), expected);
}

TEST_F(NetworkTest, AKickEndsDiallingForGoodAndRestarts) {
  send("A");
  Reply(NextRequest());
  Deliver({"NETWORK", "KickByServer", {"out"}});
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_DID_ENTER_BACKGROUND);
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_WILL_ENTER_FOREGROUND);
  EXPECT_EQ(DismissBox(), "out");
  EXPECT_EQ(Connection().GetState(), NETWORK::STATE_INITED);
  EXPECT_TRUE(runtime->IsRestartRequested());
}

// A push that nothing has opened is dropped without an error. The three errors come from an
// argument of the wrong type, a missing argument, and bytes that announce an array of three and
// end after one element.
TEST_F(NetworkTest, APushReachesOnlyAnOpenedHandlerAndOnlyWithFittingArguments) {
  NETWORK::OnPush<msg::pay::OnRestore>([&](const auto& push) { calls.push_back(push.billId.Text()); });
  NETWORK::GDoProtocol(PushMessage{"NETWORK", "Send", {"USER", "A"}}.Pack());
  NETWORK::GDoProtocol(PushMessage{"PAY", "OnRestore", {"b1"}}.Pack());
  EXPECT_TRUE(TakeErrors().empty());
  NETWORK::GDoProtocol(PushMessage{"PAY", "OnRestore", {true}}.Pack());
  NETWORK::GDoProtocol(PushMessage{"PAY", "OnRestore", {}}.Pack());
  NETWORK::GDoProtocol("\x93\x01");
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_THAT(calls, ElementsAre("b1"));
}

}  // namespace
}  // namespace tormelix
