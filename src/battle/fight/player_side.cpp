// All that a battle asks about the player who is logged in.
#include "battle/fight/battle.h"
#include "battle/fight/team.h"
#include "core/import.h"
#include "player/chart_task.h"
#include "player/role.h"
#include "player/user.h"

namespace tormelix {
namespace {

// The first planets of the campaign teach one control at a time.
constexpr int kFirstPlanet = 10101;
constexpr int kLastPlanetWithoutAutoFight = 10102;
constexpr int kLastPlanetWithoutExit = 10106;

}  // namespace

void BATTLE::clsBattle::simplifyForNewPlayers() {
  const int progress = CHART_TASK::GetNormalProgress();
  if (progress < kFirstPlanet) return;
  if (progress <= kLastPlanetWithoutAutoFight) autoFightEnabled_ = false;
  if (progress <= kLastPlanetWithoutExit) exitBgEnabled_ = zhenlieButtonEnabled_ = false;
}

RoleMap TEAM::CreateRolesByRoleIds(const RoleIdMap& roleIds) {
  const auto user = USER::GetInstance();
  Assert(user, "nobody is logged in");
  RoleMap roles;
  for (const auto& [index, typeId] : roleIds) {
    const auto hero = user->GetRoleList().find(typeId);
    if (hero == user->GetRoleList().end()) Fail(fmt::format("illegal roleId:{}", typeId));
    roles.emplace(index, MakeBattleRole(GetTables(), hero->second->Snapshot()));
  }
  return roles;
}

}  // namespace tormelix
