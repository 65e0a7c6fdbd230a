// One end of the reliable-UDP game link: whole packets, in order, on a single channel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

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

  // Both answer null when no socket can be had. A server listens on loopback only; port 0 picks a free one. A client
  // sends from the local address given, or from any.
  static std::unique_ptr<Transport> CreateClient(const std::string& localAddress = "");
  static std::unique_ptr<Transport> CreateServer(int port, int maxPeers);

  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;
  ~Transport();

  // Starts a dial, whose outcome arrives as an event. Answers nothing when it cannot even start.
  std::optional<PeerId> Connect(const std::string& host, int port, const Liveness& liveness);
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

 private:
  explicit Transport(_ENetHost* host);
  _ENetPeer* peerAt(PeerId peer) const;
  std::optional<Event> letRefusedPeerGo();

  _ENetHost* host_;
  // Each connected peer's `data` points here, where it is put when it sends a packet above the cap.
  std::vector<PeerId> refused_;
};

}  // namespace tormelix
