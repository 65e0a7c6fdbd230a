// A session is answered only from the OS user whose game opened it: another user's process that has come by the
// player's key, such as one that took the game port while the server was down, is refused and changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>

#include "content/messages/user.h"
#include "server/game/context.h"
#include "server/link_clients.h"
#include "server/local_server.h"
#include "server/other_user.h"

namespace tormelix::server {
namespace {

using namespace std::chrono_literals;
using enum KX_NETWORK_CODE;

// One link to the game server, asking one thing at a time. The bounds only end a test that has gone wrong.
class GameClient {
 public:
  explicit GameClient(int port) : link_(Transport::CreateClient()) {
    peer_ = link_->Connect("127.0.0.1", port, kPatientLiveness);
    isUp_ = peer_ && awaitEvent(Transport::Event::Kind::Connect).has_value();
  }

  bool IsUp() const { return isUp_; }

  // The code of the reply, or nothing when none came.
  std::optional<KX_NETWORK_CODE> Ask(const RequestMessage& request, Value* reply = nullptr) {
    link_->Send(*peer_, request.Pack());
    for (;;) {
      const std::optional<Transport::Event> event = awaitEvent(Transport::Event::Kind::Receive);
      if (!event) return std::nullopt;
      PushMessage push = PushMessage::Unpack(event->bytes);
      if (push.function != "GDoCallback" || push.arguments.at(0) != Value(request.id)) continue;
      if (reply) *reply = push.arguments.at(1);
      return DecodeAs<KX_NETWORK_CODE>(*push.arguments.at(1).Find("code"));
    }
  }

 private:
  std::optional<Transport::Event> awaitEvent(Transport::Event::Kind kind) {
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < deadline;) {
      std::optional<Transport::Event> event = link_->Service(10);
      if (!event) continue;
      if (event->kind == kind) return event;
      if (event->kind != Transport::Event::Kind::Receive) return std::nullopt;
    }
    return std::nullopt;
  }

  std::unique_ptr<Transport> link_;
  std::optional<Transport::PeerId> peer_;
  bool isUp_ = false;
};

// What the test hands the other user's process: the port and the player's session, as a key that leaked would be.
struct Order {
  int port = 0;
  int64_t userId = 0;
  std::array<char, 128> key{};
  int64_t answeredId = 0;  // A request of the player's that the server has answered.
};

RequestMessage buyGold(int64_t id, const Session& session) {
  return {id, session, std::string(msg::user::BuyGold::kModule), std::string(msg::user::BuyGold::kAction), {}};
}

// The codes that the other user's process was answered, in the order asked; -1 where none came.
constexpr int kRequests = 3;

TEST(SessionParty, AnotherUsersClientWithThePlayersKeyIsRefusedAndTheSaveIsUnchanged) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a client as another user";
  // Started before the server's threads, since a process forked beside running threads may find a lock held for ever.
  int orders[2], reports[2];
  ASSERT_EQ(pipe(orders), 0);
  ASSERT_EQ(pipe(reports), 0);
  AsOtherUser stranger(*other, [&] {
    Order order;
    if (read(orders[0], &order, sizeof order) != sizeof order) return 1;
    const Session stolen{order.userId, order.key.data()};
    std::array<int, kRequests> codes{-1, -1, -1};
    GameClient client(order.port);
    if (client.IsUp()) {
      const RequestMessage asked[kRequests] = {{order.answeredId + 1, stolen, "AUTH", "GS01Resume"},
                                               buyGold(order.answeredId, stolen),
                                               buyGold(order.answeredId + 1, stolen)};
      for (int each = 0; each < kRequests; ++each) {
        if (const auto code = client.Ask(asked[each])) codes[each] = static_cast<int>(*code);
      }
    }
    return write(reports[1], codes.data(), sizeof codes) == sizeof codes ? 0 : 1;
  });

  const TempDir data;
  LocalServer server({.dataDir = data.Path(), .passwordCost = secrets::HashCost::Minimal});
  const int64_t captain = server.CreateAccount("captain", "secret1");
  GameClient player(server.GamePort());
  ASSERT_TRUE(player.IsUp());
  Value login;
  ASSERT_EQ(player.Ask(GameLoginOf(std::to_string(captain), server.IssueLoginKey("captain")), &login), SUCCESS);
  const Session session{login.Find("data")->Find("Id")->AsInt(), login.Find("sessionKey")->AsString()};
  ASSERT_EQ(player.Ask(buyGold(2, session)), SUCCESS);
  const auto purchases = [&] {
    std::pair<int, int64_t> seen;
    server.EditPlayer("captain", [&](Context& context) {
      seen = {context.save.GoldBuyCnt, context.save.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR)};
    });
    return seen;
  };
  const std::pair<int, int64_t> before = purchases();
  ASSERT_EQ(before.first, 1);

  Order order{.port = server.GamePort(), .userId = session.userId, .answeredId = 2};
  ASSERT_LT(session.key.size(), order.key.size());
  std::memcpy(order.key.data(), session.key.data(), session.key.size());
  ASSERT_EQ(write(orders[1], &order, sizeof order), static_cast<ssize_t>(sizeof order));
  std::array<int, kRequests> codes{};
  ASSERT_EQ(read(reports[0], codes.data(), sizeof codes), static_cast<ssize_t>(sizeof codes));
  EXPECT_EQ(stranger.Wait(), 0);
  for (const int code : codes) {
    EXPECT_EQ(code, static_cast<int>(SESSION_ERROR)) << "answered as any wrong key is, not with the stored reply";
  }
  EXPECT_EQ(purchases(), before) << "the other user bought nothing with the player's spar";

  // The session is still the player's, on its own link, and the other user's request under a new id took nothing.
  Value bought;
  EXPECT_EQ(player.Ask(buyGold(3, session), &bought), SUCCESS);
  EXPECT_TRUE(bought.Find("globalUpdate"));
  EXPECT_EQ(purchases().first, 2);
  for (const int end : {orders[0], orders[1], reports[0], reports[1]}) close(end);
}

}  // namespace
}  // namespace tormelix::server
