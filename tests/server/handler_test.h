// A new player whose requests go straight to the server's handlers.
#pragma once

#include <gtest/gtest.h>

#include "server/modules/modules.h"
#include "server/player/lifecycle.h"

namespace tormelix::server {

class HandlerTest : public testing::Test {
 protected:
  HandlerTest() { StartNewPlayer(player); }

  template <Request Message>
  typename Message::Reply Serve(const Message& message) {
    return handlers.Serve(message, player);
  }

  // Served at the instant that `at` reads then. A request sees one instant, so a test that moves a clock serves each
  // request in a context of its own.
  template <Request Message>
  typename Message::Reply ServeAt(const Clock& at, const Message& message) {
    Context request{.save = player.save, .tables = tables, .clock = at, .random = random, .ledgers = player.ledgers};
    return serveIn(request, message);
  }

  // Served at that instant, as if the fixture's clock read it.
  template <Request Message>
  typename Message::Reply ServeOn(int64_t at, const Message& message) {
    Context request{
        .save = player.save, .tables = tables, .clock = clock, .now = at, .random = random, .ledgers = player.ledgers};
    return serveIn(request, message);
  }

  // Leaves the player as it is, whatever the answer.
  template <Request Message>
  std::optional<std::string> RefusalOf(const Message& message) {
    try {
      Context copy = player;
      handlers.Serve(message, copy);
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.text;
    }
  }
  template <Request Message>
  bool IsRefused(const Message& message) {
    return RefusalOf(message).has_value();
  }

  const Handlers handlers = AllHandlers();
  const Tables tables;
  const Clock clock{[] { return 1.6e9; }, [](int64_t) { return 0; }};
  Random random{1};
  Context player{.tables = tables, .clock = clock, .random = random};

 private:
  template <Request Message>
  typename Message::Reply serveIn(Context& request, const Message& message) {
    auto reply = handlers.Serve(message, request);
    player.save = std::move(request.save);
    player.ledgers = std::move(request.ledgers);
    return reply;
  }
};

}  // namespace tormelix::server
