/*
 * Carries an attempt at a rift's boss from the team set-up through the battle to the result. A
 * confirmed team starts the battle, its end sends the harm and the formations to the server, and
 * the reply opens a result window that leads back to the panel or into another attempt. The
 * callback in info_ takes the new record to the panel. The reply and the result buttons hold a
 * reference to the fight and test IsReleased, because a later StartAttempt may have released it in
 * the meantime.
 */
#include "screens/blackhole/rift_fight.h"

#include <cmath>

#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "net/network.h"
#include "player/server_data.h"
#include "screens/battle/result/result_scene.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/blackhole/rift_window.h"
#include "screens/common/guide_anchors.h"
#include "ui/scene.h"
#include "ui/window/msg_box.h"

namespace tormelix::BLACKHOLE {
namespace {

using namespace msg::blackhole;

constexpr double kTeamFadeSeconds = 0.5;

// Keeps the current attempt alive between its scenes. There is one at a time: StartAttempt
// releases the last before it makes the next.
struct State {
  std::shared_ptr<clsRiftFight> fight;
};

}  // namespace

void clsRiftFight::OnRelease() {
  resultScene_.Pop();
  info_ = {};
  clsObject::OnRelease();
}

void clsRiftFight::StartTeamConfig() {
  const auto panel = TEAM_PANEL::Create(kGameplayTag);
  panel->SetRaceDisabled(RacesOf(info_.RaceMapDisabled), RaceLimitName(info_.RaceMapDisabled));
  AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [this](const TeamConfirmData& team) {
    // A confirmation without a troop starts nothing.
    if (team.Troop) fight(team.Troop);
  });
  panel->Show(kTeamFadeSeconds);
}

void clsRiftFight::fight(TroopRef troop) {
  // The next statement moves the troop into the battle, so this second reference is kept for
  // counting its formations.
  const TroopRef attackers = troop;
  const auto battle = BATTLE::Create(info_.BattleId, BATTLE::BATTLE_CONFIG_BLACKHOLE, std::move(troop));
  battle->SetFightBgMap(info_.FightBg);
  battle->SetBossBattleFlag(true);
  formations_ = static_cast<int>(attackers->GetZhenlieTypeList().size());
  AddEventListener(*battle, BATTLE::EVENT_BATTLE_END, [this](const BattleResult& result) { onBattleEnd(result); });
  battle->Start();
}

// Won, lost or left early: every attempt is reported, with the harm dealt so far.
void clsRiftFight::onBattleEnd(const BattleResult& result) {
  // The background goes up before the report is sent, and the result window opens on it once the
  // reply is there.
  resultScene_.Show(result.Background);
  // The server gets whole harm that is never negative: 1234.9 becomes 1234, and -5 becomes 0.
  const auto harm = static_cast<int64_t>(std::floor(std::max(result.Harm, 0.0)));
  const auto onReply = [self = Ref(this), harm](const SendRiftData::Reply& reply) {
    if (!self->IsReleased()) self->showResult(reply, harm);
  };
  // A report that is refused, or that fails, opens no result: the bare battlefield goes too.
  SendUnlessRefused<SendRiftData>({info_.RiftId, formations_, harm}, onReply,
                                  IfAlive(this, [this] { resultScene_.Pop(); }));
}

void clsRiftFight::showResult(const SendRiftData::Reply& reply, int64_t harm) {
  // A new day has begun on the server: whatever is pressed, the panel starts the day over.
  std::function<void()> refreshed;
  if (reply.refresh) {
    refreshed = [self = Ref(this), userData = reply.userData] {
      // The rank is a given 0 and not an empty optional, so the panel drops the old rank together
      // with the old record.
      if (self->info_.CallBack) self->info_.CallBack(userData, 0);
      self->resultScene_.Pop();
      MSG_BOX::CreateTips(kRefreshedTip);
    };
  }
  const auto settle = [self = Ref(this), reply] {
    // OnRelease empties info_, so both buttons test IsReleased before they come here.
    if (self->info_.CallBack) self->info_.CallBack(reply.userData, reply.rank);
    self->resultScene_.Pop();
  };
  const auto onClose = [self = Ref(this), refreshed, settle] {
    if (self->IsReleased()) return;
    if (refreshed) return refreshed();
    settle();
  };
  const auto onReplay = [self = Ref(this), refreshed, settle, times = reply.userData.Times.value_or(0)] {
    if (self->IsReleased()) return;
    if (refreshed) return refreshed();
    settle();
    // The count is the reply's, as LeftTimes in info_ dates from before this attempt. With Times
    // at 3 and a limit of 3 the tip shows; with Times at 2 the team set-up opens again, on this
    // same fight.
    if (times >= self->info_.LimitTimes) return static_cast<void>(MSG_BOX::CreateTips(kNoTimesLeftTip));
    self->StartTeamConfig();
  };
  WINDOW_BASE::CreateOn<clsRiftResult>(resultScene_.Get(), clsRiftResult::OCI{.ZhenLieNum = formations_,
                                                                              .Harm = harm,
                                                                              .Rank = reply.rank,
                                                                              .Score = reply.score,
                                                                              .OnClose = onClose,
                                                                              .OnReplay = onReplay})
      ->Open();
}

clsRiftResult::clsRiftResult(OCI oci)
    : clsWindowBase({.jsonPath = "publish/ui_black_hole_result.json"}), oci_(std::move(oci)) {}

void clsRiftResult::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetLabelText("panel.zhenlie.value", "{}", oci_.ZhenLieNum);
  SetLabelText("panel.harm.value", "{}", oci_.Harm);
  ShowRank(*this, "panel.rank", oci_.Rank);
  SetLabelText("panel.score.value", "{}", oci_.Score);
  SetBtnClickedCB("panel.btn_close", [this] { answer(&OCI::OnClose); });
  SetBtnClickedCB("panel.btn_replay", [this] { answer(&OCI::OnReplay); });
}

void clsRiftResult::OnRelease() {
  // The handlers hold references to the fight, and clearing them lets go of it.
  oci_ = {};
  clsWindowBase::OnRelease();
}

void clsRiftResult::answer(std::function<void()> OCI::*button) {
  // Copied first, since the handler pops the scene that this window stands on, and OnRelease would
  // destroy the stored callable while it is still running.
  const std::function<void()> action = oci_.*button;
  if (action) action();
  Close();
}

void StartAttempt(RiftInfo info) {
  std::shared_ptr<clsRiftFight>& fight = ModuleState<State>().fight;
  ReleaseAndReset(fight);
  fight = New<clsRiftFight>(std::move(info));
  fight->StartTeamConfig();
}

}  // namespace tormelix::BLACKHOLE
