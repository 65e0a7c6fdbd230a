/*
 * Leads one trial battle from the enemy window to its reported result. PrepareBattle stores the
 * fight in module state, and the offer it carries supplies zone, difficulty and the callbacks to
 * the map. ShowEnemies passes to StartTeamConfig, whose confirmed troop goes to fight; the battle
 * is built at once but starts after the server agrees. onBattleEnd offers a lost battle again from
 * the team set-up and reports a won one, and showWin passes the new count to the map before it
 * opens the win window. A reply marked as refreshed, at the start or after a win, leads to
 * showRefresh.
 */
#include "screens/trial/trial_fight.h"

#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "content/tables/trial_table.h"
#include "core/import.h"
#include "net/network.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/battle/info/pve_enemy_info_window.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/battle/result/result_scene.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/trial/trial.h"
#include "ui/scene.h"
#include "ui/window/msg_box.h"

namespace tormelix::TRIAL {
namespace {

using namespace msg::trial;

struct State {
  // The module's hold on the current fight, replaced by PrepareBattle.
  std::shared_ptr<clsTrialFight> fight;
};

const TrialZoneRow& zoneRow(int zoneId) { return GImport<TrialTable>().Zone.At(zoneId); }
const TrialDifficultyRow& difficultyRow(int zoneId, int difficulty) {
  return GImport<TrialTable>().Difficulty(zoneId, difficulty);
}

}  // namespace

void clsTrialFight::OnRelease() {
  resultScene_.Pop();
  // Drops the callbacks, and with them whatever they captured from the window or map that made the
  // offer.
  offer_ = {};
  clsObject::OnRelease();
}

void clsTrialFight::ShowEnemies() {
  const TrialZoneRow& zone = zoneRow(offer_.zoneId);
  const TrialDifficultyRow& row = difficultyRow(offer_.zoneId, offer_.difficulty);
  // Takes the first BattleID, as fight() does, so the enemies shown belong to the battle that is
  // fought. The list must not be empty.
  const auto window = PVE_ENEMY_INFO_WINDOW::CreateByBattleId(row.BattleID.front(), {.LeftCnt = offer_.winsLeft,
                                                                                     .Title = zone.Name,
                                                                                     .Energy = zone.EnergyRequirement,
                                                                                     .Desc = row.Desc,
                                                                                     .RewardId = row.Reward});
  window->UsedForTrial();
  window->UpdateLeftCnt(offer_.winsLeft);
  window->SetAttackCb(IfAlive(this, [this, energy = zone.EnergyRequirement](auto& enemies) {
    // Checked before the window closes: a player short of energy stays on it.
    if (!USER::GetPlayer().CheckEnergy(energy)) return;
    enemies.Close();
    StartTeamConfig();
  }));
  window->Open();
}

// Also the way back in after a loss or a replay, which is why it reads nothing but the offer and
// skips the enemy window.
void clsTrialFight::StartTeamConfig() {
  const auto panel = TEAM_PANEL::Create(GameplayTagOf(offer_.zoneId));
  const RaceButtons refused = RaceMapDisabled(offer_.zoneId);
  panel->SetRaceDisabled(RacesOf(refused), RaceLimitName(refused));
  AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [this](const TeamConfirmData& team) {
    // A confirmation without a troop starts nothing.
    if (team.Troop) fight(team.Troop);
  });
  panel->Show();
}

