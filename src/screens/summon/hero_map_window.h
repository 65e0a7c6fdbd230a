// The catalogue card of one unit type, owned or not: its head, name, level and description, the formations it takes
// part in, and its equipment by quality.
#pragma once

#include <vector>

#include "ui/window/window_base.h"

namespace tormelix::TAB {
class clsTabController;
}

namespace tormelix::HERO_MAP_WINDOW {

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsWindow(int roleTypeId, std::vector<int> roleTypeList);

  int GetRoleTypeId() const { return roleTypeId_; }

 private:
  void Init() override;
  void OnRelease() override;

  void fill();
  void showFormations();
  void showEquipment();
  void clearList();

  int roleTypeId_;
  std::vector<int> roleTypeList_;
  std::shared_ptr<TAB::clsTabController> controller_;
};

std::shared_ptr<clsWindow> Create(int roleTypeId, std::vector<int> roleTypeList);
std::shared_ptr<clsWindow> Open(int roleTypeId, std::vector<int> roleTypeList);

}  // namespace tormelix::HERO_MAP_WINDOW
