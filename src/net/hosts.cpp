// The address and the connection of each host tag.
#include "core/settings.h"
#include "net/connection.h"

namespace tormelix::NETWORK {
namespace {

// The map shares ownership of each connection, and no code here erases an entry, so the references
// and pointers that the lookups hand out stay good for as long as this state does.
struct State {
  std::map<std::string, HostAddress, std::less<>> hostConfig;  // Only of the tags that differ from the default.
  std::map<std::string, std::shared_ptr<clsConn>, std::less<>> hostClientMap;
};

State& state() { return ModuleState<State>(); }

// The default address has no Owner, so a connection to a loopback server then takes whoever holds
// the port at its first connect.
HostAddress addressOf(std::string_view hostTag) {
  const auto configured = state().hostConfig.find(hostTag);
  return configured != state().hostConfig.end() ? configured->second : HostAddress{GetCommonHost(), GetCommonPort()};
}

}  // namespace

std::string GetCommonHost() { return GetSettings().mHOST; }

int GetCommonPort() { return GetSettings().mPORT; }

void SetGameServer(const HostAddress& serverObj) { state().hostConfig[std::string(GAME_SERVER_TAG)] = serverObj; }

clsConn& GetClientHostByTag(std::string_view hostTag, bool isAutoConnect) {
  if (clsConn* connection = FindClientHostByTag(hostTag)) return *connection;
  // The right side of the assignment runs first, so if creating throws, no null entry is left for
  // FindClientHostByTag to find.
  return *(state().hostClientMap[std::string(hostTag)] = CreateByTag(hostTag, isAutoConnect));
}

clsConn* FindClientHostByTag(std::string_view hostTag) {
  const auto connection = state().hostClientMap.find(hostTag);
  return connection == state().hostClientMap.end() ? nullptr : connection->second.get();
}

std::optional<ConnState> GetHostStateByTag(std::string_view hostTag) {
  const clsConn* connection = FindClientHostByTag(hostTag);
  return connection ? std::optional(connection->GetState()) : std::nullopt;
}

// Without isAutoConnect there is no poll, and so no dial, until the caller starts the loop and
// allows dialling. With it, the first poll makes the transport host and a later one dials.
std::shared_ptr<clsConn> CreateByTag(std::string_view hostTag, bool isAutoConnect) {
  const HostAddress address = addressOf(hostTag);
  auto connection = Create(address.Host, address.Port, hostTag, address.Owner);
  connection->FollowApplication();
  if (isAutoConnect) {
    connection->SetIsAutoDial(true);
    connection->StartEventLoop();
  }
  return connection;
}

std::shared_ptr<clsConn> Create(std::string hostName, int port, std::string_view hostTag, std::optional<uid_t> owner) {
  return New<clsConn>({.HostName = std::move(hostName), .Port = port, .HostTag = std::string(hostTag), .Owner = owner});
}

}  // namespace tormelix::NETWORK
