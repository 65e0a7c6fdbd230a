// One attempt at a rift's boss: the team set-up of the rift's race, the battle with its damage counter, the report of
// its harm and formations, and the result window that closes or tries again.
#pragma once

#include "battle/fwd.h"
#include "screens/battle/result/result_scene.h"
#include "screens/blackhole/blackhole.h"
#include "ui/window/window_base.h"

namespace tormelix {

struct BattleResult;

namespace BLACKHOLE {

// Lives from the team set-up to the result window's answer; releasing it ends the attempt at its next step.
class clsRiftFight : public clsObject {
 public:
  explicit clsRiftFight(RiftInfo info) : info_(std::move(info)) {}

  void StartTeamConfig();

 private:
  void OnRelease() override;

  void fight(TroopRef troop);
  void onBattleEnd(const BattleResult& result);
  void showResult(const msg::blackhole::SendRiftData::Reply& reply, int64_t harm);

  RiftInfo info_;
  int formations_ = 0;
  ResultScene resultScene_;
};

// The result of an attempt; it stays open until one of its buttons is pressed.
class clsRiftResult : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    int ZhenLieNum = 0;
    int64_t Harm = 0;
    int Rank = 0;
    int64_t Score = 0;
    std::function<void()> OnClose;
    std::function<void()> OnReplay;
  };

  explicit clsRiftResult(OCI oci);

 private:
  void Init() override;
  void OnRelease() override;

  void answer(std::function<void()> OCI::*button);

  OCI oci_;
};

void StartAttempt(RiftInfo info);

}  // namespace BLACKHOLE
}  // namespace tormelix
