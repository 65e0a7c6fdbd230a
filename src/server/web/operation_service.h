// The operation server: the server list with its states, the bulletin board and error reports.
#pragma once

#include "base/value.h"
#include "server/options.h"

namespace tormelix::server {

// The one game server, as the list shows it.
struct Listing {
  int gamePort = 0;
  int state = 1;  // 1 is "new"; 4 and 5 are maintenance.
  std::string notice;
};

// The answer to both the list and the state request, and the content of every channel's "server.txt".
Value DescribeServers(const Listing& listing);

Value ServeOperationRequest(const UrlParamMap& params, const Listing& listing, const Options& options);

}  // namespace tormelix::server
