/*
 * Keeps the last fetched server list and logs the player in to a server from it. GetHost stores
 * the list; UserLogin looks the server up there, points the network at it and sends the login. The
 * reply opens the session, from which the user id and session key are then read. GetHost must
 * therefore have answered before UserLogin can find a server.
 */
#include "account/auth.h"

#include "account/pay.h"
#include "account/platform.h"
#include "account/tencent_market.h"
#include "content/messages/auth.h"
#include "core/hook.h"
#include "core/log.h"
#include "core/settings.h"
#include "net/connection.h"
#include "net/network.h"
#include "player/user.h"

namespace tormelix::AUTH {
namespace {

using Login = msg::auth::UserLogin;

constexpr int kServersPerPage = 100;

struct State {
  // Starts as an empty list, which differs from an absent one: absent means that a fetch failed.
  std::optional<ServerMap> serverMap = ServerMap();
};

State& state() { return ModuleState<State>(); }

void onLoggedIn(const Login::Reply& reply, const std::function<void()>& cb) {
  // Comes first because the account settings choose their file by the session. Whatever the hook
  // and `cb` read or store already belongs to this player.
  NETWORK::SetSession({.userId = reply.data.Id, .key = reply.sessionKey});
  PAY::SetEnabled(reply.payEnabled);
  USER::Load(reply.data);
  HOOK::DoHook(HOOK::HookType::UserLogin);
  if (cb) cb();
  PAY::Restore(reply.billMap);
  // The remaining steps are for a player whom this login has just created.
  if (!reply.newUser) return;
  if (GetSettings().mCHANNEL_NAME == mCHANNEL_YYB_MARKET) TENCENT_MARKET::CheckStatus();
  NATIVE::TDOnCreateRole(reply.data.Id);
}

}  // namespace

const std::optional<ServerMap>& GetServerMap() { return state().serverMap; }

// The pointer leads into the stored list, and is valid only until the next GetHost answer replaces
// that list.
const ServerInfo* FindServer(int serverId) {
  const std::optional<ServerMap>& servers = GetServerMap();
  return servers && servers->contains(serverId) ? &servers->at(serverId) : nullptr;
}

std::optional<int64_t> GetUserId() {
  return NETWORK::GetSession() ? std::optional(NETWORK::GetSession()->userId) : std::nullopt;
}

std::optional<std::string> GetSessionKey() {
  return NETWORK::GetSession() ? std::optional(NETWORK::GetSession()->key) : std::nullopt;
}

void GetHost(std::function<void(const OPERATION::HostList&)> callback) {
  const std::string openid = PLATFORM::GetOpenId();
  GPrintf("GetHost openid:{}", openid);
  OPERATION::RequestHost(openid, 1, kServersPerPage,
                         [callback = std::move(callback)](const OPERATION::HostList& answer) {
                           // Stored before the callback runs, so FindServer already sees the new
                           // list from within it.
                           state().serverMap = answer.serverMap;
                           if (callback) callback(answer);
                         });
}

bool UserLogin(int serverId, std::function<void()> cb) {
  const ServerInfo* server = FindServer(serverId);
  if (!server) return false;
  // The game port is served by the process of the account server that let the player in, so the platform key that
  // this login carries goes to no other OS user's.
  NETWORK::SetGameServer({server->Host, server->Port, PLATFORM::GetAdmittingServerUser()});
  const Login login{.platformName = PLATFORM::GetPlatformName(),
                    .platformId = PLATFORM::GetPlatformId(),
                    .platformKey = PLATFORM::GetPlatformKey(),
                    .deviceId = NATIVE::GetDeviceId(),
                    .channelName = GetSettings().mCHANNEL_NAME};
  // Sent after SetGameServer, so that the login goes to the chosen server. A true answer means
  // only that the request was handed over, not that the login succeeded.
  NETWORK::Send(login, [cb = std::move(cb)](const Login::Reply& reply) { onLoggedIn(reply, cb); });
  return true;
}

}  // namespace tormelix::AUTH
