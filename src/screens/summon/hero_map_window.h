// The catalogue card of one unit type, owned or not: its head, name, level and description, the formations it takes
// part in, and its equipment by quality.
#pragma once

#include <vector>

#include "ui/window/window_base.h"

namespace tormelix::TAB {
class clsTabController;
}

namespace tormelix::HERO_MAP_WINDOW {

// The card's one list, which the shown tab's page fills.
inline constexpr std::string_view kList = "hero_panel.info_panel.scrollview";

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsWindow(int roleTypeId, std::vector<int> roleTypeList);

  int GetRoleTypeId() const { return roleTypeId_; }

 private:
  void Init() override;
  void OnRelease() override;

  void fill();
  // Shows the tab's title over the list and puts its page in place of the last one.
  void showPage(bool formations);

  int roleTypeId_;
  std::vector<int> roleTypeList_;
  std::shared_ptr<TAB::clsTabController> controller_;
  std::shared_ptr<UI_BASE::clsUIBase> page_;
};

std::shared_ptr<clsWindow> Create(int roleTypeId, std::vector<int> roleTypeList);
std::shared_ptr<clsWindow> Open(int roleTypeId, std::vector<int> roleTypeList);

// A tab's page, with no layout of its own: its rows stand in the card's list while the page lives.
class clsTabPage : public UI_BASE::clsUIBase {
 public:
  explicit clsTabPage(clsWindow& parent) : clsUIBase({}), parent_(parent) {}

 protected:
  void OnRelease() override;

  clsWindow& parent_;
};

}  // namespace tormelix::HERO_MAP_WINDOW

namespace tormelix::HERO_MAP_ZHENLIE_TAB {

// The formation page: a row for each formation of the card's unit.
class clsTab : public HERO_MAP_WINDOW::clsTabPage {
 public:
  using clsTabPage::clsTabPage;

 private:
  void Init() override;
};

std::shared_ptr<clsTab> Create(HERO_MAP_WINDOW::clsWindow& parent);

}  // namespace tormelix::HERO_MAP_ZHENLIE_TAB

namespace tormelix::HERO_MAP_EQUIP_TAB {

// The equipment page: a row for each quality of the card's unit, the highest on top, with the level it calls for.
class clsTab : public HERO_MAP_WINDOW::clsTabPage {
 public:
  using clsTabPage::clsTabPage;

 private:
  void Init() override;
};

std::shared_ptr<clsTab> Create(HERO_MAP_WINDOW::clsWindow& parent);

}  // namespace tormelix::HERO_MAP_EQUIP_TAB
