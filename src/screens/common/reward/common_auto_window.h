// Asks whether to use or sell whole stacks of the bag. Its named item cells also make the rows of the reward pop-up.
#pragma once

#include "screens/common/item_float_desc_widget.h"
#include "ui/window/window_base.h"

namespace tormelix::COMMON_AUTO_WINDOW {

enum class AutoAction { AUTO_SELL = 1, AUTO_USE = 2 };
using AutoAction::AUTO_SELL;
using AutoAction::AUTO_USE;

// A tip's node carries this plus its item type id.
inline constexpr int COMMON_AUTO_ITEM_TIPS_TAG = 1000001010;
inline constexpr int kItemsInRow = 4;

// An item cell over its name. While a finger rests on it, its tip shows in `parentWindow`, which must outlive it.
class clsItemPanel : public UI_BASE::clsUIBase {
 public:
  clsItemPanel(int itemId, int itemNum, UI_BASE::clsUIBase& parentWindow);

 private:
  void Init() override;
  void OnRelease() override;

  void showTip();

  int itemId_;
  int itemNum_;
  UI_BASE::clsUIBase& parentWindow_;
  std::shared_ptr<ITEM_FLOAT_DESC_WIDGET::clsFloatDescWidget> tip_;
};

// The first four of its items, side by side; the first id without an amount ends the row.
class clsItemListPanel : public UI_BASE::clsUIBase {
 public:
  clsItemListPanel(std::vector<int> itemIds, std::vector<int> itemNums, UI_BASE::clsUIBase& parentWindow);

  std::vector<int> ItemIdsArray;
  std::vector<int> ItemNumsArray;
  UI_BASE::clsUIBase& ParentWindow;

 private:
  void Init() override;
};

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    std::optional<std::string> Title = {};
    std::vector<int> Items;
    // What the player gets for them, and how much.
    std::optional<std::string> Icon = {};
    int64_t Num = 0;
    AutoAction AutoType = AUTO_SELL;
  };

  explicit clsWindow(OCI oci);

 private:
  void Init() override;

  void onOk();

  OCI offer_;
};

std::shared_ptr<clsWindow> Create(clsWindow::OCI offer);
std::shared_ptr<clsWindow> Open(clsWindow::OCI offer);

std::shared_ptr<clsItemPanel> CreateAutoItem(int itemId, int itemNum, UI_BASE::clsUIBase& parentWindow);
// The lists must be as long as each other.
std::shared_ptr<clsItemListPanel> CreateAutoItemList(std::vector<int> itemIdArray, std::vector<int> itemNumArray,
                                                     UI_BASE::clsUIBase& parentWindow);
std::shared_ptr<clsItemListPanel> CreateAutoItemList(const ItemPairList& items, UI_BASE::clsUIBase& parentWindow);

}  // namespace tormelix::COMMON_AUTO_WINDOW
