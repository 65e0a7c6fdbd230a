// How the ladder and the rankings show the holder of a rank: its heroes from a stored troop, and the rival window.
#pragma once

#include "content/messages/tian_ti.h"
#include "screens/battle/info/tianti_enemy_info.h"

namespace tormelix::TIAN_TI {

// One hero a cell of `RoleTroopMap`, in cell order, made from the troop's own records. They are plain values: none of
// them joins the player's heroes, whatever serial ids the records carry.
RoleMap createRolesBySaveData(const TroopSaveData& troopSaveData);

// Opens the rival window and returns it. The first argument is not used.
std::shared_ptr<TIANTI_ENEMY_INFO::clsWindow> showEnemyInfoWindow(const void* tiantiWindow, int rank, RoleMap roleMap,
                                                                  std::optional<std::string> name, double winRate,
                                                                  int level, int64_t combat, std::optional<int> headId);

}  // namespace tormelix::TIAN_TI
