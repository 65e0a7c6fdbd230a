/*
 * Carries a command through its life: Create builds the class for a type, Start pauses a running
 * command on top of the stack and then enters the subclass through OnStart, and Stop has the
 * manager remove it. The manager owns the stack, so a command learns about the others through
 * GetTopCommand alone. The started, paused and finished flags tell a newer command whether there
 * is anything left to pause.
 */
#include "battle/warrior/command.h"

#include "battle/frame_timer.h"
#include "battle/warrior/command/types.h"
#include "battle/warrior/command_manager.h"
#include "battle/warrior/warrior.h"
#include "ui/armature.h"

namespace tormelix::COMMAND {

clsBase::clsBase(OCI oci)
    : type_(oci.Type), params_(std::move(oci.Params)), manager_(oci.Manager), target_(oci.Manager.GetTarget()) {}

void clsBase::Start() {
  clsBase* top = manager_.GetTopCommand();
  // A top command that has not started, has finished or is already paused is left alone, so Pause
  // does not run twice on it.
  if (top && top->started_ && !top->finished_ && !top->paused_) top->Pause();
  started_ = true;
  finished_ = false;
  OnStart();
}

void clsBase::Stop() { manager_.Remove(*this); }

ARMATURE::clsArmature& clsBase::GetArmature() const { return *target_.GetArmature(); }

void clsBase::PlayIdle() { GetArmature().Play({.name = ARMATURE::ANIMATION_MAP::IDLE}); }

void clsBase::After(double seconds, TIMER::Func func) { CallAfter(this, seconds, TIMER::COMMAND_TAG, std::move(func)); }

bool clsBase::IsTop(Type type) const {
  const clsBase* top = manager_.GetTopCommand();
  return top && top->type_ == type;
}

void clsBase::RemoveTopCast() {
  if (IsTop(Type::Cast)) manager_.Remove(*manager_.GetTopCommand());
}

void clsYielding::Pause() {
  // The paused flag is set first, so an overriding Stop can tell that a newer command is the
  // cause.
  clsBase::Pause();
  Stop();
}

CommandRef Create(Type type, Params params, COMMAND_MANAGER::clsCommandManager& manager) {
  clsBase::OCI oci{type, std::move(params), manager};
  switch (type) {
    case Type::Seek: return New<clsSeek>(std::move(oci));
    case Type::Run: return New<clsRun>(std::move(oci));
    case Type::Cast: return New<clsCast>(std::move(oci));
    case Type::Stay: return New<clsStay>(std::move(oci));
    case Type::Smitten: return New<clsSmitten>(std::move(oci));
    case Type::Stun: return New<clsStun>(std::move(oci));
    case Type::Interrupt: return New<clsInterrupt>(std::move(oci));
    case Type::Idle: return New<clsIdle>(std::move(oci));
    case Type::Win: return New<clsWin>(std::move(oci));
    case Type::Die: return New<clsDie>(std::move(oci));
    case Type::Revive: return New<clsRevive>(std::move(oci));
  }
  Fail("unknown command type");
}

}  // namespace tormelix::COMMAND
