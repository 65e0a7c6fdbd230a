// The game link's ends, against a peer that keeps to no cap of ours.
#include "base/transport.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tormelix {
namespace {

using namespace std::chrono_literals;

// Must equal the cap that Transport keeps, since the cases sit on both sides of it: 4194304 bytes
// pass, 4194305 do not.
constexpr size_t kCap = 4 << 20;

// A bare ENet client that will send packets of any size.
class RawClient {
 public:
  explicit RawClient(int port) : host_(enet_host_create(nullptr, 1, 1, 0, 0)) {
    // ENet refuses to send a packet above its own host's limit. Four caps leave room for the
    // largest case, which is three.
    host_->maximumPacketSize = 4 * kCap;
    ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
    enet_address_set_host_ip(&address, "127.0.0.1");
    // This only starts the handshake, which goes on while both ends are serviced.
    peer_ = enet_host_connect(host_, &address, 1, 0);
  }
  RawClient(const RawClient&) = delete;
  // Destroying the host frees its peers as well, so peer_ needs no release of its own.
  ~RawClient() { enet_host_destroy(host_); }

  void Send(size_t size) {
    const std::string bytes(size, 'x');
    // ENet copies the bytes here, so the local string may go at once.
    enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  }

  // Whether the server has hung up.
  bool Serve() {
    // A timeout of 0 never waits, which lets one thread serve both ends in turn. The disconnect
    // event comes once, so the flag remembers it for later calls.
    ENetEvent event{};
    while (enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) isDropped_ = true;
    }
    return isDropped_;
  }

 private:
  ENetHost* host_;
  ENetPeer* peer_;
  bool isDropped_ = false;
};

TEST(Transport, APacketAboveTheCapIsRefusedAndItsSenderLetGo) {
  const struct {
    size_t size;
    bool isRefused;
  } cases[] = {{kCap, false}, {kCap + 1, true}, {3 * kCap, true}};
  for (const auto& [size, isRefused] : cases) {
    SCOPED_TRACE(size);
    const std::unique_ptr<Transport> server = Transport::CreateServer(0, 4);
    RawClient client(server->Port());
    std::vector<Transport::Event::Kind> kinds;
    std::vector<size_t> sizes;
    bool isSent = false;
    // An accepted case ends at three events, the connect and two receives. A refused one ends when
    // the client sees the hang-up, and the deadline stops either if nothing comes.
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < deadline && kinds.size() < 3;) {
      while (const std::optional<Transport::Event> event = server->Service()) {
        kinds.push_back(event->kind);
        if (event->kind == Transport::Event::Kind::Receive) sizes.push_back(event->bytes.size());
      }
      // One event so far means the connect, so nothing is sent before the link stands.
      if (!isSent && kinds.size() == 1) {
        // What follows it on the channel shows whether the channel still moves.
        client.Send(size);
        client.Send(1);
        isSent = true;
      }
      // Serve stands first in the condition because the client must be serviced on every pass,
      // whichever case is running.
      if (client.Serve() && isRefused) break;
      std::this_thread::sleep_for(1ms);
    }
    using Kind = Transport::Event::Kind;
    if (isRefused) {
      EXPECT_EQ(kinds, (std::vector{Kind::Connect, Kind::Disconnect}));
      EXPECT_TRUE(client.Serve()) << "the sender is told at once";
    } else {
      EXPECT_EQ(sizes, (std::vector<size_t>{size, 1}));
    }
  }
}

}  // namespace
}  // namespace tormelix
