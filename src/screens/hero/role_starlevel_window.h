// Two small windows of hero growth: where to get a hero's fragments, and what a star-up changed.
#pragma once

#include "content/requirement.h"
#include "ui/window/window_base.h"

namespace tormelix::ROLE {
class clsRole;
}

namespace tormelix::ROLE_STARLEVEL_WINDOW {

class clsRoleTransformDebris : public WINDOW_BASE::clsWindowBase {
 public:
  clsRoleTransformDebris(ItemCounts debris, bool isSummon, bool isNotRole);

 protected:
  void Init() override;

 private:
  void showOwned();
  void showWays();

  int fragment_ = 0;
  int needed_ = 0;
  bool isSummon_;
  bool isNotRole_;
  EVENT::ListenerRef listener_;
};

class clsRoleStarupResult : public WINDOW_BASE::clsWindowBase {
 public:
  clsRoleStarupResult(std::shared_ptr<ROLE::clsRole> role, int64_t oldCombat);

 protected:
  void Init() override;
  void afterOpen() override;

 private:
  std::shared_ptr<ROLE::clsRole> role_;
  int64_t oldCombat_;
};

std::shared_ptr<clsRoleTransformDebris> Create(const ItemCounts& debris, bool isSummon = false, bool isNotRole = false);
std::shared_ptr<clsRoleTransformDebris> Open(const ItemCounts& debris, bool isSummon = false, bool isNotRole = false);
// The hero has gained its star already.
std::shared_ptr<clsRoleStarupResult> CreateStarupResult(std::shared_ptr<ROLE::clsRole> role, int64_t oldCombat,
                                                        clsObject* parentWindow = nullptr);

// Registers the fragment window's feature.
void Init();

}  // namespace tormelix::ROLE_STARLEVEL_WINDOW
