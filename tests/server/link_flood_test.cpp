// Connects to the game link that cost its players nothing: another user's flood of them, and peers whose party takes
// long to find.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <thread>

#include "base/transport.h"
#include "content/messages/envelope.h"
#include "server/connect_datagram.h"
#include "server/link_clients.h"
#include "server/local_server.h"
#include "server/other_user.h"

namespace tormelix::server {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// Far beyond what the server takes on a busy machine.
constexpr auto kPatience = 60s;
// How long the flood waits for the server's first answer to it.
constexpr auto kFirstAnswerPatience = 5min;

// A server whose links, like its players', give up a silent peer only after minutes, so that a machine too busy to
// serve both ends for seconds drops no player: a dropped link then tells that the flood cost it, not the machine.
Options PatientLinks() {
  Options options;
  options.peerLiveness = kPatientLiveness;
  return options;
}

// A player's game link, which asks and waits for the answer.
class Player {
 public:
  Player(LocalServer& server, const std::string& name)
      : link_(Transport::CreateClient()), login_(NewAccountsLogin(server, name)), port_(server.GamePort()) {}

  // Connects and sends its login once connected, or sends it again if connected already, and answers whether it was
  // answered in time, having dialled again whenever the link was lost.
  bool LogIn() {
    if (!peer_) peer_ = link_->Connect("127.0.0.1", port_, kPatientLiveness).value();
    if (isConnected_) link_->Send(*peer_, login_.Pack());
    bool isAnswered = false;
    for (const auto deadline = steady_clock::now() + kPatience; !isAnswered && steady_clock::now() < deadline;) {
      while (const std::optional<Transport::Event> event = link_->Service(1)) {
        if (event->kind == Transport::Event::Kind::Connect) {
          isConnected_ = true;
          link_->Send(*peer_, login_.Pack());
        }
        // A busy server may give up a link while it builds its world; the game dials again.
        if (event->kind == Transport::Event::Kind::Disconnect) {
          isConnected_ = false;
          wasDropped_ = wasAnswered_;
          peer_ = link_->Connect("127.0.0.1", port_, kPatientLiveness).value();
        }
        if (event->kind == Transport::Event::Kind::Receive &&
            PushMessage::Unpack(event->bytes).function == "GDoCallback") {
          isAnswered = wasAnswered_ = true;
        }
      }
    }
    return isAnswered;
  }

  // Whether its link has stayed up since its first answer, having taken all that has come meanwhile.
  bool IsConnected() {
    while (const std::optional<Transport::Event> event = link_->Service()) {
      if (event->kind == Transport::Event::Kind::Disconnect) isConnected_ = false;
    }
    return isConnected_ && !wasDropped_;
  }

 private:
  std::unique_ptr<Transport> link_;
  RequestMessage login_;
  int port_;
  std::optional<Transport::PeerId> peer_;
  bool isConnected_ = false, wasAnswered_ = false, wasDropped_ = false;
};

// Serves the player's link, as the game does, until the condition holds, and answers whether it did in time.
bool serveUntil(Player& player, const std::function<bool()>& isDone) {
  for (const auto deadline = steady_clock::now() + kPatience; !isDone(); std::this_thread::sleep_for(1ms)) {
    if (steady_clock::now() > deadline) return false;
    player.IsConnected();
  }
  return true;
}

// The pipes between a test and its other user's flood: the test's word to it, and its report back; closed with the
// test.
struct FloodPipes {
  int to[2] = {-1, -1}, from[2] = {-1, -1};
  FloodPipes() {
    if (pipe(to) != 0) to[0] = to[1] = -1;
    if (pipe(from) != 0) from[0] = from[1] = -1;
  }
  FloodPipes(const FloodPipes&) = delete;
  FloodPipes& operator=(const FloodPipes&) = delete;
  ~FloodPipes() {
    for (const int each : {to[0], to[1], from[0], from[1]}) {
      if (each >= 0) close(each);
    }
  }
  bool IsOpen() const { return to[0] >= 0 && from[0] >= 0; }
};

// A flood's UDP sockets, its soft limit of open files raised to the hard one, over `addresses` addresses from
// 127.0.0.`first` on; none when it cannot have them all.
std::vector<int> floodSockets(size_t count, uint32_t first = 1, uint32_t addresses = 1) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  std::vector<int> sockets;
  for (size_t each = 0; each < count; ++each) {
    sockets.push_back(LoopbackUdpSocket(htonl(INADDR_LOOPBACK - 1 + first + static_cast<uint32_t>(each % addresses))));
    if (sockets.back() >= 0) continue;
    for (const int socket : sockets) close(socket);
    return {};
  }
  return sockets;
}

