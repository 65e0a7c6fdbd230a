// The game, account, operation and patch servers together, on loopback, for as long as this object lives.
// Its methods may be called from any thread.
#pragma once

#include <memory>

#include "server/options.h"

namespace tormelix {
struct PushMessage;
}

namespace tormelix::server {

struct Context;

class LocalServer {
 public:
  // Throws an Error when a port or a folder cannot be had.
  explicit LocalServer(Options options = {});
  ~LocalServer();

  // The base of every HTTP endpoint, such as "http://127.0.0.1:40123".
  std::string Url() const;
  int WebPort() const;
  int GamePort() const;

  // For a game server that is stepped, and from one thread only: serves the requests that have arrived.
  void Step();

  // The operator's side, by which tests and tools set a scene. Players are named by their own accounts.

  // Answers the account's id, which is its platform id. An account that exists stays as it is.
  int64_t CreateAccount(const std::string& name, const std::string& password);
  // The key that the account backend would give at a login, for a game login of the test's own.
  std::string IssueLoginKey(const std::string& accountName);
  // Creates the account's player if it has none. A client sees the change at its next login.
  void EditPlayer(const std::string& accountName, const std::function<void(Context&)>& edit);
  void PushTo(const std::string& accountName, const PushMessage& push);
  // What the server list says of the game server; states 4 and 5 keep players out with the notice.
  void SetState(int state, std::string notice = "");
  // How many password hashes the account backend has begun, as it counts them.
  uint64_t HashesBegun() const;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace tormelix::server
