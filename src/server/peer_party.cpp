#include "server/peer_party.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/socket_owner.h"

namespace tormelix::server {
namespace {

using Endpoint = SocketEnd;

std::optional<Endpoint> endpointOf(const sockaddr* address) { return SocketEndOf(address); }

std::optional<uid_t> askKernel(Link link, const Endpoint& source, const Endpoint& destination) {
  return AskKernelForOwner(link == Link::Tcp ? IPPROTO_TCP : IPPROTO_UDP, source, destination);
}

// A line of /proc/net/tcp or udp: "sl local remote state ... uid ...", addresses as the raw words in hex.
bool readEndpoint(const char* text, int family, Endpoint& endpoint) {
  endpoint.family = family;
  const int words = family == AF_INET ? 1 : 4;
  for (int each = 0; each < words; ++each) {
    unsigned word = 0;
    if (std::sscanf(text + each * 8, "%8x", &word) != 1) return false;
    std::memcpy(endpoint.address.data() + each * 4, &word, 4);
  }
  unsigned port = 0;
  if (text[words * 8] != ':' || std::sscanf(text + words * 8 + 1, "%4x", &port) != 1) return false;
  endpoint.port = static_cast<uint16_t>(port);
  return true;
}

using Instant = std::chrono::steady_clock::time_point;

// Shows `visit` each socket of the kernel's table that a process holds, by its own end, its other end and its owner,
// until `visit` answers true or the deadline has passed. The table lists every socket of its kind that anyone holds,
// and takes seconds to read at tens of thousands.
template <typename Visit>
void lookThroughTable(Link link, int family, Instant deadline, Visit visit) {
  const std::string path =
      fmt::format("/proc/net/{}{}", link == Link::Tcp ? "tcp" : "udp", family == AF_INET ? "" : "6");
  const int table = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (table < 0) return;
  constexpr size_t kPiece = 1 << 16;
  std::string text;
  bool isHeading = true, isDone = false;
  while (!isDone && std::chrono::steady_clock::now() < deadline) {
    const size_t kept = text.size();
    text.resize(kept + kPiece);
    const ssize_t size = read(table, text.data() + kept, kPiece);
    text.resize(kept + static_cast<size_t>(std::max<ssize_t>(size, 0)));
    if (size <= 0) break;
    size_t start = 0;
    for (size_t end; !isDone && (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      text[end] = '\0';
      const char* line = text.data() + start;
      if (std::exchange(isHeading, false)) continue;
      std::array<char, 64> ownText{}, otherText{};
      unsigned uid = 0;
      unsigned long inode = 0;
      Endpoint own, other;
      // A socket of inode 0 is no process's any more.
      if (std::sscanf(line, "%*s %63s %63s %*s %*s %*s %*s %u %*s %lu", ownText.data(), otherText.data(), &uid,
                      &inode) == 4 &&
          inode != 0 && readEndpoint(ownText.data(), family, own) && readEndpoint(otherText.data(), family, other)) {
        isDone = visit(own, other, static_cast<uid_t>(uid));
      }
    }
    text.erase(0, start);
  }
  close(table);
}

// Where the kernel gives no answer: its socket tables, looked through.
std::optional<uid_t> lookThroughTables(Link link, const Endpoint& peer, const Endpoint& local) {
  std::optional<uid_t> owner, ofWildcard;
  Endpoint wildcard = peer;
  wildcard.address = {};
  lookThroughTable(link, peer.family, Instant::max(), [&](const Endpoint& own, const Endpoint& other, uid_t uid) {
    if (link == Link::Tcp) {
      if (own == peer && other == local) owner = uid;
      return owner.has_value();
    }
    // A UDP socket bound to every address of its port takes what no socket of exactly that address takes.
    if (own == peer) owner = uid;
    if (own == wildcard) ofWildcard = uid;
    return owner.has_value();
  });
  return owner ? owner : ofWildcard;
}

// What the kernel tells of the peer's socket: its owner, or whether it knows of none; nothing when it does not answer.
std::optional<std::optional<uid_t>> kernelOwner(Link link, const Endpoint& peer, const Endpoint& local) {
  // The kernel finds a TCP socket by its own end first, and a UDP socket by the end that sends to it first.
  const auto ask = [&](const Endpoint& own, const Endpoint& other) {
    return link == Link::Tcp ? askKernel(link, own, other) : askKernel(link, other, own);
  };
  if (const std::optional<uid_t> owner = ask(peer, local)) return owner;
  // When the kernel finds the server's own end, it answers for sockets of this kind, and the peer's is gone.
  if (ask(local, peer)) return std::optional<uid_t>();
  return std::nullopt;
}

std::string addressParty(const Endpoint& endpoint) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (!inet_ntop(endpoint.family, endpoint.address.data(), text.data(), text.size())) {
    return std::string(kUnknownParty);
  }
  return text.data();
}

Endpoint endpointOf(UdpPeer peer) {
  Endpoint endpoint{.family = AF_INET, .port = peer.port};
  std::memcpy(endpoint.address.data(), &peer.address, 4);
  return endpoint;
}

uint64_t keyOf(UdpPeer peer) { return uint64_t{peer.address} << 16 | peer.port; }

// How long an answer is kept: a port that its socket gives up may soon be another's.
constexpr auto kKeptFor = std::chrono::seconds(10);
// However many sockets the tables hold, a look through them ends then; the peers not found by then are unknown.
constexpr auto kTableDeadline = std::chrono::milliseconds(800);

}  // namespace

bool IsLoopback(const sockaddr* address) { return tormelix::IsLoopback(address); }

std::optional<uid_t> OwnerOf(Link link, const sockaddr* peer, const sockaddr* local) {
  if (!IsLoopback(peer)) return std::nullopt;
  const std::optional<Endpoint> peerEnd = endpointOf(peer), localEnd = endpointOf(local);
  if (!peerEnd || !localEnd || peerEnd->family != localEnd->family) return std::nullopt;
  // Only a kernel that does not answer has its tables looked through, which takes longer the more sockets there are.
  if (const std::optional<std::optional<uid_t>> told = kernelOwner(link, *peerEnd, *localEnd)) return *told;
  return lookThroughTables(link, *peerEnd, *localEnd);
}

std::optional<uid_t> OwnerInTables(Link link, const sockaddr* peer, const sockaddr* local) {
  const std::optional<Endpoint> peerEnd = endpointOf(peer), localEnd = endpointOf(local);
  if (!IsLoopback(peer) || !peerEnd || !localEnd || peerEnd->family != localEnd->family) return std::nullopt;
  return lookThroughTables(link, *peerEnd, *localEnd);
}

std::string PartyOfUser(uid_t uid) { return fmt::format("user {}", uid); }

std::string PartyOf(Link link, const sockaddr* peer, const sockaddr* local) {
  if (!IsLoopback(peer)) {
    const std::optional<Endpoint> endpoint = endpointOf(peer);
    return endpoint ? addressParty(*endpoint) : std::string(kUnknownParty);
  }
  const std::optional<uid_t> owner = OwnerOf(link, peer, local);
  return owner ? PartyOfUser(*owner) : std::string(kUnknownParty);
}

std::string PartyOfSocket(int socket) {
  sockaddr_storage peer{}, local{};
  socklen_t peerSize = sizeof peer, localSize = sizeof local;
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) {
    return std::string(kUnknownParty);
  }
  return PartyOf(Link::Tcp, reinterpret_cast<sockaddr*>(&peer), reinterpret_cast<sockaddr*>(&local));
}

