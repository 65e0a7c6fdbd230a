// The first thing on the screen. It runs before the modules have started, so it works on the engine directly.
#pragma once

#include <functional>

namespace tormelix::SPLASH {

// Shows the advice, then the logo, which stays. `loadedFunc` runs `splashDelayTime` after the logo began to fade in.
void LoadSplash(double transitionDuration, double splashDelayTime, std::function<void()> loadedFunc);

}  // namespace tormelix::SPLASH
