// Keeps what outside peers can make the servers log to a few lines a second each, so that one that sends nothing but
// bad requests cannot fill the operator's screen or disk, nor keep the lines of other peers and of the server out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tormelix::server {

using LogLine = std::function<void(std::string_view line)>;

// Lines written while a thread serves a peer (see `ServingPeer`) count against that peer: a burst of a few lines gets
// through, and then a few each second; and all peers together have a few more each second, as one process can be any
// number of peers. The first line let through after some were held back, or the first line of anyone once the peer has
// been quiet for a while, is preceded by one that says how many. Lines written for no peer all get through. May be
// called from any thread.
LogLine LimitRate(LogLine log, std::function<double()> seconds);
LogLine LimitRate(LogLine log);

// While it lives, what this thread logs is logged for the peer that it names.
class ServingPeer {
 public:
  explicit ServingPeer(std::string peer);
  ServingPeer(const ServingPeer&) = delete;
  ServingPeer& operator=(const ServingPeer&) = delete;
  ~ServingPeer();

 private:
  std::string earlier_;
};

}  // namespace tormelix::server