std::string PartyOfUdpPeer(uint32_t peerAddress, uint16_t peerPort, uint32_t localAddress, uint16_t localPort) {
  const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(peerPort), .sin_addr = {peerAddress}};
  const sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(localPort), .sin_addr = {localAddress}};
  return PartyOf(Link::Udp, reinterpret_cast<const sockaddr*>(&peer), reinterpret_cast<const sockaddr*>(&local));
}

std::vector<std::string> PartiesOfUdpPeers(std::span<const UdpPeer> peers, UdpPeer local, bool asksKernel) {
  std::vector<std::string> parties(peers.size(), std::string(kUnknownParty));
  const Endpoint localEnd = endpointOf(local);
  // Of the peers that the kernel does not answer for, by their own end, and by their port alone for a socket bound to
  // every address of it.
  std::unordered_map<uint64_t, std::vector<size_t>> byEnd, byPort;
  for (size_t each = 0; each < peers.size(); ++each) {
    const Endpoint peer = endpointOf(peers[each]);
    if (peer.address[0] != 127) {
      parties[each] = addressParty(peer);
      continue;
    }
    if (asksKernel) {
      if (const std::optional<std::optional<uid_t>> told = kernelOwner(Link::Udp, peer, localEnd)) {
        if (*told) parties[each] = PartyOfUser(**told);
        continue;
      }
    }
    byEnd[keyOf(peers[each])].push_back(each);
    byPort[peers[each].port].push_back(each);
  }
  if (byEnd.empty()) return parties;

  std::vector<bool> isExact(peers.size());
  size_t unfound = byEnd.size();
  lookThroughTable(Link::Udp, AF_INET, std::chrono::steady_clock::now() + kTableDeadline,
                   [&](const Endpoint& own, const Endpoint&, uid_t uid) {
                     uint32_t address = 0;
                     std::memcpy(&address, own.address.data(), 4);
                     if (address == 0) {
                       if (const auto found = byPort.find(own.port); found != byPort.end()) {
                         for (const size_t each : found->second) {
                           if (!isExact[each]) parties[each] = PartyOfUser(uid);
                         }
                       }
                     } else if (const auto found = byEnd.find(keyOf({address, own.port})); found != byEnd.end()) {
                       for (const size_t each : found->second) {
                         parties[each] = PartyOfUser(uid);
                         isExact[each] = true;
                       }
                       byEnd.erase(found);
                       --unfound;
                     }
                     return unfound == 0;
                   });
  return parties;
}

