// The server list, and the login to a game server. There is no logout: leaving a server restarts the client logic.
#pragma once

#include "account/operation.h"

namespace tormelix::AUTH {

// Of the last fetch; absent when that failed.
const std::optional<ServerMap>& GetServerMap();
// Null when the list has no such server.
const ServerInfo* FindServer(int serverId);

// Both absent before the login.
std::optional<int64_t> GetUserId();
std::optional<std::string> GetSessionKey();

// Fetches the server list, which replaces the last one.
void GetHost(std::function<void(const OPERATION::HostList&)> callback = {});

// Logs in with the platform account. `cb` runs on success only, once the player is loaded and the hook UserLogin has
// fired. Answers false, having sent nothing, when the list has no such server.
bool UserLogin(int serverId, std::function<void()> cb = {});

}  // namespace tormelix::AUTH
