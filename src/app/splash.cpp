/*
 * Puts up a scene with two centred, transparent images and lets timed actions show them in turn.
 * The last action calls back into the boot, which goes on from there.
 */
#include "app/splash.h"

#include "core/runtime.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace tormelix::SPLASH {
namespace {

namespace act = engine::act;

constexpr double kAdviceFadeSeconds = 1;

engine::NodePtr addHiddenImage(engine::Node& scene, std::string_view path) {
  const auto image = GetDirector().Make<engine::Sprite>(path);
  image->SetPosition(GetDirector().GetVisibleSize().Center());
  image->SetOpacity(0);
  scene.AddChild(image);
  return image;
}

}  // namespace

void LoadSplash(double transitionDuration, double splashDelayTime, std::function<void()> loadedFunc) {
  const auto scene = GetDirector().Make();
  addHiddenImage(*scene, "publish/ui/login/game_advice.png")
      ->Run(act::Sequence({act::FadeIn(kAdviceFadeSeconds), act::FadeOut(kAdviceFadeSeconds), act::RemoveSelf()}));

  // The advice takes one second to fade in and one to fade out, so the logo starts after 2
  // seconds.
  const engine::Action afterAdvice = act::Delay(2 * kAdviceFadeSeconds);
  const auto logo = addHiddenImage(*scene, "publish/ui/login/logo.png");
  logo->Run(act::Sequence({afterAdvice, act::FadeIn(transitionDuration)}));
  // Runs beside the fade, not after it. With the boot's 0.3 and 1.2 seconds, the logo is fully
  // visible at 2.3 and the callback comes at 3.2.
  logo->Run(act::Sequence({afterAdvice, act::Delay(splashDelayTime), act::Call(std::move(loadedFunc))}));
  GetDirector().GetStage().Replace(scene);
}

}  // namespace tormelix::SPLASH
