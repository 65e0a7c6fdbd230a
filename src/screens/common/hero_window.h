// How the summon camp, the guide and the other families reach the hero screens without knowing them: the hero window,
// the fragment window, and the small equipment mark of a hero card.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/requirement.h"
#include "core/event_type.h"
#include "screens/common/features.h"

namespace tormelix {
struct RoleRow;
}
namespace tormelix::ROLE {
class clsRole;
}
namespace tormelix::EQUIPMENT {
class clsEquipment;
}
namespace tormelix::UI_BASE {
class clsUIBase;
}
namespace tormelix::engine {
class Image;
}

namespace tormelix {

// The summon camp's record of one unit.
struct SummonRoleInfo {
  int roleId = 0;
  const RoleRow* roleData = nullptr;
  std::shared_ptr<ROLE::clsRole> roleObj;  // Null for a unit that the player does not own.
};

}  // namespace tormelix

namespace tormelix::HERO_ROLE_WINDOW {

// The camp's own list of owned units, in the camp's order. The window keeps the list, not a copy, so that it walks in
// the order that the camp has after it sorts the list again.
using WalkList = std::vector<SummonRoleInfo>;
// The include rule of the camp's race tab; empty lets every entry through.
using RoleFilter = std::function<bool(const SummonRoleInfo&)>;

// The hero of `roleInfo` must be in the list.
inline constexpr FEATURES::Feature<SummonRoleInfo, std::shared_ptr<const WalkList>, RoleFilter> kHeroWindow{
    "HERO_ROLE_WINDOW"};

// On the window, each time the panel of that tab enters the scene: the guide waits for them before it points into it.
inline constexpr EventType<> EQUIP_TAB_ENTER{"HERO_ROLE_WINDOW.EQUIP_TAB_ENTER"};
inline constexpr EventType<> SKILL_TAB_ENTER{"HERO_ROLE_WINDOW.SKILL_TAB_ENTER"};

}  // namespace tormelix::HERO_ROLE_WINDOW

namespace tormelix::ROLE_DETAIL_WINDOW {

// On the player, when the shown hero wears all seven pieces, can still evolve and the evolve lesson has not been had.
inline constexpr EventType<> EVENT_ROLE_DETAIL_WINDOW_HAS_OPENED_AND_CAN_GUIDE{
    "EVENT_ROLE_DETAIL_WINDOW_HAS_OPENED_AND_CAN_GUIDE"};

// The hero window on one of the player's heroes, with no walking; the callback runs once it has closed.
inline constexpr FEATURES::Feature<std::shared_ptr<ROLE::clsRole>, FEATURES::BackCb> kRoleDetail{"ROLE_DETAIL_WINDOW"};

// The hero window as the guide sees it while it is open.
struct Window {
  virtual ~Window() = default;
  // The piece that the shown hero wears in the slot (1 to 7), or null.
  virtual std::shared_ptr<EQUIPMENT::clsEquipment> CheckEquip(int slot) const = 0;
  // The guide adds its blocking layer (GUIDE_LAYERS::NEW_ADD_MASK_LAYER, z order 10) to this screen's node.
  virtual UI_BASE::clsUIBase& GetScreen() = 0;
};

// The open hero window, or null.
std::shared_ptr<Window> GetInstance();
// The hero window says so when it opens; it ends by itself when the window is released.
void SetInstance(std::weak_ptr<Window> window);

}  // namespace tormelix::ROLE_DETAIL_WINDOW

namespace tormelix::ROLE_STAT_WINDOW {

// The stats window of a hero or of an enemy unit: its attributes with what its equipment adds, and its formations.
inline constexpr FEATURES::Feature<std::shared_ptr<ROLE::clsRole>> kRoleStat{"ROLE_STAT_WINDOW"};

}  // namespace tormelix::ROLE_STAT_WINDOW

namespace tormelix::ROLE_STARLEVEL_WINDOW {

// The fragment window: where to get the fragments of `debris` (only its first entry counts: item type id -> count
// needed). `isSummon` shows the unlock variant; `isNotRole` says that the fragment is a star skill's.
inline constexpr FEATURES::Feature<ItemCounts, bool, bool> kFragmentWindow{"ROLE_STARLEVEL_WINDOW"};

}  // namespace tormelix::ROLE_STARLEVEL_WINDOW

namespace tormelix::HERO_EQUIP_GRID_S_WIDGET {

// The mark on one equipment image of a hero card, evaluated once when it is made: the card makes a new one to refresh
// it. The image shows the worn piece's icon, a plus when the piece can be worn or crafted now, an amber plus when it
// is held but the hero's level is too low, and nothing else.
class clsHeroEquipGridSWidget {
 public:
  struct OCI {
    int EquipmentID = 0;
    int EquipPos = 0;  // 1 to 7.
    std::shared_ptr<ROLE::clsRole> RoleObj;
    engine::Image* C_Image = nullptr;
  };

  explicit clsHeroEquipGridSWidget(const OCI& oci);

  // "equip", "synthetic", "unfitted" or "no_equip".
  const std::string& GetState() const { return state_; }

 private:
  std::string state_;
};

}  // namespace tormelix::HERO_EQUIP_GRID_S_WIDGET

namespace tormelix::ROLE_EVOLVE_WINDOW {

// What one equipment slot of a hero needs.
enum SlotState {
  EQUIPMENT_OK = 1,           // A piece is worn.
  EQUIPMENT_COMPOSITION = 2,  // Not worn, not held; its item has a recipe.
  EQUIPMENT_EQUIP = 3,        // Not worn; the item is held.
  EQUIPMENT_GAINWAY = 4,      // Not worn, not held, no recipe: it must be found.
};

// The one mark that a slot shows, if any.
enum class SlotMark { none, synthesis, equip, unfitted, no_equip };

struct SlotVerdict {
  SlotState state = EQUIPMENT_GAINWAY;
  SlotMark mark = SlotMark::none;
};

// For the player's own hero. A recipe counts as possible when each of its materials is held or can be made from the
// whole bag; gas and the hero's level are left out.
SlotVerdict EvaluateSlot(const ROLE::clsRole& hero, int slot, int equipmentTypeId);

}  // namespace tormelix::ROLE_EVOLVE_WINDOW
