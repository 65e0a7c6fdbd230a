// A game server that is stepped takes turns with its client on one thread, as under the driver.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/transport.h"
#include "content/channel.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "content/messages/envelope.h"
#include "server/local_server.h"

namespace tormelix::server {
namespace {

using namespace std::chrono_literals;

// This end waits out any turn, so that only the server's patience is tried.
constexpr Transport::Liveness kLiveness{1000, 32, 120'000, 120'000};

class SteppedServerTest : public testing::Test {
 protected:
  // Steps the server and serves the link in turn, until a reply comes or the link is lost; a loss or a wait far longer
  // than any turn answers nothing.
  std::optional<Value> Ask(const RequestMessage& request) {
    link_->Send(peer_, request.Pack());
    link_->Flush();
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < deadline;) {
      server_.Step();
      while (const std::optional<Transport::Event> event = link_->Service()) {
        if (event->kind == Transport::Event::Kind::Disconnect) return std::nullopt;
        if (event->kind != Transport::Event::Kind::Receive) continue;
        const PushMessage push = PushMessage::Unpack(event->bytes);
        if (push.function == "GDoCallback" && push.arguments.at(0) == Value(request.id)) return push.arguments.at(1);
      }
      std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
  }

  void Connect() {
    bool isConnected = false;
    while (!isConnected) {
      server_.Step();
      while (const std::optional<Transport::Event> event = link_->Service()) {
        isConnected = isConnected || event->kind == Transport::Event::Kind::Connect;
      }
      std::this_thread::sleep_for(1ms);
    }
  }

  LocalServer server_{{.passwordCost = secrets::HashCost::Minimal, .isStepped = true}};
  std::unique_ptr<Transport> link_ = Transport::CreateClient();
  Transport::PeerId peer_ = link_->Connect("127.0.0.1", server_.GamePort(), kLiveness).value();
};

// Neither end can acknowledge anything while the other works, and on a busy machine a turn, such as the first that
// builds the world, lasts longer than a live peer may stay silent.
TEST_F(SteppedServerTest, APeerThatCouldNotAnswerDuringALongTurnIsKept) {
  const int64_t captain = server_.CreateAccount("captain", "secret1");
  Connect();
  const auto login = [&] {
    const msg::auth::UserLogin fields{.platformName = std::string(mPLATFORM_SOLBRIN),
                                      .platformId = ForeignId{captain},
                                      .platformKey = server_.IssueLoginKey("captain")};
    return ArgumentsOf(fields);
  };
  link_->Send(peer_, RequestMessage{1, std::nullopt, "AUTH", "GSUserLogin", login()}.Pack());
  link_->Flush();
  // The reply is on its way when the turns stop.
  for (int turn = 0; turn < 10; ++turn) {
    server_.Step();
    std::this_thread::sleep_for(1ms);
  }
  std::this_thread::sleep_for(11s);

  const std::optional<Value> reply = Ask({2, std::nullopt, "AUTH", "GSUserLogin", login()});
  ASSERT_TRUE(reply.has_value()) << "the server has let the peer go";
  EXPECT_EQ(DecodeAs<KX_NETWORK_CODE>(*reply->Find("code")), KX_NETWORK_CODE::SUCCESS);
}

}  // namespace
}  // namespace tormelix::server
