// The road of a trial battle: the enemy window, the team set-up with the zone's races, the server's leave, the battle,
// and the report of a win.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/fwd.h"
#include "content/messages/trial.h"
#include "core/object.h"
#include "screens/battle/result/result_scene.h"

namespace tormelix {

struct BattleResult;

namespace SCENE {
class clsScene;
}

namespace TRIAL {

struct BattleOffer {
  int zoneId = 0;
  int difficulty = 0;
  int winsLeft = 0;
  std::function<void(int zoneId, int finishTimes)> onWin;
  std::function<void(std::optional<std::vector<int>> openTrial)> onRefresh;
};

// Lives from the enemy window to the result; releasing it ends the road at its next step.
class clsTrialFight : public clsObject {
 public:
  explicit clsTrialFight(BattleOffer offer) : offer_(std::move(offer)) {}

  void ShowEnemies();
  void StartTeamConfig();

 private:
  void OnRelease() override;

  void fight(TroopRef troop);
  void onBattleEnd(const BattleResult& result);
  void showWin(const msg::trial::SendFightResult::Reply& reply, const BattleResult& result);
  void showRefresh(const std::optional<std::vector<int>>& openTrial);

  BattleOffer offer_;
  ResultScene resultScene_;
};

// Opens the enemy window of the zone's difficulty.
void PrepareBattle(BattleOffer offer);

}  // namespace TRIAL
}  // namespace tormelix
