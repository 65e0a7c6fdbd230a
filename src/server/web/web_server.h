// One HTTP server on loopback for the account backend, the operation server, the statistics and the patch files.
// It logs no address: that of a login carries the password.
#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "server/store/store.h"
#include "server/web/operation_service.h"

namespace httplib {
class Server;
}

namespace tormelix::server {

class AccountService;
class GatedServer;

class WebServer {
 public:
  // `mutex` guards the store and the listing. Throws an Error when the port or the patch folder cannot be had.
  WebServer(Store& store, const Listing& listing, std::mutex& mutex, const Options& options);
  ~WebServer();

  int Port() const { return port_; }
  // How many password hashes the account backend has begun.
  uint64_t HashesBegun() const;

 private:
  // With the client's party (see server/peer_party.h), which is looked up only when asked for.
  using Service = std::function<Value(const UrlParamMap&, const std::function<std::string()>& party)>;

  // The service holding the mutex.
  Service locked(std::function<Value(const UrlParamMap&)> service);
  void route(std::string_view pathPattern, Service service);
  void servePatches(const std::string& folder);
  void listen(int port);

  std::mutex& mutex_;
  std::unique_ptr<AccountService> accounts_;
  std::unique_ptr<GatedServer> http_;
  int port_ = 0;
  std::jthread thread_;
};

}  // namespace tormelix::server
