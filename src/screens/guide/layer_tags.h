// The tags of the layers that the guide lays over screens, and over its own dialogue, to keep taps away. Each is named
// here once. Two numbers serve twice: the layers that share one lie on different screens, so neither finds the other.
#pragma once

namespace tormelix::GUIDE_LAYERS {

// On the battle screen of the first battle, between its moments.
inline constexpr int FIRST_BATTLE_MASK_LAYER_ID = 10001;
// What the sniper's passed tap leaves on the formation, until the step after his placing takes it away.
inline constexpr int NEW_ADD_MASK_LAYER = 1007;
// While the guide waits for a screen to build its target: a card of the summon camp; a slot, a skill or a tab of the
// hero window and the camp.
inline constexpr int ROLE_WINDOW_MASK_ID = 10002;
inline constexpr int HERO_ROLE_WINDOW_MASK_ID = 10003;
// Inside the dialogue: the layer that takes the closing tap, and the one that keeps touches off while it closes.
inline constexpr int TALK_MASK_LAYER_TAG = 10001;
inline constexpr int TALK_UN_TOUCH_MASK_LAYER_TAG = 10002;

}  // namespace tormelix::GUIDE_LAYERS
