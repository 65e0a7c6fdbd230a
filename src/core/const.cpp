/*
 * Answers the shared screen sizes afresh on each call, from the director or the configuration
 * table, so that they follow a change of either.
 */
#include "core/const.h"

#include "core/config.h"
#include "engine/director.h"

namespace tormelix::CONST {

// Compared exactly: the two constants must change together.
static_assert(engine::kStepSeconds == 1.0 / FRAME_RATE);

double DEVICE_WIDTH() { return GetDirector().GetScreenSize().width; }
double DEVICE_HEIGHT() { return GetDirector().GetScreenSize().height; }
double SCREEN_WIDTH() { return CONFIG::GetResolutionInfo().DesignWidth.Value; }
double SCREEN_HEIGHT() { return CONFIG::GetResolutionInfo().DesignHeight.Value; }
double VISIBLE_WIDTH() { return GetDirector().GetVisibleSize().width; }
double VISIBLE_HEIGHT() { return GetDirector().GetVisibleSize().height; }
// A 1280 by 720 design seen through 1280 by 960 gives 0.5625 / 0.75 = 0.75.
double FIX_SCALE() { return (SCREEN_HEIGHT() / SCREEN_WIDTH()) / (VISIBLE_HEIGHT() / VISIBLE_WIDTH()); }

}  // namespace tormelix::CONST
