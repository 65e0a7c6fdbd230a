/*
 * Lists items in a window and, once confirmed, sells or uses the player's whole stock of each. The
 * item panels can also be built for other windows, singly or as a row. Each one shows a tip while
 * its cell is held, and hangs that tip in the parent window, to which it keeps a reference. The
 * parent must therefore outlive its panels.
 */
#include "screens/common/reward/common_auto_window.h"

#include <algorithm>

#include "player/item.h"
#include "player/user.h"
#include "screens/common/item_grid.h"

namespace tormelix::COMMON_AUTO_WINDOW {

clsItemPanel::clsItemPanel(int itemId, int itemNum, UI_BASE::clsUIBase& parentWindow)
    : clsUIBase({.jsonPath = "publish/ui_common_autosell_item.json"}),
      itemId_(itemId),
      itemNum_(itemNum),
      parentWindow_(parentWindow) {}

void clsItemPanel::Init() {
  clsUIBase::Init();
  SetLabelText("name", ITEM::GetItemDatas().At(itemId_).Name);
  // The slot's width becomes the side of the cell, which is scaled to fit. With an amount of 0 the
  // cell takes no touches, so no tip opens.
  auto cell = ITEM_WINDOW::GridInfoOf(itemId_, itemNum_, Child("item").GetSize().width);
  cell.TouchBeginCallback = IfAlive(this, [this] { showTip(); });
  // A release, a cancel and a move all end the tip. One press may bring several of them, so tip_
  // can already be empty here.
  cell.Callback = cell.TouchCancelCallback = cell.TouchMovedCallback = IfAlive(this, [this] { ReleaseAndReset(tip_); });
  AddChildByPath("item", New<ITEM_WINDOW::clsItemGrid>(std::move(cell)));
}

void clsItemPanel::OnRelease() {
  // The tip hangs in the parent window and not under this panel, so it would stay on the screen if
  // it were not released here.
  ReleaseAndReset(tip_);
  clsUIBase::OnRelease();
}

void clsItemPanel::showTip() {
  // Drops a tip left from an earlier press, so that a panel has at most one.
  ReleaseAndReset(tip_);
  tip_ = ITEM_FLOAT_DESC_WIDGET::CreateFloatDescWidgetByItemType(itemId_, itemNum_);
  // The tip is created first because its size decides the place. That place is worked out from the
  // cell's world bounds and then converted, since the tip becomes a child of the parent window.
  const engine::Vec2 place = ITEM_FLOAT_DESC_WIDGET::TipPlaceFor(Child("item").GetWorldBounds(), tip_->GetSize());
  tip_->SetPosition(parentWindow_.convertToNodeSpace(place));
  tip_->AddTo(parentWindow_.GetCProto(), 0, COMMON_AUTO_ITEM_TIPS_TAG + itemId_);
}

clsItemListPanel::clsItemListPanel(std::vector<int> itemIds, std::vector<int> itemNums,
                                   UI_BASE::clsUIBase& parentWindow)
    : clsUIBase({.jsonPath = "publish/ui_common_item_list.json"}),
      ItemIdsArray(std::move(itemIds)),
      ItemNumsArray(std::move(itemNums)),
      ParentWindow(parentWindow) {}

void clsItemListPanel::Init() {
  clsUIBase::Init();
  // The shorter list sets the count, and entries beyond kItemsInRow are not shown. With three ids
  // and three amounts, slots 1 to 3 are filled and the others shrink to nothing.
  const int count = std::min({std::ssize(ItemIdsArray), std::ssize(ItemNumsArray), std::ptrdiff_t{kItemsInRow}});
  for (int slot = 1; slot <= kItemsInRow; ++slot) {
    const std::string path = fmt::format("item_{}", slot);
    if (slot <= count) {
      AddChildByPath(path, CreateAutoItem(ItemIdsArray[slot - 1], ItemNumsArray[slot - 1], ParentWindow));
    } else {
      // So that a short row stands in the middle.
      Child(path).SetSize({});
    }
  }
}

clsWindow::clsWindow(OCI oci)
    : clsWindowBase({.jsonPath = "publish/ui_common_auto_sell.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      offer_(std::move(oci)) {}

void clsWindow::Init() {
  clsWindowBase::Init();
  for (const int itemId : offer_.Items) {
    // The amount shown is the one owned when the window is built. onOk asks again, so what it
    // sells or uses is the stock at the moment of the tap.
    AddChildByPath("panel.layout.items_panel.scrollview",
                   CreateAutoItem(itemId, ITEM::GetAmountByTypeId(itemId), *this));
  }
  if (offer_.Title) SetLabelText("panel.layout.title", *offer_.Title);
  if (offer_.Icon) SetImage("panel.layout.img_currency", *offer_.Icon);
  SetLabelText("panel.layout.money", "{}", offer_.Num);
  SetBtnClickedCB("panel.layout.btn_ok", [this] { onOk(); });
  SetCloseBtnPath("panel.btn_close");
}

void clsWindow::onOk() {
  for (const int itemId : offer_.Items) {
    const auto item = USER::GetPlayer().FindItem(itemId);
    // An offered item that the player does not have is passed over, and the rest are still
    // handled.
    if (!item) continue;
    if (offer_.AutoType == AUTO_SELL) item->Sell(item->GetAmount());
    if (offer_.AutoType == AUTO_USE) item->Use(item->GetAmount());
  }
  // Closes whatever the AutoType; one that is neither AUTO_SELL nor AUTO_USE leaves the items
  // untouched.
  Close();
}

std::shared_ptr<clsWindow> Create(clsWindow::OCI offer) { return WINDOW_BASE::Create<clsWindow>(std::move(offer)); }
std::shared_ptr<clsWindow> Open(clsWindow::OCI offer) { return WINDOW_BASE::Open<clsWindow>(std::move(offer)); }

std::shared_ptr<clsItemPanel> CreateAutoItem(int itemId, int itemNum, UI_BASE::clsUIBase& parentWindow) {
  return New<clsItemPanel>(itemId, itemNum, parentWindow);
}

std::shared_ptr<clsItemListPanel> CreateAutoItemList(std::vector<int> itemIdArray, std::vector<int> itemNumArray,
                                                     UI_BASE::clsUIBase& parentWindow) {
  // Ids and amounts are matched by position, so both lists need the same length.
  Assert(itemIdArray.size() == itemNumArray.size(), "length is different");
  return New<clsItemListPanel>(std::move(itemIdArray), std::move(itemNumArray), parentWindow);
}

// Splits the pairs into two lists in the same order. An id that occurs twice keeps both entries
// and fills two slots.
std::shared_ptr<clsItemListPanel> CreateAutoItemList(const ItemPairList& items, UI_BASE::clsUIBase& parentWindow) {
  std::vector<int> ids;
  std::vector<int> nums;
  for (const auto& [id, num] : items) {
    ids.push_back(id);
    nums.push_back(num);
  }
  return CreateAutoItemList(std::move(ids), std::move(nums), parentWindow);
}

}  // namespace tormelix::COMMON_AUTO_WINDOW
