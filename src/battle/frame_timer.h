// Whatever decides a fight waits in whole frames of a timer tag, so that it pauses with the battle and replays alike.
#pragma once

#include <utility>

#include "core/timer.h"

namespace tormelix {

inline TIMER::TimerKey CallAfter(clsObject* owner, double seconds, std::string_view tag, TIMER::Func func) {
  return TIMER::ObjCallOnce(owner, seconds, std::move(func), tag, TIMER::TYPE_FRAME);
}

inline TIMER::TimerKey CallEachFrame(clsObject* owner, std::string_view tag, TIMER::Func func) {
  return TIMER::ObjCallFre(owner, 0, std::move(func), tag, TIMER::TYPE_FRAME);
}

}  // namespace tormelix
