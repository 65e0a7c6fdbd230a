// Who is on the other end of a connection, as the limits of the servers count it. On this machine every address of
// 127.0.0.0/8 is anyone's, so a loopback peer is its socket's owner, an OS user: processes of one user can read each
// other's files anyway, and no user can pass for another by changing the address it sends from. A peer from
// elsewhere is its address. A loopback peer whose owner cannot be found is one with every other such peer, and never
// with a known user.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tormelix::server {

inline constexpr std::string_view kUnknownParty = "unknown";

enum class Link { Tcp, Udp };

// Whether the address is on this machine's loopback: 127.0.0.0/8, ::1, or 127.0.0.0/8 mapped into IPv6.
bool IsLoopback(const sockaddr* address);

// The OS user that owns the peer's socket, when the peer is on loopback and the system tells. For TCP the peer's socket
// is the one whose own end is `peer` and whose other end is `local`; for UDP it is the one that takes what `local`
// sends to `peer`.
std::optional<uid_t> OwnerOf(Link link, const sockaddr* peer, const sockaddr* local);
// The same from the kernel's socket tables in /proc/net, which it falls back on when the kernel does not answer.
std::optional<uid_t> OwnerInTables(Link link, const sockaddr* peer, const sockaddr* local);

// The peer's party as a key: "user N" for a loopback peer of OS user N, the numeric address for a peer from elsewhere,
// or `kUnknownParty`.
std::string PartyOf(Link link, const sockaddr* peer, const sockaddr* local);
// The same for the peer of a connected socket.
std::string PartyOfSocket(int socket);
// The same for an IPv4 peer of a UDP socket at `local`; addresses in network order, ports in host order.
std::string PartyOfUdpPeer(uint32_t peerAddress, uint16_t peerPort, uint32_t localAddress, uint16_t localPort);

// The key of OS user `uid`'s party.
std::string PartyOfUser(uid_t uid);

// An IPv4 peer of a UDP socket: its address in network order, its port in host order.
struct UdpPeer {
  uint32_t address = 0;
  uint16_t port = 0;
};

// The parties of many peers of one UDP socket, in their order. It may take long, and is asked off the game thread.
using UdpParties = std::function<std::vector<std::string>(std::span<const UdpPeer> peers)>;

// The kernel's answer for each peer of the socket at `local`; for those that it does not answer, one look through its
// tables, which leaves unknown those not found by then. Without `asksKernel`, as where the kernel does not answer.
std::vector<std::string> PartiesOfUdpPeers(std::span<const UdpPeer> peers, UdpPeer local, bool asksKernel = true);

// The party of a peer of the UDP socket at `local`, when the kernel tells it at once; nothing when it does not answer.
std::optional<std::string> QuickPartyOfUdpPeer(UdpPeer peer, UdpPeer local);

// A UDP socket that a process holds, as the kernel lists them: its own end, and the end that it is connected to, or
// none (address and port 0).
struct UdpSocket {
  UdpPeer own;
  UdpPeer other;
  uid_t owner = 0;
};

// The owners of the UDP sockets that take what the socket at `local` sends, as one look at every socket found them.
class UdpOwners {
 public:
  UdpOwners(std::vector<UdpSocket> sockets, UdpPeer local);
  // The peer's party; nothing for a loopback peer that no socket listed takes what is sent to.
  std::optional<std::string> PartyOf(UdpPeer peer) const;

 private:
  std::vector<UdpSocket> sockets_;  // By their own ends.
  UdpPeer local_;
};

// Every IPv4 UDP socket that a process holds, from one question to the kernel; nothing when it does not answer.
std::optional<UdpOwners> LookAtUdpSockets(UdpPeer local);
// One look at every socket, as a UDP socket's owner asks it; nothing when it cannot be had.
using UdpLookAtAll = std::function<std::optional<UdpOwners>()>;

// The parties of a UDP socket's peers, as its owner's thread asks them: at once from what is known or from the quick
// answer, and otherwise looked up on a thread of their own, so that however long a lookup takes, that thread never
// waits for one. A look at every socket answers for all peers at once, however many of them ask, so that a crowd of
// sockets that asks without end keeps no other peer from being found: each peer is found by the first look that
// begins after it asks.
class UdpPartyLookup {
 public:
  // A peer looked up longer ago than this is unknown until its answer comes.
  static constexpr auto kPatience = std::chrono::seconds(1);
  // The most peers whose parties are known or asked at once, and of them the most that wait for their lookup. When
  // all are taken, the party with the most answers known forgets its oldest, so that a crowd of sockets, however
  // large, pushes out only its own.
  static constexpr size_t kMaxKnown = 1 << 14;
  static constexpr size_t kMaxLookedUp = 1 << 10;