void clsTrialFight::fight(TroopRef troop) {
  const TrialDifficultyRow& row = difficultyRow(offer_.zoneId, offer_.difficulty);
  // The battle takes over the troop here, before the server has answered, so each path that does
  // not start it must go through drop.
  const auto battle = BATTLE::Create(row.BattleID.front(), BATTLE::BATTLE_CONFIG_TRIAL, std::move(troop));
  battle->SetFightBgMap(row.Background);
  // A battle that does not start is released, and its troop with it.
  const auto drop = [battle] { battle->Release(); };
  const auto onReply = [self = Ref(this), battle, drop](const SendFightStart::Reply& reply) {
    if (self->IsReleased()) return drop();
    // Looked at before ok: once the day has turned, the map has to be drawn anew whatever else the
    // reply says.
    if (reply.refresh) {
      drop();
      return self->showRefresh(reply.openTrial);
    }
    if (reply.ok) return battle->Start();
    drop();
    if (reply.msg && !reply.msg->empty()) MSG_BOX::CreateTips(*reply.msg);
  };
  // drop is passed for a failed request too, so the waiting battle is not left behind.
  NETWORK::Send(SendFightStart{offer_.zoneId}, onReply, drop);
  AddEventListener(*battle, BATTLE::EVENT_BATTLE_END, [this](const BattleResult& result) { onBattleEnd(result); });
}

void clsTrialFight::onBattleEnd(const BattleResult& result) {
  // A battle left before its end is lost like any other: the fail window offers it again, and nothing is sent.
  resultScene_.Show(result.Background);
  if (result.Outcome() != BattleOutcome::Won) {
    return resultScene_.OfferReplay(*this, result, [this] { StartTeamConfig(); });
  }
  // The result is captured by value, since the reference handed to this handler need not last
  // until the reply.
  const auto onReply = [self = Ref(this), result](const SendFightResult::Reply& reply) {
    if (!self->IsReleased()) self->showWin(reply, result);
  };
  // A report that the server refuses, or that fails, shows nothing: the bare battlefield goes too.
  SendUnlessRefused<SendFightResult>({offer_.zoneId, offer_.difficulty, true, result.AliveList, result.DeadList},
                                     onReply, IfAlive(this, [this] { resultScene_.Pop(); }));
}

void clsTrialFight::showWin(const SendFightResult::Reply& reply, const BattleResult& result) {
  // The map learns the count first, so its gate is already right when the win window closes. With
  // a limit of 3 and a reply of 2, the offer then holds 1 win left.
  if (offer_.onWin) offer_.onWin(offer_.zoneId, reply.finishTimes);
  offer_.winsLeft = zoneRow(offer_.zoneId).TimesLimit - reply.finishTimes;
  const auto onClose = IfAlive(this, [this, reply] {
    resultScene_.Pop();
    if (reply.refresh) showRefresh(reply.openTrial);
  });
  const auto onReplay = IfAlive(this, [this, reply] {
    // The result scene goes first, because both a refresh and a new team set-up lead away from it.
    // A refresh wins over the count, which belongs to the day that has ended. Otherwise 3 wins of
    // 3 end in a tip, and 2 of 3 go back to the team set-up.
    resultScene_.Pop();
    if (reply.refresh) return showRefresh(reply.openTrial);
    if (reply.finishTimes >= zoneRow(offer_.zoneId).TimesLimit)
      return static_cast<void>(MSG_BOX::CreateTips(kNoWinsLeftTip));
    StartTeamConfig();
  });
  const auto window = FIGHT_WIN_WINDOW::CreateByRewardMap(reply.assess, reply.fightLost, reply.grade, reply.rewardMap,
                                                          onClose, onReplay);
  window->SetUserExp(reply.userExp.value_or(0));
  window->SetRoleExp(0);
  window->SetDamageDataBtnEnabled(result.DamageInfoMap);
  window->Open();
}

void clsTrialFight::showRefresh(const std::optional<std::vector<int>>& openTrial) {
  MSG_BOX::CreateTips(kRefreshedTip);
  // The list may be absent; the map then keeps its own until it has asked the server again.
  if (offer_.onRefresh) offer_.onRefresh(openTrial);
}

void PrepareBattle(BattleOffer offer) {
  std::shared_ptr<clsTrialFight>& fight = ModuleState<State>().fight;
  // The former fight is released before the new one exists, so replies still on their way to it
  // find it released and stop.
  ReleaseAndReset(fight);
  fight = New<clsTrialFight>(std::move(offer));
  fight->ShowEnemies();
}

}  // namespace tormelix::TRIAL
