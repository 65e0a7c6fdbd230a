// The player's progress through the campaign, on its two tracks. The client never advances it: each reply that
// changes it carries the whole record, for `UpdateSaveData`.
#pragma once

#include "player/task_base.h"

namespace tormelix::CHART_TASK {

inline constexpr std::string_view TASK_KEY = kChartTaskKey;
using ChartTag::TAG_ACE;
using ChartTag::TAG_NORMAL;

class clsChartTask : public TASK_BASE::clsTask {
 public:
  using clsTask::clsTask;

  void UpdateSaveData(TaskSaveData taskSaveData) override;

  const ChartTracks& GetUserData() const { return tracks_; }
  // The planet to clear next; 0 while the track is closed.
  int GetProgress(ChartTag tag) const { return tracks_[tag].Progress; }
  const std::map<int, int>& GetAssessMap(ChartTag tag) const { return tracks_[tag].AssessMap; }
  // None until the nebula's full-star reward is earned; then whether it has been claimed.
  std::optional<bool> CheckNebularReward(ChartTag tag, int nebularId) const;

  // Today's attempts on an Ace planet. None are known to be left until the server has been asked.
  std::optional<int> GetAceChartLeftTimes(int planetId) const;
  int GetAceChartBuyTimes(int planetId) const;

 private:
  void Init() override;
  void readTracks();

  ChartTracks tracks_;
};

void SystemStartup();

// The player's campaign task; null before login, and for a save without one.
std::shared_ptr<clsChartTask> GetTask();
// The planet to clear next on the Normal track; 0 where there is no task.
int GetNormalProgress();

// One order of planets serves both tracks. None after the last planet.
std::optional<int> GetNextProgress(int progress, ChartTag tag = TAG_NORMAL);
bool IsLastPassOfChapter(int progress, ChartTag tag = TAG_NORMAL);

}  // namespace tormelix::CHART_TASK
