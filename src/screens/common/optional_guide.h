// What the main scene and the campaign ask of the optional guides.
#pragma once

#include "content/save_data.h"
#include "core/event_type.h"

namespace tormelix::OPTIONAL_GUIDE {

// The summon camp dispatches it on the player when it closes.
inline constexpr EventType<> EVENT_ALL_THREE_START_ARRIVE{"EVENT_ALL_THREE_START_ARRIVE"};

// The guide provides it through Service<>(). While that is null, nobody is guided.
struct Guide {
  virtual ~Guide() = default;
  // Each starts the guide of its name.
  virtual void UserGetReward() = 0;
  virtual void UserGetSkillPoint() = 0;
  // Starts the guide, if any, that follows this campaign win.
  virtual void FightWinInOptionalGuideHandleLogicFunc(int progress, int planetId, ChartTag tag) = 0;
};

}  // namespace tormelix::OPTIONAL_GUIDE
