// The get-stronger board: tabs of picture buttons, each of which opens a screen where the player grows or gets a
// resource.
#pragma once

#include "content/tables/strengthen_table.h"
#include "ui/widget/tab.h"
#include "ui/window/window_base.h"

namespace tormelix::STRENGTHEN_WINDOW {

class clsCheckBoxItem : public UI_BASE::clsUIBase {
 public:
  clsCheckBoxItem() : clsUIBase({.jsonPath = "publish/ui_add_ability_checkbox.json"}) {}
};

class clsStrengthenItem : public UI_BASE::clsUIBase {
 public:
  explicit clsStrengthenItem(int itemId) : clsUIBase({.jsonPath = "publish/ui_add_ability_button.json"}), id_(itemId) {}

 private:
  void Init() override;
  int id_;
};

class clsStrengthenItemList : public UI_BASE::clsUIBase {
 public:
  clsStrengthenItemList(int itemId1, std::optional<int> itemId2)
      : clsUIBase({.jsonPath = "publish/ui_add_ability_list.json"}), first_(itemId1), second_(itemId2) {}

 private:
  void Init() override;
  int first_;
  std::optional<int> second_;
};

class clsStrengthenWindow : public WINDOW_BASE::clsWindowBase, public Singleton<clsStrengthenWindow> {
 public:
  clsStrengthenWindow()
      : clsWindowBase(
            {.jsonPath = "publish/ui_add_ability_panel.json", .OpenType = WINDOW_BASE::OPEN_SCALE, .AutoClose = true}) {
  }

  int GetTabId() const { return tabId_; }
  // The items of the shown tab that the player's level allows, in their order.
  std::vector<int> GetItemList() const;

 protected:
  void Init() override;
  void OnRelease() override;

 private:
  void rebuildGrid();

  std::shared_ptr<TAB::clsTabController> tabs_;
  int tabId_ = 0;
};

const Sheet<int, StrengthenTabRow>& getTabInfoMap();
const StrengthenItemRow* getItemInfo(int itemId);

void Init();

}  // namespace tormelix::STRENGTHEN_WINDOW