// Another user's connects, from 2,000 sockets at once, ten from each, as fast as it can send them, and as many again:
// once they crowd the link, the server starts a handshake for none of them, and drops them on their party as they
// come, so its players go on as before.
TEST(LinkFlood, AnotherUsersConnectsAreDroppedOnItsPartyAndCostThePlayersNothing) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a process as another user";
  constexpr int kSockets = 2000, kRounds = 10;
  const std::string datagram = ConnectDatagram();
  ASSERT_FALSE(datagram.empty());

  // Started before the server, whose threads a child must not share.
  const FloodPipes pipes;
  ASSERT_TRUE(pipes.IsOpen());
  AsOtherUser flood(*other, [&] {
    std::vector<int> sockets = floodSockets(kSockets);
    if (sockets.empty()) return 1;
    uint16_t port = 0;
    if (read(pipes.to[0], &port, sizeof port) != sizeof port) return 2;
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Which sockets the server has answered, once what it had to answer by then has come.
    std::vector<bool> wasAnswered(sockets.size());
    const auto floodAndCount = [&] {
      for (int round = 0; round < kRounds; ++round) {
        for (const int socket : sockets) {
          sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server),
                 sizeof server);
        }
      }
      // Until a second passes without a new one: the server may still be working through what it was sent.
      int newly = 0;
      for (auto quiet = steady_clock::now(); steady_clock::now() - quiet < 1s; std::this_thread::sleep_for(10ms)) {
        for (size_t each = 0; each < sockets.size(); ++each) {
          char reply[1500];
          bool isAnswered = false;
          while (recv(sockets[each], reply, sizeof reply, 0) > 0) isAnswered = true;
          if (isAnswered && !wasAnswered[each]) {
            ++newly;
            quiet = steady_clock::now();
          }
          wasAnswered[each] = wasAnswered[each] || isAnswered;
        }
      }
      return newly;
    };
    // The first connects crowd the link, which then takes none more of this party's.
    floodAndCount();
    const int answered = floodAndCount();
    // Held until the players are done.
    char done = 0;
    if (read(pipes.to[0], &done, 1) != 1) return 3;
    return write(pipes.from[1], &answered, sizeof answered) == sizeof answered ? 0 : 4;
  });

  LocalServer server(PatientLinks());
  Player playing(server, "playing");
  ASSERT_TRUE(playing.LogIn());
  // Their accounts are made first, since a password's hash holds the server for a while.
  std::vector<std::unique_ptr<Player>> newcomers;
  for (int each = 0; each < 3; ++each)
    newcomers.push_back(std::make_unique<Player>(server, fmt::format("newcomer{}", each)));
  const auto port = static_cast<uint16_t>(server.GamePort());
  ASSERT_EQ(write(pipes.to[1], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  std::atomic<bool> areIn = false;
  std::jthread logins([&] {
    for (int each = 0; each < 3; ++each) EXPECT_TRUE(newcomers[each]->LogIn()) << each;
    areIn = true;
  });
  EXPECT_TRUE(serveUntil(playing, [&] { return areIn.load(); }));
  logins.join();
  EXPECT_TRUE(playing.LogIn());
  EXPECT_TRUE(playing.IsConnected());

  ASSERT_EQ(write(pipes.to[1], "x", 1), 1);
  int answered = 0;
  ASSERT_EQ(read(pipes.from[0], &answered, sizeof answered), static_cast<ssize_t>(sizeof answered));
  EXPECT_EQ(flood.Wait(), 0);
  // Each half-open slot lasts seconds, longer than the flood.
  EXPECT_EQ(answered, 0) << "of " << kSockets << " sockets, once the link was crowded";
}

// Another user's connects from more sockets than the server can know the parties of at once: those that may be dropped
// unasked cost the game thread no question to the kernel, however many sockets send them, and a player that dials
// meanwhile gets in.
TEST(LinkFlood, ConnectsFromMoreSocketsThanCanBeKnownAskTheKernelNothingOnTheGameThread) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a process as another user";
  constexpr size_t kSockets = UdpPartyLookup::kMaxKnown + 1600;
  constexpr int kRounds = 2;
  const std::string datagram = ConnectDatagram();
  ASSERT_FALSE(datagram.empty());

  const FloodPipes pipes;
  ASSERT_TRUE(pipes.IsOpen());
  AsOtherUser flood(*other, [&] {
    // Over three addresses, none of them the players', since one has fewer free ports than that.
    std::vector<int> sockets = floodSockets(kSockets, 2, 3);
    if (sockets.empty()) return 2;
    uint16_t port = 0;
    if (read(pipes.to[0], &port, sizeof port) != sizeof port) return 3;
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (int round = 0; round < kRounds; ++round) {
      for (const int socket : sockets) {
        sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server), sizeof server);
      }
    }
    // The flood is out before the newcomer dials.
    if (write(pipes.from[1], "s", 1) != 1) return 6;
    char done = 0;
    if (read(pipes.to[0], &done, 1) != 1) return 4;
    // That the server answered some of the flood, which shows that it took it. It takes datagrams in the order in which
    // they arrive, and answers a connect as it takes it, while the newcomer's login took it several round trips after
    // his dial: once he is in, the answers to the flood are here. Whatever else a slow machine does with them, the
    // first is waited for for minutes, so that only a server that took none of the flood fails.
    std::vector<pollfd> polled;
    for (const int socket : sockets) polled.push_back({.fd = socket, .events = POLLIN, .revents = 0});
    const auto patience = static_cast<int>(std::chrono::milliseconds(kFirstAnswerPatience).count());
    if (poll(polled.data(), polled.size(), patience) < 0) return 7;
    int answered = 0;
    for (const int socket : sockets) {
      char reply[1500];
      if (recv(socket, reply, sizeof reply, MSG_DONTWAIT) > 0) ++answered;
    }
    return write(pipes.from[1], &answered, sizeof answered) == sizeof answered ? 0 : 5;
  });

  std::atomic<int> floodQuestions = 0;
  Options options = PatientLinks();
  options.gamePeerQuickParty = [&](UdpPeer peer) {
    if (peer.address != htonl(INADDR_LOOPBACK)) ++floodQuestions;
    return std::optional(PartyOfUser(peer.address == htonl(INADDR_LOOPBACK) ? getuid() : other->uid));
  };
  LocalServer server(std::move(options));
  Player playing(server, "playing");
  ASSERT_TRUE(playing.LogIn());
  Player newcomer(server, "newcomer");
  const auto port = static_cast<uint16_t>(server.GamePort());
  ASSERT_EQ(write(pipes.to[1], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  char sent = 0;
  ASSERT_EQ(read(pipes.from[0], &sent, 1), 1);
  // While the flood's connects still hold the link's slots in their handshake.
  EXPECT_TRUE(newcomer.LogIn());
  ASSERT_EQ(write(pipes.to[1], "x", 1), 1);
  int answered = 0;
  ASSERT_EQ(read(pipes.from[0], &answered, sizeof answered), static_cast<ssize_t>(sizeof answered));
  EXPECT_EQ(flood.Wait(), 0);
  EXPECT_GT(answered, 0) << "the server took none of the flood";
  EXPECT_EQ(floodQuestions, 0) << "of " << kRounds * kSockets << " connects from " << kSockets << " sockets";
  EXPECT_TRUE(playing.LogIn());
}

// Connects let in while their party was not known yet hold the share of the unknown only until it is known: then they
// count with their party's, and those beyond its share are given up, so that the next newcomer is let in at once.
TEST(LinkFlood, ConnectsLetInBeforeTheirPartyWasKnownLeaveTheShareOfTheUnknownOnceItIs) {
  const std::string datagram = ConnectDatagram();
  ASSERT_FALSE(datagram.empty());
  const std::unique_ptr<Transport> server = Transport::CreateServer(0, 3 * Transport::kMaxHalfOpenAParty);
  ASSERT_TRUE(server);
  std::vector<int> crowd;
  for (size_t each = 0; each < 2 * Transport::kMaxHalfOpenAParty; ++each)
    crowd.push_back(LoopbackUdpSocket(htonl(INADDR_LOOPBACK + 2)));
  const int newcomer = LoopbackUdpSocket();
  ASSERT_GE(newcomer, 0);
  // The crowd's first half is known from the start, and the rest once `isCrowdKnown`.
  std::map<uint16_t, size_t> crowdPorts;
  for (size_t each = 0; each < crowd.size(); ++each) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ASSERT_EQ(getsockname(crowd[each], reinterpret_cast<sockaddr*>(&address), &size), 0);
    crowdPorts[ntohs(address.sin_port)] = each;
  }
  bool isCrowdKnown = false;
  server->ShareHalfOpenSlots([&](uint32_t, uint16_t port) -> std::optional<std::string> {
    const auto found = crowdPorts.find(port);
    if (found == crowdPorts.end() || (found->second >= Transport::kMaxHalfOpenAParty && !isCrowdKnown)) return {};
    return "crowd";
  });
  const sockaddr_in to{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<uint16_t>(server->Port())),
                       .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const auto connect = [&](int socket) {
    return sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
           static_cast<ssize_t>(datagram.size());
  };
  // Serves the server until each socket has been answered, and says whether they were in time.
  const auto answered = [&](std::span<const int> sockets) {
    std::vector<bool> isAnswered(sockets.size());
    for (const auto deadline = steady_clock::now() + kPatience; steady_clock::now() < deadline;) {
      while (server->Service(1)) {
      }
      for (size_t each = 0; each < sockets.size(); ++each) {
        char reply[1500];
        while (recv(sockets[each], reply, sizeof reply, 0) > 0) isAnswered[each] = true;
      }
      if (std::ranges::all_of(isAnswered, std::identity())) return true;
    }
    return false;
  };
  for (const int socket : crowd) ASSERT_TRUE(connect(socket));
  // The crowd's known half holds its party's share, and the rest the share of the unknown.
  ASSERT_TRUE(answered(crowd));
  isCrowdKnown = true;
  ASSERT_TRUE(connect(newcomer));
  EXPECT_TRUE(answered(std::span(&newcomer, 1))) << "its one connect was dropped";
  for (const int socket : crowd) close(socket);
  close(newcomer);
}

