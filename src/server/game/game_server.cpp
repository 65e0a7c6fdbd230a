#include "server/game/game_server.h"

#include <fmt/format.h>

namespace tormelix::server {
namespace {

constexpr int kMaxPeers = 64;
// A client logs in at once after it has connected. Peers that have not logged in by then are let go, whatever else
// they have sent, and one address cannot hold more than a few slots meanwhile, so that they cannot fill every slot.
constexpr auto kPatienceWithNewcomers = std::chrono::seconds(5);
constexpr size_t kMaxNewcomersAnAddress = 8;
// A packet ends the wait at once; this only bounds the delay of a push or of stopping.
constexpr unsigned kWaitMilliseconds = 10;

}  // namespace

GameServer::GameServer(GameService& service, std::mutex& mutex, const Options& options)
    : service_(service),
      mutex_(mutex),
      options_(options),
      transport_(Transport::CreateServer(options.gamePort, kMaxPeers)) {
  Assert(transport_, fmt::format("the game server cannot listen on port {}", options.gamePort));
  port_ = transport_->Port();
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
  dropSilentNewcomers();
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
  // Whether the peer comes or goes, its id no longer stands for the player that it stood for.
  std::erase_if(peerOfUser_, [&](const auto& entry) { return entry.second == event.peer; });
  newcomers_.erase(event.peer);
  if (event.kind == Transport::Event::Kind::Connect) welcome(event.peer, event.address);
}

// The address's longest waiting newcomer makes room for this one.
void GameServer::welcome(Transport::PeerId peer, uint32_t address) {
  const auto now = std::chrono::steady_clock::now();
  std::optional<Transport::PeerId> oldest;
  size_t waiting = 0;
  for (const auto& [other, newcomer] : newcomers_) {
    if (newcomer.address != address) continue;
    ++waiting;
    if (!oldest || newcomer.since < newcomers_.at(*oldest).since) oldest = other;
  }
  if (oldest && waiting >= kMaxNewcomersAnAddress) {
    transport_->DisconnectNow(*oldest);
    newcomers_.erase(*oldest);
  }
  newcomers_[peer] = {.address = address, .since = now};
}

void GameServer::dropSilentNewcomers() {
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(newcomers_, [&](const auto& entry) {
    if (now - entry.second.since < kPatienceWithNewcomers) return false;
    transport_->DisconnectNow(entry.first);
    return true;
  });
}

void GameServer::onPacket(Transport::PeerId peer, std::string_view packet) {
  RequestMessage request;
  try {
    request = RequestMessage::Unpack(packet);
  } catch (const Error& error) {
    options_.log(fmt::format("dropped a packet: {}", EscapeForLog(error.what())));
    return;
  }

  const std::scoped_lock lock(mutex_);
  const GameService::Answer answer = service_.Serve(request);
  for (const PushMessage& push : answer.packets) transport_->Send(peer, push.Pack());
  if (!answer.userId) return;
  newcomers_.erase(peer);

  const auto earlier = peerOfUser_.find(*answer.userId);
  if (answer.isLogin && earlier != peerOfUser_.end() && earlier->second != peer) {
    transport_->Send(earlier->second, EnvelopeOf(msg::network::KickByServer{"您的账号已经在别处登录。"}).Pack());
  }
  peerOfUser_[*answer.userId] = peer;
}

void GameServer::sendWaitingPushes() {
  const std::scoped_lock lock(mutex_);
  for (const auto& [userId, packet] : std::exchange(waitingPushes_, {})) {
    if (const auto peer = peerOfUser_.find(userId); peer != peerOfUser_.end()) transport_->Send(peer->second, packet);
  }
}

}  // namespace tormelix::server
