// Keeps what outside peers can make the servers log to a few lines a second, so that one that sends nothing but bad
// requests cannot fill the operator's screen or disk.
#pragma once

#include <functional>
#include <string_view>

namespace tormelix::server {

using LogLine = std::function<void(std::string_view line)>;

// Lets a burst of a few lines through, and then a few each second; the first line let through after some were held
// back is preceded by one that says how many. May be called from any thread.
LogLine LimitRate(LogLine log, std::function<double()> seconds);
LogLine LimitRate(LogLine log);

}  // namespace tormelix::server
