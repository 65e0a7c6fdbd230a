/*
 * Turns the raw campaign task of the save into typed tracks. They are decoded again at
 * initialisation and whenever the task's save data is replaced, so the accessors read the decoded
 * copy and never the raw data.
 */
#include "player/chart_task.h"

#include "base/lookup.h"
#include "content/tables/chart_table.h"
#include "core/import.h"
#include "player/server_data.h"
#include "player/user.h"

namespace tormelix::CHART_TASK {

void clsChartTask::Init() {
  clsTask::Init();
  readTracks();
}

void clsChartTask::UpdateSaveData(TaskSaveData taskSaveData) {
  clsTask::UpdateSaveData(std::move(taskSaveData));
  readTracks();
}

void clsChartTask::readTracks() {
  // Data that does not decode gives default tracks, so the accessors always have something to
  // read.
  tracks_ = DecodeServerData<ChartTracks>(TASK_KEY, GetSaveData().UserData).value_or(ChartTracks());
}

std::optional<bool> clsChartTask::CheckNebularReward(ChartTag tag, int nebularId) const {
  return Lookup(tracks_[tag].RewardMap, nebularId);
}

std::optional<int> clsChartTask::GetAceChartLeftTimes(int planetId) const {
  const std::optional<AceAttempts> attempts = Lookup(tracks_.Ace.RefreshMap, planetId);
  // None means that the map has no entry for the planet, which differs from an entry with 0
  // attempts left.
  return attempts ? std::optional(attempts->LeftCnt) : std::nullopt;
}

int clsChartTask::GetAceChartBuyTimes(int planetId) const {
  return Lookup(tracks_.Ace.RefreshMap, planetId).value_or(AceAttempts()).BuyCnt;
}

void SystemStartup() { TASK_BASE::RegisterTaskClass(TASK_KEY, TASK_BASE::ClassOf<clsChartTask>); }

std::shared_ptr<clsChartTask> GetTask() {
  const auto user = USER::GetInstance();
  // The cast also gives null when the task under this key is of another class.
  return user ? std::dynamic_pointer_cast<clsChartTask>(user->GetTaskById(TASK_KEY)) : nullptr;
}

int GetNormalProgress() {
  const auto task = GetTask();
  return task ? task->GetProgress(TAG_NORMAL) : 0;
}

std::optional<int> GetNextProgress(int progress, ChartTag) { return GImport<ChartTable>().GetNextProgress(progress); }

bool IsLastPassOfChapter(int progress, ChartTag) { return GImport<ChartTable>().IsLastPassOfChapter(progress); }

}  // namespace tormelix::CHART_TASK
