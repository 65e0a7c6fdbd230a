// Which OS user owns a socket of this machine, as the kernel's socket diagnostics tell it: the servers ask it of their
// peers, and the client of the server that it is about to trust with a password.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tormelix {

// An endpoint as the kernel's socket tables write it: sixteen address bytes (IPv4 in the first four) and a port.
struct SocketEnd {
  int family = 0;
  std::array<uint8_t, 16> address{};
  uint16_t port = 0;  // Host order.

  bool operator==(const SocketEnd&) const = default;
};

// None for an address of another family than IPv4 and IPv6.
std::optional<SocketEnd> SocketEndOf(const sockaddr* address);

// Whether the address is on this machine's loopback: 127.0.0.0/8, ::1, or 127.0.0.0/8 mapped into IPv6.
bool IsLoopback(const sockaddr* address);

// One question to the kernel: the owner of the socket of `protocol` (IPPROTO_TCP or IPPROTO_UDP) that it finds for a
// packet from `other` to `own` that comes in on loopback, as every packet between two addresses of this machine does,
// an established one first. None when it finds none, does not answer, or the socket is no process's any more.
std::optional<uid_t> AskKernelForOwner(int protocol, const SocketEnd& own, const SocketEnd& other);

// Shown each socket of a list: its own end, the end that it is connected to (address and port 0 when none), and its
// owner.
using ListedSocket = std::function<void(const SocketEnd& own, const SocketEnd& other, uid_t owner)>;
// Shows `visit` every socket of `protocol` and `family` (AF_INET or AF_INET6) that a process holds, from one question
// to the kernel, and answers whether the kernel listed them all.
bool ListSockets(int protocol, int family, const ListedSocket& visit);

// The owner of the TCP socket that would take a connection to the address: one that listens at it, or at every address
// of its port; for an IPv4 address mapped into IPv6, at the IPv4 address. None when nothing listens there or the kernel
// does not tell.
std::optional<uid_t> ListenerOwner(const sockaddr* address);

// The owner of the UDP socket that would take a datagram sent from `from` to `to`, as the kernel delivers it: one
// connected to exactly `from` first, then one bound at `to`, then one bound at every address of its port. From no
// `from`, only a socket connected to no peer is found. None when no socket would or the kernel does not tell.
std::optional<uid_t> DatagramOwner(const sockaddr* to, const sockaddr* from = nullptr);

}  // namespace tormelix
