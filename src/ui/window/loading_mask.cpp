#include "ui/window/loading_mask.h"

#include "ui/armature.h"
#include "ui/scene.h"

namespace tormelix::LOADING_MASK_WINDOW {

clsLoadingMask::clsLoadingMask(Type type)
    : clsWindowBase({
          .jsonPath = "publish/ui_blank_panel.json",
          .LayerName = SCENE::CANVAS_WINDOW_ALERT,
          .MaskColor = type == TYPE_LOADING ? engine::Color{0, 0, 0, 80} : engine::kClear,
      }),
      type_(type) {}

void clsLoadingMask::Init() {
  clsWindowBase::Init();
  // A tip or an alert that opens on this canvas during the wait hides the mask, but not the lock: the screen beneath
  // stays untouchable, or a second tap would send its request again. What opened over the mask still takes touches.
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_HIDE, [this] { lockWhileHidden(); });
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_SHOW, [this] { WINDOW_BASE::UnlockTouch(hiddenLock_); });
  if (type_ != TYPE_LOADING) return;
  effect_ = AddChildByPath("panel.center", ARMATURE::Create("loading"));
  effect_->SetVisible(false);
}

void clsLoadingMask::Open() {
  clsWindowBase::Open();
  if (!effect_) return;
  TIMER::ObjCallOnce(this, LOADING_DELAY, [this] {
    effect_->SetVisible(true);
    effect_->Play({.name = "play1"});
  });
}

void clsLoadingMask::lockWhileHidden() {
  const auto scene = SCENE::GetRunningScene();
  if (!scene || hiddenLock_.lock()) return;
  const engine::NodePtr lock = WINDOW_BASE::CreateMask();
  scene->GetCProto().AddChild(lock, SCENE::GetLayerZOrder(SCENE::CANVAS_WINDOW_ALERT) - 1);
  hiddenLock_ = lock;
}

void clsLoadingMask::OnRelease() {
  WINDOW_BASE::UnlockTouch(hiddenLock_);
  effect_.reset();
  clsWindowBase::OnRelease();
}

std::shared_ptr<clsLoadingMask> Create(Type type) { return WINDOW_BASE::Create<clsLoadingMask>(type); }

}  // namespace tormelix::LOADING_MASK_WINDOW
