// The one way from a list of features, such as the planets or the daily tasks, into a game mode or a window.
#pragma once

#include <functional>

#include "content/tables/gameplay_entry_info.h"

namespace tormelix::UNIVERSE {

// Of the fade into every gameplay scene, in seconds.
inline constexpr double TransitionDuration = 0.5;

// Whether a mode is built before its scene becomes the running one, or after. What it opens on the running scene
// meanwhile, such as a loading mask, lands under its own scene in the first case and on it in the second.
enum class EntryOrder { BuildFirst, PushFirst };

// Shows a tip when the feature is closed. Otherwise runs `beforeEnter`, and opens the window, or builds the mode on a
// new scene to which the HUD moves. The mode's back callback pops that scene and brings the HUD back.
void EnterGameplayScene(const GameplayEntryInfo& entry, const std::function<void()>& beforeEnter = {},
                        EntryOrder order = EntryOrder::BuildFirst);

// The tip for a row without an action.
void ShowUnavailableTip();

}  // namespace tormelix::UNIVERSE
