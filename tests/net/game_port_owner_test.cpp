// The session and the requests go only to the OS user whose server let the client in: while that server is down, a
// process of another user that has taken its game port is sent nothing, and the player is told why.
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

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

// The port that this process's IPv4 UDP socket other than `besides` sends from, as /proc/net/udp shows it to anyone;
// 0 while it has none.
int ownDatagramPort(int besides) {
  std::set<std::string> inodes;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target.starts_with("socket:[")) inodes.insert(target.substr(8, target.size() - 9));
  }
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream words(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    words >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
    const int port = std::stoi(local.substr(local.find(':') + 1), nullptr, 16);
    if (inodes.contains(inode) && port != besides && port != 0) return port;
  }
  return 0;
}

// What the other user's socket on the game port does besides being bound there.
enum class Stranger { Bound, ConnectedToTheClient };

class StrangerTest : public GamePortOwnerTest, public testing::WithParamInterface<Stranger> {};

// A socket connected to the client's own port is the one that the kernel hands the client's datagrams first.
INSTANTIATE_TEST_SUITE_P(GamePortOwner, StrangerTest, testing::Values(Stranger::Bound, Stranger::ConnectedToTheClient));

TEST_P(StrangerTest, AnotherUsersProcessOnTheGamePortOfTheServerThatIsDownIsSentNothing) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can bind a port as another user";
  const Stranger kind = GetParam();
  {
    // Binds the port once told, and says so; then connects to each port that it is told, saying so, and tells at once
    // if anything comes, and exits 1. Its work is plain system calls, which a process forked beside running threads
    // can make.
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
      sockaddr_in address{.sin_family = AF_INET,
                          .sin_port = htons(static_cast<uint16_t>(gamePort)),
                          .sin_addr = {htonl(INADDR_LOOPBACK)},
                          .sin_zero = {}};
      const bool isBound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      if (write(1, isBound ? "b" : "x", 1) != 1 || !isBound) return 2;
      for (pollfd polled[2] = {{0, POLLIN, 0}, {socket, POLLIN, 0}};;) {
        if (poll(polled, 2, -1) <= 0) return 2;
        if (polled[1].revents != 0) return write(1, "h", 1) == 1 ? 1 : 2;
        int clientPort = 0;
        if (read(0, &clientPort, sizeof clientPort) != sizeof clientPort) return 0;
        address.sin_port = htons(static_cast<uint16_t>(clientPort));
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 2;
        if (write(1, "c", 1) != 1) return 2;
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
    char said = 0;
    ASSERT_EQ(read(reports[0], &said, 1), 1);
    ASSERT_EQ(said, 'b') << "the other user could not bind the port";
    const auto isTold = [] { return TextOf<MSG_BOX::clsModelessMsgBox>().starts_with("服务器不是原来的服务器"); };
    if (kind == Stranger::Bound) {
      Until([&] { return isTold() || isReadable(reports[0]); });
    } else {
      // Each dial that the client gives up sends from a new port, which the other user follows.
      for (bool isOver = false; !isOver;) {
        Until([this] { return ownDatagramPort(port) != 0; });
        const int clientPort = ownDatagramPort(port);
        ASSERT_EQ(write(orders[1], &clientPort, sizeof clientPort), static_cast<ssize_t>(sizeof clientPort));
        if (read(reports[0], &said, 1) != 1 || said != 'c') break;
        Until([&] { return isTold() || isReadable(reports[0]) || ownDatagramPort(port) != clientPort; });
        isOver = isTold() || isReadable(reports[0]);
      }
    }
    close(orders[1]);
    EXPECT_EQ(stranger.Wait(), 0) << "the other user's process was sent something";
    close(reports[0]);

    // The player's own server, back on its port, gets the session and the request that waited.
    startServer();
    Until([this] { return replies == 2; });
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(Newest<MSG_BOX::clsModalMsgBox>(), nullptr) << "the session goes on";
  }
}

}  // namespace
}  // namespace tormelix
