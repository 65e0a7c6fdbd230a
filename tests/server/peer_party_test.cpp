// Which party a peer is: its socket's OS user on loopback, its address from elsewhere.
#include "server/peer_party.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "server/other_user.h"

namespace tormelix::server {
namespace {

sockaddr_in addressOf(const char* host, uint16_t port = 0) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}};
  inet_pton(AF_INET, host, &address.sin_addr);
  return address;
}

const sockaddr* raw(const sockaddr_in& address) { return reinterpret_cast<const sockaddr*>(&address); }

// Whether the kernel's table of IPv4 TCP sockets shows the one from `from` to `to` waiting out its close, once it does
// or the time is up.
bool awaitTimeWait(const sockaddr_in& from, const sockaddr_in& to, std::chrono::milliseconds limit) {
  const auto spelled = [](const sockaddr_in& address) {
    return fmt::format("{:08X}:{:04X}", address.sin_addr.s_addr, ntohs(address.sin_port));
  };
  const std::string wanted = fmt::format("{} {} 06 ", spelled(from), spelled(to));
  for (const auto deadline = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < deadline;) {
    std::ifstream table("/proc/net/tcp");
    for (std::string line; std::getline(table, line);) {
      if (line.find(wanted) != std::string::npos) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

uint16_t portOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// A socket of the given kind bound at `host`, on a port of the system's choosing.
int boundSocket(int type, const char* host) {
  const int socket = ::socket(AF_INET, type, 0);
  const sockaddr_in address = addressOf(host);
  EXPECT_EQ(bind(socket, raw(address), sizeof address), 0);
  return socket;
}

// A listening socket and a connection to it from `from`, accepted: the server's end.
struct Connection {
  explicit Connection(const char* from) : listener(boundSocket(SOCK_STREAM, "127.0.0.1")), client(-1) {
    listen(listener, 4);
    client = boundSocket(SOCK_STREAM, from);
    const sockaddr_in to = addressOf("127.0.0.1", portOf(listener));
    EXPECT_EQ(connect(client, raw(to), sizeof to), 0);
    accepted = accept(listener, nullptr, nullptr);
  }
  ~Connection() {
    for (const int each : {accepted, client, listener}) close(each);
  }
  int listener, client, accepted = -1;
};

TEST(PeerParty, ALoopbackPeerIsItsSocketsOwnerWhateverAddressItSendsFrom) {
  const std::string me = PartyOfUser(getuid());
  for (const char* from : {"127.0.0.1", "127.0.0.9", "127.200.1.2"}) {
    const Connection tcp(from);
    EXPECT_EQ(PartyOfSocket(tcp.accepted), me) << from;
    sockaddr_in peer{}, local{};
    socklen_t size = sizeof peer;
    getpeername(tcp.accepted, reinterpret_cast<sockaddr*>(&peer), &size);
    getsockname(tcp.accepted, reinterpret_cast<sockaddr*>(&local), &size);
    EXPECT_EQ(OwnerInTables(Link::Tcp, raw(peer), raw(local)), getuid()) << from;

    const int udp = boundSocket(SOCK_DGRAM, from);
    const sockaddr_in udpPeer = addressOf(from, portOf(udp)), server = addressOf("127.0.0.1", 7000);
    EXPECT_EQ(PartyOfUdpPeer(udpPeer.sin_addr.s_addr, portOf(udp), server.sin_addr.s_addr, 7000), me) << from;
    EXPECT_EQ(OwnerInTables(Link::Udp, raw(udpPeer), raw(server)), getuid()) << from;
    close(udp);
  }
  // Bound to every address of its port, as a client that names none is.
  const int any = boundSocket(SOCK_DGRAM, "0.0.0.0");
  const sockaddr_in peer = addressOf("127.0.0.4", portOf(any)), server = addressOf("127.0.0.1", 7000);
  EXPECT_EQ(PartyOf(Link::Udp, raw(peer), raw(server)), me);
  EXPECT_EQ(OwnerInTables(Link::Udp, raw(peer), raw(server)), getuid());
  close(any);
}

TEST(PeerParty, APeerWhoseSocketIsNotFoundIsUnknownAndOneFromElsewhereIsItsAddress) {
  const int udp = boundSocket(SOCK_DGRAM, "127.0.0.1");
  const uint16_t gone = portOf(udp);
  close(udp);
  const sockaddr_in peer = addressOf("127.0.0.1", gone), server = addressOf("127.0.0.1", 7000);
  EXPECT_EQ(PartyOf(Link::Udp, raw(peer), raw(server)), kUnknownParty);
  EXPECT_EQ(PartyOf(Link::Tcp, raw(peer), raw(server)), kUnknownParty);

  const sockaddr_in remote = addressOf("192.0.2.7", 4000);
  EXPECT_EQ(PartyOf(Link::Tcp, raw(remote), raw(server)), "192.0.2.7");
  EXPECT_FALSE(OwnerOf(Link::Tcp, raw(remote), raw(server)));
  sockaddr_in6 mapped{.sin6_family = AF_INET6, .sin6_port = htons(1), .sin6_flowinfo = 0, .sin6_addr = {}};
  inet_pton(AF_INET6, "::ffff:127.0.0.3", &mapped.sin6_addr);
  EXPECT_TRUE(IsLoopback(reinterpret_cast<const sockaddr*>(&mapped)));
  inet_pton(AF_INET6, "::ffff:10.0.0.3", &mapped.sin6_addr);
  EXPECT_FALSE(IsLoopback(reinterpret_cast<const sockaddr*>(&mapped)));
}

// The kernel keeps a closed connection's socket a while, and tells user 0 as the owner of one that waits out its close.
TEST(PeerParty, APeerWhoseSocketNoProcessHoldsIsUnknown) {
  Connection tcp("127.0.0.5");
  sockaddr_in peer{}, local{};
  socklen_t size = sizeof peer;
  getpeername(tcp.accepted, reinterpret_cast<sockaddr*>(&peer), &size);
  getsockname(tcp.accepted, reinterpret_cast<sockaddr*>(&local), &size);
  close(std::exchange(tcp.client, -1));
  EXPECT_EQ(PartyOf(Link::Tcp, raw(peer), raw(local)), kUnknownParty) << "closed by its process";
  close(std::exchange(tcp.accepted, -1));
  ASSERT_TRUE(awaitTimeWait(peer, local, std::chrono::seconds(60)));
  EXPECT_EQ(PartyOf(Link::Tcp, raw(peer), raw(local)), kUnknownParty) << "waiting out its close";
  EXPECT_FALSE(OwnerInTables(Link::Tcp, raw(peer), raw(local)));
}

// Where the kernel does not answer, one look through its table finds many peers at once.
TEST(PeerParty, PeersThatTheKernelDoesNotAnswerForAreFoundInItsTableTogether) {
  const int exact = boundSocket(SOCK_DGRAM, "127.0.0.6"), any = boundSocket(SOCK_DGRAM, "0.0.0.0");
  const int gone = boundSocket(SOCK_DGRAM, "127.0.0.1");
  const uint16_t gonePort = portOf(gone);
  close(gone);
  const auto address = [](const char* host) { return addressOf(host).sin_addr.s_addr; };
  const std::vector<UdpPeer> peers{{address("127.0.0.6"), portOf(exact)},
                                   {address("127.0.0.7"), portOf(any)},
                                   {address("127.0.0.1"), gonePort},
                                   {address("192.0.2.7"), 4000}};
  const std::string me = PartyOfUser(getuid());
  for (const bool asksKernel : {true, false}) {
    EXPECT_THAT(PartiesOfUdpPeers(peers, {address("127.0.0.1"), 7000}, asksKernel),
                testing::ElementsAre(me, me, kUnknownParty, "192.0.2.7"))
        << asksKernel;
  }
  for (const int each : {exact, any}) close(each);
}

// A crowd of sockets of one party beyond what can be known at once.
std::vector<UdpPeer> crowdOf(size_t count) {
  std::vector<UdpPeer> crowd;
  for (size_t each = 0; each < count; ++each) {
    crowd.push_back({.address = htonl(INADDR_LOOPBACK + 2 + static_cast<uint32_t>(each / 50000)),
                     .port = static_cast<uint16_t>(1 + each % 50000)});
  }
  return crowd;
}

const UdpPeer kPlayer{.address = htonl(INADDR_LOOPBACK), .port = 5000};

TEST(UdpPartyLookup, ACrowdBeyondWhatCanBeKnownPushesOutOnlyItsOwnAnswers) {
  std::map<uint64_t, int> questions;
  UdpPartyLookup lookup(
      [&](UdpPeer peer) {
        ++questions[uint64_t{peer.address} << 16 | peer.port];
        return std::optional(peer.address == kPlayer.address ? std::string("user 2") : std::string("user 9"));
      },
      [](std::span<const UdpPeer> peers) { return std::vector<std::string>(peers.size(), "user 9"); });
  EXPECT_EQ(lookup.Known(kPlayer), "user 2");
  const std::vector<UdpPeer> crowd = crowdOf(UdpPartyLookup::kMaxKnown * 2);
  for (int round = 0; round < 2; ++round) {
    for (const UdpPeer peer : crowd) EXPECT_EQ(lookup.Known(peer), "user 9");
  }
  EXPECT_EQ(lookup.Known(kPlayer), "user 2");
  EXPECT_EQ(questions[uint64_t{kPlayer.address} << 16 | kPlayer.port], 1) << "the player's answer was forgotten";
}

// What may be dropped unasked is looked up off the asking thread, at most so many at once; what is beyond them waits
// for a later ask.
// A port that the player's socket gave up may be taken at once by another user's: the party of a peer that connects
// from it is what the kernel tells after its connect, never what was kept of the port from before.
TEST(UdpPartyLookup, APeerThatConnectsIsFoundAfreshWhateverIsKeptOfItsAddressAndPort) {
  std::mutex mutex;
  std::string holder = "user 2";
  int lookups = 0;
  UdpPartyLookup lookup(
      [&](UdpPeer) {
        const std::scoped_lock lock(mutex);
        return std::optional(holder);
      },
      [&](std::span<const UdpPeer> peers) {
        const std::scoped_lock lock(mutex);
        lookups += static_cast<int>(peers.size());
        return std::vector<std::string>(peers.size(), holder);
      });
  EXPECT_EQ(lookup.Known(kPlayer), "user 2");
  {
    const std::scoped_lock lock(mutex);
    holder = "user 9";
  }
  EXPECT_EQ(lookup.KnownWithoutAsking(kPlayer), "user 2") << "a budget may go by what is kept";
  const UdpPartyLookup::Ticket connected = lookup.Now();
  EXPECT_EQ(lookup.Await(kPlayer, connected), "user 9");
  EXPECT_EQ(lookup.Since(kPlayer, connected), "user 9") << "answered once for the connect";
  const std::scoped_lock lock(mutex);
  EXPECT_EQ(lookups, 1);
}

TEST(UdpPartyLookup, APeerKnownWithoutAskingIsLookedUpOnItsOwnThreadAndNoMoreOfThemAtOnceThanCanBe) {
  std::mutex mutex;
  std::condition_variable changed;
  bool isReleased = false;
  size_t lookedUp = 0;
  std::atomic<int> questions = 0;
  UdpPartyLookup lookup(
      [&](UdpPeer) {
        ++questions;
        return std::optional<std::string>("user 9");
      },
      [&](std::span<const UdpPeer> peers) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::minutes(3), [&] { return isReleased; });
        lookedUp += peers.size();
        return std::vector<std::string>(peers.size(), "user 9");
      });
  const std::vector<UdpPeer> crowd = crowdOf(UdpPartyLookup::kMaxLookedUp + 10);
  for (const UdpPeer peer : crowd) EXPECT_EQ(lookup.KnownWithoutAsking(peer), std::nullopt);
  {
    const std::scoped_lock lock(mutex);
    isReleased = true;
    changed.notify_all();
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!lookup.KnownWithoutAsking(crowd[UdpPartyLookup::kMaxLookedUp - 1]) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  {
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(lookedUp, UdpPartyLookup::kMaxLookedUp);
  }
  EXPECT_EQ(lookup.KnownWithoutAsking(crowd.front()), "user 9");
  EXPECT_EQ(lookup.KnownWithoutAsking(crowd.back()), std::nullopt) << "beyond those looked up, and now asked";
  EXPECT_EQ(questions, 0);
}

// Which socket a look at every socket names as the one that takes what the server's sends to a peer.
TEST(UdpPartyLookup, ALookAtEverySocketNamesTheOneThatTakesWhatTheServerSends) {
  const UdpPeer server{.address = htonl(INADDR_LOOPBACK), .port = 7000};
  const UdpPeer peer{.address = htonl(INADDR_LOOPBACK + 4), .port = 6000};
  const UdpPeer anyAddress{.address = 0, .port = peer.port}, elsewhere{.address = server.address, .port = 7001};
  const UdpSocket bound{.own = peer, .other = {}, .owner = 1}, ofPort{.own = anyAddress, .other = {}, .owner = 2},
      toServer{.own = peer, .other = server, .owner = 3}, toElsewhere{.own = peer, .other = elsewhere, .owner = 4},
      portToServer{.own = anyAddress, .other = server, .owner = 5};
  const struct {
    std::vector<UdpSocket> sockets;
    std::optional<std::string> party;
  } cases[] = {
      {{}, std::nullopt},
      {{ofPort, bound}, "user 1"},
      {{ofPort}, "user 2"},
      {{bound, toServer}, "user 3"},
      {{toElsewhere}, std::nullopt},
      {{toElsewhere, ofPort}, "user 2"},
      {{ofPort, portToServer}, "user 5"},
      {{portToServer, bound}, "user 1"},
  };
  for (size_t each = 0; each < std::size(cases); ++each) {
    EXPECT_EQ(UdpOwners(cases[each].sockets, server).PartyOf(peer), cases[each].party) << "case " << each;
  }
  EXPECT_EQ(UdpOwners({}, server).PartyOf({.address = inet_addr("192.0.2.7"), .port = 1}), "192.0.2.7");
}

// A crowd that asks without end, from more sockets than may wait for their lookup, keeps no newcomer from being found:
// the first look at every socket that begins after it asks finds it.
TEST(UdpPartyLookup, ANewcomerIsFoundByTheFirstLookThatBeginsAfterItAsksWhateverACrowdAsks) {
  // Each lookup, of either kind, waits until the test lets it go.
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    size_t begun = 0, opened = 0, looks = 0;
    void Pass(bool isLook) {
      std::unique_lock lock(mutex);
      const size_t mine = ++begun;
      looks += isLook ? 1 : 0;
      changed.notify_all();
      changed.wait_for(lock, std::chrono::minutes(3), [&] { return opened >= mine; });
    }
    bool AwaitBegun(size_t count) {
      std::unique_lock lock(mutex);
      return changed.wait_for(lock, std::chrono::minutes(1), [&] { return begun >= count; });
    }
    void Open(size_t count) {
      const std::scoped_lock lock(mutex);
      opened = count;
      changed.notify_all();
    }
  } gate;
  const UdpPeer server{.address = htonl(INADDR_LOOPBACK), .port = 7000};
  // The crowd's later sockets are newer than any look.
  const std::vector<UdpPeer> crowd = crowdOf(4 * UdpPartyLookup::kMaxLookedUp);
  std::vector<UdpSocket> listed{{.own = kPlayer, .other = {}, .owner = 2}};
  for (size_t each = 0; each < 2 * UdpPartyLookup::kMaxLookedUp; ++each)
    listed.push_back({.own = crowd[each], .other = {}, .owner = 9});
  UdpPartyLookup lookup(
      UdpPartyLookup::Quick(),
      [&](std::span<const UdpPeer> peers) {
        gate.Pass(false);
        return std::vector<std::string>(peers.size(), "user 9");
      },
      [&] {
        gate.Pass(true);
        return std::optional(UdpOwners(listed, server));
      });
  // Whatever the test finds, the lookups end before the lookup does.
  struct Opener {
    Gate& gate;
    ~Opener() { gate.Open(SIZE_MAX); }
  } const opener{gate};

  for (size_t each = 0; each < UdpPartyLookup::kMaxLookedUp + 10; ++each) lookup.KnownWithoutAsking(crowd[each]);
  ASSERT_TRUE(gate.AwaitBegun(1));
  EXPECT_EQ(lookup.KnownWithoutAsking(kPlayer), std::nullopt) << "asked while all the room to wait is taken";
  gate.Open(1);
  ASSERT_TRUE(gate.AwaitBegun(2));
  // Whatever room the first lookup left, new sockets take it before the newcomer asks again.
  for (size_t each = 2 * UdpPartyLookup::kMaxLookedUp; each < crowd.size(); ++each)
    lookup.KnownWithoutAsking(crowd[each]);
  gate.Open(2);
  // Once a third begins, what the second found is known.
  const bool hasThird = gate.AwaitBegun(3);
  EXPECT_EQ(lookup.KnownWithoutAsking(kPlayer), "user 2");
  EXPECT_TRUE(hasThird);
  {
    const std::scoped_lock lock(gate.mutex);
    EXPECT_GE(gate.looks, 1U);
  }
}

// Also where they are tied to loopback, as any user may tie a socket of his: what is sent on this machine comes in
// there.
TEST(PeerParty, AnotherUsersSocketsAreThatUsersParty) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a process as another user";
  for (const bool isTied : {false, true}) {
    const int listener = boundSocket(SOCK_STREAM, "127.0.0.1");
    listen(listener, 4);
    const uint16_t port = portOf(listener);
    // The game port's socket, which the kernel finds when it finds none of the peer's.
    const int game = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in server = addressOf("127.0.0.1", port);
    ASSERT_EQ(bind(game, raw(server), sizeof server), 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const AsOtherUser stranger(*other, [&] {
      const int client = ::socket(AF_INET, SOCK_STREAM, 0), udp = ::socket(AF_INET, SOCK_DGRAM, 0);
      for (const int each : {client, udp}) {
        if (isTied && setsockopt(each, SOL_SOCKET, SO_BINDTODEVICE, "lo", 2) != 0) return 1;
        const sockaddr_in any = addressOf("127.0.0.1");
        if (bind(each, raw(any), sizeof any) != 0) return 1;
      }
      const sockaddr_in to = addressOf("127.0.0.1", port);
      const uint16_t udpPort = portOf(udp);
      if (connect(client, raw(to), sizeof to) != 0) return 1;
      write(ready[1], &udpPort, sizeof udpPort);
      pause();
      return 0;
    });
    uint16_t udpPort = 0;
    ASSERT_EQ(read(ready[0], &udpPort, sizeof udpPort), sizeof udpPort) << "tied: " << isTied;
    const int accepted = accept(listener, nullptr, nullptr);
    const std::string theirs = PartyOfUser(other->uid);
    EXPECT_EQ(PartyOfSocket(accepted), theirs) << "tied: " << isTied;
    EXPECT_EQ(PartyOfUdpPeer(addressOf("127.0.0.1").sin_addr.s_addr, udpPort, server.sin_addr.s_addr, port), theirs)
        << "tied: " << isTied;
    const std::optional<UdpOwners> look = LookAtUdpSockets({.address = server.sin_addr.s_addr, .port = port});
    ASSERT_TRUE(look);
    EXPECT_EQ(look->PartyOf({.address = addressOf("127.0.0.1").sin_addr.s_addr, .port = udpPort}), theirs)
        << "tied: " << isTied;
    for (const int each : {accepted, listener, game, ready[0], ready[1]}) close(each);
  }
}

}  // namespace
}  // namespace tormelix::server
