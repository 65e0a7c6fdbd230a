// The publisher's account backend: registration, name check and login.
#pragma once

#include <mutex>

#include "server/options.h"
#include "server/store/store.h"

namespace tormelix::server {

// Answers one request's query with {s, m, d}; a login or a registration gives the account's login key as `d.key`.
// Holds `mutex`, which guards the store, only while it reads or writes it, and never while it hashes a password.
Value ServeAccountRequest(const UrlParamMap& params, Store& store, std::mutex& mutex, const Options& options);

}  // namespace tormelix::server
