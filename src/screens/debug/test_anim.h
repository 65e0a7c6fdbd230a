// Two things that a developer tries by hand from the console: the speed of the whole engine, and one armature playing
// in a window of its own.
#pragma once

namespace tormelix::TEST_ANIM {

// 1 is normal speed: every action, animation and timer runs that many times as fast, and 0 stands them still. Refuses
// (`GM_ARGUMENTS::Refusal`) a speed below 0 or not finite.
void SPEED(double speed);
// Opens a trace window that shows an armature idling.
void ANIMATION();

}  // namespace tormelix::TEST_ANIM
