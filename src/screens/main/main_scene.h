// The scene at the bottom of the stack, on which the player stands between game modes: drifting stars, the universe and
// the HUD. It is built once, at login.
#pragma once

#include <memory>

namespace tormelix::SCENE {
class clsScene;
}
namespace tormelix::UNIVERSE {
class clsUniverse;
}

namespace tormelix::MAIN_SCENE {

void Init();

// Looks for the files of the universe's planets ahead of time, which takes a good part of the work off LoadUI.
void Preload();

// Builds it on a scene that has just become the running one.
void LoadUI(SCENE::clsScene& scene);

// Both are null before LoadUI.
std::shared_ptr<SCENE::clsScene> MAIN_PANEL_SCENE();
std::shared_ptr<UNIVERSE::clsUniverse> GetUniverse();

}  // namespace tormelix::MAIN_SCENE
