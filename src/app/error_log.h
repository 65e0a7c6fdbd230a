// The file in which the errors of a player's runs can be found afterwards: log/errors.txt in the writable folder.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace tormelix {

// It belongs to the host, so it outlasts a restart of the logic, and also hears of a start that fails.
class ErrorLog {
 public:
  // A file that has grown to this size becomes errors.old.txt.
  static constexpr size_t kMostBytes = 1 << 20;

  ErrorLog(const std::string& home, Clock clock) : folder_(home + "/log"), clock_(std::move(clock)) {}

  // Appends the error under the local time. A log that cannot be written is no reason to stop the game. From any
  // thread, since the game's own server writes here too.
  void Write(std::string_view error);

 private:
  std::mutex mutex_;
  std::string folder_;
  Clock clock_;
  std::string last_;
};

}  // namespace tormelix
