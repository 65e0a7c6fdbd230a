// The real client and the real server, with the link cut at the worst moments.
#include "content/channel.h"
#include "content/messages/auth.h"
#include "server/game/context.h"
#include "server/local_server.h"
#include "server/modules/modules.h"
#include "support/link_test.h"

namespace tormelix {
namespace {

class ExactlyOnceTest : public LinkTest {
 protected:
  // Logs in through the real client and waits for the session, so each test starts with a player
  // the server knows.
  ExactlyOnceTest() {
    NETWORK::SetGameServer({"127.0.0.1", server.GamePort()});
    NETWORK::Send(login, [](const auto& reply) { NETWORK::SetSession({reply.data.Id, reply.sessionKey}); });
    settle();
  }

  // The server is made with isStepped and moves only when stepped, which lets a test hold back
  // either side.
  void StepServer() override { server.Step(); }

  void settle() {
    Until([] { return !NETWORK::IsAwaitingReply(); });
  }

  void makeBill() {
    // Adds 1 for a successful reply and 0 for a refusal, so a request answered twice would show in
    // the count.
    NETWORK::Send(msg::pay::MakeBill{.typeId = 1}, [this](const auto& reply) { replies += reply.ok; });
  }

  size_t billsOnServer() {
    size_t count = 0;
    // Reads the server's own record and not the client's view, so it counts bills whose replies
    // never arrived.
    server.EditPlayer("captain", [&](server::Context& context) { count = server::UnfinishedBills(context).size(); });
    return count;
  }

  // The client is not stepped, and so cannot see the reply.
  void expectServerToCommit(size_t bills) {
    // The time limit turns a bill that never comes into a failed check instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (billsOnServer() < bills && std::chrono::steady_clock::now() < deadline) server.Step();
    EXPECT_EQ(billsOnServer(), bills);
  }

  server::LocalServer server{{.passwordCost = secrets::HashCost::Minimal, .isStepped = true}};
  // These values come from the server, so it must be declared first. The braces evaluate in order,
  // so the account exists before its key is issued.
  const msg::auth::UserLogin login{.platformName = std::string(mPLATFORM_SOLBRIN),
                                   .platformId = ForeignId{server.CreateAccount("captain", "secret")},
                                   .platformKey = server.IssueLoginKey("captain")};
  size_t replies = 0;
};

TEST_F(ExactlyOnceTest, ARequestTakesEffectOnceWhereverTheLinkIsCut) {
  // The first bill is requested with the link already down, so it has to wait for a new
  // connection.
  Connection().Disconnect();
  makeBill();
  settle();

  // The second bill is stored, but the link is cut before the client sees the reply. The client
  // must still get its answer without a further bill being made.
  makeBill();
  expectServerToCommit(2);
  Connection().Disconnect();
  settle();

  // The third is stored just before the app goes to the background and the fourth is requested
  // while it is there, so both replies wait for the foreground.
  makeBill();
  expectServerToCommit(3);
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_DID_ENTER_BACKGROUND);
  makeBill();
  Seconds(2);
  EXPECT_EQ(replies, 2u) << "nothing dials in the background";
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_WILL_ENTER_FOREGROUND);
  settle();

  EXPECT_EQ(replies, 4u);
  // Four requests must leave four bills; one carried out again after a cut would make it five.
  EXPECT_EQ(billsOnServer(), 4u);
  EXPECT_FALSE(IsMasked());
}

TEST_F(ExactlyOnceTest, AStrangersGarbageDisturbsNobody) {
  const auto stranger = Transport::CreateClient();
  const Transport::PeerId peer = stranger->Connect("127.0.0.1", server.GamePort(), {1000, 32, 5000, 15000}).value();
  Until([&] { return stranger->Service().has_value(); });
  for (const char* garbage : {"", "\x01", "\xff\xff\xff\xff\x96"}) stranger->Send(peer, garbage);
  // Knowing a player's id is not enough to act as that player, or to be sent its pushes.
  const Session guessed{NETWORK::GetSession()->userId, "guess"};
  stranger->Send(peer, RequestMessage{9, guessed, "PAY", "GS01MakeBill", {1}}.Pack());
  std::optional<Transport::Event> reply;
  Until([&] { return (reply = stranger->Service()).has_value(); });
  // The first event after the garbage is the answer to the forged request, so the garbage itself
  // drew no reply and did not end the connection.
  EXPECT_EQ(*PushMessage::Unpack(reply->bytes).arguments.at(1).Find("code"), Encode(KX_NETWORK_CODE::SESSION_ERROR));
  EXPECT_EQ(billsOnServer(), 0u);

  // The push must still reach the real client after another peer has named its player.
  server.PushTo("captain", EnvelopeOf(msg::network::RestartVM{"new version"}));
  Until([] { return Newest<MSG_BOX::clsModalMsgBox>() != nullptr; });
  EXPECT_EQ(DismissBox(), "new version");
}

TEST_F(ExactlyOnceTest, ALoginElsewhereKicksThisClient) {
  const auto elsewhere = NETWORK::CreateByTag(NETWORK::GAME_SERVER_TAG, true);
  elsewhere->Send(login.kModule, login.kAction, 0, {}, ArgumentsOf(login));
  // The kicked client has to stop dialling by itself, or it would connect again behind the
  // message.
  Until([] { return !Connection().GetIsAutoDial(); });
  EXPECT_EQ(DismissBox(), "您的账号已经在别处登录。");
  EXPECT_TRUE(runtime->IsRestartRequested());
}

}  // namespace
}  // namespace tormelix
