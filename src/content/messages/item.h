// Server module ITEM: using, selling and composing what is in the bag.
#pragma once

#include "content/messages/replies.h"

namespace tormelix::msg::item {

struct Use {
  static constexpr std::string_view kModule = "ITEM", kAction = "GS01Use";
  int typeId = 0;
  int count = 0;
  TORMELIX_FIELDS(typeId, count)

  using Reply = Done;
};

struct Sell {
  static constexpr std::string_view kModule = "ITEM", kAction = "GS01Sell";
  int typeId = 0;
  int count = 0;
  TORMELIX_FIELDS(typeId, count)

  using Reply = Done;
};

struct Manufacture {
  static constexpr std::string_view kModule = "ITEM", kAction = "GS01Manufacture";
  int typeId = 0;
  TORMELIX_FIELDS(typeId)

  using Reply = Done;
};

// Also composes the materials that are missing.
struct OneTouchManufacture {
  static constexpr std::string_view kModule = "ITEM", kAction = "GS01OneTouchManufacture";
  int typeId = 0;
  TORMELIX_FIELDS(typeId)

  using Reply = Done;
};

}  // namespace tormelix::msg::item
