// The link to a game server. It dials again after every loss, and repeats every request that has had no reply.
#pragma once

#include <netinet/in.h>

#include <map>
#include <vector>

#include "base/transport.h"
#include "content/messages/envelope.h"
#include "core/object.h"
#include "core/timer.h"

namespace tormelix::NETWORK {

// Only the game server is ever connected.
inline constexpr std::string_view LOGIN_SERVER_TAG = "LOGIN_SERVER_TAG";
inline constexpr std::string_view AUTH_SERVER_TAG = "AUTH_SERVER_TAG";
inline constexpr std::string_view GAME_SERVER_TAG = "GAME_SERVER_TAG";
inline constexpr std::string_view DEFAULT_SERVER_TAG = GAME_SERVER_TAG;

enum class ConnState {
  STATE_UNINITED,  // There is no transport host.
  STATE_INITED,    // There is one, and no dial is under way.
  STATE_CONNECTING,
  STATE_CONNECTED,
  STATE_DISCONNECTING,  // Never entered: a link is closed at once.
  STATE_DISCONNECTED,   // Only while a loss is being handled.
};
using enum ConnState;

// Times are in milliseconds.
inline constexpr unsigned DEFAULT_PING_INTERVAL = 1000;
inline constexpr unsigned TIME_OUT_LIMIT = 32;
inline constexpr unsigned MIN_TIMEOUT = 5000;
inline constexpr unsigned MAX_TIMEOUT = 15000;

class clsConn;

struct HostEvent {
  clsConn* HostObj = nullptr;
  std::string_view Msg;  // The bytes of a received packet.
};

inline constexpr EventType<HostEvent> EVENT_ON_HOST_CONNECT_FAILED{"EVENT_ON_HOST_CONNECT_FAILED"};
inline constexpr EventType<HostEvent> EVENT_ON_HOST_CONNECTED{"EVENT_ON_HOST_CONNECTED"};  // After the resend.
inline constexpr EventType<HostEvent> EVENT_ON_HOST_RECEIVE{"EVENT_ON_HOST_RECEIVE"};      // After the dispatch.
inline constexpr EventType<HostEvent> EVENT_ON_HOST_DISCONNECTED{"EVENT_ON_HOST_DISCONNECTED"};

using Completion = std::function<void(bool success, const Value& reply)>;

class clsConn : public clsObject {
 public:
  struct OCI {
    std::string HostName;
    int Port = 0;
    std::string HostTag;
    unsigned PingInterval = DEFAULT_PING_INTERVAL;
    // Where the server is on this machine, the OS user whose process is to hold its port; none when the client does
    // not know it, and then the one that holds the port at the first connect is taken.
    std::optional<uid_t> Owner;
  };

  explicit clsConn(OCI oci) : oci_(std::move(oci)), serverOwner_(oci_.Owner) {}
  ~clsConn() override;

  const std::string& GetHostTag() const { return oci_.HostTag; }
  std::string GetAddress() const;
  ConnState GetState() const { return state_; }
  bool GetIsHungup() const { return isHungup_; }
  bool GetIsAutoDial() const { return isAutoDial_; }
  void SetIsAutoDial(bool isAutoDial) { isAutoDial_ = isAutoDial; }
  bool HasUnansweredRequests() const { return !msgPendingMap_.empty() || !msgToSendList_.empty(); }

  // Sends the request, or queues it while the link is down. Answers its message id. Every packet travels on the
  // transport's one channel, whatever `channelId` says.
  int64_t Send(std::string_view moduleName, std::string_view actionName, int channelId, Completion callbackFunc,
               Value::Array arguments);
  // Sends what has had no reply, in the order of its ids, and then what is queued.
  void RetrySend();
  void Disconnect();

  // The poll that drives everything else.
  void StartEventLoop();
  void StopEventLoop();

  // Closes the link while the app is in the background.
  void FollowApplication();

 private:
  void eventLoopOnce();
  void initHost();
  void connect();
  void drainEvents();
  void sendMsg(const RequestMessage& request);
  void sendResume();
  void onConnectFailed();
  void onConnect(bool isResume);
  void onReceive(std::string_view packet);
  void onDisconnect();
  void manualDisconnect();
  // Where the server is on this machine, drops the link without a word to whoever holds the game port, unless it is
  // the OS user whose server let the client in, and answers whether it dropped it: the transport may then neither send
  // nor take anything. A link that is up, or a connect just answered, is dropped also where no holder can be found.
  bool dropLinkUnlessServerHolds(bool isAnswered = false);
  // The owner of the socket that would take a datagram from this end to the game port on this machine.
  std::optional<uid_t> holderOfPort() const;

  OCI oci_;
  ConnState state_ = STATE_UNINITED;
  bool isAutoDial_ = false;
  bool isHungup_ = false;
  std::optional<bool> autoDialBeforeBackground_;
  TIMER::TimerKey eventLoopTimerId_;
  std::unique_ptr<Transport> host_;
  std::optional<Transport::PeerId> peer_;
  std::vector<RequestMessage> msgToSendList_;
  std::map<int64_t, RequestMessage> msgPendingMap_;
  // Where the last dial went, when that is this machine's loopback, and the OS user whose server let the player in:
  // the one that the client was told, or else the one that held the game port there at the first connect.
  std::optional<sockaddr_in> localServer_;
  std::optional<uid_t> serverOwner_;
  // Where the kernel sends from towards it.
  in_addr localSource_{};
  // Since the player was told that another user holds the port, until a link to the server's own user.
  bool isRefusing_ = false;
};

struct HostAddress {
  std::string Host;
  int Port = 0;
  std::optional<uid_t> Owner;  // As `clsConn::OCI::Owner`.
};

// The build's default server.
std::string GetCommonHost();
int GetCommonPort();

// Takes effect only before the first request, which creates the game connection.
void SetGameServer(const HostAddress& serverObj);

// Creates the tag's connection on first use; `isAutoConnect` matters only then.
clsConn& GetClientHostByTag(std::string_view hostTag, bool isAutoConnect);
// Null until then.
clsConn* FindClientHostByTag(std::string_view hostTag);
std::optional<ConnState> GetHostStateByTag(std::string_view hostTag);

// Neither registers the connection.
std::shared_ptr<clsConn> CreateByTag(std::string_view hostTag, bool isAutoConnect);
std::shared_ptr<clsConn> Create(std::string hostName, int port, std::string_view hostTag,
                                std::optional<uid_t> owner = std::nullopt);

}  // namespace tormelix::NETWORK
