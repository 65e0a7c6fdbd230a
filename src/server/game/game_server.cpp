#include "server/game/game_server.h"

#include <fmt/format.h>
#include <netinet/in.h>

#include <algorithm>
#include <functional>

#include "server/log_limit.h"
#include "server/peer_party.h"

namespace tormelix::server {
namespace {

// Logged-in players and newcomers have slots of their own, so that neither crowd can keep the other out; a few more
// hold peers that are being let go, however fast their sessions are taken, and peers that are still dialing in.
constexpr size_t kMaxPlayers = 64;
constexpr size_t kMaxNewcomers = 16;
constexpr size_t kMaxKicked = 8;
constexpr int kSlots = kMaxPlayers + kMaxNewcomers + kMaxKicked + 8;
// A client logs in at once after it has connected. Peers that have not logged in within the options' patience are let
// go, whatever else they have sent, and neither one party nor all of them together can hold more than a few slots
// meanwhile.
constexpr size_t kMaxNewcomersAParty = 8;
// What a peer may send while its party is looked up, far beyond a client's login or the requests that it repeats after
// a loss; a peer that sends more is let go.
constexpr size_t kMaxArrivalBytes = 256 << 10;
// A stepped server takes turns with its client on one thread, so neither can acknowledge anything while the other
// works, and a turn lasts as long as the machine makes it: the silence that gives such a peer up is far beyond any
// turn.
constexpr Transport::Liveness kSteppedPeerLiveness{1000, 32, 10 * 60 * 1000, 10 * 60 * 1000};
// A packet ends the wait at once; this only bounds the delay of a push or of stopping.
constexpr unsigned kWaitMilliseconds = 10;

// Of peers that hold slots of one kind, the one that makes room when they are all taken: the longest held of the
// party that holds the most, so that no party's crowd, however fast it dials, takes the slots of another. Between
// parties that hold as many, the one whose peer has been held longest.
template <typename Peers, typename Since>
typename Peers::iterator toLetGo(Peers& peers, Since since) {
  struct OfParty {
    size_t count = 0;
    typename Peers::iterator oldest;
  };
  std::map<std::string_view, OfParty> parties;
  for (auto each = peers.begin(); each != peers.end(); ++each) {
    OfParty& party = parties[each->second.party];
    if (party.count++ == 0 || since(each->second) < since(party.oldest->second)) party.oldest = each;
  }
  const auto most = std::ranges::max_element(parties, [&](const auto& a, const auto& b) {
    if (a.second.count != b.second.count) return a.second.count < b.second.count;
    return since(a.second.oldest->second) > since(b.second.oldest->second);
  });
  return most->second.oldest;
}

}  // namespace

GameServer::GameServer(GameService& service, std::mutex& mutex, const Options& options)
    : service_(service),
      mutex_(mutex),
      options_(options),
      parties_(
          options.gamePeerParties      ? UdpPartyLookup::Quick()
          : options.gamePeerQuickParty ? options.gamePeerQuickParty
                                       : [this](UdpPeer peer) { return QuickPartyOfUdpPeer(peer, ownEnd()); },
          [this](std::span<const UdpPeer> peers) {
            return options_.gamePeerParties ? options_.gamePeerParties(peers) : PartiesOfUdpPeers(peers, ownEnd());
          },
          options.gamePeerParties ? UdpLookAtAll() : [this] { return LookAtUdpSockets(ownEnd()); }),
      transport_(Transport::CreateServer(options.gamePort, kSlots)) {
  Assert(transport_, fmt::format("the game server cannot listen on port {}", options.gamePort));
  port_ = transport_->Port();
  // A connect that never completes holds one of the link's slots for seconds; the party that holds most gives its up.
  // A connect costs no question to the kernel here: one whose party is not known yet counts with the others not known
  // yet, and is looked up meanwhile, so that a flood from however many sockets is dropped unasked.
  transport_->ShareHalfOpenSlots([this](uint32_t address, uint16_t port) {
    return parties_.KnownWithoutAsking({.address = address, .port = port});
  });
  if (options.isStepped) return;
  thread_ = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) Step(kWaitMilliseconds);
  });
}

GameServer::~GameServer() {
  thread_ = {};
  // Told at once, the clients start redialling without waiting for a timeout.
  for (const auto& [userId, peer] : peerOfUser_) transport_->DisconnectNow(peer);
}

