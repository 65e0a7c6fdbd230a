/*
 * Keeps at most one item tip on a window, hiding the old tip before a new one is built and placed.
 */
#include "screens/rewards/held_tip.h"

#include "screens/common/item_float_desc_widget.h"

namespace tormelix::HELD_TIP {

void clsHeldTip::Show(const engine::Node& cell, int itemTypeId, int count, int tag) {
  Hide();
  tip_ = ITEM_FLOAT_DESC_WIDGET::CreateFloatDescWidgetByItemType(itemTypeId, count);
  const engine::Vec2 place = ITEM_FLOAT_DESC_WIDGET::TipPlaceFor(cell.GetWorldBounds(), tip_->GetCProto().GetSize());
  // The place comes from world bounds, so it is converted to the window's space.
  tip_->GetCProto().SetPosition(window_.convertToNodeSpace(place));
  tip_->AddTo(window_.GetCProto(), UI_BASE::MSG_BOX_ZORDER, tag);
}

void clsHeldTip::Hide() {
  if (!tip_) return;
  tip_->GetCProto().RemoveFromParent();
  tip_->Release();
  tip_.reset();
}

}  // namespace tormelix::HELD_TIP
