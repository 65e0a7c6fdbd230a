/*
 * Turns a stored troop into battle heroes keyed by cell, and opens the rival window on such a map
 * together with the holder's rank, name and figures. The two functions share no state: the map
 * that the first returns is of the type that the second takes over.
 */
#include "screens/battle/info/tianti_rival.h"

#include "content/rules/ladder.h"
#include "core/import.h"

namespace tormelix::TIAN_TI {

RoleMap createRolesBySaveData(const TroopSaveData& troopSaveData) {
  RoleMap roles;
  for (const auto& [cell, typeId] : troopSaveData.RoleTroopMap) {
    // A hero is reached in two steps, from cell to id and from id to record. A cell whose id has
    // no record is skipped, so the result can hold fewer cells than the troop.
    const auto record = troopSaveData.RoleSaveDataMap.find(typeId);
    if (record == troopSaveData.RoleSaveDataMap.end()) continue;
    roles[cell] = MakeBattleRole(GetTables(), LADDER::DefenderRecordOf(record->second));
  }
  return roles;
}

std::shared_ptr<TIANTI_ENEMY_INFO::clsWindow> showEnemyInfoWindow(const void*, int rank, RoleMap roleMap,
                                                                  std::optional<std::string> name, double winRate,
                                                                  int level, int64_t combat,
                                                                  std::optional<int> headId) {
  // A missing head id becomes 1, while a missing name is handed on unset.
  auto window = TIANTI_ENEMY_INFO::Create({.Rank = rank,
                                           .RoleMap = std::move(roleMap),
                                           .Name = std::move(name),
                                           .WinRate = winRate,
                                           .Grade = level,
                                           .Combat = combat,
                                           .HeadId = headId.value_or(1)});
  window->Open();
  return window;
}

}  // namespace tormelix::TIAN_TI
