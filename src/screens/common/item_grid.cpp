/*
 * Fills a cell's layout from its creation info and passes touches on "btn_grid" to the callbacks
 * it was given. Init and ResetBtnTouchEndedEvent both install them through relay, one handler per
 * touch phase. GridInfoOf prepares such info from an item's row, for callers that hold just a type
 * id. clsItemDesc stands apart: a text panel that takes its size from its text.
 */
#include "screens/common/item_grid.h"

#include "core/import.h"

namespace tormelix::ITEM_WINDOW {

using enum engine::TouchPhase;

void clsItemGrid::Init() {
  ItemFace::Init();
  // The node takes the callbacks over, so that whatever they capture goes with it.
  relay(Began, std::move(oci_.TouchBeginCallback));
  relay(Moved, std::move(oci_.TouchMovedCallback));
  relay(Ended, std::move(oci_.Callback));
  relay(Cancelled, std::move(oci_.TouchCancelCallback));

  // One side alone leaves the scale as it is. The button is the measure: a side of 48 on a button
  // 96 wide gives 0.5.
  if (oci_.width && oci_.height) {
    const engine::Size button = Child("btn_grid").GetSize();
    SetScale(*oci_.width / button.width, *oci_.height / button.height);
  }
  if (!oci_.itemType && oci_.typeId) {
    if (const ItemRow* row = GImport<ItemTable>().Item.Find(*oci_.typeId)) oci_.itemType = row->Type;
  }
  ShowItem(oci_.ItemIcon.empty() ? "" : "publish/icons/" + oci_.ItemIcon, oci_.ItemQuality, oci_.itemType);
  UpdateAmount(oci_.ItemAmount);
  // Must follow UpdateAmount, which turns touches off when the amount is 0.
  if (oci_.touchIcon) SetTouchEnabled(true);
}

void clsItemGrid::relay(engine::TouchPhase phase, Action action) {
  // An empty action still gets a handler, one that does nothing, so the phase falls silent instead
  // of keeping its former callback.
  SetTouchCb("btn_grid", phase, [action = std::move(action)](const engine::Touch&) {
    if (action) action();
  });
}

void clsItemGrid::UpdateAmount(int number) {
  SetLabelText("number", "{}", number);
  SetVisible("number", number > 0);
  SetTouchEnabled(number > 0);
}

void clsItemGrid::SetTouchEnabled(bool enabled) { Child("btn_grid").SetTouchable(enabled); }

void clsItemGrid::ResetBtnTouchEndedEvent(Action began, Action ended, Action canceled) {
  relay(Began, std::move(began));
  relay(Moved, {});
  relay(Ended, std::move(ended));
  relay(Cancelled, std::move(canceled));
}

clsItemGrid::OCI GridInfoOf(int typeId, int amount, std::optional<double> side) {
  const ItemRow& row = GImport<ItemTable>().Item.At(typeId);
  return {.ItemIcon = row.Icon,
          .ItemQuality = row.Quality,
          .ItemAmount = amount,
          .typeId = typeId,
          .width = side,
          .height = side};
}

clsItemDesc::clsItemDesc(OCI oci)
    : clsUIBase({.jsonPath = "publish/ui_items_equip_skill_desc.json"}),
      text_(std::move(oci.text)),
      width_(oci.width) {}

void clsItemDesc::Init() {
  clsUIBase::Init();
  if (width_) Child("text").SetSize({*width_, 0});
  SetLabelText("text", text_);
  // Read after the width and the text are set, since the height depends on where the text wraps.
  GetCProto().SetSize(Child("text").GetSize());
}

}  // namespace tormelix::ITEM_WINDOW
