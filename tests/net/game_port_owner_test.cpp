// The session and the requests go only to the OS user whose server let the client in: while that server is down, a
// process of another user that has taken its game port is sent nothing, and the player is told why.
#include <poll.h>
#include <unistd.h>

#include "content/channel.h"
#include "content/messages/auth.h"
#include "server/local_server.h"
#include "server/other_user.h"
#include "support/link_test.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

class GamePortOwnerTest : public LinkTest {
 protected:
  GamePortOwnerTest() {
    NETWORK::SetGameServer({"127.0.0.1", port});
    NETWORK::Send(login, [](const auto& reply) { NETWORK::SetSession({reply.data.Id, reply.sessionKey}); });
    settle();
  }

  void StepServer() override {
    if (server) server->Step();
  }

  void settle() {
    Until([] { return !NETWORK::IsAwaitingReply(); });
  }

  void startServer() {
    server.emplace(server::Options{
        .dataDir = data.Path(), .gamePort = port, .passwordCost = secrets::HashCost::Minimal, .isStepped = true});
  }

  void makeBill() {
    NETWORK::Send(msg::pay::MakeBill{.typeId = 1}, [this](const auto& reply) { replies += reply.ok; });
  }

  const TempDir data;
  std::optional<server::LocalServer> server{
      server::Options{.dataDir = data.Path(), .passwordCost = secrets::HashCost::Minimal, .isStepped = true}};
  const int port = server->GamePort();
  const msg::auth::UserLogin login{.platformName = std::string(mPLATFORM_SOLBRIN),
                                   .platformId = ForeignId{server->CreateAccount("captain", "secret")},
                                   .platformKey = server->IssueLoginKey("captain")};
  size_t replies = 0;
};

bool isReadable(int end) {
  pollfd polled{end, POLLIN, 0};
  return poll(&polled, 1, 0) > 0;
}

TEST_F(GamePortOwnerTest, AnotherUsersProcessOnTheGamePortOfTheServerThatIsDownIsSentNothing) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can bind a port as another user";
  // Binds the port once told, and says so; then tells at once if anything comes, and exits 1. Its work is plain
  // system calls, which a process forked beside running threads can make.
  int orders[2], reports[2];
  ASSERT_EQ(pipe(orders), 0);
  ASSERT_EQ(pipe(reports), 0);
  AsOtherUser stranger(*other, [&] {
    // It keeps only its ends of the pipes, as 0 and 1: a copy of the server's socket would hold the port, and one of
    // the test's end of a pipe would keep the child from seeing it close.
    if (dup2(orders[0], 0) != 0 || dup2(reports[1], 1) != 1 || close_range(3, ~0U, 0) != 0) return 2;
    int gamePort = 0;
    if (read(0, &gamePort, sizeof gamePort) != sizeof gamePort) return 2;
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(gamePort)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)},
                              .sin_zero = {}};
    const bool isBound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (write(1, isBound ? "b" : "x", 1) != 1 || !isBound) return 2;
    for (pollfd polled[2] = {{0, POLLIN, 0}, {socket, POLLIN, 0}};;) {
      if (poll(polled, 2, -1) <= 0 || polled[0].revents != 0) return 0;
      if (polled[1].revents != 0) return write(1, "h", 1) == 1 ? 1 : 2;
    }
  });
  close(orders[0]);
  close(reports[1]);

  makeBill();
  settle();
  server.reset();
  Until([] { return Connection().GetState() != NETWORK::STATE_CONNECTED; });
  makeBill();

  ASSERT_EQ(write(orders[1], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  char bound = 0;
  ASSERT_EQ(read(reports[0], &bound, 1), 1);
  ASSERT_EQ(bound, 'b') << "the other user could not bind the port";
  Until([&] {
    return TextOf<MSG_BOX::clsModelessMsgBox>().starts_with("服务器不是原来的服务器") || isReadable(reports[0]);
  });
  close(orders[1]);
  EXPECT_EQ(stranger.Wait(), 0) << "the other user's process was sent something";
  close(reports[0]);

  // The player's own server, back on its port, gets the session and the request that waited.
  startServer();
  Until([this] { return replies == 2; });
  EXPECT_FALSE(IsMasked());
  EXPECT_EQ(Newest<MSG_BOX::clsModalMsgBox>(), nullptr) << "the session goes on";
}

}  // namespace
}  // namespace tormelix
