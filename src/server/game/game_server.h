// The game server's socket and thread: it hands requests to the service, and knows which peer is which player.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "base/transport.h"
#include "server/game/game_service.h"
#include "server/peer_party.h"

namespace tormelix::server {

class GameServer {
 public:
  // `mutex` guards the service and its store. Throws an Error when the port cannot be had.
  GameServer(GameService& service, std::mutex& mutex, const Options& options);
  ~GameServer();

  int Port() const { return port_; }

  // Serves all that has arrived, having waited at most that long for the first of it. The server's own thread does
  // this, unless the options leave it to the owner.
  void Step(unsigned waitMilliseconds = 0);

  // From any thread. Nothing happens when the player is not connected.
  void PushTo(int64_t userId, const PushMessage& push);

 private:
  using Instant = std::chrono::steady_clock::time_point;

  // A peer that has connected and not yet shown whose it is, by a login or a session. Its party (see
  // server/peer_party.h) is who is on the other end; since when, in seconds of the options' steady clock.
  struct Newcomer {
    std::string party;
    double since = 0;
  };
  // The peer of a player's session, and when it last sent a request of that session.
  struct Holder {
    int64_t userId = 0;
    std::string party;
    Instant heard;
  };

  // A peer that has connected while its party is being looked up, and what it has sent meanwhile.
  struct Arrival {
    UdpPeer from;
    UdpPartyLookup::Ticket since;  // Its connect's arrival.
    std::vector<std::string> packets;
    size_t bytes = 0;
  };

  UdpPeer ownEnd() const { return {.address = htonl(INADDR_LOOPBACK), .port = static_cast<uint16_t>(port_)}; }
  void onEvent(const Transport::Event& event);
  void onPacket(Transport::PeerId peer, std::string_view packet);
  void welcome(Transport::PeerId peer, std::string party);
  void welcomeArrivals();
  void dropNewcomer(Transport::PeerId peer);
  void dropSilentNewcomers();
  void hand(int64_t userId, Transport::PeerId peer);
  void forget(Transport::PeerId peer);
  void kick(Transport::PeerId peer);
  void dropKickedPeers();
  void sendWaitingPushes();
  void runDue();

  GameService& service_;
  std::mutex& mutex_;
  const Options& options_;
  UdpPartyLookup parties_;
  std::unique_ptr<Transport> transport_;
  int port_ = 0;
  std::map<int64_t, Transport::PeerId> peerOfUser_;
  std::map<Transport::PeerId, Holder> holders_;
  std::map<Transport::PeerId, Arrival> arrivals_;
  std::map<Transport::PeerId, Newcomer> newcomers_;
  // The party of each peer that has connected, until it goes.
  std::map<Transport::PeerId, std::string> partyOf_;
  // Peers told that another has taken their session, until they have gone or are dropped at that second of the
  // options' steady clock.
  std::map<Transport::PeerId, double> kicked_;
  std::vector<std::pair<int64_t, std::string>> waitingPushes_;
  int64_t lastDue_ = 0;
  std::jthread thread_;
};

}  // namespace tormelix::server
