// How the local servers are set up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/secrets.h"
#include "content/messages/web.h"

namespace tormelix::server {

void LogToStandardError(std::string_view line);

struct Options {
  std::string dataDir;    // Where accounts and saves are kept; with none they end with the server.
  std::string scriptDir;  // The folder that holds autocode/; the package's when empty.
  std::string patchDir;   // Served under /patch; with none there is never a patch.
  int webPort = 0;        // 0 picks a free port.
  int gamePort = 0;
  web::SigningKeys keys;
  secrets::HashCost passwordCost = secrets::HashCost::Interactive;
  std::optional<uint64_t> seed;  // Of the random source; unpredictable when absent.
  // The game server then has no thread, and serves only in LocalServer::Step. A client that is stepped in turn with it
  // gets each reply on the same frame in every run, however busy the machine is.
  bool isStepped = false;
  // Started for development: every account has the GM right, which the GM actions and the developer's requests ask.
  bool grantsGmRight = false;
  // New players start the forced guide; otherwise they start with every guide finished.
  bool guidesNewPlayers = false;
  // This server cannot ask a phone platform whether a login is real, so it refuses them unless told to take them on
  // trust, as a test that plays the platform does.
  bool trustsPhonePlatforms = false;

  // Both are called from the servers' threads.
  Clock clock = Clock::System();
  std::function<void(std::string_view line)> log = LogToStandardError;
};

}  // namespace tormelix::server
