/*
 * Shows a scroll position and fades it out after a pause. It starts hidden at the start position,
 * and the first RunAction makes it visible.
 */
#include "ui/widget/slider.h"

#include "engine/action.h"
#include "engine/widgets/bars.h"

namespace tormelix::SLIDER {
namespace {

constexpr double kStaySeconds = 0.5;
constexpr double kFadeSeconds = 0.5;

}  // namespace

clsSlider::clsSlider(engine::Node& parent) : clsUIBase({.jsonPath = "publish/ui_slider.json", .parent = &parent}) {}

void clsSlider::Init() {
  clsUIBase::Init();
  SetPercent(SLIDER_PERCENT_START);
  SetVisible("slider", false);
}

void clsSlider::OnRelease() {
  RemoveFromParent();
  clsUIBase::OnRelease();
}

void clsSlider::SetPercent(double percent) { Child<engine::Slider>("slider").SetPercent(percent); }

void clsSlider::RunAction(Fade fade) {
  engine::Widget& slider = Child("slider");
  slider.SetVisible(true);
  // A fade under way and one still waiting must both go, or they would dim the bar after a new
  // touch.
  slider.StopAllActions();
  TIMER::ObjRemoveTimer(this, fadeTimer_);
  if (fade == EVENT_SLIDER_FADEIN) return slider.SetOpacity(255);
  const auto fadeOut = [this] { Child("slider").Run(engine::act::FadeOut(kFadeSeconds)); };
  // The bar stays for 0.5 seconds and then fades for 0.5, so it is gone after one second.
  fadeTimer_ = TIMER::ObjCallOnce(this, kStaySeconds, fadeOut, TIMER::COMMAND_TAG, TIMER::TYPE_FRAME);
}

std::shared_ptr<clsSlider> Create(engine::Node& parent) { return New<clsSlider>(parent); }

}  // namespace tormelix::SLIDER
