// The session and the requests go only to the OS user whose server let the client in: while that server is down, a
// process of another user that has taken its game port is sent nothing, and the player is told why.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "content/channel.h"
#include "content/messages/auth.h"
#include "content/messages/user.h"
#include "core/const.h"
#include "core/event.h"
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

// The port of this process's IPv4 UDP socket at none of the ports `besides`, as /proc/net/udp shows it to anyone; 0
// while it has none.
int ownDatagramPort(std::initializer_list<int> besides) {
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
    if (inodes.contains(inode) && port != 0 && std::ranges::find(besides, port) == besides.end()) return port;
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
    // The client's one socket besides the server's and the scripted one has a port once it has sent from it: a dial
    // while nothing holds the game port does, into the void, and waits there for an answer.
    const auto clientPort = [this] { return ownDatagramPort({port, ScriptedPort()}); };
    if (kind == Stranger::ConnectedToTheClient) Until([&] { return clientPort() != 0; });

    ASSERT_EQ(write(orders[1], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    char said = 0;
    ASSERT_EQ(read(reports[0], &said, 1), 1);
    ASSERT_EQ(said, 'b') << "the other user could not bind the port";
    // Connected to the port of the dial that waits, and to the next one's, should the client dial again from another
    // before the stranger is connected.
    int followed = 0;
    bool wasSent = false;
    const auto follow = [&] {
      const int waiting = kind == Stranger::ConnectedToTheClient ? clientPort() : 0;
      if (waiting == 0 || waiting == followed || wasSent) return;
      followed = waiting;
      if (write(orders[1], &waiting, sizeof waiting) != static_cast<ssize_t>(sizeof waiting) ||
          read(reports[0], &said, 1) != 1 || said != 'c') {
        wasSent = true;
      }
    };
    follow();
    const auto isTold = [] { return TextOf<MSG_BOX::clsModelessMsgBox>().starts_with("服务器不是原来的服务器"); };
    Until([&] {
      follow();
      return wasSent || isTold() || isReadable(reports[0]);
    });
    EXPECT_FALSE(wasSent) << "the other user could not connect to the client's port, or was sent something";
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

sockaddr_in loopback(int port) {
  return {.sin_family = AF_INET,
          .sin_port = htons(static_cast<uint16_t>(port)),
          .sin_addr = {htonl(INADDR_LOOPBACK)},
          .sin_zero = {}};
}

// The descriptor of this process's UDP socket at 127.0.0.1:`port`; -1 when it has none.
int datagramSocketAt(int port) {
  for (int each = 0; each < 1024; ++each) {
    int type = 0;
    socklen_t size = sizeof type;
    sockaddr_in address{};
    socklen_t addressSize = sizeof address;
    if (getsockopt(each, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_DGRAM &&
        getsockname(each, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 && address.sin_family == AF_INET &&
        address.sin_addr.s_addr == htonl(INADDR_LOOPBACK) && ntohs(address.sin_port) == port) {
      return each;
    }
  }
  return -1;
}

// Puts the socket, made non-blocking, in the place of the descriptor, and closes what was there.
void putInPlace(int socket, int place) {
  fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  dup2(socket, place);
  close(socket);
}

// A UDP socket of the other user's at 127.0.0.1:`port`, tied to loopback as any user may tie one of his; -1 when it
// cannot be had. The child that makes it hands it over and ends: the socket stays the other user's.
int tiedSocketOf(const OtherUser& other, int port) {
  int channel[2];
  if (socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, channel) != 0) return -1;
  char byte = 0;
  iovec part{.iov_base = &byte, .iov_len = 1};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{.msg_iov = &part, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
  AsOtherUser maker(other, [&] {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address = loopback(port);
    if (setsockopt(socket, SOL_SOCKET, SO_BINDTODEVICE, "lo", 2) != 0 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      return 1;
    }
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    *header = {.cmsg_len = CMSG_LEN(sizeof socket), .cmsg_level = SOL_SOCKET, .cmsg_type = SCM_RIGHTS};
    std::memcpy(CMSG_DATA(header), &socket, sizeof socket);
    return sendmsg(channel[1], &message, 0) == 1 ? 0 : 1;
  });
  int socket = -1;
  if (maker.Wait() == 0 && recvmsg(channel[0], &message, MSG_DONTWAIT) == 1 && CMSG_FIRSTHDR(&message)) {
    std::memcpy(&socket, CMSG_DATA(CMSG_FIRSTHDR(&message)), sizeof socket);
  }
  for (const int end : channel) close(end);
  return socket;
}

// The server that let the client in goes without a word, as a killed one does, while its link is up.
class SilentServerTest : public LinkTest {
 protected:
  SilentServerTest() {
    NETWORK::SetUpdateSink([this](const Value&) { ++updates; });
    NETWORK::Send(msg::user::BuyEnergy{}, [](const auto&) {});
    const RequestMessage first = NextRequest();
    Reply(first);
    nextId = first.id + 1;
  }

  // Its port is let go, and nothing that comes there is read.
  void silence() {
    const int placeholder = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(serverSocket, 0);
    putInPlace(placeholder, serverSocket);
  }

  // The server is back on its port, with what it knew of its peers.
  void restore() {
    putInPlace(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0), serverSocket);
    const sockaddr_in address = loopback(ScriptedPort());
    ASSERT_EQ(bind(serverSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }

  void buyEnergy() {
    NETWORK::Send(msg::user::BuyEnergy{}, [this](const auto& reply) { added += reply.addEnergy; });
  }

  // The purchase, as the server sees it once the client sends it again.
  void awaitPurchase() {
    for (RequestMessage request = NextRequest();; request = NextRequest()) {
      if (request.action == msg::user::BuyEnergy::kAction) {
        EXPECT_EQ(request.id, nextId);
        return Reply(request, {{"addEnergy", 20}});
      }
    }
  }

  const int serverSocket = datagramSocketAt(ScriptedPort());
  int64_t nextId = 0;
  int updates = 0;
  int added = 0;
};

TEST_F(SilentServerTest, ALinkUpWhosePortNoSocketHoldsIsLetGoAtOnceAndThePurchaseWaitsForTheServer) {
  silence();
  buyEnergy();
  Frames(12);
  EXPECT_NE(Connection().GetState(), NETWORK::STATE_CONNECTED) << "a port that no socket holds is not the server's";
  EXPECT_EQ(TextOf<MSG_BOX::clsModelessMsgBox>(), "") << "nothing says that another user holds it";

  restore();
  awaitPurchase();
  EXPECT_EQ(added, 20);
}

// A socket tied to loopback takes what is sent on this machine as any other does.
class TiedPortTest : public SilentServerTest {
 protected:
  // Another user's socket, tied to loopback, takes the game port that the server left.
  void SetUp() override {
    const std::optional<OtherUser> other = FindOtherUser();
    if (!other) GTEST_SKIP() << "only root can bind a port as another user";
    silence();
    tied = tiedSocketOf(*other, ScriptedPort());
    ASSERT_GE(tied, 0) << "the other user could not tie a socket to loopback at the game port";
  }
  void TearDown() override {
    if (tied >= 0) close(tied);
  }

  int tied = -1;
};

TEST_F(TiedPortTest, AnotherUsersSocketTiedToLoopbackOnTheGamePortIsSentNothingAndWhatItSendsIsNotTaken) {
  buyEnergy();
  const auto isTold = [] { return TextOf<MSG_BOX::clsModelessMsgBox>().starts_with("服务器不是原来的服务器"); };
  Until([&] { return isTold() || isReadable(tied); });
  EXPECT_TRUE(isTold());
  // Each dial after the refusal would send a connect there.
  Seconds(2);
  EXPECT_FALSE(isReadable(tied)) << "the other user's socket was sent the purchase or a connect";

  // What its holder sends from the port, on the link that the server left, as a reply to the purchase.
  putInPlace(dup(tied), serverSocket);
  Push({"NETWORK",
        "GDoCallback",
        {nextId, Value::Map{{"code", Encode(KX_NETWORK_CODE::SUCCESS)},
                            {"addEnergy", 9999},
                            {"globalUpdate", Value::Map{{"Energy", 9999}}}}}});
  Seconds(1);
  ASSERT_EQ(added, 0) << "a reply from the other user's socket was taken";
  EXPECT_EQ(updates, 0) << "its update was applied";

  // Once the other user's socket is gone, the player's own server gets the purchase that waited.
  close(std::exchange(tied, -1));
  restore();
  awaitPurchase();
  EXPECT_EQ(added, 20);
}

// The hang-up as the player leaves for another app goes where the requests go: the port that another user took while
// the server was down, before the link's next poll found it, is sent nothing.
TEST_F(TiedPortTest, AnotherUsersSocketTiedToLoopbackOnTheGamePortIsNotSentTheHangUp) {
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_DID_ENTER_BACKGROUND);
  EXPECT_NE(Connection().GetState(), NETWORK::STATE_CONNECTED);
  EXPECT_FALSE(isReadable(tied)) << "the other user's socket was sent the hang-up";
}

}  // namespace
}  // namespace tormelix
