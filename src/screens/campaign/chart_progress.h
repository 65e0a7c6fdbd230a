// Where the player stands on the campaign's chart, and what that opens.
#pragma once

#include "content/tables/chart_table.h"
#include "engine/geometry.h"

namespace tormelix::engine {
class Widget;
}

namespace tormelix::CHART {

inline constexpr engine::Color NORMAL_COLOR{255, 255, 255};
inline constexpr engine::Color ACE_COLOR{255, 180, 0};

const ChartTable& GetChart();

// The planet to clear next; 0 while the track is closed.
int GetProgress(ChartTag tag);
// The chapter of that planet; 0 while the track is closed.
int GetProgressChapter(ChartTag tag);
int getAssessStarByPlanetId(int planetId, ChartTag tag);
// Takes the server's copy of the progress, if the reply carried one.
void ApplyProgress(const std::optional<TaskSaveData>& taskSaveData);

// By the player's level and, on the Ace track, by the Normal one. A chapter without a row counts as open.
bool IsChapterOpen(ChartTag tag, int chapterId);
// Whether the track has reached the nebula, and its chapter is open.
bool IsNebularEnabled(ChartTag tag, int nebularId);
// Whether the Ace track has cleared its chapter, while the Normal one is no further than the chapter after `chapterId`.
bool IsAceWaitingForNormal(int chapterId);

// The two reasons why the way on is closed.
void ShowLevelTip(int chapterId);
void ShowAceTip();

// The name of a chapter or a nebula, followed by the track's.
std::string TitleOf(std::string_view name, ChartTag tag);
void ShowTitle(engine::Widget& label, std::string_view name, ChartTag tag);
// A place on the chart that the player has not reached is dark, and takes no touches.
void SetReached(engine::Widget& button, bool reached);

}  // namespace tormelix::CHART
