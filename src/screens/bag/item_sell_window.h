// Selling some units of one bag item, and the box that shows a few items received.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::ITEM {
class clsItem;
}

namespace tormelix::ITEM_SELL_WINDOW {

class clsItemSell : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsItemSell(std::shared_ptr<ITEM::clsItem> item);

  // Rounded up, at least 1 and at most what is held.
  void SetSellNumber(double number);
  int GetSellNumber() const { return sellNumber_; }

 protected:
  void Init() override;

 private:
  void moveSlider(double count);

  std::shared_ptr<ITEM::clsItem> item_;
  int heldAtOpening_ = 0;
  int sellNumber_ = 1;
};

std::shared_ptr<clsItemSell> Create(std::shared_ptr<ITEM::clsItem> item, clsObject* parentWindow = nullptr);
std::shared_ptr<clsItemSell> Open(std::shared_ptr<ITEM::clsItem> item, clsObject* parentWindow = nullptr);

}  // namespace tormelix::ITEM_SELL_WINDOW

namespace tormelix::ITEM_GET_MSG_BOX {

class clsGetItemListInfoWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsGetItemListInfoWindow(std::vector<int> itemList, std::vector<int> numList);

 protected:
  void Init() override;

 private:
  std::vector<int> items_;
  std::vector<int> counts_;
};

std::shared_ptr<clsGetItemListInfoWindow> Create(std::vector<int> itemList, std::vector<int> numList);
std::shared_ptr<clsGetItemListInfoWindow> Open(std::vector<int> itemList, std::vector<int> numList);

}  // namespace tormelix::ITEM_GET_MSG_BOX
