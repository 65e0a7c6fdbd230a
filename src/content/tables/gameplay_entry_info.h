// One row of a list of features: from which level the feature opens, and how.
#pragma once

#include <optional>
#include <string>

namespace tormelix {

struct GameplayEntryInfo {
  std::string Name = {};
  int LevelRequirement = 1;
  // A mode with a scene of its own, as against a window on the running scene.
  bool CutScene = false;
  // The name under which the feature is registered; absent for one that is not available.
  std::optional<std::string> DoTouch = {};
};

}  // namespace tormelix
