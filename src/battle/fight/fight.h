// One stage of a battle: the current team of each troop, until one is wiped out or the attackers run out of time.
#pragma once

#include "battle/fwd.h"
#include "core/object.h"

namespace tormelix::FIGHT {

inline constexpr double kStageSeconds = 90;

class clsFight : public clsObject {
 public:
  clsFight(TEAM::clsTeam& attackTeam, TEAM::clsTeam& defendTeam, BATTLE::clsBattle& battle)
      : battle_(battle), attackTeam_(attackTeam), defendTeam_(defendTeam) {}

  BATTLE::clsBattle& GetBattle() const { return battle_; }
  TEAM::clsTeam& GetAttackTeam() const { return attackTeam_; }
  TEAM::clsTeam& GetDefendTeam() const { return defendTeam_; }
  bool GetEnd() const { return end_; }
  // Both are null unless a team was wiped out.
  TEAM::clsTeam* GetFailedTeam() const { return failedTeam_; }
  TEAM::clsTeam* GetWinnedTeam() const { return failedTeam_ ? &GetWinner() : nullptr; }
  // The same once the stage is over, when running out of time counts against the attackers.
  TEAM::clsTeam& GetLoser() const { return IsWonByAttackers() ? defendTeam_ : attackTeam_; }
  TEAM::clsTeam& GetWinner() const { return IsWonByAttackers() ? attackTeam_ : defendTeam_; }
  bool IsWonByAttackers() const { return failedTeam_ == &defendTeam_; }

  void ShowOn(engine::Node& layer);
  void Enter();
  // A stage ends once: whatever happens afterwards leaves its outcome as it is.
  void OnAllDead(TEAM::clsTeam& team);
  void End();
  // The winners run off to the next stage; or, after the last, they celebrate.
  void Leave();
  void BattleEnd();

 private:
  void Init() override;

  void enableStarSkills(bool enabled);

  BATTLE::clsBattle& battle_;
  TEAM::clsTeam& attackTeam_;
  TEAM::clsTeam& defendTeam_;
  TEAM::clsTeam* failedTeam_ = nullptr;
  bool end_ = false;
};

std::shared_ptr<clsFight> Create(TEAM::clsTeam& attackTeam, TEAM::clsTeam& defendTeam, BATTLE::clsBattle& battle);

}  // namespace tormelix::FIGHT
