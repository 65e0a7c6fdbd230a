// Server module EQUIPMENT: putting pieces on, and enchanting them.
#pragma once

#include "content/save_data.h"

namespace tormelix::msg::equipment {

struct Equip {
  static constexpr std::string_view kModule = "EQUIPMENT", kAction = "GS01Equip";
  int roleTypeId = 0;
  int equipmentTypeId = 0;
  int slot = 0;
  TORMELIX_FIELDS(roleTypeId, equipmentTypeId, slot)

  struct Reply {
    bool result = false;
    // Empty unless the reply brings the piece's record, so test it before reading, whatever
    // `result` says.
    std::optional<EquipmentSaveData> data;
    TORMELIX_FIELDS(result, data)
  };
};

// Names only the hero, no piece or slot, so the client learns from the reply what was put on.
struct OneTouchEquip {
  static constexpr std::string_view kModule = "EQUIPMENT", kAction = "GS01OneTouchEquip";
  int roleTypeId = 0;
  TORMELIX_FIELDS(roleTypeId)

  struct Reply {
    std::optional<std::vector<EquipmentSaveData>> data;  // The pieces that were put on.
    TORMELIX_FIELDS(data)
  };
};

// The reply of both Fumo and FumoOneTouch, so a field changed here changes for both.
struct Enchanted {
  std::optional<EquipmentSaveData> data;
  TORMELIX_FIELDS(data)
};

// Enchants one piece with the items sent along; FumoOneTouch names its piece by the same three
// fields but carries no items.
struct Fumo {
  static constexpr std::string_view kModule = "EQUIPMENT", kAction = "GS01Fumo";
  int roleTypeId = 0;
  int equipmentTypeId = 0;
  int slot = 0;
  ItemCounts items;
  TORMELIX_FIELDS(roleTypeId, equipmentTypeId, slot, items)

  using Reply = Enchanted;
};

// Finishes the enchantment for crystal.
struct FumoOneTouch {
  static constexpr std::string_view kModule = "EQUIPMENT", kAction = "GS01FumoOneTouch";
  int roleTypeId = 0;
  int equipmentTypeId = 0;
  int slot = 0;
  TORMELIX_FIELDS(roleTypeId, equipmentTypeId, slot)

  using Reply = Enchanted;
};

}  // namespace tormelix::msg::equipment
