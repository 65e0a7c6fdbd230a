// The run through the dipper's seven stars, as the server keeps it: the star taken last, whether its box is open, the
// three troops of every star and the restarts used today. The model changes only when the server agrees.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "battle/fwd.h"
#include "content/messages/dipper.h"
#include "content/rules/battle_role.h"
#include "content/rules/dipper.h"
#include "content/tables/dipper_table.h"
#include "core/object.h"
#include "screens/common/features.h"

namespace tormelix::DIPPER {

using msg::dipper::DipperEnemyData;

// What the win window shows of a taken star.
struct OccupyResult {
  int star = 0;
  int grade = 0;  // The player's level.
  double death = 0;
  int exp = 0;
};

class clsDipperModel : public clsObject {
 public:
  explicit clsDipperModel(FEATURES::BackCb backCb);

  const FEATURES::BackCb& GetBackCb() const { return backCb_; }
  const std::map<int, std::vector<int>>& GetLineToMap() const { return lineToMap_; }
  int GetStarId() const { return starId_; }
  bool GetOpenBox() const { return openBox_; }
  const std::vector<DipperEnemyData>& GetEnemyList() const { return enemyList_; }
  int GetResetNum() const { return resetNum_; }

  // Each calls back only when the server agrees.
  void InitData(std::function<void()> callback);
  void OccupyStar(int starId, std::vector<int> aliveList, std::vector<int> deadList,
                  std::function<void(const OccupyResult&)> callback);
  // `onFailure` runs when the server refuses, or the request fails.
  void OpenBox(std::function<void(const TypedRewardMap&)> callback, std::function<void()> onFailure = {});
  void Restart(std::function<void()> callback);

  // The star's three troops; fewer when the list is short.
  std::vector<DipperEnemyData> GetEnemyListByStarId(int starId) const;
  int GetLeftResetNum() const;

 private:
  void OnRelease() override;

  void takeEnemies(std::vector<DipperEnemyData> enemies);
  void takeResetNum(bool refresh, std::optional<int> resetNum);

  FEATURES::BackCb backCb_;
  std::map<int, std::vector<int>> lineToMap_;
  int starId_ = 0;
  bool openBox_ = false;
  std::vector<DipperEnemyData> enemyList_;
  int resetNum_ = 0;
};

const Sheet<int, DipperStarRow>& getStarInfoMap();
// Throws for a star that the table lacks.
const DipperStarRow& getStarInfoById(int starId);
const DipperConfig& getConfig();

// One team a troop, in order, without star skills; a troop that is neither a battle's team nor a snapshot is left out.
TroopRef makeFightTroop(const std::vector<DipperEnemyData>& enemyList);
// By cell, made from the snapshot's own records; none of them joins the player's heroes.
RoleMap createRolesBySaveData(const TroopSaveData& troopSaveData);
// The roles that a troop shows on its page: its battle's last team, or its snapshot's.
RoleMap RolesOf(const DipperEnemyData& enemy);
// What the server sent, with every troop that can be neither fought nor shown emptied; each is logged.
std::vector<DipperEnemyData> CheckedEnemies(std::vector<DipperEnemyData> enemies);

// Adds to the player's dipper coins.
void addResource(int64_t value);

}  // namespace tormelix::DIPPER