void GameServer::PushTo(int64_t userId, const PushMessage& push) {
  const std::scoped_lock lock(mutex_);
  waitingPushes_.emplace_back(userId, push.Pack());
}

void GameServer::Step(unsigned waitMilliseconds) {
  std::optional<Transport::Event> event = transport_->Service(waitMilliseconds);
  for (; event && event->kind != Transport::Event::Kind::Error; event = transport_->Service()) onEvent(*event);
  welcomeArrivals();
  dropSilentNewcomers();
  dropKickedPeers();
  {
    const std::scoped_lock lock(mutex_);
    service_.Tick();
    for (const auto& [userId, push] : service_.TakeWorldPushes()) waitingPushes_.emplace_back(userId, push.Pack());
  }
  runDue();
  sendWaitingPushes();
  transport_->Flush();
}

// Once a minute of the clock that the server is given, so that a test that moves the clock sees midnight at once.
void GameServer::runDue() {
  const int64_t now = options_.clock.Seconds();
  if (lastDue_ && now / 60 == lastDue_ / 60) return;
  const int64_t since = lastDue_ ? lastDue_ : now;
  lastDue_ = now;
  const std::scoped_lock lock(mutex_);
  for (const auto& [userId, peer] : peerOfUser_) {
    for (const PushMessage& push : service_.RunDue(userId, since)) transport_->Send(peer, push.Pack());
  }
}

void GameServer::onEvent(const Transport::Event& event) {
  if (event.kind == Transport::Event::Kind::Receive) return onPacket(event.peer, event.bytes);
  // Whether the peer comes or goes, its id no longer stands for what it stood for.
  forget(event.peer);
  arrivals_.erase(event.peer);
  newcomers_.erase(event.peer);
  kicked_.erase(event.peer);
  partyOf_.erase(event.peer);
  if (event.kind != Transport::Event::Kind::Connect) return;
  transport_->SetLiveness(event.peer, options_.isStepped ? kSteppedPeerLiveness : options_.peerLiveness);
  const UdpPeer from{.address = event.address, .port = event.port};
  // Its sessions go by a party found after it connected: what is kept of its address and port from before may be of
  // another socket, such as one of another user that had that port until it gave it up.
  const UdpPartyLookup::Ticket since = parties_.Now();
  // A stepped server answers on the same turn in every run.
  if (options_.isStepped) return welcome(event.peer, parties_.Await(from, since));
  if (std::optional<std::string> party = parties_.Since(from, since)) return welcome(event.peer, std::move(*party));
  arrivals_[event.peer] = {.from = from, .since = since, .packets = {}};
}

// Each peer whose party has been found is welcomed, and then served what it has sent meanwhile. A lookup takes a
// bounded time, after which the peer is unknown.
void GameServer::welcomeArrivals() {
  for (auto each = arrivals_.begin(); each != arrivals_.end();) {
    std::optional<std::string> party = parties_.Since(each->second.from, each->second.since);
    if (!party) {
      ++each;
      continue;
    }
    const Transport::PeerId peer = each->first;
    const std::vector<std::string> packets = std::move(each->second.packets);
    each = arrivals_.erase(each);
    welcome(peer, std::move(*party));
    for (const std::string& packet : packets) onPacket(peer, packet);
  }
}

// The longest waiting newcomer of the party, or of the party that holds the most, makes room for this one.
void GameServer::welcome(Transport::PeerId peer, std::string party) {
  std::optional<Transport::PeerId> oldest;
  size_t waiting = 0;
  for (const auto& [other, newcomer] : newcomers_) {
    if (newcomer.party != party) continue;
    ++waiting;
    if (!oldest || newcomer.since < newcomers_.at(*oldest).since) oldest = other;
  }
  if (waiting >= kMaxNewcomersAParty) dropNewcomer(*oldest);
  if (newcomers_.size() >= kMaxNewcomers) {
    dropNewcomer(toLetGo(newcomers_, [](const Newcomer& each) { return each.since; })->first);
  }
  partyOf_[peer] = party;
  newcomers_[peer] = {.party = std::move(party), .since = options_.steadyClock()};
}

void GameServer::dropNewcomer(Transport::PeerId peer) {
  transport_->DisconnectNow(peer);
  newcomers_.erase(peer);
}

