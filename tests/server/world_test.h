// A suite whose tests share one server world with its crew, which takes a moment to make.
#pragma once

#include <gtest/gtest.h>

#include "server/game/world.h"
#include "server/modules/modules.h"
#include "server/player/lifecycle.h"

namespace tormelix::server {

class WorldTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables = new Tables();
    store = new Store("");
    world = new World(*store, *tables, 7);
    world->GetCrew();
  }
  static void TearDownTestSuite() {
    delete world;
    delete store;
    delete tables;
  }

  static inline Tables* tables = nullptr;
  static inline Store* store = nullptr;
  static inline World* world = nullptr;
};

// Players of that world, each kept in the store after every request, as the service would keep them.
class PlayersTest : public WorldTest {
 protected:
  struct Player {
    UserSaveData save;
    Value ledgers;
  };

  Context ContextOf(Player& player) {
    return {.save = player.save,
            .tables = *tables,
            .clock = clock,
            .random = random,
            .ledgers = player.ledgers,
            .world = world,
            .gmRight = gmRight};
  }

  Player NewPlayer(int level) {
    Context context{.tables = *tables, .clock = clock, .random = random, .ledgers = Value::Map(), .world = world};
    context.save.Id = store->AddPlayer("test", std::to_string(++accounts));
    StartNewPlayer(context);
    context.save.Level = level;
    Player player{context.save, context.ledgers};
    Save(player);
    return player;
  }

  void Save(const Player& player) { store->SavePlayer(player.save.Id, {Encode(player.save), player.ledgers}); }

  // At this test's time. A refused request leaves the player as it was.
  template <Request Message>
  typename Message::Reply Serve(Player& player, const Message& message) {
    Context context = ContextOf(player);
    auto reply = handlers.Serve(message, context);
    player = {std::move(context.save), std::move(context.ledgers)};
    Save(player);
    return reply;
  }

  template <Request Message>
  std::optional<std::string> RefusalOf(Player& player, const Message& message) {
    try {
      Serve(player, message);
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.text;
    }
  }

  static inline int accounts = 0;

  double now = 1.7e9;    // A Tuesday, 22:13 in UTC.
  bool gmRight = false;  // As a server started for development grants it.
  const Clock clock{[this] { return now; }, [](int64_t) { return 0; }};
  Random random{1};
  const Handlers handlers = AllHandlers();
};

}  // namespace tormelix::server