std::optional<std::string> QuickPartyOfUdpPeer(UdpPeer peer, UdpPeer local) {
  const Endpoint peerEnd = endpointOf(peer);
  if (peerEnd.address[0] != 127) return addressParty(peerEnd);
  const std::optional<std::optional<uid_t>> told = kernelOwner(Link::Udp, peerEnd, endpointOf(local));
  if (!told) return std::nullopt;
  return *told ? PartyOfUser(**told) : std::string(kUnknownParty);
}

UdpOwners::UdpOwners(std::vector<UdpSocket> sockets, UdpPeer local) : sockets_(std::move(sockets)), local_(local) {
  std::ranges::sort(sockets_, {}, [](const UdpSocket& socket) { return keyOf(socket.own); });
}

std::optional<std::string> UdpOwners::PartyOf(UdpPeer peer) const {
  const Endpoint peerEnd = endpointOf(peer);
  if (peerEnd.address[0] != 127) return addressParty(peerEnd);
  // As the kernel chooses which socket takes a datagram: one bound to exactly that address before one bound to every
  // address of the port, and of each, one connected to the sender before one connected to none. One connected to
  // another end takes nothing from the sender.
  const UdpSocket* taker = nullptr;
  int best = 0;
  for (const UdpPeer end : {peer, UdpPeer{.address = 0, .port = peer.port}}) {
    const auto [first, last] =
        std::ranges::equal_range(sockets_, keyOf(end), {}, [](const UdpSocket& socket) { return keyOf(socket.own); });
    for (const UdpSocket& socket : std::ranges::subrange(first, last)) {
      const bool isConnected = socket.other.port != 0;
      if (isConnected && (socket.other.address != local_.address || socket.other.port != local_.port)) continue;
      const int score = (end.address != 0 ? 2 : 0) + (isConnected ? 1 : 0) + 1;
      if (score > best) best = score, taker = &socket;
    }
  }
  if (!taker) return std::nullopt;
  return PartyOfUser(taker->owner);
}

