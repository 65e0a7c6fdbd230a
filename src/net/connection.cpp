#include "net/connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include "base/socket_owner.h"
#include "core/const.h"
#include "core/event.h"
#include "core/log.h"
#include "net/completions.h"
#include "net/network.h"
#include "ui/window/msg_box.h"

namespace tormelix::NETWORK {
namespace {

constexpr double kPollPeriod = 0.1;

constexpr const char* kOtherServer = "服务器不是原来的服务器，没有发送请求";

// The address that a dial reached, when it is this machine's loopback. The unspecified address dials this machine.
std::optional<sockaddr_in> localServerOf(const Transport& host, Transport::PeerId peer) {
  const auto [address, port] = host.AddressOf(peer);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}, .sin_zero = {}};
  if (server.sin_addr.s_addr == htonl(INADDR_ANY)) server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (!IsLoopback(reinterpret_cast<const sockaddr*>(&server))) return std::nullopt;
  return server;
}

// The address that the kernel sends from to the server, for a socket bound at every address.
in_addr sourceTowards(const sockaddr_in& server) {
  in_addr source{htonl(INADDR_LOOPBACK)};
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in own{};
  socklen_t size = sizeof own;
  if (probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
      getsockname(probe, reinterpret_cast<sockaddr*>(&own), &size) == 0) {
    source = own.sin_addr;
  }
  if (probe >= 0) close(probe);
  return source;
}

}  // namespace

// Told at once, the server does not keep the peer of a restarted client until it times out.
clsConn::~clsConn() { manualDisconnect(); }

std::string clsConn::GetAddress() const { return fmt::format("{}:{}", oci_.HostName, oci_.Port); }

int64_t clsConn::Send(std::string_view moduleName, std::string_view actionName, int, Completion callbackFunc,
                      Value::Array arguments) {
  const int64_t msgId = genMsgId();
  AwaitReply(msgId,
             [self = Ref(this), msgId, callbackFunc = std::move(callbackFunc)](bool success, const Value& reply) {
               self->msgPendingMap_.erase(msgId);
               if (callbackFunc) callbackFunc(success, reply);
             });

  RequestMessage request{msgId, GetSession(), std::string(moduleName), std::string(actionName), std::move(arguments)};
  if (state_ == STATE_CONNECTED) {
    sendMsg(msgPendingMap_[msgId] = std::move(request));
  } else {
    msgToSendList_.push_back(std::move(request));
  }
  return msgId;
}

void clsConn::RetrySend() {
  // Whatever is queued was handed over after whatever is pending, so the ids give the order of both.
  for (RequestMessage& request : std::exchange(msgToSendList_, {}))
    msgPendingMap_.emplace(request.id, std::move(request));
  for (const auto& [msgId, request] : msgPendingMap_) sendMsg(request);
}

void clsConn::Disconnect() {
  manualDisconnect();
  onDisconnect();
}

void clsConn::StartEventLoop() {
  if (eventLoopTimerId_) {
    GPWarnf("eventLoopTimerId existed, stop it first,hosttag={},address={}", oci_.HostTag, GetAddress());
    return;
  }
  eventLoopTimerId_ = TIMER::ObjCallFre(this, kPollPeriod, [this] { eventLoopOnce(); });
}

void clsConn::StopEventLoop() {
  if (!eventLoopTimerId_) {
    GPWarnf("eventLoopTimerId not found, hosttag={},address={}", oci_.HostTag, GetAddress());
    return;
  }
  TIMER::ObjRemoveTimer(this, eventLoopTimerId_);
}

void clsConn::FollowApplication() {
  AddEventListener(EVENT::GetGlobalTarget(), CONST::EVENT_APP_DID_ENTER_BACKGROUND, [this] {
    // A second notice in a row must not save the "off" that the first one set.
    if (!autoDialBeforeBackground_) autoDialBeforeBackground_ = isAutoDial_;
    isAutoDial_ = false;
    Disconnect();
  });
  AddEventListener(EVENT::GetGlobalTarget(), CONST::EVENT_APP_WILL_ENTER_FOREGROUND, [this] {
    isAutoDial_ = std::exchange(autoDialBeforeBackground_, std::nullopt).value_or(isAutoDial_);
  });
}

void clsConn::eventLoopOnce() {
  if (state_ == STATE_UNINITED) {
    initHost();
  } else if (isAutoDial_ && state_ != STATE_CONNECTING && state_ != STATE_CONNECTED) {
    connect();
  } else {
    drainEvents();
  }
}

void clsConn::initHost() {
  host_ = Transport::CreateClient();
  if (host_) {
    state_ = STATE_INITED;
  } else {
    GPWarn("create host error!");
  }
}

void clsConn::connect() {
  state_ = STATE_CONNECTING;
  GPrintf("try to connect hosttag={},address={}", oci_.HostTag, GetAddress());
  peer_ = host_->Connect(oci_.HostName, oci_.Port, {oci_.PingInterval, TIME_OUT_LIMIT, MIN_TIMEOUT, MAX_TIMEOUT});
  if (!peer_) return onConnectFailed();
  localServer_ = localServerOf(*host_, *peer_);
  if (localServer_) localSource_ = sourceTowards(*localServer_);
  if (!dropLinkUnlessServerHolds()) host_->Flush();
}