  using Quick = std::function<std::optional<std::string>(UdpPeer peer)>;
  // A place in the order of what the lookup is asked and answers.
  using Ticket = uint64_t;

  // Up to so many peers that wait are looked up one by one; beyond them, and whenever a peer could not wait, every
  // socket is looked at.
  static constexpr size_t kMaxAskedOneByOne = 64;

  // Without a quick answer, every peer is looked up. Without `lookAtAll`, peers are only looked up one by one.
  UdpPartyLookup(Quick quick, UdpParties lookUp, UdpLookAtAll lookAtAll = {});
  UdpPartyLookup(const UdpPartyLookup&) = delete;
  ~UdpPartyLookup();

  // The peer's party when it is known; otherwise it is looked up, and nothing is answered. A lookup that is still
  // under way after `kPatience` answers `kUnknownParty`. So does a peer beyond the most that can be looked up at once.
  std::optional<std::string> Known(UdpPeer peer);
  // The same without the quick answer, which costs a question to the kernel on the caller's thread: for a peer that
  // sends what can be dropped unasked. A peer beyond the most that can be looked up at once answers nothing, and is
  // found by the next look at every socket, which it has asked for, once it asks again.
  std::optional<std::string> KnownWithoutAsking(UdpPeer peer);
  // The place of this moment, for `Since`.
  Ticket Now();
  // The peer's party as a question to the kernel asked after `since` answered it: what is kept of the same address and
  // port from before may be of a socket that has let it go since. Otherwise it is looked up afresh, off the caller's
  // thread, and nothing is answered. A lookup that is still under way after `kPatience` answers `kUnknownParty`, as
  // does a peer beyond the most that can be looked up at once.
  std::optional<std::string> Since(UdpPeer peer, Ticket since);
  // The same, waiting for the answer, for an owner that must have it before it goes on.
  std::string Await(UdpPeer peer, Ticket since);

 private:
  using Instant = std::chrono::steady_clock::time_point;
  using Order = std::list<uint64_t>;
  struct Entry {
    std::optional<std::string> party;
    Instant since;            // Asked or answered.
    Ticket asked = 0;         // When the answer was asked, or is being.
    Order::iterator place{};  // Of an answer, among its party's.
  };

  std::optional<std::string> known(UdpPeer peer, bool mayAsk);
  // The peer's party as the last look at every socket found it, while that look is not out of date; kept for a peer
  // that waits.
  std::optional<std::string> fromLastLook(uint64_t key, UdpPeer peer, Instant now);
  void lookUp(const std::stop_token& stop);
  // Keeps the peer's party, in place of what was known or asked of it.
  void remember(uint64_t key, std::string party, Instant now, Ticket asked);
  // Takes the entry out of its party's answers, or out of those that wait.
  void unplace(const Entry& entry);
  void forget(std::unordered_map<uint64_t, Entry>::iterator entry);
  // Answers whether there is room for another entry, having made room where it could: by forgetting the answers that
  // are out of date, or else the oldest of the party that has the most.
  bool makeRoom(Instant now);

  const Quick quick_;
  const UdpParties lookUp_;
  const UdpLookAtAll lookAtAll_;
  std::mutex mutex_;
  std::condition_variable_any asked_;
  std::condition_variable answered_;
  std::unordered_map<uint64_t, Entry> known_;
  // The peers of each party whose answers are known, the oldest answer first.
  std::unordered_map<std::string, Order> answersOf_;
  size_t lookingUp_ = 0;  // Entries that wait for their answer.
  std::deque<UdpPeer> waiting_;
  // The last look at every socket, and when it began; whether a peer not found by it has asked since.
  std::optional<UdpOwners> lastLook_;
  Instant lastLookBegan_{};
  Ticket lastLookAsked_ = 0;
  Ticket order_ = 0;
  bool isLookWanted_ = false;
  std::jthread thread_;
};

}  // namespace tormelix::server