void GameServer::dropSilentNewcomers() {
  const double now = options_.steadyClock();
  const double patience = std::chrono::duration<double>(options_.newcomerPatience).count();
  std::erase_if(newcomers_, [&](const auto& entry) {
    if (now - entry.second.since < patience) return false;
    transport_->DisconnectNow(entry.first);
    return true;
  });
}

void GameServer::onPacket(Transport::PeerId peer, std::string_view packet) {
  // It is being let go, and its session is another's.
  if (kicked_.contains(peer)) return;
  if (const auto arrival = arrivals_.find(peer); arrival != arrivals_.end()) {
    arrival->second.bytes += packet.size();
    arrival->second.packets.emplace_back(packet);
    if (arrival->second.bytes > kMaxArrivalBytes) {
      transport_->DisconnectNow(peer);
      arrivals_.erase(arrival);
    }
    return;
  }
  // What it makes the server log counts against its party, from whichever of its peers it comes.
  const auto known = partyOf_.find(peer);
  const std::string party = known == partyOf_.end() ? std::string(kUnknownParty) : known->second;
  const ServingPeer serving(party);
  RequestMessage request;
  try {
    request = RequestMessage::Unpack(packet);
  } catch (const Error& error) {
    options_.log(fmt::format("dropped a packet: {}", EscapeForLog(error.what())));
    return;
  }

  const std::scoped_lock lock(mutex_);
  const GameService::Answer answer = service_.Serve(request, party);
  for (const PushMessage& push : answer.packets) transport_->Send(peer, push.Pack());
  if (answer.userId) hand(*answer.userId, peer);
}

// A session has one peer: the one that has shown it last, by a login or any request of it, such as a resume.
void GameServer::hand(int64_t userId, Transport::PeerId peer) {
  newcomers_.erase(peer);
  if (const auto held = holders_.find(peer); held != holders_.end() && held->second.userId != userId) forget(peer);
  if (const auto earlier = peerOfUser_.find(userId); earlier != peerOfUser_.end() && earlier->second != peer) {
    kick(earlier->second);
  }
  if (!holders_.contains(peer) && holders_.size() >= kMaxPlayers) {
    // When the server is full, the player that has asked nothing for longest, of the party that holds the most, makes
    // room. Vanished peers are the first to go; a client that is still there dials again, as after any loss.
    const Transport::PeerId quietest = toLetGo(holders_, [](const Holder& each) { return each.heard; })->first;
    transport_->DisconnectNow(quietest);
    forget(quietest);
  }
  const auto party = partyOf_.find(peer);
  holders_[peer] = {.userId = userId,
                    .party = party == partyOf_.end() ? std::string(kUnknownParty) : party->second,
                    .heard = std::chrono::steady_clock::now()};
  peerOfUser_[userId] = peer;
}

void GameServer::forget(Transport::PeerId peer) {
  const auto held = holders_.find(peer);
  if (held == holders_.end()) return;
  if (const auto mapped = peerOfUser_.find(held->second.userId);
      mapped != peerOfUser_.end() && mapped->second == peer) {
    peerOfUser_.erase(mapped);
  }
  holders_.erase(held);
}

// The kick message goes first, then the link.
void GameServer::kick(Transport::PeerId peer) {
  transport_->Send(peer, EnvelopeOf(msg::network::KickByServer{"您的账号已经在别处登录。"}).Pack());
  transport_->DisconnectLater(peer);
  forget(peer);
  if (kicked_.size() >= kMaxKicked) {
    // The one kicked longest ago has had the most time to take its message.
    const auto oldest = std::ranges::min_element(kicked_, {}, [](const auto& entry) { return entry.second; });
    transport_->DisconnectNow(oldest->first);
    kicked_.erase(oldest);
  }
  kicked_[peer] = options_.steadyClock() + std::chrono::duration<double>(options_.kickedPeerPatience).count();
}

// A kicked peer that does not take its message is not waited for.
void GameServer::dropKickedPeers() {
  const double now = options_.steadyClock();
  std::erase_if(kicked_, [&](const auto& entry) {
    if (now < entry.second) return false;
    transport_->DisconnectNow(entry.first);
    return true;
  });
}

void GameServer::sendWaitingPushes() {
  const std::scoped_lock lock(mutex_);
  for (const auto& [userId, packet] : std::exchange(waitingPushes_, {})) {
    if (const auto peer = peerOfUser_.find(userId); peer != peerOfUser_.end()) transport_->Send(peer->second, packet);
  }
}

}  // namespace tormelix::server
