/*
 * Shows a team with its formations and combat value, beside the name, level and portrait of the
 * player. The team travels from Open through the constructor into `team_`, and Init passes it on
 * to the base window.
 */
#include "screens/battle/info/zhenlie_window.h"

#include "battle/fight/team.h"
#include "player/user.h"

namespace tormelix::ZHENLIE_WINDOW {

clsZhenlieWindow::clsZhenlieWindow(RoleMap roleMap)
    : clsFormationWindow("publish/ui_fight_info_zhenlie.json", "info_zhenlie_panel"), team_(std::move(roleMap)) {}

void clsZhenlieWindow::Init() {
  clsFormationWindow::Init();
  // This empties `team_`, so the combat value below is worked out from GetRoleMap() instead.
  ShowTeam(std::move(team_), CONST::CAMP_ATTACK);
  ListFormations(Listing::All);
  SetLabelText(InfoPath("combat.value"), "{}", TEAM::GetCombat(GetRoleMap()));
  // Without a player these labels are left as they are.
  if (const auto player = USER::GetInstance()) {
    SetLabelText(InfoPath("name"), player->GetNickName());
    SetLabelText(InfoPath("level.value"), "{}", player->GetLevel());
    ShowPortrait(player->GetHeadId());
  }
}

std::shared_ptr<clsZhenlieWindow> Create(RoleMap roleMap) {
  return WINDOW_BASE::CreateOn<clsZhenlieWindow>(nullptr, std::move(roleMap));
}

void Open(RoleMap roleMap) { Create(std::move(roleMap))->Open(); }

}  // namespace tormelix::ZHENLIE_WINDOW
