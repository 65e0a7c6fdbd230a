#include "server/peer_party.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstring>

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

// Where the kernel gives no answer: its socket tables, looked through.
std::optional<uid_t> lookThroughTables(Link link, const Endpoint& peer, const Endpoint& local) {
  const bool isV4 = peer.family == AF_INET;
  const std::string path = fmt::format("/proc/net/{}{}", link == Link::Tcp ? "tcp" : "udp", isV4 ? "" : "6");
  FILE* table = std::fopen(path.c_str(), "re");
  if (!table) return std::nullopt;
  std::optional<uid_t> owner, ofWildcard;
  std::array<char, 512> line;
  std::fgets(line.data(), line.size(), table);  // The heading.
  while (!owner && std::fgets(line.data(), line.size(), table)) {
    std::array<char, 64> ownText{}, otherText{};
    unsigned uid = 0;
    unsigned long inode = 0;
    if (std::sscanf(line.data(), "%*s %63s %63s %*s %*s %*s %*s %u %*s %lu", ownText.data(), otherText.data(), &uid,
                    &inode) != 4 ||
        inode == 0) {
      continue;  // No process holds it any more.
    }
    Endpoint own, other;
    if (!readEndpoint(ownText.data(), peer.family, own) || !readEndpoint(otherText.data(), peer.family, other))
      continue;
    if (link == Link::Tcp) {
      if (own == peer && other == local) owner = uid;
      continue;
    }
    // A UDP socket bound to every address of its port takes what no socket of exactly that address takes.
    Endpoint wildcard = peer;
    wildcard.address = {};
    if (own == peer) owner = uid;
    if (own == wildcard) ofWildcard = uid;
  }
  std::fclose(table);
  return owner ? owner : ofWildcard;
}

}  // namespace

bool IsLoopback(const sockaddr* address) { return tormelix::IsLoopback(address); }

std::optional<uid_t> OwnerOf(Link link, const sockaddr* peer, const sockaddr* local) {
  if (!IsLoopback(peer)) return std::nullopt;
  const std::optional<Endpoint> peerEnd = endpointOf(peer), localEnd = endpointOf(local);
  if (!peerEnd || !localEnd || peerEnd->family != localEnd->family) return std::nullopt;
  // The kernel finds a TCP socket by its own end first, and a UDP socket by the end that sends to it first.
  const auto ask = [&](const Endpoint& own, const Endpoint& other) {
    return link == Link::Tcp ? askKernel(link, own, other) : askKernel(link, other, own);
  };
  if (const std::optional<uid_t> owner = ask(*peerEnd, *localEnd)) return owner;
  // When the kernel finds the server's own end, it answers for sockets of this kind, and the peer's is gone. Only a
  // kernel that does not answer has its tables looked through, which takes longer the more sockets there are.
  if (ask(*localEnd, *peerEnd)) return std::nullopt;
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
    std::array<char, INET6_ADDRSTRLEN> text{};
    const std::optional<Endpoint> endpoint = endpointOf(peer);
    if (!endpoint || !inet_ntop(endpoint->family, endpoint->address.data(), text.data(), text.size())) {
      return std::string(kUnknownParty);
    }
    return text.data();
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

}  // namespace tormelix::server
