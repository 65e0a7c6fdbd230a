// A stage before it is attacked: its enemies, cost and rewards. The opener says what its buttons do.
#pragma once

#include "content/tables/battle_table.h"
#include "screens/battle/info/formation_window.h"
#include "screens/common/item_float_desc_widget.h"

namespace tormelix::PVE_ENEMY_INFO_WINDOW {

inline constexpr int STAR_MAX_CNT = 3;

struct StageInfo {
  int LeftCnt = 0;
  std::optional<std::string> Title = {};
  int Energy = 0;
  int Stars = 0;
  std::optional<std::string> Desc = {};
  std::optional<std::string> RewardId = {};
};

class clsEnemyCampInfoWindow : public ZHENLIE_WINDOW::clsFormationWindow {
 public:
  using AttackCb = std::function<void(clsEnemyCampInfoWindow&)>;
  using MopUpCb = std::function<void()>;

  clsEnemyCampInfoWindow(RoleMap enemies, StageInfo stage);

  // They are dropped with the window. The sweep buttons run theirs even while they are dimmed.
  void SetAttackCb(AttackCb action) { attackCb_ = std::move(action); }
  void SetMopUpOnceCb(MopUpCb action) { mopUpOnceCb_ = std::move(action); }
  void SetMopUpRepCb(MopUpCb action) { mopUpRepCb_ = std::move(action); }

  int GetLeftCnt() const { return stage_.LeftCnt; }
  int GetEnergy() const { return stage_.Energy; }
  int GetStars() const { return stage_.Stars; }
  bool GetMopUp() const { return mopUp_; }

  void UpdateTitle(std::optional<std::string> title);
  void UpdateDesc(std::optional<std::string> desc);
  void UpdateEnergy(int energy);
  // The tries left are also the length of the repeated sweep.
  void UpdateLeftCnt(int count);
  void EnableLeftCnt(bool shown);
  // Full stars enable sweeping.
  void UpdateStars(int stars);
  void EnableMopUp(bool enabled);
  void UpdataMopUpCardNum();
  void UpdateRewardByRewardId(std::string_view rewardId);
  void UpdateReward(const ItemPairList& items);
  // Takes the stars and all of sweeping away.
  void UsedForTrial();

 private:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;

  void config();

  RoleMap enemies_;
  StageInfo stage_;
  bool mopUp_ = false;
  AttackCb attackCb_;
  MopUpCb mopUpOnceCb_;
  MopUpCb mopUpRepCb_;
};

// Shows the battle's last team. The window is not yet open.
std::shared_ptr<clsEnemyCampInfoWindow> CreateByBattleId(const BattleId& battleId, StageInfo stage = {});

}  // namespace tormelix::PVE_ENEMY_INFO_WINDOW
