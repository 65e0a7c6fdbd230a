// The publisher's account backend: registration, name check and login.
#pragma once

#include "server/options.h"
#include "server/store/store.h"

namespace tormelix::server {

// Answers one request's query with {s, m, d}.
Value ServeAccountRequest(const UrlParamMap& params, Store& store, const Options& options);

}  // namespace tormelix::server
