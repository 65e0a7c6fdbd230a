/*
 * Keeps one command running over a stack of waiting ones. Run puts the running command on the
 * stack, and RunNext drops it and takes up the top one, which it resumes, starts or lets carry on
 * according to its state. Remove ends a command wherever it is, and goes on to RunNext only when
 * that was the current one.
 */
#include "battle/warrior/command_manager.h"

#include "battle/warrior/warrior.h"

namespace tormelix::COMMAND_MANAGER {

using COMMAND::CommandRef;
using COMMAND::Params;
using COMMAND::Type;

// None of these steps goes through Remove, which would start the next command in the middle of the
// teardown.
void clsCommandManager::OnRelease() {
  ClearList();
  ReleaseAndReset(current_);
  ReleaseAndReset(default_);
  clsObject::OnRelease();
}

CommandRef clsCommandManager::CreateCommand(Type type, Params params) {
  return COMMAND::Create(type, std::move(params), *this);
}

void clsCommandManager::SetDefaultCommand(Type type, Params params) {
  ReleaseAndReset(default_);
  default_ = CreateCommand(type, std::move(params));
}

void clsCommandManager::PushByType(Type type, Params params, bool top) {
  // The back of the list is the top, so inserting at the beginning makes a command the last to be
  // taken up.
  list_.insert(top ? list_.end() : list_.begin(), CreateCommand(type, std::move(params)));
}

void clsCommandManager::Run(CommandRef command) {
  // The refused command is released here, since nothing else in the manager would hold it.
  if (target_.GetDead()) return command->Release();
  if (current_) list_.push_back(std::move(current_));
  current_ = command;
  command->Start();
}

void clsCommandManager::RunNext() {
  if (target_.GetDead()) return;
  ReleaseAndReset(current_);
  if (list_.empty()) {
    if (default_) default_->Start();
    return;
  }

  current_ = std::move(list_.back());
  list_.pop_back();
  // One that is under way and was never paused simply carries on.
  if (current_->IsPaused()) {
    current_->Resume();
  } else if (current_->IsFinished()) {
    // Remove calls RunNext again, so a run of finished commands is skipped until one can act or
    // the list is empty.
    Remove(*current_);
  } else if (!current_->IsStarted()) {
    current_->Start();
  }
}

void clsCommandManager::Remove(COMMAND::clsBase& command) {
  command.SetFinished();
  command.Release();
  if (current_.get() == &command) {
    current_.reset();
    RunNext();
  } else {
    std::erase_if(list_, [&](const CommandRef& each) { return each.get() == &command; });
  }
}

void clsCommandManager::RemoveByType(Type type) {
  // Remove erases from list_, so the loop walks a copy, which also keeps each command alive
  // meanwhile.
  for (const CommandRef& command : std::vector(list_)) {
    if (command->GetType() == type) Remove(*command);
  }
}

void clsCommandManager::ClearList() {
  for (const CommandRef& command : std::exchange(list_, {})) command->Release();
}

void clsCommandManager::Pause() {
  if (current_) current_->Pause();
}

void clsCommandManager::Resume() {
  if (current_) current_->Resume();
}

std::shared_ptr<clsCommandManager> Create(WARRIOR::clsWarrior& target) { return New<clsCommandManager>(target); }

}  // namespace tormelix::COMMAND_MANAGER
