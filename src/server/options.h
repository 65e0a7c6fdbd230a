// How the local servers are set up.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/secrets.h"
#include "base/transport.h"
#include "content/messages/web.h"
#include "server/peer_party.h"

namespace tormelix::server {

void LogToStandardError(std::string_view line);
// Seconds of a clock that never goes back.
double SteadySeconds();

// How hard the account backend makes guessing and mass registration. It counts by party: an OS user for a peer on
// this machine, an address for one from elsewhere. Times are in seconds.
struct AccountLimits {
  // Failed logins that are free: of one party at one account; of one account from parties that never got into it;
  // of one party over all accounts, which the players of one OS user share.
  int freeFailures = 5;
  int freeAccountFailures = 10;
  int freePartyFailures = 20;
  // After them, each further failure doubles the wait before the next try, from the first delay up to the longest.
  double firstDelay = 1;
  double longestDelay = 300;
  // Failures are forgotten after this long without another.
  double forgetAfter = 3600;
  // Registrations a minute: of one party, and of all together.
  int registrationsPerParty = 10;
  int registrations = 60;
  // Each password hash takes 64 MB: so many run at once, so many more may wait, and one party has at most so many
  // running or waiting.
  int concurrentHashes = 4;
  int waitingHashes = 8;
  int hashesPerParty = 4;
  // How long a request waits for a hash to be free before it is told to try again.
  double hashPatience = 1.5;
  // At most so many parties, and so many pairs of account and party, have their failures kept.
  size_t maxParties = 1 << 14;
};

struct Options {
  std::string dataDir;    // Where accounts and saves are kept; with none they end with the server.
  std::string scriptDir;  // The folder that holds autocode/; the package's when empty.
  std::string patchDir;   // Served under /patch; with none there is never a patch.
  int webPort = 0;        // 0 picks a free port.
  int gamePort = 0;
  // How long an HTTP request has to arrive whole.
  std::chrono::milliseconds requestDeadline = std::chrono::seconds(2);
  // How long an HTTP reply waits for its reader to take some of it.
  std::chrono::milliseconds replyDeadline = std::chrono::seconds(10);
  // When a silent game-link peer is gone: the client pings every second, and a peer that has acknowledged nothing for
  // 5 to 10 s, by its round trips, is given up.
  Transport::Liveness peerLiveness{1000, 32, 5000, 10000};
  // How long a game-link peer has to log in, or resume a session, once it has connected.
  std::chrono::milliseconds newcomerPatience = std::chrono::seconds(5);
  // How long a peer whose session another has taken has to take the message that says so.
  std::chrono::milliseconds kickedPeerPatience = std::chrono::seconds(1);
  web::SigningKeys keys;
  secrets::HashCost passwordCost = secrets::HashCost::Interactive;
  AccountLimits accountLimits;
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
  // Who the game link's peers are, asked off the game thread; when empty, their sockets' owners as the kernel tells.
  UdpParties gamePeerParties;
  // Who a game-link peer is, when the game thread asks the kernel at once; when empty, the kernel is asked. Unused
  // with `gamePeerParties`, which is asked instead.
  UdpPartyLookup::Quick gamePeerQuickParty;

  // All four are called from the servers' threads.
  Clock clock = Clock::System();
  // What the account backend's waits and the game server's patience follow, so that a wall clock set back makes no
  // wait longer.
  std::function<double()> steadyClock = SteadySeconds;
  std::function<void(std::string_view line)> log = LogToStandardError;
  // Called once, with why, when the servers can no longer keep what they are told: their data folder was removed or
  // replaced under them. They have logged it, and refuse every write from then on; the program that runs them ends.
  std::function<void(std::string_view why)> stop;
};

}  // namespace tormelix::server
