/*
 * Shows the defender of a colony planet and starts the attack on it. Both ways of opening fill the
 * name, level and portrait, turn the defender into a RoleMap, and meet in openWith, which keeps
 * the fight action, draws the team and its active formations and then opens the window. The fight
 * button runs that action and may report the colony guide as finished.
 */
#include "screens/battle/info/colony_enemy_info.h"

#include "battle/fight/battle.h"
#include "battle/fight/team.h"
#include "content/messages/level_guide.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/guide_targets.h"

namespace tormelix::COLONY_ENEMY_INFO {
namespace {

// These roles are plain values, so they can never stand in for the player's own heroes of the same types.
RoleMap teamOf(const UserDefender& user) {
  RoleMap team;
  // The key is the grid cell, the value a role type id. With cell 3 holding type 12, the record
  // under 12 in RoleDataMap becomes the role at team[3].
  for (const auto& [index, typeId] : user.battleArray.RoleIdMap) {
    const auto record = user.RoleDataMap.find(typeId);
    if (record != user.RoleDataMap.end()) team[index] = MakeBattleRole(GetTables(), record->second);
  }
  return team;
}

}  // namespace

clsColonyEnemyInfoWindow::clsColonyEnemyInfoWindow()
    : clsFormationWindow(GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::ColonyEnemyInfo::kLayout),
                         GUIDE_TARGETS::ColonyEnemyInfo::kInfoPanel) {}

void clsColonyEnemyInfoWindow::Init() {
  clsFormationWindow::Init();
  SetBtnClickedCB(InfoPath("btn_fight"), [this] { onFight(); });
}

void clsColonyEnemyInfoWindow::OnRelease() {
  clsFormationWindow::OnRelease();
  fightAction_ = nullptr;
}

void clsColonyEnemyInfoWindow::afterOpen() {
  clsFormationWindow::afterOpen();
  HOOK::DoStep(GUIDE_STEP::StartColony_6);
}

void clsColonyEnemyInfoWindow::OpenAsNPCEnemy(const NpcDefender& npc, FightAction action) {
  showDefender(npc.Name, npc.Level, npc.HeadId);
  const RoleMap team = TEAM::CreateRolesById(BATTLE::GetBattleTeamId(npc.BattleId));
  openWith(team, TEAM::GetCombat(team), std::move(action));
}

void clsColonyEnemyInfoWindow::OpenAsUserEnemy(const UserDefender& user, FightAction action) {
  showDefender(user.name, user.level, user.headId);
  const RoleMap team = teamOf(user);
  // The star skills go into a player's combat value along with the roles; an NPC's is worked out
  // from the roles alone.
  openWith(team, TEAM_PANEL::GetCombat(team, user.battleArray.StarSkillMap), std::move(action));
}

void clsColonyEnemyInfoWindow::showDefender(std::string_view name, int level, std::optional<int> headId) {
  SetLabelText(InfoPath("name"), name);
  SetLabelText(InfoPath("level.value"), "{}", level);
  ShowPortrait(headId);
}

void clsColonyEnemyInfoWindow::openWith(RoleMap team, int64_t combat, FightAction action) {
  fightAction_ = std::move(action);
  SetLabelText(InfoPath("combat.value"), "{}", combat);
  // ShowTeam has to come before ListFormations, which works out the bonuses from the team stored
  // there.
  ShowTeam(std::move(team), CONST::CAMP_DEFEND);
  ListFormations(Listing::ActiveOnly);
  Open();
}

void clsColonyEnemyInfoWindow::onFight() {
  // The local copy keeps the action alive while it runs: if it closes the window, OnRelease clears
  // fightAction_. Nothing after the call touches a member, for the same reason.
  if (const FightAction action = fightAction_) action();
  if (USER::GetPlayer().GetLevelGuideEventName() == HOOK::HookType::StartColony.name) {
    NETWORK::Send(msg::level_guide::FinishedLevelGuide{std::string{HOOK::HookType::StartColony.name}});
  }
}

}  // namespace tormelix::COLONY_ENEMY_INFO
