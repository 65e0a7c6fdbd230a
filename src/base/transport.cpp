#include "base/transport.h"

#include <enet/enet.h>

#include <cstring>

namespace tormelix {
namespace {

constexpr size_t kChannelCount = 1;
constexpr size_t kMaxPacketSize = 4 << 20;  // Bounds what one packet can make its reader allocate.
constexpr int kMaxPort = 65535;

bool isPort(int port) { return port >= 0 && port <= kMaxPort; }

template <class T>
T readAt(const enet_uint8* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Whether the datagram starts a packet above the cap. ENet drops such a fragment without acknowledging it, so its
// sender would send it again for ever, and nothing after it on the channel would ever get through.
bool announcesOversizedPacket(const ENetHost& host, const enet_uint8* bytes, const enet_uint8* end) {
  const auto flags = ENET_NET_TO_HOST_16(readAt<enet_uint16>(bytes));
  if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return false;
  bytes += (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
  while (bytes + sizeof(ENetProtocolCommandHeader) <= end) {
    const enet_uint8 number = *bytes & ENET_PROTOCOL_COMMAND_MASK;
    const size_t size = number < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(*bytes) : 0;
    if (size == 0 || bytes + size > end) return false;
    ENetProtocol command{};
    std::memcpy(&command, bytes, size);
    bytes += size;
    switch (number) {
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        if (ENET_NET_TO_HOST_32(command.sendFragment.totalLength) > host.maximumPacketSize) return true;
        bytes += ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: bytes += ENET_NET_TO_HOST_16(command.sendReliable.dataLength); break;
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        bytes += ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        bytes += ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
        break;
      default: break;
    }
  }
  return false;
}

// Sees every datagram before ENet does. One that starts a packet above the cap is dropped, and its connected sender
// goes on the list that its peer's `data` points to, to be let go.
int ENET_CALLBACK refuseOversizedPackets(ENetHost* host, ENetEvent*) {
  const enet_uint8* bytes = host->receivedData;
  if (host->receivedDataLength < sizeof(enet_uint16)) return 0;
  const auto peerId = static_cast<size_t>(ENET_NET_TO_HOST_16(readAt<enet_uint16>(bytes)) &
                                          ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
  if (peerId >= host->peerCount) return 0;
  ENetPeer& peer = host->peers[peerId];
  if (!peer.data || peer.state != ENET_PEER_STATE_CONNECTED || peer.address.host != host->receivedAddress.host ||
      peer.address.port != host->receivedAddress.port ||
      !announcesOversizedPacket(*host, bytes, bytes + host->receivedDataLength)) {
    return 0;
  }
  static_cast<std::vector<Transport::PeerId>*>(peer.data)->push_back(peer.incomingPeerID);
  peer.data = nullptr;
  return 1;
}

ENetHost* createHost(const ENetAddress* address, int maxPeers) {
  static const bool kIsLibraryReady = enet_initialize() == 0;
  if (!kIsLibraryReady) return nullptr;
  ENetHost* host = enet_host_create(address, static_cast<size_t>(maxPeers), kChannelCount, 0, 0);
  if (!host) return nullptr;
  host->maximumPacketSize = kMaxPacketSize;
  host->intercept = refuseOversizedPackets;
  return host;
}

}  // namespace

std::unique_ptr<Transport> Transport::CreateClient(const std::string& localAddress) {
  ENetAddress address{.host = ENET_HOST_ANY, .port = 0};
  if (!localAddress.empty() && enet_address_set_host_ip(&address, localAddress.c_str()) != 0) return nullptr;
  ENetHost* host = createHost(localAddress.empty() ? nullptr : &address, 1);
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
  peer->data = &refused_;
  SetLiveness(peer->incomingPeerID, liveness);
  return peer->incomingPeerID;
}

std::optional<Transport::Event> Transport::Service(unsigned waitMilliseconds) {
  if (std::optional<Event> refusal = letRefusedPeerGo()) return refusal;
  ENetEvent event{};
  const int result = enet_host_service(host_, &event, waitMilliseconds);
  if (result < 0) return Event{.kind = Event::Kind::Error};
  if (result == 0) return letRefusedPeerGo();

  const PeerId peer = event.peer->incomingPeerID;
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    event.peer->data = &refused_;
    return Event{.kind = Event::Kind::Connect,
                 .peer = peer,
                 .address = event.peer->address.host,
                 .port = event.peer->address.port};
  }
  if (event.type != ENET_EVENT_TYPE_RECEIVE) return Event{.kind = Event::Kind::Disconnect, .peer = peer};
  const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
  return Event{.kind = Event::Kind::Receive, .peer = peer, .bytes = {packet->data, packet->data + packet->dataLength}};
}

// Told at once, the peer need not wait for a timeout to learn that the link is gone.
std::optional<Transport::Event> Transport::letRefusedPeerGo() {
  while (!refused_.empty()) {
    const PeerId peer = refused_.back();
    refused_.pop_back();
    // It may have gone meanwhile, and its slot have been taken by another.
    if (peerAt(peer)->state != ENET_PEER_STATE_CONNECTED || peerAt(peer)->data) continue;
    enet_peer_disconnect_now(peerAt(peer), 0);
    return Event{.kind = Event::Kind::Disconnect, .peer = peer};
  }
  return std::nullopt;
}

void Transport::Send(PeerId peer, std::string_view bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // A peer that is going away refuses the packet; its disconnect event tells the owner.
  if (packet && enet_peer_send(peerAt(peer), 0, packet) < 0) enet_packet_destroy(packet);
}

void Transport::DisconnectNow(PeerId peer) { enet_peer_disconnect_now(peerAt(peer), 0); }

void Transport::DisconnectLater(PeerId peer) { enet_peer_disconnect_later(peerAt(peer), 0); }

void Transport::SetLiveness(PeerId peer, const Liveness& liveness) {
  enet_peer_ping_interval(peerAt(peer), liveness.pingInterval);
  enet_peer_timeout(peerAt(peer), liveness.timeoutLimit, liveness.minTimeout, liveness.maxTimeout);
}

void Transport::Flush() { enet_host_flush(host_); }

int Transport::Port() const { return host_->address.port; }

ENetPeer* Transport::peerAt(PeerId peer) const { return &host_->peers[peer]; }

}  // namespace tormelix
