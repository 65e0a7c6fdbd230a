// How a screen outside the campaign sends the player to one of its planets, for an item that drops there.
//
//   FEATURES::Open(kCampaignTrip, ChartTag::TAG_NORMAL, 10104, MainItem{.item = 2001, .num = 3});
#pragma once

#include "screens/battle/sweep/mop_up_result_window.h"
#include "screens/common/features.h"

namespace tormelix {

using MOP_UP_RESULT_WINDOW::MainItem;

// With the track, the planet and the item that the sweeps should count. It does all that a tap on the planet does, over
// the running scene, and ends the trip before it.
inline constexpr FEATURES::Feature<ChartTag, int, std::optional<MainItem>> kCampaignTrip{"CHART_NEBULAR_LAYER"};

}  // namespace tormelix
