/*
 * Remembers the open hero window and works out which mark an equipment slot gets. EvaluateSlot()
 * gives a state and a mark, and the constructor of the small grid widget folds the two into one
 * string, then paints the image by that string alone.
 */
#include "screens/common/hero_window.h"

#include "content/rules/crafting.h"
#include "core/import.h"
#include "core/runtime.h"
#include "engine/widgets/widget.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"

namespace tormelix::ROLE_DETAIL_WINDOW {
namespace {

struct State {
  // Weak, so that being registered does not keep the window alive: once its last owner lets go,
  // lock() gives null without anyone clearing the entry.
  std::weak_ptr<Window> open;
};

}  // namespace

std::shared_ptr<Window> GetInstance() { return ModuleState<State>().open.lock(); }

void SetInstance(std::weak_ptr<Window> window) { ModuleState<State>().open = std::move(window); }

}  // namespace tormelix::ROLE_DETAIL_WINDOW

namespace tormelix::ROLE_EVOLVE_WINDOW {

SlotVerdict EvaluateSlot(const ROLE::clsRole& hero, int slot, int equipmentTypeId) {
  // The checks run from best to worst: worn, held, craftable, to be found. A held piece is
  // therefore reported as held even when it also has a recipe.
  if (hero.GetEquipment(slot)) return {EQUIPMENT_OK, SlotMark::none};
  const EquipmentRow* equipment = EQUIPMENT::GetEquipmentInfo(equipmentTypeId);
  // An id without an equipment row is taken as the item id itself.
  const int sourceItem = equipment ? equipment->SourceItem : equipmentTypeId;
  const ItemRow* item = ITEM::GetItemInfo(sourceItem);
  if (ITEM::GetAmountByTypeId(sourceItem) > 0) {
    // An item without a row sets no level limit. With UseLevel 20, a hero at level 20 fits and one
    // at 19 does not.
    const bool fits = !item || hero.GetLevel() >= item->UseLevel;
    return {EQUIPMENT_EQUIP, fits ? SlotMark::equip : SlotMark::unfitted};
  }
  if (item && item->ManuRequirement) {
    // Missing materials change only the mark; the state still says that a recipe exists.
    const bool composable = CanSupplyRecipe(GetTables(), sourceItem, USER::GetPlayer().GetSaveData().Bag());
    return {EQUIPMENT_COMPOSITION, composable ? SlotMark::synthesis : SlotMark::no_equip};
  }
  return {EQUIPMENT_GAINWAY, SlotMark::no_equip};
}

}  // namespace tormelix::ROLE_EVOLVE_WINDOW

namespace tormelix::HERO_EQUIP_GRID_S_WIDGET {

clsHeroEquipGridSWidget::clsHeroEquipGridSWidget(const OCI& oci) {
  using namespace ROLE_EVOLVE_WINDOW;
  // RoleObj must not be null, whereas C_Image may be: the state is then worked out and nothing is
  // painted.
  const SlotVerdict verdict = EvaluateSlot(*oci.RoleObj, oci.EquipPos, oci.EquipmentID);
  switch (verdict.state) {
    case EQUIPMENT_OK: state_ = "equip"; break;
    case EQUIPMENT_EQUIP: state_ = verdict.mark == SlotMark::equip ? "synthetic" : "unfitted"; break;
    default: state_ = verdict.mark == SlotMark::synthesis ? "synthetic" : "no_equip"; break;
  }
  if (!oci.C_Image) return;
  engine::Image& image = *oci.C_Image;
  // An earlier mark on the same image may have hidden it.
  image.SetVisible(true);
  if (state_ == "equip") {
    const EquipmentRow* equipment = EQUIPMENT::GetEquipmentInfo(oci.EquipmentID);
    image.SetImage(ITEM::GetIconPathByTypeId(equipment ? equipment->SourceItem : oci.EquipmentID));
  } else if (state_ == "synthetic") {
    image.SetImage("publish/ui/hero/add2_1.png");
  } else if (state_ == "unfitted") {
    image.SetImage("publish/ui/hero/add2_2.png");
  } else {
    image.SetVisible(false);
  }
}

}  // namespace tormelix::HERO_EQUIP_GRID_S_WIDGET
