#include "screens/debug/test_anim.h"

#include <cmath>

#include "engine/director.h"
#include "screens/debug/gm_arguments.h"
#include "screens/debug/trace_back_window.h"
#include "ui/armature.h"

namespace tormelix::TEST_ANIM {

void SPEED(double speed) {
  // A clock that runs backwards undoes what the screens have set going, and one that is not finite loses it.
  if (!std::isfinite(speed) || speed < 0)
    throw GM_ARGUMENTS::Refusal(GM_ARGUMENTS::NeedNote("speed of 0 or more", 0, speed));
  GetDirector().SetTimeScale(speed);
}

void ANIMATION() {
  const auto window = TRACE_BACK_WINDOW::Open("test animation");
  const engine::NodePtr holder = GetDirector().Make<engine::Node>();
  holder->SetName("anim");
  holder->SetPosition(100, 100);
  window->Child<engine::Node>("panel").AddChild(holder);
  // The window releases the armature with itself.
  const auto armature = window->AddChildByPath("panel.anim", ARMATURE::Create("zhongjiezhe"));
  if (armature->GetAnimationInfo(ARMATURE::ANIMATION_MAP::IDLE)) {
    armature->Play({.name = ARMATURE::ANIMATION_MAP::IDLE, .loop = 0});
  }
}

}  // namespace tormelix::TEST_ANIM