// Where the kernel does not tell who owns a peer's socket, its tables are read, which takes seconds when another user
// holds many sockets. Here a lookup holds on for minutes: meanwhile the players are served, and the peer that waits
// for it is let in as unknown once its patience is over.
TEST(LinkFlood, APartyThatTakesLongToFindHoldsNoOtherPlayerBack) {
  std::mutex mutex;
  std::condition_variable changed;
  bool isHeld = false, isReleased = false;
  std::atomic<int> heldLookups = 0;
  Options options = PatientLinks();
  options.gamePeerParties = [&](std::span<const UdpPeer> peers) {
    std::unique_lock lock(mutex);
    if (isHeld) {
      ++heldLookups;
      changed.notify_all();
      changed.wait_for(lock, 3min, [&] { return isReleased; });
    }
    return std::vector<std::string>(peers.size(), PartyOfUser(getuid()));
  };
  // Whatever a test asserts, the held lookup ends before the server does.
  const auto release = [&] {
    const std::scoped_lock lock(mutex);
    isReleased = true;
    changed.notify_all();
  };
  struct Releaser {
    std::function<void()> release;
    ~Releaser() { release(); }
  };
  LocalServer server(std::move(options));
  const Releaser releaser{release};
  Player playing(server, "playing");
  ASSERT_TRUE(playing.LogIn());

  {
    const std::scoped_lock lock(mutex);
    isHeld = true;
  }
  Player arriving(server, "arriving");
  std::atomic<bool> hasArrived = false;
  std::jthread arrival([&] {
    EXPECT_TRUE(arriving.LogIn());
    hasArrived = true;
  });
  ASSERT_TRUE(serveUntil(playing, [&] { return heldLookups > 0; }));
  EXPECT_TRUE(playing.LogIn());
  EXPECT_TRUE(serveUntil(playing, [&] { return hasArrived.load(); }));
  arrival.join();
  EXPECT_TRUE(playing.IsConnected());
}

}  // namespace
}  // namespace tormelix::server
