/*
 * Keeps the stars and the progress of the two campaign tracks. A win is written into its own track
 * first, and only then are both heads tried, because moving on depends on the stars just stored.
 * Stars of 0 stand for an unbeaten planet throughout.
 */
#include "content/rules/campaign.h"

#include <algorithm>

#include "base/lookup.h"

namespace tormelix {
namespace {

// Where a track would go next: none while the planet at its head is unbeaten, and after the last planet.
std::optional<int> nextPlanet(const ChartTable& chart, const ChartTagData& track) {
  if (track.Progress == 0) return chart.Planet.begin()->first;
  return StarsOf(track, track.Progress) > 0 ? chart.GetNextProgress(track.Progress) : std::nullopt;
}

// No chapter follows the last one, so a track whose progress has no next planet counts as past it
// too.
bool hasPassedChapterOf(const ChartTable& chart, const ChartTagData& track, int planetId) {
  return chart.GetChapterIdByProgress(track.Progress) > chart.GetChapterIdByProgress(planetId) ||
         !chart.GetNextProgress(track.Progress);
}

}  // namespace

int StarsOf(const ChartTagData& track, int planetId) { return Lookup(track.AssessMap, planetId).value_or(0); }

bool IsPlanetOpen(const ChartTable& chart, const ChartTagData& track, int planetId, int playerLevel) {
  const std::optional<int> chapterId = chart.GetChapterIdByProgress(planetId);
  // An id without a chapter is closed. The comparison relies on planet ids rising along the track.
  return chapterId && planetId <= track.Progress && chart.Chapter.At(*chapterId).LevelLimit <= playerLevel;
}

void RecordWin(const ChartTable& chart, ChartTracks& tracks, ChartTag tag, int planetId, int stars) {
  ChartTagData& track = tracks[tag];
  track.AssessMap[planetId] = std::max(StarsOf(track, planetId), stars);

  const int nebularId = chart.Planet.At(planetId).Nebular;
  const auto hasFullStars = [&](int planet) { return StarsOf(track, planet) == kFullPlanetStars; };
  // An entry that is already there keeps its flag, so winning again does not set a `true` back to
  // `false`.
  if (std::ranges::all_of(chart.PlanetsOf(nebularId), hasFullStars)) track.RewardMap.try_emplace(nebularId, false);

  // Normal moves first, as the Ace test reads its new progress. Both are tried whatever the tag,
  // so a Normal win can release an Ace track that was waiting.
  if (const auto next = nextPlanet(chart, tracks.Normal)) tracks.Normal.Progress = *next;
  if (const auto next = nextPlanet(chart, tracks.Ace); next && hasPassedChapterOf(chart, tracks.Normal, *next)) {
    tracks.Ace.Progress = *next;
  }
}

}  // namespace tormelix
