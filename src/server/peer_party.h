// Who is on the other end of a connection, as the limits of the servers count it. On this machine every address of
// 127.0.0.0/8 is anyone's, so a loopback peer is its socket's owner, an OS user: processes of one user can read each
// other's files anyway, and no user can pass for another by changing the address it sends from. A peer from
// elsewhere is its address. A loopback peer whose owner cannot be found is one with every other such peer, and never
// with a known user.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace tormelix::server
