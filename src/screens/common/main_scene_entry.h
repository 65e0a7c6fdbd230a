// How the login reaches the main scene.
#pragma once

#include "screens/common/features.h"

namespace tormelix::MAIN_SCENE {

// Builds the main scene on a scene that has just become the running one.
inline constexpr FEATURES::Feature<SCENE::clsScene&> kLoadUI{"MAIN_SCENE"};

}  // namespace tormelix::MAIN_SCENE
