#include "server/options.h"

#include <fmt/format.h>

namespace tormelix::server {

void LogToStandardError(std::string_view line) { fmt::print(stderr, "server: {}\n", line); }

}  // namespace tormelix::server
