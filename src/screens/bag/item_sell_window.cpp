/*
 * Lets the player choose how many units of an item to sell, and shows received items in a small
 * box. In the sell window the slider and the plus and minus buttons all lead to SetSellNumber,
 * which rounds and bounds the number and rewrites the count and price labels; the sell button then
 * uses the stored number. The buttons also move the slider to match. The box takes two parallel
 * lists, items and counts, and fills its slots from them when it is initialised.
 */
#include "screens/bag/item_sell_window.h"

#include <cmath>

#include "engine/widgets/bars.h"
#include "player/item.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/item_grid.h"

namespace tormelix::ITEM_SELL_WINDOW {

clsItemSell::clsItemSell(std::shared_ptr<ITEM::clsItem> item)
    : clsWindowBase({.jsonPath = "publish/ui_items_sell.json", .AutoClose = true}), item_(std::move(item)) {}

void clsItemSell::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  // The amount at opening is the slider's full scale for the life of the window, used in both
  // directions: number from percent here and percent from number in moveSlider.
  heldAtOpening_ = item_->GetAmount();
  AddChildByPath("panel.item_grid", New<ITEM_WINDOW::clsItemGrid>(ITEM_WINDOW::GridInfoOf(item_->GetTypeId(), 0, 96)));
  SetLabelText("panel.name", item_->GetConfig().Name);
  SetLabelText("panel.number_panel.number", "{}", heldAtOpening_);
  SetSellNumber(1);
  auto& slider = Child<engine::Slider>("panel.number.slider");
  slider.SetPercent(0);
  // Set after the slider's first position, so placing it at 0 cannot call this. With 7 held, 50
  // percent is 3.5 and sells 4.
  slider.SetChangeHandler([this](double percent) { SetSellNumber(percent / 100 * heldAtOpening_); });
  SetBtnClickedCB("panel.number.btn_add", [this] {
    const int count = sellNumber_ + 1;
    SetSellNumber(count);
    moveSlider(count);
  });
  SetBtnClickedCB("panel.number.btn_minus", [this] {
    const int count = sellNumber_ - 1;
    SetSellNumber(count);
    moveSlider(count);
  });
  SetBtnClickedCB("panel.btn_sell", [this] {
    item_->Sell(sellNumber_);
    Close();
  });
}

void clsItemSell::moveSlider(double count) {
  // With nothing held the division could give 0 / 0, a NaN that std::clamp would let through.
  if (heldAtOpening_ <= 0) return;
  Child<engine::Slider>("panel.number.slider").SetPercent(std::clamp(count / heldAtOpening_ * 100, 0.0, 100.0));
}

void clsItemSell::SetSellNumber(double number) {
  // A count that went through a percentage and back can come out a hair above the whole number,
  // and ceil alone would then add a unit. The small subtraction absorbs that: 3.0000000001 stays
  // 3, while 3.2 becomes 4.
  int count = static_cast<int>(std::ceil(number - 1e-9));
  if (count <= 0) count = 1;
  // The upper bound comes last and wins over the lower one: if the amount has dropped to 0, so
  // does the number. It uses the amount held now, not the one at opening.
  if (count > item_->GetAmount()) count = item_->GetAmount();
  sellNumber_ = count;
  SetLabelText("panel.number.number", "{}", count);
  // The count is widened before the multiplication, so a large stack times a high price is not
  // computed in int. An item without a value shows 0.
  SetLabelText("panel.money.price", "{}", int64_t{count} * item_->GetConfig().Value.value_or(0));
}

std::shared_ptr<clsItemSell> Create(std::shared_ptr<ITEM::clsItem> item, clsObject* /*parentWindow*/) {
  return WINDOW_BASE::Create<clsItemSell>(std::move(item));
}

std::shared_ptr<clsItemSell> Open(std::shared_ptr<ITEM::clsItem> item, clsObject* parentWindow) {
  auto window = Create(std::move(item), parentWindow);
  window->Open();
  return window;
}

}  // namespace tormelix::ITEM_SELL_WINDOW

namespace tormelix::ITEM_GET_MSG_BOX {

constexpr size_t kSlots = 4;

clsGetItemListInfoWindow::clsGetItemListInfoWindow(std::vector<int> itemList, std::vector<int> numList)
    : clsWindowBase({.jsonPath = "publish/ui_dailyreward_reward_msg.json",
                     .LayerName = SCENE::CANVAS_WINDOW_FRONT,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      items_(std::move(itemList)),
      counts_(std::move(numList)) {
  // Init reads both lists with the same index, so they must be of equal length.
  Assert(items_.size() == counts_.size(), "different length for item and it's number");
}

void clsGetItemListInfoWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  SetBtnClickedCB("panel.btn_ok", [this] { Close(); });
  // Items beyond the fourth are not shown, and fewer leave the remaining slots as the layout has
  // them. Slots are numbered from 1, so index 0 goes to item_1.
  for (size_t i = 0; i < std::min(kSlots, items_.size()); ++i) {
    const std::string slot = fmt::format("panel.img_underframe.item_{}", i + 1);
    AddChildByPath(slot, New<ITEM_WINDOW::clsItemGrid>(
                             ITEM_WINDOW::GridInfoOf(items_[i], counts_[i], Child(slot).GetSize().width)));
  }
}

std::shared_ptr<clsGetItemListInfoWindow> Create(std::vector<int> itemList, std::vector<int> numList) {
  return WINDOW_BASE::Create<clsGetItemListInfoWindow>(std::move(itemList), std::move(numList));
}

std::shared_ptr<clsGetItemListInfoWindow> Open(std::vector<int> itemList, std::vector<int> numList) {
  auto window = Create(std::move(itemList), std::move(numList));
  window->Open();
  return window;
}

}  // namespace tormelix::ITEM_GET_MSG_BOX
