#include "ui/window/loading_mask.h"

#include "ui/armature.h"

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

void clsLoadingMask::OnRelease() {
  effect_.reset();
  clsWindowBase::OnRelease();
}

std::shared_ptr<clsLoadingMask> Create(Type type) { return WINDOW_BASE::Create<clsLoadingMask>(type); }

}  // namespace tormelix::LOADING_MASK_WINDOW
