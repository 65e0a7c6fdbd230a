#include "base/socket_owner.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tormelix {
namespace {

// The first twelve bytes of an IPv4 address mapped into IPv6.
constexpr std::array<uint8_t, 12> kMapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

}  // namespace

std::optional<SocketEnd> SocketEndOf(const sockaddr* address) {
  SocketEnd end;
  if (address->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(address);
    end.family = AF_INET;
    std::memcpy(end.address.data(), &in->sin_addr, 4);
    end.port = ntohs(in->sin_port);
    return end;
  }
  if (address->sa_family == AF_INET6) {
    const auto* in = reinterpret_cast<const sockaddr_in6*>(address);
    end.family = AF_INET6;
    std::memcpy(end.address.data(), &in->sin6_addr, 16);
    end.port = ntohs(in->sin6_port);
    return end;
  }
  return std::nullopt;
}

bool IsLoopback(const sockaddr* address) {
  const std::optional<SocketEnd> end = SocketEndOf(address);
  if (!end) return false;
  const auto& bytes = end->address;
  if (end->family == AF_INET) return bytes[0] == 127;
  static constexpr std::array<uint8_t, 16> kLoopback6{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  return bytes == kLoopback6 || (std::equal(kMapped.begin(), kMapped.end(), bytes.begin()) && bytes[12] == 127);
}

namespace {

// The interface that every packet between two addresses of this machine comes in on: the kernel gives loopback this
// index in every network namespace.
constexpr uint32_t kLoopbackInterface = 1;

// Opens a channel to the kernel's socket diagnostics and sends it the question; -1 when it cannot.
int askKernel(int protocol, int family, const SocketEnd& own, const SocketEnd& other, uint16_t flags) {
  const int channel = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
  if (channel < 0) return -1;
  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } question{};
  question.header.nlmsg_len = sizeof question;
  question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  question.header.nlmsg_flags = flags;
  question.request.sdiag_family = static_cast<uint8_t>(family);
  question.request.sdiag_protocol = static_cast<uint8_t>(protocol);
  question.request.idiag_states = ~0U;
  question.request.id.idiag_sport = htons(own.port);
  question.request.id.idiag_dport = htons(other.port);
  std::memcpy(question.request.id.idiag_src, own.address.data(), 16);
  std::memcpy(question.request.id.idiag_dst, other.address.data(), 16);
  question.request.id.idiag_cookie[0] = question.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
  // The kernel finds the socket for a packet that comes in on that interface: from none, it would pass over every
  // socket tied to one, and such a socket takes what is sent on loopback as any other does.
  if (!(flags & NLM_F_DUMP)) question.request.id.idiag_if = kLoopbackInterface;
  sockaddr_nl kernel{.nl_family = AF_NETLINK};
  if (sendto(channel, &question, sizeof question, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) !=
      static_cast<ssize_t>(sizeof question)) {
    close(channel);
    return -1;
  }
  return channel;
}

SocketEnd endOf(int family, const uint32_t (&address)[4], uint16_t port) {
  SocketEnd end{.family = family, .port = ntohs(port)};
  std::memcpy(end.address.data(), address, family == AF_INET ? 4 : 16);
  return end;
}

}  // namespace

std::optional<uid_t> AskKernelForOwner(int protocol, const SocketEnd& own, const SocketEnd& other) {
  const int channel = askKernel(protocol, own.family, own, other, NLM_F_REQUEST);
  if (channel < 0) return std::nullopt;
  std::optional<uid_t> owner;
  alignas(nlmsghdr) std::array<char, 8192> answer;
  const ssize_t size = recv(channel, answer.data(), answer.size(), 0);
  const auto* header = reinterpret_cast<const nlmsghdr*>(answer.data());
  if (size > 0 && NLMSG_OK(header, static_cast<size_t>(size)) && header->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
      header->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
    // A socket that no process holds any more, such as one that waits out its close, is told as user 0.
    const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    if (found->idiag_inode != 0) owner = found->idiag_uid;
  }
  close(channel);
  return owner;
}

bool ListSockets(int protocol, int family, const ListedSocket& visit) {
  const int channel =
      askKernel(protocol, family, SocketEnd{.family = family}, SocketEnd{.family = family}, NLM_F_REQUEST | NLM_F_DUMP);
  if (channel < 0) return false;
  // The kernel sends its list in pieces no larger than what the reader takes at once.
  std::vector<char> answer(1 << 16);
  bool isWhole = false, isBroken = false;
  while (!isWhole && !isBroken) {
    const ssize_t size = recv(channel, answer.data(), answer.size(), 0);
    if (size <= 0) break;
    int left = static_cast<int>(size);
    for (auto* header = reinterpret_cast<const nlmsghdr*>(answer.data()); !isWhole && NLMSG_OK(header, left);
         header = NLMSG_NEXT(header, left)) {
      if (header->nlmsg_type == NLMSG_DONE) {
        isWhole = true;
      } else if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY) {
        isBroken = true;
        break;
      } else if (header->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
        if (found->idiag_inode == 0) continue;
        visit(endOf(family, found->id.idiag_src, found->id.idiag_sport),
              endOf(family, found->id.idiag_dst, found->id.idiag_dport), found->idiag_uid);
      }
    }
  }
  close(channel);
  return isWhole;
}

std::optional<uid_t> ListenerOwner(const sockaddr* address) {
  std::optional<SocketEnd> end = SocketEndOf(address);
  if (!end) return std::nullopt;
  // A connection to an IPv4 address mapped into IPv6 is one to the IPv4 address, whose listeners the kernel keeps
  // with those of IPv4.
  if (end->family == AF_INET6 && std::equal(kMapped.begin(), kMapped.end(), end->address.begin())) {
    std::array<uint8_t, 16> v4{};
    std::copy_n(end->address.begin() + kMapped.size(), 4, v4.begin());
    end = SocketEnd{.family = AF_INET, .address = v4, .port = end->port};
  }
  // From no address and port, a packet matches no established socket, so the kernel finds the listener.
  return AskKernelForOwner(IPPROTO_TCP, *end, SocketEnd{.family = end->family});
}

std::optional<uid_t> DatagramOwner(const sockaddr* to, const sockaddr* from) {
  const std::optional<SocketEnd> end = SocketEndOf(to);
  if (!end) return std::nullopt;
  std::optional<SocketEnd> sender = from ? SocketEndOf(from) : SocketEnd{.family = end->family};
  if (!sender || sender->family != end->family) return std::nullopt;
  // The kernel finds the UDP socket that takes a datagram from the first end to the second, by the lookup that
  // delivers it.
  return AskKernelForOwner(IPPROTO_UDP, *sender, *end);
}

}  // namespace tormelix
