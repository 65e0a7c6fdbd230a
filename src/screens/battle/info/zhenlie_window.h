// Every formation bonus that a team touches, earned or not, with its progress.
#pragma once

#include "screens/battle/info/formation_window.h"

namespace tormelix::ZHENLIE_WINDOW {

class clsZhenlieWindow : public clsFormationWindow {
 public:
  explicit clsZhenlieWindow(RoleMap roleMap);

 private:
  void Init() override;

  RoleMap team_;
};

std::shared_ptr<clsZhenlieWindow> Create(RoleMap roleMap);
void Open(RoleMap roleMap);

}  // namespace tormelix::ZHENLIE_WINDOW
