/*
 * Builds an equipment slot cell from the piece worn there, and in the hero window keeps its mark
 * in step with what the player holds. The base cell draws the icon, quality and enchant level and
 * leaves the four marks hidden; clsWidget then judges the slot and shows at most one of them. The
 * judgement also picks what to listen for, so that a change among the player's items leads to a
 * new judgement or to a rebuild by the parent.
 */
#include "screens/hero/equip_grid.h"

#include "core/event.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/hero/equip_info.h"
#include "ui/shader.h"
#include "ui/window/window_base.h"

namespace tormelix::ROLE_EVOLVE_WINDOW {
namespace {

constexpr std::string_view kMarks[] = {"synthesis", "equip", "unfitted", "no_equip"};

// Without a table row the equipment type id itself serves as the item id.
int sourceItemOf(int equipmentTypeId) {
  const EquipmentRow* row = EQUIPMENT::GetEquipmentInfo(equipmentTypeId);
  return row ? row->SourceItem : equipmentTypeId;
}

}  // namespace

void clsEquipGrid::Init() {
  clsUIBase::Init();
  const int sourceItem = sourceItemOf(grid_.EquipmentTypeId);
  const auto icon = std::make_shared<engine::Image>(GetCProto().GetDirector(), ITEM::GetIconPathByTypeId(sourceItem));
  engine::Node& holder = Child<engine::Node>("equip_panel.equip_icon");
  icon->SetSize(holder.GetSize());
  icon->SetPosition(holder.GetSize().Center());
  holder.AddChild(icon);
  const auto worn = grid_.Role->GetEquipment(grid_.EquipmentPos);
  if (!worn) SHADER::SetShaderProgram(*icon, SHADER::TYPE_GRAY);
  for (const std::string_view mark : kMarks) SetVisible(mark, false);
  // An empty slot stops here, so it gets neither an enchant badge nor a quality frame.
  if (!worn) return;
  if (worn->GetLevel() != 0) {
    shownEnchant_ = worn->GetLevel();
    SetVisible(fmt::format("enchantment.lv{}", shownEnchant_), true);
  }
  const EquipmentRow* row = EQUIPMENT::GetEquipmentInfo(grid_.EquipmentTypeId);
  const int quality = row ? row->Quality : 1;
  // The quality becomes part of a node name, lv1 to lv5, and a missing row counts as 1.
  Assert(quality >= 1 && quality <= 5, "表填错了！！！");
  SetVisible(fmt::format("equip_panel.equip_grid.lv{}", quality), true);
}

void clsEquipGrid::SetBtnForCb(std::function<void()> callback) {
  SetTouchCb("equip_panel", engine::TouchPhase::Ended, [callback = std::move(callback)](const auto&) {
    if (callback) callback();
  });
}

void clsEquipGrid::UpdateEnchantmentLevel() {
  const auto worn = grid_.Role->GetEquipment(grid_.EquipmentPos);
  if (!worn || worn->GetLevel() == 0) return;
  // shownEnchant_ names the badge now visible, so going from 2 to 3 hides lv2 before lv3 appears;
  // without it both would show.
  if (shownEnchant_ != 0) SetVisible(fmt::format("enchantment.lv{}", shownEnchant_), false);
  shownEnchant_ = worn->GetLevel();
  SetVisible(fmt::format("enchantment.lv{}", shownEnchant_), true);
}

std::shared_ptr<clsEquipGrid> CreateEquipGrid(int equipmentTypeId, int slot, std::shared_ptr<ROLE::clsRole> hero) {
  return New<clsEquipGrid>(
      clsEquipGrid::OCI{.EquipmentTypeId = equipmentTypeId, .EquipmentPos = slot, .Role = std::move(hero)});
}

}  // namespace tormelix::ROLE_EVOLVE_WINDOW

namespace tormelix::HERO_EQUIP_GRID_WIDGET {

using namespace ROLE_EVOLVE_WINDOW;

clsWidget::clsWidget(const OCI& oci)
    : clsEquipGrid({.EquipmentTypeId = oci.EquipmentTypeId, .EquipmentPos = oci.EquipmentPos, .Role = oci.Role}),
      parent_(oci.Parent) {}

void clsWidget::Init() {
  clsEquipGrid::Init();
  evaluate();
  // The callback reads slotState_ when the touch ends, so the window opens with the latest
  // judgement rather than the one made in Init. The cell passes itself along so that the window
  // can ask it to judge again.
  SetTouchCb("equip_panel", engine::TouchPhase::Ended, [this](const auto&) {
    const auto window = CreateEquipInfo(grid_.Role, grid_.EquipmentTypeId, grid_.EquipmentPos, slotState_, this);
    window->Open();
  });
}

void clsWidget::OnRelease() {
  EVENT::RemoveEventListener(itemListener_);
  EVENT::RemoveEventListener(checkListener_);
  parent_ = nullptr;
  clsEquipGrid::OnRelease();
}

void clsWidget::evaluate() {
  const SlotVerdict verdict = EvaluateSlot(*grid_.Role, grid_.EquipmentPos, grid_.EquipmentTypeId);
  slotState_ = verdict.state;
  for (const std::string_view mark : {"synthesis", "equip", "unfitted", "no_equip"}) SetVisible(mark, false);
  switch (verdict.mark) {
    case SlotMark::synthesis: SetVisible("synthesis", true); break;
    case SlotMark::equip: SetVisible("equip", true); break;
    case SlotMark::unfitted: SetVisible("unfitted", true); break;
    case SlotMark::no_equip: SetVisible("no_equip", true); break;
    case SlotMark::none: break;
  }
  if (verdict.mark == SlotMark::equip) state_ = "equip";
  if (verdict.state == EQUIPMENT_COMPOSITION && verdict.mark == SlotMark::no_equip) {
    // evaluate runs many times over the cell's life, so the old listener goes before a new one is
    // added; otherwise one event would be answered several times.
    EVENT::RemoveEventListener(checkListener_);
    checkListener_ = AddEventListener(*this, EVENT_CHECK_COMPOSITION, [this](int typeId) {
      if (typeId == grid_.EquipmentTypeId) evaluate();
    });
  }
  EVENT::RemoveEventListener(itemListener_);
  itemListener_ = {};
  if (slotState_ == EQUIPMENT_EQUIP) return;
  const EquipmentRow* row = EQUIPMENT::GetEquipmentInfo(grid_.EquipmentTypeId);
  const int sourceItem = row ? row->SourceItem : grid_.EquipmentTypeId;
  USER::clsUser& player = USER::GetPlayer();
  // A held source item is watched for its amount. With none held there is nothing to watch, so the
  // player's item creation is used instead. In the composition state a new item of any type
  // counts, since it may be an ingredient and not the piece itself.
  if (const auto item = player.FindItem(sourceItem); item && item->GetAmount() > 0) {
    itemListener_ = AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE, [this](const ITEM::ItemUpdate& update) {
      if (update.key == "Amount") evaluate();
    });
  } else {
    itemListener_ = AddEventListener(player, USER::EVENT_ITEM_CREATE, [this, sourceItem](int typeId) {
      if (parent_ && (typeId == sourceItem || slotState_ == EQUIPMENT_COMPOSITION)) parent_->Refresh();
    });
  }
}

void clsWidget::SetTouchEnabled(bool flag) { Child("equip_panel").SetTouchable(flag); }

}  // namespace tormelix::HERO_EQUIP_GRID_WIDGET
