// The owner of a listening socket, as the client asks it of a server on this machine before it sends a password, and
// of the socket that takes a datagram, as it asks it of the game port.
#include "base/socket_owner.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>

#include "server/other_user.h"

namespace tormelix {
namespace {

sockaddr_in loopback(uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

// Ties the socket to the interface, as any user may where it is tied to none yet: it then takes only what comes in
// there.
bool tie(int socket, const char* interface) {
  return setsockopt(socket, SOL_SOCKET, SO_BINDTODEVICE, interface, static_cast<socklen_t>(std::strlen(interface))) ==
         0;
}

// Listens at the address (port 0 picks one), tied to the interface if one is named, and answers the port; -1 when it
// cannot.
int listenAt(sockaddr_in address, int& port, const char* interface = nullptr) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  socklen_t size = sizeof address;
  if (socket < 0 || (interface && !tie(socket, interface)) ||
      bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket, 1) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return -1;
  }
  port = ntohs(address.sin_port);
  return socket;
}

std::optional<uid_t> ownerAt(int port) {
  const sockaddr_in address = loopback(static_cast<uint16_t>(port));
  return ListenerOwner(reinterpret_cast<const sockaddr*>(&address));
}

TEST(ListenerOwner, IsTheUserOfTheListenerAtTheAddressOrAtEveryAddressOfItsPortAndNoneWhereNothingListens) {
  int port = 0;
  const int own = listenAt(loopback(0), port);
  ASSERT_GE(own, 0);
  EXPECT_EQ(ownerAt(port), geteuid());
  // The same address mapped into IPv6, which a client dials as the IPv4 one.
  sockaddr_in6 mapped{.sin6_family = AF_INET6,
                      .sin6_port = htons(static_cast<uint16_t>(port)),
                      .sin6_flowinfo = 0,
                      .sin6_addr = {},
                      .sin6_scope_id = 0};
  ASSERT_EQ(inet_pton(AF_INET6, "::ffff:127.0.0.1", &mapped.sin6_addr), 1);
  EXPECT_EQ(ListenerOwner(reinterpret_cast<const sockaddr*>(&mapped)), geteuid());
  close(own);
  EXPECT_EQ(ownerAt(port), std::nullopt);
  EXPECT_EQ(ListenerOwner(reinterpret_cast<const sockaddr*>(&mapped)), std::nullopt);

  sockaddr_in everywhere = loopback(0);
  everywhere.sin_addr.s_addr = htonl(INADDR_ANY);
  const int wildcard = listenAt(everywhere, port);
  ASSERT_GE(wildcard, 0);
  EXPECT_EQ(ownerAt(port), geteuid());
  close(wildcard);

  // What is sent to an address of this machine comes in on loopback, so a listener tied there takes it.
  const int tied = listenAt(loopback(0), port, "lo");
  ASSERT_GE(tied, 0);
  EXPECT_EQ(ownerAt(port), geteuid()) << "tied to loopback";
  close(tied);
}

// As the client asks it of the game port before it sends a session there. A socket tied to loopback takes what is sent
// to this machine as any other does; one tied to another interface takes none of it.
TEST(DatagramOwner, IsTheUserOfTheSocketBoundAtTheAddressOrAtEveryAddressOfItsPortAndNoneWhereNoneIs) {
  char elsewhere[IF_NAMESIZE] = {};
  struct if_nameindex* const interfaces = if_nameindex();
  for (const struct if_nameindex* each = interfaces; each && each->if_index != 0; ++each) {
    if (std::strcmp(each->if_name, "lo") != 0) std::strncpy(elsewhere, each->if_name, IF_NAMESIZE - 1);
  }
  if (interfaces) if_freenameindex(interfaces);
  for (const char* interface : {"", "lo", static_cast<const char*>(elsewhere)}) {
    if (interface == elsewhere && !*elsewhere) continue;
    for (const uint32_t bound : {htonl(INADDR_LOOPBACK), htonl(INADDR_ANY)}) {
      const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
      ASSERT_TRUE(!*interface || tie(socket, interface)) << interface;
      sockaddr_in address = loopback(0);
      address.sin_addr.s_addr = bound;
      socklen_t size = sizeof address;
      ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
      ASSERT_EQ(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
      const sockaddr_in to = loopback(ntohs(address.sin_port));
      const std::optional<uid_t> owner = interface == elsewhere ? std::nullopt : std::optional(geteuid());
      EXPECT_EQ(DatagramOwner(reinterpret_cast<const sockaddr*>(&to)), owner) << bound << " tied to " << interface;
      close(socket);
      EXPECT_EQ(DatagramOwner(reinterpret_cast<const sockaddr*>(&to)), std::nullopt) << bound << " " << interface;
    }
  }
}

TEST(ListenerOwner, IsAnotherUserWhoseProcessListensThere) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can listen as another user";
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const AsOtherUser listener(*other, [&] {
    int port = 0;
    const int socket = listenAt(loopback(0), port);
    if (socket < 0 || write(ready[1], &port, sizeof port) != sizeof port) return 1;
    char byte = 0;
    return read(done[0], &byte, 1) >= 0 ? 0 : 1;  // Listens until the test is done.
  });
  int port = 0;
  ASSERT_EQ(read(ready[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  EXPECT_EQ(ownerAt(port), other->uid);
  close(done[1]);
  for (const int end : {ready[0], ready[1], done[0]}) close(end);
}

}  // namespace
}  // namespace tormelix
