// The publisher's account backend: registration, name check and login.
#pragma once

#include <mutex>

#include "server/options.h"
#include "server/store/store.h"
#include "server/web/account_guard.h"

namespace tormelix::server {

class AccountService {
 public:
  // `mutex` guards the store.
  AccountService(Store& store, std::mutex& mutex, const Options& options);

  // Answers one request's query, from a client of `party` (see server/peer_party.h), with {s, m, d}; a login or a
  // registration gives the account's login key as `d.key`. Holds the mutex only while it reads or writes the store,
  // and never while it hashes a password. May be called from any thread.
  Value Serve(const UrlParamMap& params, const std::string& party);
  // How many password hashes it has begun.
  uint64_t HashesBegun() { return guard_.HashesBegun(); }

 private:
  Value registerAccount(const UrlParamMap& params, const std::string& party);
  Value checkName(const UrlParamMap& params);
  Value logIn(const UrlParamMap& params, const std::string& party);
  // Remembers that the party got into the account, unless it is anyone's.
  void addKnownParty(int64_t accountId, const std::string& party);

  Store& store_;
  std::mutex& mutex_;
  const Options& options_;
  AccountGuard guard_;
};

}  // namespace tormelix::server
