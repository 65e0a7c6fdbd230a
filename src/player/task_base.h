// A task is the server's record of one long-running activity, such as the campaign. Each mode registers its own class
// under its task key, and the player builds its tasks through that registry.
#pragma once

#include "content/save_data.h"
#include "core/object.h"

namespace tormelix::TASK_BASE {

class clsTask : public clsObject {
 public:
  struct OCI {
    std::shared_ptr<TaskSaveData> SaveData;
  };

  explicit clsTask(OCI oci) : record_(std::move(oci.SaveData)) {}

  const TaskSaveData& GetSaveData() const { return *record_; }
  // Replaces the whole record.
  virtual void UpdateSaveData(TaskSaveData taskSaveData) { *record_ = std::move(taskSaveData); }

  int64_t GetTotalScore() const { return record_->TotalScore; }
  int64_t GetScore() const { return record_->Score; }
  std::optional<int64_t> GetAcquireTime() const { return record_->AcquireTime; }
  std::optional<int64_t> GetCommitTime() const { return record_->CommitTime; }
  int64_t GetLeftScore() const { return GetTotalScore() - GetScore(); }
  bool IsFinished() const { return GetLeftScore() <= 0; }

 private:
  std::shared_ptr<TaskSaveData> record_;
};

using TaskClass = std::shared_ptr<clsTask> (*)(clsTask::OCI);

// RegisterTaskClass("chart", ClassOf<clsChartTask>). The last registration of a key wins.
template <class Task>
std::shared_ptr<clsTask> ClassOf(clsTask::OCI oci) {
  return New<Task>(std::move(oci));
}
void RegisterTaskClass(std::string_view taskTypeKey, TaskClass taskClass);

// A plain task, with a warning, for a key that has no class.
std::shared_ptr<clsTask> Create(std::string_view taskTypeKey, std::shared_ptr<TaskSaveData> saveData);

}  // namespace tormelix::TASK_BASE
