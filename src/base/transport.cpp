#include "base/transport.h"

#include <enet/enet.h>

namespace tormelix {
namespace {

constexpr size_t kChannelCount = 1;
constexpr size_t kMaxPacketSize = 4 << 20;  // Bounds what one packet can make its reader allocate.
constexpr int kMaxPort = 65535;

bool isPort(int port) { return port >= 0 && port <= kMaxPort; }

ENetHost* createHost(const ENetAddress* address, int maxPeers) {
  static const bool kIsLibraryReady = enet_initialize() == 0;
  if (!kIsLibraryReady) return nullptr;
  ENetHost* host = enet_host_create(address, static_cast<size_t>(maxPeers), kChannelCount, 0, 0);
  if (host) host->maximumPacketSize = kMaxPacketSize;
  return host;
}

}  // namespace

std::unique_ptr<Transport> Transport::CreateClient() {
  ENetHost* host = createHost(nullptr, 1);
  return std::unique_ptr<Transport>(host ? new Transport(host) : nullptr);
}

std::unique_ptr<Transport> Transport::CreateServer(int port, int maxPeers) {
  ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
  if (!isPort(port) || enet_address_set_host_ip(&address, "127.0.0.1") != 0) return nullptr;
  ENetHost* host = createHost(&address, maxPeers);
  return std::unique_ptr<Transport>(host ? new Transport(host) : nullptr);
}

Transport::Transport(ENetHost* host) : host_(host) {}

Transport::~Transport() { enet_host_destroy(host_); }

std::optional<Transport::PeerId> Transport::Connect(const std::string& host, int port, const Liveness& liveness) {
  ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
  if (!isPort(port) || enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
  ENetPeer* peer = enet_host_connect(host_, &address, kChannelCount, 0);
  if (!peer) return std::nullopt;
  enet_peer_ping_interval(peer, liveness.pingInterval);
  enet_peer_timeout(peer, liveness.timeoutLimit, liveness.minTimeout, liveness.maxTimeout);
  return peer->incomingPeerID;
}

std::optional<Transport::Event> Transport::Service(unsigned waitMilliseconds) {
  ENetEvent event{};
  const int result = enet_host_service(host_, &event, waitMilliseconds);
  if (result < 0) return Event{.kind = Event::Kind::Error};
  if (result == 0) return std::nullopt;

  const PeerId peer = event.peer->incomingPeerID;
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    return Event{.kind = Event::Kind::Connect, .peer = peer, .address = event.peer->address.host};
  }
  if (event.type != ENET_EVENT_TYPE_RECEIVE) return Event{.kind = Event::Kind::Disconnect, .peer = peer};
  const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
  return Event{.kind = Event::Kind::Receive, .peer = peer, .bytes = {packet->data, packet->data + packet->dataLength}};
}

void Transport::Send(PeerId peer, std::string_view bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // A peer that is going away refuses the packet; its disconnect event tells the owner.
  if (packet && enet_peer_send(peerAt(peer), 0, packet) < 0) enet_packet_destroy(packet);
}

void Transport::DisconnectNow(PeerId peer) { enet_peer_disconnect_now(peerAt(peer), 0); }

void Transport::Flush() { enet_host_flush(host_); }

int Transport::Port() const { return host_->address.port; }

ENetPeer* Transport::peerAt(PeerId peer) const { return &host_->peers[peer]; }

}  // namespace tormelix