std::optional<UdpOwners> LookAtUdpSockets(UdpPeer local) {
  std::vector<UdpSocket> sockets;
  const auto toPeer = [](const SocketEnd& end) {
    UdpPeer peer{.port = end.port};
    std::memcpy(&peer.address, end.address.data(), 4);
    return peer;
  };
  if (!ListSockets(IPPROTO_UDP, AF_INET, [&](const SocketEnd& own, const SocketEnd& other, uid_t owner) {
        sockets.push_back({.own = toPeer(own), .other = toPeer(other), .owner = owner});
      })) {
    return std::nullopt;
  }
  return UdpOwners(std::move(sockets), local);
}

UdpPartyLookup::UdpPartyLookup(Quick quick, UdpParties lookUp, UdpLookAtAll lookAtAll)
    : quick_(std::move(quick)),
      lookUp_(std::move(lookUp)),
      lookAtAll_(std::move(lookAtAll)),
      thread_([this](const std::stop_token& stop) { this->lookUp(stop); }) {}

UdpPartyLookup::~UdpPartyLookup() {
  thread_.request_stop();
  thread_ = {};
}

std::optional<std::string> UdpPartyLookup::Known(UdpPeer peer) { return known(peer, true); }

std::optional<std::string> UdpPartyLookup::KnownWithoutAsking(UdpPeer peer) { return known(peer, false); }

std::optional<std::string> UdpPartyLookup::known(UdpPeer peer, bool mayAsk) {
  const uint64_t key = keyOf(peer);
  std::unique_lock lock(mutex_);
  const Instant now = std::chrono::steady_clock::now();
  if (const auto found = known_.find(key); found != known_.end()) {
    const Entry& entry = found->second;
    if (entry.party && now - entry.since < kKeptFor) return entry.party;
    if (!entry.party) {
      // A look at every socket that has ended since it asked may have found it.
      if (std::optional<std::string> party = fromLastLook(key, peer, now)) return party;
      if (now - entry.since < kPatience) return std::nullopt;
    }
    if (!entry.party) return std::string(kUnknownParty);
    forget(found);
  }
  // A crowd of new sockets is found as fast as it can send from them, and costs no more than one question each.
  if (mayAsk && quick_) {
    const Ticket asked = ++order_;
    lock.unlock();
    std::optional<std::string> party = quick_(peer);
    lock.lock();
    if (party) {
      remember(key, *party, now, asked);
      return party;
    }
  }
  if (std::optional<std::string> party = fromLastLook(key, peer, now)) return party;
  if (lookingUp_ >= kMaxLookedUp || !makeRoom(now)) {
    // The next look at every socket finds it, for when it asks again.
    if (lookAtAll_ && !std::exchange(isLookWanted_, true)) asked_.notify_one();
    return mayAsk ? std::optional<std::string>(kUnknownParty) : std::nullopt;
  }
  known_[key] = {.party = std::nullopt, .since = now, .asked = ++order_};
  ++lookingUp_;
  waiting_.push_back(peer);
  asked_.notify_one();
  return std::nullopt;
}

UdpPartyLookup::Ticket UdpPartyLookup::Now() {
  const std::scoped_lock lock(mutex_);
  return ++order_;
}

std::optional<std::string> UdpPartyLookup::Since(UdpPeer peer, Ticket since) {
  const uint64_t key = keyOf(peer);
  const std::scoped_lock lock(mutex_);
  const Instant now = std::chrono::steady_clock::now();
  if (const auto found = known_.find(key); found != known_.end()) {
    const Entry& entry = found->second;
    if (entry.asked > since) {
      if (entry.party) return entry.party;
      if (now - entry.since < kPatience) return std::nullopt;
      return std::string(kUnknownParty);
    }
    // Its lookup, if it is still under way, may have begun before; its answer is kept as the old one's.
    forget(found);
  }
  if (lookingUp_ >= kMaxLookedUp || !makeRoom(now)) return std::string(kUnknownParty);
  known_[key] = {.party = std::nullopt, .since = now, .asked = ++order_};
  ++lookingUp_;
  waiting_.push_back(peer);
  asked_.notify_one();
  return std::nullopt;
}

std::optional<std::string> UdpPartyLookup::fromLastLook(uint64_t key, UdpPeer peer, Instant now) {
  if (!lastLook_ || now - lastLookBegan_ >= kKeptFor) return std::nullopt;
  std::optional<std::string> party = lastLook_->PartyOf(peer);
  // The look keeps it for the others, so that a crowd's answers cost no room.
  if (party && known_.contains(key)) remember(key, *party, lastLookBegan_, lastLookAsked_);
  return party;
}

