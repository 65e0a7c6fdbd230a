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
  ExactlyOnceTest() {
    NETWORK::SetGameServer({"127.0.0.1", server.GamePort()});
    NETWORK::Send(login, [](const auto& reply) { NETWORK::SetSession({reply.data.Id, reply.sessionKey}); });
    settle();
  }

  void settle() {
    Until([] { return !NETWORK::IsAwaitingReply(); });
  }

  void makeBill() {
    NETWORK::Send(msg::pay::MakeBill{.typeId = 1}, [this](const auto& reply) { replies += reply.ok; });
  }

  size_t billsOnServer() {
    size_t count = 0;
    server.EditPlayer("captain", [&](server::Context& context) { count = server::UnfinishedBills(context).size(); });
    return count;
  }

  // Without stepping the client, which so cannot see the reply.
  void waitForServerToCommit(size_t bills) {
    for (int tries = 0; tries < 30000 && billsOnServer() < bills; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  server::LocalServer server{{.passwordCost = secrets::HashCost::Minimal}};
  const msg::auth::UserLogin login{.platformName = std::string(mPLATFORM_SOLBRIN),
                                   .platformId = ForeignId{server.CreateAccount("captain", "secret")}};
  size_t replies = 0;
};

TEST_F(ExactlyOnceTest, ARequestTakesEffectOnceWhereverTheLinkIsCut) {
  Connection().Disconnect();
  makeBill();
  settle();

  makeBill();
  waitForServerToCommit(2);
  Connection().Disconnect();
  settle();

  makeBill();
  waitForServerToCommit(3);
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_DID_ENTER_BACKGROUND);
  makeBill();
  Seconds(2);
  EXPECT_EQ(replies, 2u) << "nothing dials in the background";
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_WILL_ENTER_FOREGROUND);
  settle();

  EXPECT_EQ(replies, 4u);
  EXPECT_EQ(billsOnServer(), 4u);
  EXPECT_FALSE(IsMasked());
}

TEST_F(ExactlyOnceTest, ALoginElsewhereKicksThisClient) {
  const auto elsewhere = NETWORK::CreateByTag(NETWORK::GAME_SERVER_TAG, true);
  elsewhere->Send(login.kModule, login.kAction, 0, {}, ArgumentsOf(login));
  Until([] { return !Connection().GetIsAutoDial(); });
  EXPECT_EQ(DismissBox(), "您的账号已经在别处登录。");
  EXPECT_TRUE(runtime->IsRestartRequested());
}

}  // namespace
}  // namespace tormelix
