/*
 * Keeps one handler for each pair of module and action: a second registration fails an assertion,
 * and a lookup that finds nothing answers null without adding an entry.
 */
#include "server/game/handlers.h"

#include <fmt/format.h>

namespace tormelix::server {

const Handlers::Handler* Handlers::Find(const std::string& module, const std::string& action) const {
  const auto handler = handlers_.find({module, action});
  return handler == handlers_.end() ? nullptr : &handler->second;
}

void Handlers::add(std::string_view module, std::string_view action, Handler handler) {
  const bool isNew = handlers_.emplace(std::pair(module, action), std::move(handler)).second;
  Assert(isNew, fmt::format("{}.{} has two handlers", module, action));
}

}  // namespace tormelix::server
