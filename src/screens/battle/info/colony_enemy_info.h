// Who holds a colony planet, before the player attacks it. Make it with WINDOW_BASE::Create, then open it as either.
#pragma once

#include "content/battle_array.h"
#include "content/save_data.h"
#include "content/tables/battle_table.h"
#include "screens/battle/info/formation_window.h"

namespace tormelix::COLONY_ENEMY_INFO {

// What the window reads of a row of the colony's NPC sheet.
struct NpcDefender {
  std::string Name;
  int Level = 1;
  std::optional<int> HeadId = {};
  tormelix::BattleId BattleId;
};

struct UserDefender {
  std::string name;
  int level = 1;
  std::optional<int> headId = {};
  BattleArray battleArray;
  std::map<int, RoleSaveData> RoleDataMap;  // By role type id. A cell whose role is missing stays empty.
};

class clsColonyEnemyInfoWindow : public ZHENLIE_WINDOW::clsFormationWindow {
 public:
  using FightAction = std::function<void()>;

  clsColonyEnemyInfoWindow();

  // The fight button runs the action, and leaves the window open.
  void OpenAsNPCEnemy(const NpcDefender& npc, FightAction action);
  void OpenAsUserEnemy(const UserDefender& user, FightAction action);

 private:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;

  void showDefender(std::string_view name, int level, std::optional<int> headId);
  void openWith(RoleMap team, int64_t combat, FightAction action);
  void onFight();

  FightAction fightAction_;
};

}  // namespace tormelix::COLONY_ENEMY_INFO