std::string UdpPartyLookup::Await(UdpPeer peer, Ticket since) {
  const Instant until = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    if (std::optional<std::string> party = Since(peer, since)) return std::move(*party);
    std::unique_lock lock(mutex_);
    answered_.wait_until(lock, until, [&] {
      const auto found = known_.find(keyOf(peer));
      return found == known_.end() || found->second.party.has_value();
    });
  }
}

void UdpPartyLookup::remember(uint64_t key, std::string party, Instant now, Ticket asked) {
  auto found = known_.find(key);
  if (found != known_.end()) {
    unplace(found->second);
  } else {
    if (!makeRoom(now)) return;
    found = known_.emplace(key, Entry{.party = std::nullopt, .since = now}).first;
  }
  Order& order = answersOf_[party];
  order.push_back(key);
  found->second = {.party = std::move(party), .since = now, .asked = asked, .place = std::prev(order.end())};
}

void UdpPartyLookup::unplace(const Entry& entry) {
  if (!entry.party) {
    --lookingUp_;
    return;
  }
  const auto order = answersOf_.find(*entry.party);
  order->second.erase(entry.place);
  if (order->second.empty()) answersOf_.erase(order);
}

void UdpPartyLookup::forget(std::unordered_map<uint64_t, Entry>::iterator entry) {
  unplace(entry->second);
  known_.erase(entry);
}

bool UdpPartyLookup::makeRoom(Instant now) {
  if (known_.size() < kMaxKnown) return true;
  // Each party's answers that are out of date come first among its own.
  for (auto party = answersOf_.begin(); party != answersOf_.end();) {
    Order& order = party->second;
    while (!order.empty() && now - known_.at(order.front()).since >= kKeptFor) {
      known_.erase(order.front());
      order.pop_front();
    }
    party = order.empty() ? answersOf_.erase(party) : std::next(party);
  }
  if (known_.size() >= kMaxKnown && !answersOf_.empty()) {
    const auto most = std::ranges::max_element(answersOf_, {}, [](const auto& each) { return each.second.size(); });
    forget(known_.find(most->second.front()));
  }
  return known_.size() < kMaxKnown;
}

// All that waits is looked up together, since a look at every socket, or through the kernel's tables, answers for
// many as soon as for one.
void UdpPartyLookup::lookUp(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (asked_.wait(lock, stop, [&] { return !waiting_.empty() || isLookWanted_; })) {
    const std::vector<UdpPeer> peers(waiting_.begin(), waiting_.end());
    waiting_.clear();
    const bool looksAtAll = lookAtAll_ && (std::exchange(isLookWanted_, false) || peers.size() > kMaxAskedOneByOne);
    const Instant began = std::chrono::steady_clock::now();
    const Ticket asked = ++order_;
    lock.unlock();
    std::optional<UdpOwners> look = looksAtAll ? lookAtAll_() : std::nullopt;
    std::vector<std::optional<std::string>> parties(peers.size());
    // Those that no look finds, as one whose socket is of IPv6, are asked one by one.
    std::vector<UdpPeer> unfound;
    for (size_t each = 0; each < peers.size(); ++each) {
      if (look) parties[each] = look->PartyOf(peers[each]);
      if (!parties[each]) unfound.push_back(peers[each]);
    }
    const std::vector<std::string> found = unfound.empty() ? std::vector<std::string>() : lookUp_(unfound);
    lock.lock();
    for (size_t each = 0, next = 0; each < peers.size(); ++each) {
      if (!parties[each]) {
        parties[each] = next < found.size() ? found[next] : std::string(kUnknownParty);
        ++next;
      }
      remember(keyOf(peers[each]), std::move(*parties[each]), began, asked);
    }
    if (look) {
      lastLook_ = std::move(look);
      lastLookBegan_ = began;
      lastLookAsked_ = asked;
    }
    answered_.notify_all();
  }
}

}  // namespace tormelix::server
