// The commands of a warrior that nothing troubles: deciding, running, waiting and celebrating.
#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/frame_timer.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/command/types.h"
#include "battle/warrior/command_manager.h"
#include "battle/warrior/warrior.h"
#include "ui/armature.h"

namespace tormelix::COMMAND {
namespace {

constexpr double kStaySeconds = 0.5;

// Drops all that the warrior is about, and has it face the enemy in that pose.
void standDown(WARRIOR::clsWarrior& warrior, BUFF::Sweep sweep, std::string_view animation) {
  warrior.GetCommandManager().ClearList();
  BUFF::Clear(warrior, sweep);
  if (SKILL::clsBaseSkill* manual = warrior.GetManualSkill()) manual->SetEnabled(false);
  // The end of a buff may have been its own.
  if (warrior.GetDead()) return;
  warrior.GetArmature()->Play({.name = animation});
  warrior.UpdateOrient();
  warrior.UpdateScreenStatus();
}

}  // namespace

void clsSeek::OnStart() { GetTarget().DoSeek(); }

void clsSeek::Resume() {
  clsBase::Resume();
  OnStart();
}

void clsRun::OnStart() {
  WARRIOR::clsWarrior& warrior = GetTarget();
  const Vector3& offset = GetParams().offset;
  left_ = VECTOR::Normalize({GRID::RearSign(warrior.GetCamp()) * offset.x, offset.y, offset.z});
  if (left_.length <= 0) return Stop();
  GetArmature().Play({.name = ARMATURE::ANIMATION_MAP::RUN});
  warrior.SetDirection(left_.direction);
  CallEachFrame(this, TIMER::COMMAND_TAG, [this] { step(); });
}

void clsRun::step() {
  if (left_.length <= 0) return Stop();
  WARRIOR::clsWarrior& warrior = GetTarget();
  if (const double speed = BUFF::GetBuffedNumber(warrior, Attribute::MoveSpeed); speed != speed_) {
    speed_ = speed;
    // Slowed to less than nothing, it stands: it does not run backward.
    step_ = std::max(WARRIOR::StepAtSpeed(speed), 0.0);
  }
  const double length = std::min(step_, left_.length);
  warrior.AddPosition(left_.direction * length);
  warrior.UpdateScreenStatus(true);
  left_.length -= length;
}

void clsRun::Stop() {
  if (GetParams().Callback) GetParams().Callback();
  clsYielding::Stop();
}

void clsStay::OnStart() {
  PlayIdle();
  After(kStaySeconds, [this] { Stop(); });
}

void clsIdle::OnStart() {
  standDown(GetTarget(), BUFF::Sweep::Stage, ARMATURE::ANIMATION_MAP::IDLE);
  SetFinished();
}

void clsWin::OnStart() { standDown(GetTarget(), BUFF::Sweep::All, ARMATURE::ANIMATION_MAP::WIN); }

}  // namespace tormelix::COMMAND
