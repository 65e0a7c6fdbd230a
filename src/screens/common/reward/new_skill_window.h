// Reveals a star skill that has just been unlocked. A touch anywhere closes it.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::NEW_SKILL_WINDOW {

class clsNewSkillWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    int SkillTypeId = 0;
  };

  explicit clsNewSkillWindow(OCI oci);

 private:
  void Init() override;
  void afterClose() override;

  int skillTypeId_;
};

}  // namespace tormelix::NEW_SKILL_WINDOW
