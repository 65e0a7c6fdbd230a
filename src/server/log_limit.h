// Keeps what outside peers can make the servers log to a few lines a second each, so that one that sends nothing but
// bad requests cannot fill the operator's screen or disk, nor keep the lines of other peers and of the server out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tormelix::server {

using LogLine = std::function<void(std::string_view line)>;

// Lines written while a thread serves a peer (see `ServingPeer`) count against the peer's party (see
// server/peer_party.h): a burst of a few lines gets through, and then a few each second. All parties together have
// twenty a second, shared evenly among the parties that write, so that no party's flood leaves another's lines out.
// The first line let through after some were held back, or the first line of anyone once the party has been quiet for
// a while, is preceded by one that says how many, which counts as a line of that party. Lines written for no party
// all get through. May be called from any thread.
LogLine LimitRate(LogLine log, std::function<double()> seconds);
LogLine LimitRate(LogLine log);

// While it lives, what this thread logs is logged for the party that it names.
class ServingPeer {
 public:
  explicit ServingPeer(std::string party);
  ServingPeer(const ServingPeer&) = delete;
  ServingPeer& operator=(const ServingPeer&) = delete;
  ~ServingPeer();

 private:
  std::string earlier_;
};

}  // namespace tormelix::server
