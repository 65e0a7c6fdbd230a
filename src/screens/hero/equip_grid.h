// The equipment slot cells: the enchant window's, which only picks a slot, and the hero window's, which says what the
// slot needs now and opens the equipment info window.
#pragma once

#include "screens/common/hero_window.h"
#include "ui/ui_base.h"

namespace tormelix::ROLE_EVOLVE_WINDOW {

// On a slot object, with the equipment type id: evaluate again.
inline constexpr EventType<int> EVENT_CHECK_COMPOSITION{"EVENT_CHECK_COMPOSITION"};

// Shows the piece's icon (grey while the slot is empty), its quality frame and its enchant level.
class clsEquipGrid : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    int EquipmentTypeId = 0;
    int EquipmentPos = 0;
    std::shared_ptr<ROLE::clsRole> Role;
  };

  explicit clsEquipGrid(OCI oci) : clsUIBase({.jsonPath = "publish/ui_hero_equip_grid.json"}), grid_(std::move(oci)) {}

  int GetEquipmentTypeId() const { return grid_.EquipmentTypeId; }
  int GetEquipmentPos() const { return grid_.EquipmentPos; }
  // A touch that ends on the slot calls it.
  void SetBtnForCb(std::function<void()> callback);
  void UpdateEnchantmentLevel();

 protected:
  void Init() override;

  OCI grid_;
  int shownEnchant_ = 0;
};

std::shared_ptr<clsEquipGrid> CreateEquipGrid(int equipmentTypeId, int slot, std::shared_ptr<ROLE::clsRole> hero);

}  // namespace tormelix::ROLE_EVOLVE_WINDOW

namespace tormelix::HERO_EQUIP_GRID_WIDGET {

// The slot of the hero window's equipment tab. `Parent` rebuilds its slots when an item appears.
class clsWidget : public ROLE_EVOLVE_WINDOW::clsEquipGrid {
 public:
  struct Rebuilder {
    virtual ~Rebuilder() = default;
    virtual void Refresh() = 0;
  };
  struct OCI {
    int EquipmentTypeId = 0;
    int EquipmentPos = 0;
    std::shared_ptr<ROLE::clsRole> Role;
    Rebuilder* Parent = nullptr;
  };

  explicit clsWidget(const OCI& oci);

  // "equip" once an evaluation has found the piece held and wearable; else empty.
  const std::string& GetState() const { return state_; }
  ROLE_EVOLVE_WINDOW::SlotState GetSlotState() const { return slotState_; }
  void SetTouchEnabled(bool flag);

 private:
  void Init() override;
  void OnRelease() override;

  void evaluate();

  Rebuilder* parent_;
  std::string state_;
  ROLE_EVOLVE_WINDOW::SlotState slotState_ = ROLE_EVOLVE_WINDOW::EQUIPMENT_GAINWAY;
  EVENT::ListenerRef itemListener_;
  EVENT::ListenerRef checkListener_;
};

}  // namespace tormelix::HERO_EQUIP_GRID_WIDGET
