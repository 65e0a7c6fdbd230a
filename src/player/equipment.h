// The pieces that heroes wear: putting them on, and enchanting them. The materials leave the bag at once; the piece
// comes with the reply, and is announced on its hero by one of ROLE's equipment events.
#pragma once

#include "content/save_data.h"
#include "content/tables/equipment_table.h"
#include "content/tables/role_table.h"
#include "player/char.h"

namespace tormelix::EQUIPMENT {

using tormelix::EQUIPMENT_NUM;

// One line of a piece's attributes.
struct EquipmentPropEntry {
  struct Amounts {
    double base = 0;
    double dieta = 0;  // What enchanting has added.
  };

  StatsViewRow attr_info;
  Amounts attr_value;
};

class clsEquipment : public CHAR::clsChar {
 public:
  struct OCI {
    EquipmentSaveData SaveData;
  };

  explicit clsEquipment(OCI oci) : clsChar(oci.SaveData.SId), record_(std::move(oci.SaveData)) {}

  const EquipmentSaveData& GetSaveData() const { return record_; }
  int64_t GetUserId() const { return record_.UserId; }
  int GetRoleId() const { return record_.RoleId; }
  int GetTypeId() const { return record_.TypeId; }
  int GetEquipPos() const { return record_.EquipPos; }
  int GetLevel() const { return record_.Level; }  // The enchant levels reached.
  int GetExp() const { return record_.Exp; }      // Toward the next; at the top, the last threshold.

  const EquipmentRow& GetConfig() const;
  template <class Column>
  const Column& GetAttr(Column EquipmentRow::*column) const {
    return GetConfig().*column;
  }

  // Its effects at its enchant level, and the same for display.
  std::vector<EquipmentEffect> GetEquipProp() const { return GetConfig().EffectAt(GetLevel()); }
  std::vector<EquipmentPropEntry> GetEquipmentProp() const;
  std::optional<int> GetEquipSkill() const { return GetConfig().ExtraSkill; }

  // Takes it off the player's hero, and releases it.
  void Unequip();

  // The points of the step to that enchant level; none above the top.
  std::optional<int> GetExpLimit(int level) const;
  bool HasLevel(int level) const { return GetExpLimit(level).has_value(); }
  int GetGoldPerPointCost() const;
  int GetFumoPointTotal() const;

  // Both answer whether the request was sent. The callback runs once the piece has changed.
  bool Fumo(const ItemCounts& items, std::function<void()> callback = {});
  bool FumoOneTouch(std::function<void()> callback = {});

 private:
  void onEnchanted(const std::optional<EquipmentSaveData>& data, const std::function<void()>& callback);

  EquipmentSaveData record_;
};

// Null for a type without a row.
const EquipmentRow* GetEquipmentInfo(int typeId);
// The attributes of a piece that is not worn; empty for a type without a row.
std::vector<EquipmentPropEntry> GetEquipmentPropMapBase(int typeId);

// Puts a piece on the player's hero that its record names. Null, and logged, when the hero or the type is unknown.
std::shared_ptr<clsEquipment> Load(const EquipmentSaveData& saveData);

// For an empty slot of a hero whose level is high enough. Does nothing when the bag lacks the piece.
void Equip(int roleTypeId, int equipmentTypeId, int slot);
void OneTouchEquip(int roleTypeId);

// Empty for a level without a name, such as 0.
std::string GetEnchantmentLevelStr(int level);
// The crystal that finishes the piece; 0 when it is finished.
int GetFumoOneTouchCost(const clsEquipment& piece);
// The materials that refund that many enchant points.
ItemCounts GetFumoReturn(int points);

}  // namespace tormelix::EQUIPMENT
