// The equipment info window: one piece of one slot, with the action that fits the slot, and the crafting panel that
// walks its recipe tree, crafts one step or the whole missing chain, and leads to the planets that drop what is
// missing.
#pragma once

#include <vector>

#include "screens/common/hero_window.h"
#include "ui/window/window_base.h"

namespace tormelix::ITEM_WINDOW {
// Only named here; code that uses its members has to include the full definition.
class clsItemGrid;
}
namespace tormelix::ARMATURE {
// A forward declaration is enough because the class below holds it through a shared_ptr and calls
// nothing on it here.
class clsArmature;
}

namespace tormelix::ROLE_EVOLVE_WINDOW {

inline constexpr int COMPOSE_LINE_ADD = 1;
inline constexpr int COMPOSE_LINE_SUB = 2;
inline constexpr int ITEM_ADD_TAG = 100010;
inline constexpr int kTouchLockTag = 6553697;
inline constexpr int kComposeLineMax = 5;

class clsEquipInfo : public WINDOW_BASE::clsWindowBase {
 public:
  // The hero is owned jointly, so it lives at least as long as the window's copy. The grid object
  // is held weakly: lock it before use and expect null once it has gone. A caller that sets no
  // state gets EQUIPMENT_GAINWAY.
  struct OCI {
    std::shared_ptr<ROLE::clsRole> hero;
    int EquipId = 0;
    int slot = 0;
    SlotState state = EQUIPMENT_GAINWAY;
    std::weak_ptr<clsObject> EquipmentGridObj;
  };

  explicit clsEquipInfo(OCI oci);

  SlotState GetItemStatus() const { return state_; }
  // The position is the length of the path, so an empty path gives 0 and a path of three items
  // gives 3.
  int GetComposeLinePos() const { return static_cast<int>(path_.size()); }
  // This refers to the window's own vector: a caller that keeps the reference sees later changes,
  // and iterators into it may become invalid when the path changes.
  const std::vector<int>& GetPath() const { return path_; }
  bool GetOneKeyCompAnim() const { return oneKeyAnim_; }

 protected:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;
  void afterClose() override;

 private:
  void showAttributes();
  void updateCount();
  void setupButton();
  void openCraftingPanel();
  void showPanel(int itemId, int wanted);
  void recipeView(int itemId);
  void refreshRecipe(int itemId);
  void gainView(int itemId, int wanted);
  void tapIngredient(int itemId, int count);
  void append(int itemId);
  void jumpBack(int depth);
  void onCraft();
  void oneKeyStep();
  void playCraft(std::function<void()> completion);
  void lock(bool on);
  void equip();
  // Without a tap the argument is an empty std::function, which throws if it is called, so test it
  // first.
  void putCell(std::string_view holder, int itemId, std::function<void()> tap = {});

  OCI oci_;
  SlotState state_;
  SlotState stateBefore_;
  int sourceItem_ = 0;
  std::vector<int> path_;
  int targetLinePos_ = 1;
  bool oneKeyAnim_ = false;
  bool panelOpen_ = false;
  std::vector<int> ingredients_;
  std::vector<EVENT::ListenerRef> recipeListeners_;
  EVENT::ListenerRef sourceListener_;
  std::shared_ptr<ARMATURE::clsArmature> highlight_;
  engine::Vec2 infoPlace_;
  engine::Vec2 getPlace_;
};

std::shared_ptr<clsEquipInfo> CreateEquipInfo(std::shared_ptr<ROLE::clsRole> hero, int equipmentTypeId, int slot,
                                              SlotState state, clsObject* slotObject);

}  // namespace tormelix::ROLE_EVOLVE_WINDOW
