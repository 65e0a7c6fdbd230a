// The campaign's progress: which planets are open, and what a win changes.
#pragma once

#include "content/rules/battle_report.h"
#include "content/tables/chart_table.h"

namespace tormelix {

inline constexpr int kAceAttemptsADay = 3;
// The runs of one repeated sweep on the Normal track.
inline constexpr int kMostSweepRuns = 10;

int StarsOf(const ChartTagData& track, int planetId);

// The track has reached the planet, and the player the level of its chapter.
bool IsPlanetOpen(const ChartTable& chart, const ChartTagData& track, int planetId, int playerLevel);

// Keeps the better of the old and the new stars, earns the nebula's reward with its last star, and moves both tracks
// on. The Ace track only enters a chapter that the Normal track has passed, and waits at the end of the one before.
void RecordWin(const ChartTable& chart, ChartTracks& tracks, ChartTag tag, int planetId, int stars);

}  // namespace tormelix
