#include "player/task_base.h"

#include "base/lookup.h"
#include "core/log.h"

namespace tormelix::TASK_BASE {
namespace {

struct State {
  std::map<std::string, TaskClass, std::less<>> classes;
};

auto& classes() { return ModuleState<State>().classes; }

}  // namespace

void RegisterTaskClass(std::string_view taskTypeKey, TaskClass taskClass) {
  TaskClass& registered = classes()[std::string(taskTypeKey)];
  if (registered && registered != taskClass) GPWarnf("taskTypeKey={},dumplicated!", taskTypeKey);
  registered = taskClass;
}

std::shared_ptr<clsTask> Create(std::string_view taskTypeKey, std::shared_ptr<TaskSaveData> saveData) {
  const std::optional<TaskClass> taskClass = Lookup(classes(), taskTypeKey);
  if (!taskClass) GPWarnf("taskClass not found!taskTypeKey={}", taskTypeKey);
  return taskClass.value_or(ClassOf<clsTask>)({.SaveData = std::move(saveData)});
}

}  // namespace tormelix::TASK_BASE
