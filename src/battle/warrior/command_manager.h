// A warrior's stack of commands: the one that is running, and beneath it those that wait for it to end.
#pragma once

#include <vector>

#include "battle/warrior/command.h"

namespace tormelix::COMMAND_MANAGER {

class clsCommandManager : public clsObject {
 public:
  explicit clsCommandManager(WARRIOR::clsWarrior& target) : target_(target) {}

  WARRIOR::clsWarrior& GetTarget() const { return target_; }
  // Both may be null. The current command is never among those that wait.
  COMMAND::clsBase* GetCurrent() const { return current_.get(); }
  COMMAND::clsBase* GetTopCommand() const { return list_.empty() ? nullptr : list_.back().get(); }

  COMMAND::CommandRef CreateCommand(COMMAND::Type type, COMMAND::Params params = {});
  // It starts whenever nothing else is left, without becoming current.
  void SetDefaultCommand(COMMAND::Type type, COMMAND::Params params = {});
  // Adds a command that waits for its turn: at the bottom, unless `top`.
  void PushByType(COMMAND::Type type, COMMAND::Params params = {}, bool top = false);

  // Starts a command over the current one. A dead warrior takes none.
  void Run(COMMAND::CommandRef command);
  void RunByType(COMMAND::Type type, COMMAND::Params params = {}) { Run(CreateCommand(type, std::move(params))); }
  // Drops the current command, and takes up the one beneath it.
  void RunNext();

  void Remove(COMMAND::clsBase& command);
  // These two leave the current command alone.
  void RemoveByType(COMMAND::Type type);
  void ClearList();

  void Pause();
  void Resume();

 private:
  void OnRelease() override;

  WARRIOR::clsWarrior& target_;
  COMMAND::CommandRef current_;
  COMMAND::CommandRef default_;
  std::vector<COMMAND::CommandRef> list_;  // The top is at the back.
};

std::shared_ptr<clsCommandManager> Create(WARRIOR::clsWarrior& target);

}  // namespace tormelix::COMMAND_MANAGER
