// A suite whose tests share one server world with its crew, which takes a moment to make.
#pragma once

#include <gtest/gtest.h>

#include "server/game/world.h"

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

}  // namespace tormelix::server
