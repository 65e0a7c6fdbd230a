// A window that swallows every touch while the client waits. Each wait makes its own.
#pragma once

#include "ui/window/touch_lock.h"
#include "ui/window/window_base.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::LOADING_MASK_WINDOW {

enum class Type { TYPE_LOADING = 1, TYPE_INVISBLE };
using Type::TYPE_INVISBLE;
using Type::TYPE_LOADING;  // Darkens the screen, and shows a spinner if the wait is long.

inline constexpr double LOADING_DELAY = 0.4;

class clsLoadingMask : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsLoadingMask(Type type);

  void Open() override;
  void Lock() { Open(); }
  // Also releases the mask; a second call does nothing.
  void Unlock() { Close(); }

  // The spinner; null for an invisible mask.
  ARMATURE::clsArmature* GetEffect() const { return effect_.get(); }

 private:
  void Init() override;
  void OnRelease() override;
  void lockWhileHidden();

  Type type_;
  WINDOW_BASE::TouchLock hiddenLock_;
  std::shared_ptr<ARMATURE::clsArmature> effect_;
};

// On the running scene, not yet locked.
std::shared_ptr<clsLoadingMask> Create(Type type = TYPE_LOADING);

}  // namespace tormelix::LOADING_MASK_WINDOW
