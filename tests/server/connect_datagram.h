// A game link's connect as raw bytes, which a flood sends from sockets of its own, and the login of a new account.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "base/transport.h"
#include "content/channel.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "content/messages/envelope.h"
#include "server/local_server.h"

namespace tormelix {

// A non-blocking UDP socket bound to a free port of `host`, in network order.
inline int LoopbackUdpSocket(uint32_t host = htonl(INADDR_LOOPBACK)) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {host}, .sin_zero = {}};
  if (socket >= 0 && bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

// The datagram by which a client asks for a link, as it sent it to a socket of the caller's own; empty if none came.
inline std::string ConnectDatagram() {
  const int catcher = LoopbackUdpSocket();
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(catcher, reinterpret_cast<sockaddr*>(&address), &size);
  const std::unique_ptr<Transport> client = Transport::CreateClient();
  client->Connect("127.0.0.1", ntohs(address.sin_port), {1000, 32, 5000, 15000});
  client->Flush();
  std::string datagram(1500, '\0');
  ssize_t got = -1;
  for (int tries = 0; got < 0 && tries < 1000; ++tries) {
    got = recv(catcher, datagram.data(), datagram.size(), 0);
    if (got < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  close(catcher);
  datagram.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
  return datagram;
}

namespace server {

// The game login of a new account of the server's.
inline RequestMessage NewAccountsLogin(LocalServer& server, const std::string& name) {
  const int64_t id = server.CreateAccount(name, "secret");
  return {1, std::nullopt, "AUTH", "GSUserLogin",
          ArgumentsOf(msg::auth::UserLogin{.platformName = std::string(mPLATFORM_SOLBRIN),
                                           .platformId = ForeignId{id},
                                           .platformKey = server.IssueLoginKey(name)})};
}

}  // namespace server
}  // namespace tormelix
