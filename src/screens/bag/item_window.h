// The bag: the items the player holds in rows of five under four type tabs, and the description of the item tapped
// last, from which it is used or sold.
#pragma once

#include "ui/widget/tab.h"
#include "ui/window/window_base.h"

namespace tormelix::ITEM {
class clsItem;
}
namespace tormelix::ITEM_WINDOW {

class clsItemGrid;
class clsItemWindow;

// One row of up to five cells.
class clsItemGridTable : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::map<int, std::shared_ptr<ITEM::clsItem>> Items;
    clsItemWindow* Window = nullptr;
  };
  explicit clsItemGridTable(OCI oci)
      : clsUIBase({.jsonPath = "publish/ui_items_grid_table.json"}), row_(std::move(oci)) {}

 private:
  void Init() override;
  void OnRelease() override;

  OCI row_;
  std::vector<std::shared_ptr<clsItemGrid>> cells_;
};

class clsItemWindow : public WINDOW_BASE::clsWindowBase, public Singleton<clsItemWindow> {
 public:
  clsItemWindow() : clsWindowBase({.jsonPath = "publish/ui_items.json"}) {}

  // With none, the panel stops taking touches.
  void ActiveDescPanel(const std::shared_ptr<ITEM::clsItem>& item);
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  std::string_view GetFocusedTab() const;

 protected:
  void Init() override;
  void OnRelease() override;

 private:
  void loadList(std::string_view tab);
  void loadPage(size_t first);

  std::shared_ptr<TAB::clsTabController> Controller;
  std::vector<std::map<int, std::shared_ptr<ITEM::clsItem>>> pending_;
  std::vector<std::shared_ptr<clsItemGridTable>> rows_;
  double height_ = 0;
  std::weak_ptr<ITEM::clsItem> shown_;
  EVENT::ListenerRef countListener_;
  std::shared_ptr<clsItemGrid> descCell_;
};

void Init();

}  // namespace tormelix::ITEM_WINDOW
