// One activity of a warrior. A newer command suspends it, and it then either waits on the stack or gives up.
#pragma once

#include <functional>

#include "battle/coordinate/point.h"
#include "battle/fwd.h"
#include "content/verb_words.h"
#include "core/object.h"
#include "core/timer.h"

namespace tormelix::COMMAND {

enum class Type { Seek, Run, Cast, Stay, Smitten, Stun, Interrupt, Idle, Win, Die, Revive };

// Each type reads its own.
struct Params {
  // Run: a negative x is toward the enemy for either camp. The callback runs however the run ends.
  Vector3 offset{};
  std::function<void()> Callback{};
  // Cast.
  SKILL::clsBaseSkill* Skill = nullptr;
  bool Manual = false;
  // Stun.
  StunType type = StunType::Default;
  // Die: who is credited, if anybody.
  Entity* Source = nullptr;
  // Revive: the share of its hit points that the warrior returns with.
  double Rate = 0;
};

class clsBase : public clsObject {
 public:
  struct OCI {
    COMMAND::Type Type;
    COMMAND::Params Params;
    COMMAND_MANAGER::clsCommandManager& Manager;
  };

  explicit clsBase(OCI oci);

  Type GetType() const { return type_; }
  const Params& GetParams() const { return params_; }
  bool IsStarted() const { return started_; }
  bool IsPaused() const { return paused_; }
  bool IsFinished() const { return finished_; }
  void SetFinished() { finished_ = true; }

  // Pauses the command beneath it, and begins.
  virtual void Start();
  // Leaves the stack.
  virtual void Stop();
  virtual void Pause() { paused_ = true; }
  virtual void Resume() { paused_ = false; }

 protected:
  virtual void OnStart() = 0;

  COMMAND_MANAGER::clsCommandManager& GetManager() const { return manager_; }
  WARRIOR::clsWarrior& GetTarget() const { return target_; }
  ARMATURE::clsArmature& GetArmature() const;
  void PlayIdle();
  // The delay dies with the command.
  void After(double seconds, TIMER::Func func);

  bool IsTop(Type type) const;
  // Removes a cast that is on top of the stack, which halts its skill.
  void RemoveTopCast();

 private:
  const Type type_;
  const Params params_;
  COMMAND_MANAGER::clsCommandManager& manager_;
  WARRIOR::clsWarrior& target_;
  bool started_ = false;
  bool paused_ = false;
  bool finished_ = false;
};

// A command that ends as soon as a newer one starts over it.
class clsYielding : public clsBase {
 public:
  using clsBase::clsBase;

  void Pause() override;
};

using CommandRef = std::shared_ptr<clsBase>;

CommandRef Create(Type type, Params params, COMMAND_MANAGER::clsCommandManager& manager);

}  // namespace tormelix::COMMAND
