// What an evolve changed: the hero before and after, its combat power and hit points, and the skill it unlocks.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::ROLE {
class clsRole;
}

namespace tormelix::ROLE_EVOLVE_WINDOW {

class clsRoleEvolveResult : public WINDOW_BASE::clsWindowBase {
 public:
  clsRoleEvolveResult(std::shared_ptr<ROLE::clsRole> hero, int64_t oldCombat, std::function<void()> callback);

 protected:
  void Init() override;
  void beforeClose() override;

 private:
  std::shared_ptr<ROLE::clsRole> hero_;
  int64_t oldCombat_;
  std::function<void()> callback_;
};

// The hero's quality has risen already; the callback runs when the window starts to close.
std::shared_ptr<clsRoleEvolveResult> CreateEvolveResult(std::shared_ptr<ROLE::clsRole> hero, int64_t oldCombat,
                                                        std::function<void()> callback = {});

}  // namespace tormelix::ROLE_EVOLVE_WINDOW
