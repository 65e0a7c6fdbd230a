// One planet on one track, and the window from which it is attacked or swept.
#pragma once

#include <functional>

#include "content/rules/campaign.h"
#include "content/tables/battle_table.h"
#include "screens/battle/campaign_trip.h"

namespace tormelix::CHART_NEBULAR_LAYER {

// The stars that a planet needs before it can be swept, and the runs of a repeated sweep on the Normal track.
inline constexpr int MOPUP_STARLEVEL = kFullPlanetStars;
inline constexpr int MOPUP_NORMAL_MAX_CNT = kMostSweepRuns;

struct Stage {
  ChartTag tag;
  int planetId;

  const PlanetRow& Planet() const;
  const NebularRow& Nebula() const;
  std::string Title() const;
  BattleId Battle() const;
  // Of one battle or one sweep.
  int Energy() const { return Nebula().On(tag).Energy; }

  int Stars() const;
  // The runs of a repeated sweep: on the Ace track, today's attempts.
  int LeftCnt() const;
  bool IsUsedUp() const { return LeftCnt() == 0; }
};

// `onAttack` runs just before the window closes, when the player has both an attempt and the energy.
void OpenStageWindow(Stage stage, std::optional<MainItem> mainItem, std::function<void()> onAttack);

}  // namespace tormelix::CHART_NEBULAR_LAYER