void clsConn::drainEvents() {
  if (!host_) Fail(fmt::format("enet_host not found in {} while state={}", oci_.HostTag, static_cast<int>(state_)));
  // A loss ends the loop by dropping the host, also when a handler closes the link.
  while (host_ && !dropLinkUnlessServerHolds()) {
    const std::optional<Transport::Event> event = host_->Service();
    if (!event) return;
    switch (event->kind) {
      case Transport::Event::Kind::Connect: onConnect(std::exchange(isHungup_, false)); break;
      case Transport::Event::Kind::Receive: onReceive(event->bytes); break;
      case Transport::Event::Kind::Disconnect:
      case Transport::Event::Kind::Error: onDisconnect(); break;
    }
  }
}

void clsConn::sendMsg(const RequestMessage& request) {
  if (state_ != STATE_CONNECTED || dropLinkUnlessServerHolds()) return;
  host_->Send(*peer_, request.Pack());
  // Left to the next poll, every request would wait up to a tenth of a second before it even set out.
  host_->Flush();
}

void clsConn::sendResume() {
  using msg::network::Resume;
  sendMsg({genMsgId(), GetSession(), std::string(Resume::kModule), std::string(Resume::kAction)});
}

void clsConn::onConnectFailed() {
  state_ = STATE_INITED;
  GPWarnf("connect failed! hosttag={},address={}", oci_.HostTag, GetAddress());
  DispatchEvent(EVENT_ON_HOST_CONNECT_FAILED, {this});
}

void clsConn::onConnect(bool isResume) {
  state_ = STATE_CONNECTED;
  GPrintf("connected,tag={},address={}", oci_.HostTag, GetAddress());
  // Unless the client was told whose it is, the server that lets the client in first is the one that its session and
  // requests go to for the rest of the run.
  if (localServer_ && !serverOwner_) serverOwner_ = holderOfPort();
  if (dropLinkUnlessServerHolds(true)) return;
  isRefusing_ = false;
  if (!msgPendingMap_.empty()) GPWarnf("msg found retry in msgPendingMap on reConnected! hosttag={}", oci_.HostTag);
  if (!msgToSendList_.empty()) GPWarnf("msg found retry in msgToSendList on reConnected! hosttag={}", oci_.HostTag);
  if (isResume) sendResume();
  RetrySend();
  DispatchEvent(EVENT_ON_HOST_CONNECTED, {this});
}

void clsConn::onReceive(std::string_view packet) {
  GPrintf("onReceive,tag={}", oci_.HostTag);
  GDoProtocol(packet);
  DispatchEvent(EVENT_ON_HOST_RECEIVE, {this, packet});
}

void clsConn::onDisconnect() {
  state_ = STATE_DISCONNECTED;
  GPrintf("onDisconnect,tag={}", oci_.HostTag);
  if (!msgPendingMap_.empty())
    GPWarnf("there is msg in msgPendingMap still while onDisconnect,hosttag={}", oci_.HostTag);
  if (!msgToSendList_.empty())
    GPWarnf("there is msg in msgToSendList still while onDisconnect,hosttag={}", oci_.HostTag);
  DispatchEvent(EVENT_ON_HOST_DISCONNECTED, {this});
  isHungup_ = true;
  peer_.reset();
  host_.reset();
  state_ = STATE_UNINITED;
}

std::optional<uid_t> clsConn::holderOfPort() const {
  auto [address, port] = host_->LocalAddress();
  if (address == htonl(INADDR_ANY)) address = localSource_.s_addr;
  const sockaddr_in own{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}, .sin_zero = {}};
  return DatagramOwner(reinterpret_cast<const sockaddr*>(&*localServer_), reinterpret_cast<const sockaddr*>(&own));
}

bool clsConn::dropLinkUnlessServerHolds(bool isAnswered) {
  const bool isUp = state_ == STATE_CONNECTED;
  // Where the client knows no user yet, it dials whatever holds the port, and learns its holder at the connect.
  if (!localServer_ || (!serverOwner_ && !isUp)) return false;
  // The kernel is asked which socket takes a datagram from this very socket: one that is connected to it comes first.
  const std::optional<uid_t> holder = holderOfPort();
  if (holder && holder == serverOwner_) return false;
  // Where no socket would take what is sent, a dial goes on as it would, and waits out its timeout. What comes on a
  // link that is up, or of a connect that something has just answered, is taken from no holder that cannot be found.
  if (!holder && !isUp) return false;
  if (!holder && !isAnswered) {
    // As when the server was killed: the link is dialled again, and goes on once the server is back.
    GPWarnf("no socket that can be found holds the game port of {}; the link to it is dropped", GetAddress());
  } else if (!std::exchange(isRefusing_, true)) {
    if (holder) {
      GPWarnf("the game port of {} is held by user {}, not by user {} whose server let the player in; nothing was sent",
              GetAddress(), *holder, serverOwner_ ? fmt::to_string(*serverOwner_) : "unknown");
    } else {
      GPWarnf("who holds the game port of {} cannot be learned; nothing was sent", GetAddress());
    }
    MSG_BOX::CreateTips(kOtherServer);
  }
  // Dropped without a word on the wire: dropping the host sends nothing.
  onDisconnect();
  return true;
}

void clsConn::manualDisconnect() {
  // The hang-up goes only where a request would: on this machine, to the server that let the client in, and not to
  // another user who took its port before the link's next poll could find it.
  if (!peer_ || (localServer_ && (!serverOwner_ || holderOfPort() != serverOwner_))) return;
  host_->DisconnectNow(*peer_);
  host_->Flush();
}

}  // namespace tormelix::NETWORK
