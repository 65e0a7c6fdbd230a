#include "base/transport.h"

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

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

uint64_t endpointKey(const ENetAddress& address) { return uint64_t{address.host} << 16 | address.port; }

size_t peerIdOf(const enet_uint8* bytes) {
  return static_cast<size_t>(ENET_NET_TO_HOST_16(readAt<enet_uint16>(bytes)) &
                             ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
}

// Whether the datagram asks for a connection: it names no peer, and its first command is a connect.
bool asksToConnect(const ENetHost& host) {
  const enet_uint8* bytes = host.receivedData;
  if (host.receivedDataLength < sizeof(enet_uint16) || peerIdOf(bytes) != ENET_PROTOCOL_MAXIMUM_PEER_ID) return false;
  const auto flags = ENET_NET_TO_HOST_16(readAt<enet_uint16>(bytes));
  const size_t header =
      (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
  return host.receivedDataLength >= header + sizeof(ENetProtocolCommandHeader) &&
         (bytes[header] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

// Whether the datagram starts a packet above the cap, from a connected peer, which then goes on the list that its
// `data` points to, to be let go; the datagram is dropped.
bool refuseOversizedPacket(ENetHost* host) {
  const enet_uint8* bytes = host->receivedData;
  if (host->receivedDataLength < sizeof(enet_uint16)) return false;
  const size_t peerId = peerIdOf(bytes);
  if (peerId >= host->peerCount) return false;
  ENetPeer& peer = host->peers[peerId];
  if (!peer.data || peer.state != ENET_PEER_STATE_CONNECTED || peer.address.host != host->receivedAddress.host ||
      peer.address.port != host->receivedAddress.port ||
      !announcesOversizedPacket(*host, bytes, bytes + host->receivedDataLength)) {
    return false;
  }
  static_cast<std::vector<Transport::PeerId>*>(peer.data)->push_back(peer.incomingPeerID);
  peer.data = nullptr;
  return true;
}

// The transport whose host this thread is servicing, for the host's intercept, which ENet hands only the host. One of
// the few values of a thread that the design allows.
thread_local Transport* serviced = nullptr;

}  // namespace

// Sees every datagram before ENet does.
int ENET_CALLBACK Transport::intercept(ENetHost* host, ENetEvent*) {
  if (refuseOversizedPacket(host)) return 1;
  if (serviced && serviced->partyOf_ && asksToConnect(*host)) return serviced->admitConnect() ? 0 : 1;
  return 0;
}

namespace {

ENetHost* createHost(const ENetAddress* address, int maxPeers) {
  static const bool kIsLibraryReady = enet_initialize() == 0;
  if (!kIsLibraryReady) return nullptr;
  ENetHost* host = enet_host_create(address, static_cast<size_t>(maxPeers), kChannelCount, 0, 0);
  if (!host) return nullptr;
  host->maximumPacketSize = kMaxPacketSize;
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

Transport::Transport(ENetHost* host) : host_(host) { host_->intercept = intercept; }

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

std::pair<uint32_t, uint16_t> Transport::AddressOf(PeerId peer) const {
  const ENetAddress& address = peerAt(peer)->address;
  return {address.host, address.port};
}

std::optional<Transport::Event> Transport::Service(unsigned waitMilliseconds) {
  if (std::optional<Event> refusal = letRefusedPeerGo()) return refusal;
  if (partyOf_) noteHalfOpen();
  ENetEvent event{};
  Transport* const outer = std::exchange(serviced, this);
  const int result = enet_host_service(host_, &event, waitMilliseconds);
  serviced = outer;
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

std::pair<uint32_t, uint16_t> Transport::LocalAddress() const {
  sockaddr_in own{};
  socklen_t size = sizeof own;
  if (getsockname(host_->socket, reinterpret_cast<sockaddr*>(&own), &size) != 0 || own.sin_family != AF_INET) {
    return {0, 0};
  }
  return {own.sin_addr.s_addr, ntohs(own.sin_port)};
}

void Transport::ShareHalfOpenSlots(PartyOf partyOf) {
  partyOf_ = std::move(partyOf);
  halfOpen_.assign(host_->peerCount, std::nullopt);
}

bool Transport::admitConnect() {
  const ENetAddress& sender = host_->receivedAddress;
  const std::string party = partyOf_(sender.host, sender.port).value_or("");
  if (const auto held = halfOpenOf_.find(party);
      freeSlots_ < kRoomForAnyone && held != halfOpenOf_.end() && held->second >= kMaxHalfOpenAParty) {
    return false;
  }
  makeRoomForConnect();
  ++halfOpenOf_[party];
  if (freeSlots_ > 0) --freeSlots_;
  letIn_[endpointKey(sender)] = party;
  return true;
}

void Transport::noteHalfOpen() {
  const auto now = std::chrono::steady_clock::now();
  halfOpenOf_.clear();
  freeSlots_ = 0;
  for (size_t slot = 0; slot < host_->peerCount; ++slot) {
    const ENetPeer& peer = host_->peers[slot];
    if (peer.state == ENET_PEER_STATE_DISCONNECTED) ++freeSlots_;
    std::optional<HalfOpen>& halfOpen = halfOpen_[slot];
    if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
      halfOpen.reset();
      continue;
    }
    if (!halfOpen || halfOpen->address != peer.address.host || halfOpen->port != peer.address.port ||
        halfOpen->connectId != peer.connectID) {
      const auto letIn = letIn_.find(endpointKey(peer.address));
      halfOpen = HalfOpen{.address = peer.address.host,
                          .port = peer.address.port,
                          .connectId = peer.connectID,
                          .since = now,
                          .share = letIn == letIn_.end() ? std::string() : letIn->second};
    }
    if (!halfOpen->party) halfOpen->party = partyOf_(halfOpen->address, halfOpen->port);
    if (!halfOpen->share.empty() || !halfOpen->party) ++halfOpenOf_[halfOpen->share];
  }
  letIn_.clear();
  // A connect let in before its party was known counts with those until it is known, and then with its party's, so
  // that a crowd of new sockets holds the share of the unknown only while it is looked up. One that its party's share
  // has no room for is given up, unannounced, so that the crowd holds no more than any party may.
  for (size_t slot = 0; slot < halfOpen_.size(); ++slot) {
    std::optional<HalfOpen>& halfOpen = halfOpen_[slot];
    if (!halfOpen || !halfOpen->share.empty() || !halfOpen->party) continue;
    size_t& held = halfOpenOf_[*halfOpen->party];
    if (freeSlots_ < kRoomForAnyone && held >= kMaxHalfOpenAParty) {
      enet_peer_reset(&host_->peers[slot]);
      halfOpen.reset();
      ++freeSlots_;
      continue;
    }
    halfOpen->share = *halfOpen->party;
    ++held;
  }
}

void Transport::makeRoomForConnect() {
  const ENetAddress& sender = host_->receivedAddress;
  noteHalfOpen();
  for (size_t slot = 0; slot < host_->peerCount; ++slot) {
    const ENetPeer& peer = host_->peers[slot];
    // A connect sent again while its slot is there takes no other.
    if (peer.state == ENET_PEER_STATE_DISCONNECTED ||
        (peer.address.host == sender.host && peer.address.port == sender.port)) {
      return;
    }
  }

  // Of the party that holds the most, the oldest; between parties that hold as many, the one whose oldest is older.
  struct OfParty {
    size_t count = 0;
    size_t oldest = 0;
  };
  std::map<std::string, OfParty, std::less<>> parties;
  for (size_t slot = 0; slot < halfOpen_.size(); ++slot) {
    const std::optional<HalfOpen>& halfOpen = halfOpen_[slot];
    if (!halfOpen) continue;
    OfParty& party = parties[halfOpen->party.value_or("")];
    if (party.count++ == 0 || halfOpen->since < halfOpen_[party.oldest]->since) party.oldest = slot;
  }
  if (parties.empty()) return;
  const auto most = std::ranges::max_element(parties, [&](const auto& a, const auto& b) {
    if (a.second.count != b.second.count) return a.second.count < b.second.count;
    return halfOpen_[a.second.oldest]->since > halfOpen_[b.second.oldest]->since;
  });
  // It has not been announced, so it goes without a word.
  enet_peer_reset(&host_->peers[most->second.oldest]);
  --halfOpenOf_[halfOpen_[most->second.oldest]->share];
  halfOpen_[most->second.oldest].reset();
}

ENetPeer* Transport::peerAt(PeerId peer) const { return &host_->peers[peer]; }

}  // namespace tormelix
