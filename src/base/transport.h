// One end of the reliable-UDP game link: whole packets, in order, on a single channel.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace tormelix {

class Transport {
 public:
  // Names a peer from its connect event to its disconnect event; afterwards it may name another.
  using PeerId = uint16_t;

  struct Event {
    enum class Kind { Connect, Receive, Disconnect, Error };
    Kind kind = Kind::Error;
    PeerId peer = 0;
    std::string bytes{};
    // In a connect event: the peer's IPv4 address, in network order, and its port.
    uint32_t address = 0;
    uint16_t port = 0;
  };

  // How soon a silent peer is given up. Times are in milliseconds.
  struct Liveness {
    unsigned pingInterval;
    unsigned timeoutLimit;
    unsigned minTimeout;
    unsigned maxTimeout;
  };

  // Who is on the other end of a datagram, as the owner of a server counts it: from the sender's IPv4 address, in
  // network order, and its port. It answers at once, from what it knows; of a sender that it does not know yet, it
  // answers nothing, and finds out meanwhile.
  using PartyOf = std::function<std::optional<std::string>(uint32_t address, uint16_t port)>;
  // While fewer slots than `kRoomForAnyone` are free, so many connects of one party may be in their handshake at once.
  // Those whose party is not known yet count as one party.
  static constexpr size_t kMaxHalfOpenAParty = 8;
  static constexpr size_t kRoomForAnyone = 16;

  // Both answer null when no socket can be had. A server listens on loopback only; port 0 picks a free one. A client
  // sends from the local address given, or from any.
  static std::unique_ptr<Transport> CreateClient(const std::string& localAddress = "");
  static std::unique_ptr<Transport> CreateServer(int port, int maxPeers);

  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;
  ~Transport();

  // Starts a dial, whose outcome arrives as an event. Answers nothing when it cannot even start. Nothing is sent before
  // the next `Service` or `Flush`.
  std::optional<PeerId> Connect(const std::string& host, int port, const Liveness& liveness);
  // Where the peer is, as its dial found it: its IPv4 address in network order, and its port.
  std::pair<uint32_t, uint16_t> AddressOf(PeerId peer) const;
  // The next event, waiting for one at most that long. A peer that sends a packet above the cap is refused it and
  // disconnected, with an event.
  std::optional<Event> Service(unsigned waitMilliseconds = 0);
  void Send(PeerId peer, std::string_view bytes);
  // Drops the peer without waiting for its acknowledgement; no event follows.
  void DisconnectNow(PeerId peer);
  // Lets the peer go once it has acknowledged every packet sent to it, and refuses it any further one; its disconnect
  // event follows.
  void DisconnectLater(PeerId peer);
  // How soon a connected peer that acknowledges nothing is given up, with a disconnect event.
  void SetLiveness(PeerId peer, const Liveness& liveness);
  void Flush();
  int Port() const;
  // Where this end's socket sends from: its IPv4 address in network order, and its port; zeros before the kernel has
  // given it any.
  std::pair<uint32_t, uint16_t> LocalAddress() const;
  // A connect whose handshake is not complete holds a slot until the link gives it up, seconds later. From now on,
  // while the link is crowded, a connect of a party that has `kMaxHalfOpenAParty` of them is dropped as it arrives,
  // before any other work, and one that finds every slot taken has the party that holds the most such slots give up its
  // oldest one, so that a flood of connects, however fast, keeps nobody else from connecting and costs no more than
  // any other datagram.
  void ShareHalfOpenSlots(PartyOf partyOf);

 private:
  // A slot taken by a connect that has not completed its handshake, since the link first saw it so.
  struct HalfOpen {
    uint32_t address;
    uint16_t port;
    uint32_t connectId;
    std::chrono::steady_clock::time_point since;
    // Whose share it counts in: its party, or empty while it is not known yet.
    std::string share;
    std::optional<std::string> party{};
  };

  explicit Transport(_ENetHost* host);
  _ENetPeer* peerAt(PeerId peer) const;
  std::optional<Event> letRefusedPeerGo();
  static int intercept(_ENetHost* host, _ENetEvent* event);
  // Whether the connect that has just arrived may go on, having made room for it when it would find no slot.
  bool admitConnect();
  // Notes which slots are half-open, and of which party.
  void noteHalfOpen();
  void makeRoomForConnect();

  _ENetHost* host_;
  // Each connected peer's `data` points here, where it is put when it sends a packet above the cap.
  std::vector<PeerId> refused_;
  PartyOf partyOf_;
  // By slot, while `partyOf_` is set; and how many each share holds.
  std::vector<std::optional<HalfOpen>> halfOpen_;
  std::unordered_map<std::string, size_t> halfOpenOf_;
  size_t freeSlots_ = 0;
  // The shares of the connects let in since the slots were last noted, by sender.
  std::unordered_map<uint64_t, std::string> letIn_;
};

}  // namespace tormelix
