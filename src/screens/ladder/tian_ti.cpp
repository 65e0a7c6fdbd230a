/*
 * Runs the ladder from its loading screen to the end of a battle. LoadUI asks for the ranks, lets
 * the window build its planets behind a loading layer, and hands it its callbacks once its data is
 * loaded. From then on a tap on a planet leads to the own rank, a price dialog or a rival, and a
 * rival leads through team set-up and a server request to a battle whose result is sent back.
 * Replies can arrive after the window has gone, so handlers hold it through a Ref and test IsAlive
 * before touching it.
 */
#include "screens/ladder/tian_ti.h"

#include "account/account.h"
#include "battle/fight/battle.h"
#include "battle/fight/team.h"
#include "battle/fight/troop.h"
#include "battle/skill/skill.h"
#include "battle/warrior/warrior.h"
#include "content/rules/ladder.h"
#include "core/const.h"
#include "core/event.h"
#include "core/import.h"
#include "core/log.h"
#include "core/timer.h"
#include "net/network.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/battle/hud/common_loading.h"
#include "screens/battle/info/tianti_rival.h"
#include "screens/battle/result/tian_ti_result.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/features.h"
#include "screens/common/main_panel.h"
#include "screens/ladder/planet.h"
#include "screens/ladder/tian_ti_window.h"
#include "ui/scene.h"
#include "ui/ui_helpers.h"
#include "ui/window/msg_box.h"

namespace tormelix::TIAN_TI {
namespace {

using namespace msg::tian_ti;
using TIAN_TI_WINDOW::clsWindow;

constexpr double kFadeSeconds = 0.5;
constexpr double kEnterDelay = 0.2;
constexpr double kEnterSeconds = 0.5;
// While the first reply is awaited, the loading bar gains one step per this many seconds.
constexpr double kWaitStepSeconds = 0.8;
constexpr std::string_view kLoadingText = "进入天梯中...";
constexpr std::string_view kTopListText = "最强排行";
constexpr std::string_view kBackText = "返  回";

const TianTiTable& table() { return GImport<TianTiTable>(); }

// The map pictures alone, without their stage keys, for the bracket of the rank under attack.
std::vector<int> fightBackgrounds(int rank) {
  std::vector<int> backgrounds;
  for (const auto& [stage, map] : table().ResourceOf(rank).FightBgMap) backgrounds.push_back(map);
  return backgrounds;
}

// Declared ahead, because the two functions below bind them into the window's buttons.
void clearCooldown(clsWindow& window);
void addTimes(clsWindow& window, int resetTimes);

void showCooldown(clsWindow& window, int countdown) {
  window.UpdateCountDown(countdown, [window = Ref(&window)] { clearCooldown(*window); });
}

// resetTimes, the purchases already made, is bound into the callback, so a reply with a new count
// must pass through here again to renew it.
void showFightTimes(clsWindow& window, int used, int resetTimes) {
  window.UpdateFightTimes(used, [window = Ref(&window), resetTimes] { addTimes(*window, resetTimes); });
}

// The price is shown to everyone; the VIP allowance is tested when the player confirms, before
// anything is sent. A refused reply means too little crystal, and the countdown then stays as it
// was.
void clearCooldown(clsWindow& window) {
  const int price = table().ClearCooldownCost();
  TIAN_TI_WINDOW::CreateClearCDWindow(price, [window = Ref(&window)] {
    UI_BASE::SetGlobalLock();
    if (VIP::GetAllowance(VIPFunc::TiantiReset) == 0) return VIP::CreateDisabledTips(VIPFunc::TiantiReset);
    NETWORK::Send(ResetCountdown{}, [window](const ResetCountdown::Reply& reply) {
      if (!reply.refreshResult) return MSG_BOX::CreateTips("晶石不足！"), void();
      if (IsAlive(window)) window->UpdateCountDown(0);
    });
  })->Open();
}

// Unlike the cooldown, the allowance is tested before the dialog opens. With 3 allowed and 1 made,
// the dialog shows the price of purchase 2 and 2 purchases left. A missing price row is treated as
// having none left.
void addTimes(clsWindow& window, int resetTimes) {
  const int allowed = VIP::GetAllowance(VIPFunc::TiantiReload);
  if (allowed == 0) return VIP::CreateDisabledTips(VIPFunc::TiantiReload);
  if (allowed <= resetTimes) return MSG_BOX::CreateTips("今日天梯购买次数已用完！"), void();
  const PurchaseRow* row = USER::GetTianTiTimesInfo(resetTimes + 1);
  if (!row) return MSG_BOX::CreateTips("今日天梯购买次数已用完！"), void();
  TIAN_TI_WINDOW::CreateAddTimesWindow(row->Cash, allowed - resetTimes, [window = Ref(&window)] {
    UI_BASE::SetGlobalLock();
    NETWORK::Send(BuyFightTimes{}, [window](const BuyFightTimes::Reply& reply) {
      if (!reply.refreshResult) return MSG_BOX::CreateTips("晶石不足！"), void();
      if (!IsAlive(window)) return;
      // A purchase clears the cooldown as well and sets the used fights back to 0.
      window->UpdateCountDown(0);
      window->UpdateFightTimes(0);
    });
  })->Open();
}

void openOwnWindow(int ownRank) {
  const LADDER::Brackets brackets = LADDER::BracketsOf(table(), ownRank);
  std::optional<TianTiRewardRow> next;
  // brackets.next is 0 or less when there is no higher bracket; the dialog then gets no next
  // reward.
  if (brackets.next > 0) next = table().RangeReward.At(brackets.next);
  TIAN_TI_WINDOW::CreateOwnWindow(ownRank, table().RangeReward.At(brackets.own), brackets.next, next, setOwnTroop)
      ->Open();
}

// The damage figures are taken by value, since the reply comes after the battle's result has been
// handed over. The result screen opens even if the ladder window has gone; just the refresh of the
// ladder depends on it.
void sendFightResult(clsWindow& window, int64_t duelId, bool win, std::optional<DamageInfoMap> damage) {
  NETWORK::Send(SendFightResult{duelId, win}, [window = Ref(&window), damage](const SendFightResult::Reply& reply) {
    // Generic, because the win and the fail screens are different types that share these two
    // calls.
    const auto open = [&](const auto& result) {
      result->SetDamageDataBtnEnabled(damage);
      result->Open();
    };
    if (reply.Win) {
      open(TIAN_TI_WIN::Create(reply.SelfRank, reply.OldRank));
    } else {
      open(TIAN_TI_FAIL::Create(reply.SelfRank));
    }
    if (!IsAlive(window)) return;
    window->UpdateRankInfo(reply.RankInfoMap);
    window->SetSelfRank(reply.SelfRank);
    window->JumpToRank(reply.SelfRank);
    window->SetResetTimes(reply.resetTimes);
    showCooldown(*window, reply.countdown);
    showFightTimes(*window, reply.fightTimes, reply.resetTimes);
  });
}

// The opponent comes in one of two forms. A saved troop is rebuilt here from its roles and planet
// skills, and the battle gets no id; otherwise the reply must carry a BattleId, and the battle is
// created from that id without a defending troop.
void fight(clsWindow& window, int rank, const RequestFightWithRankN::Reply& reply, TroopRef attackers) {
  std::shared_ptr<BATTLE::clsBattle> battle;
  if (reply.TroopSaveData) {
    SKILL::SkillList skills;
    for (const auto& [slot, skill] : reply.TroopSaveData->PlanetSkillMap) {
      skills.push_back(SKILL::CreateVirtualSkill(skill.first, skill.second));
    }
    const TroopRef defenders = TROOP::Create({TEAM::Create(createRolesBySaveData(*reply.TroopSaveData))}, skills);
    battle = BATTLE::Create(std::nullopt, BATTLE::BATTLE_CONFIG_TIANTI, std::move(attackers), defenders);
  } else {
    battle = BATTLE::Create(*reply.BattleId, BATTLE::BATTLE_CONFIG_TIANTI, std::move(attackers));
  }
  battle->SetFightBgMap(fightBackgrounds(rank));
  // The duel id is copied out of the reply, because the battle ends long after the reply is gone.
  window.AddEventListener(
      *battle, BATTLE::EVENT_BATTLE_END, [&window, duelId = reply.BattleDId](const BattleResult& result) {
        sendFightResult(window, duelId, result.Outcome() == BattleOutcome::Won, result.DamageInfoMap);
      });
  // Leaving the game during a ladder battle loses it.
  battle->AddEventListener(EVENT::GetGlobalTarget(), CONST::EVENT_APP_DID_ENTER_BACKGROUND, [battle = battle.get()] {
    // Killing the living attackers makes the battle end by its own rules, with no killer to
    // credit.
    for (WARRIOR::clsWarrior* warrior : battle->GetAttackTroop().GetCurrentTeam().GetAlives()) warrior->DoDie(nullptr);
  });
  battle->Start();
}

// Confirming the team creates the troop before the server has agreed to the fight, so this code
// owns it until fight takes it over. Each path that does not reach fight must release it through
// disband: a refusal, a closed ladder window or a failed request.
void challenge(clsWindow& window, int rank, TIANTI_ENEMY_INFO::clsWindow& rival) {
  const auto panel = TEAM_PANEL::Create(kAttackTag);
  rival.AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM,
                         [window = Ref(&window), rival = Ref(&rival), rank](const TeamConfirmData& team) {
                           // An empty plan starts no challenge, and spends none.
                           const TroopRef troop = team.Troop;
                           if (!troop) return;
                           const auto disband = [troop] {
                             if (troop) troop->Release();
                           };
                           NETWORK::Send(
                               RequestFightWithRankN{rank, team.BattleArray, team.StarSkillMap},
                               [window, rival, rank, troop, disband](const RequestFightWithRankN::Reply& reply) {
                                 // The rival's window closes on a refusal too, before the server's
                                 // message is shown.
                                 if (IsAlive(rival)) rival->Close();
                                 if (!reply.ok || !troop || !IsAlive(window)) {
                                   disband();
                                   // A message belongs to a refusal; if the ladder window is
                                   // merely gone, the troop is released silently.
                                   if (!reply.ok) MSG_BOX::Info("", reply.msg.value_or(""));
                                   return;
                                 }
                                 fight(*window, rank, reply, troop);
                               },
                               disband);
                         });
  panel->Show(kFadeSeconds);
}

void viewRival(clsWindow& window, int rank) {
  const std::optional<int> own = window.GetSelfRank();
  // A smaller number is a better rank: from rank 50, rank 60 is turned away here and rank 40 is
  // looked up. In the top list the own rank is unset, so anyone may be viewed.
  if (own && rank > *own) return MSG_BOX::CreateTips("您不能挑战排名低于您的舰队。"), void();
  NETWORK::Send(RequestRankInfoN{rank}, [window = Ref(&window), rank](const RequestRankInfoN::Reply& reply) {
    if (!reply.ok || !reply.UserInfo) return MSG_BOX::CreateTips("没有找到相关排名数据！"), void();
    if (!IsAlive(window)) return;
    const UserInfo& info = *reply.UserInfo;
    const int battles = info.WinTimes + info.LoseTimes;
    // A fraction: 3 wins and 1 loss give 0.75, and a rival without battles gets 0 instead of a
    // division by zero.
    const double winRate = battles > 0 ? static_cast<double>(info.WinTimes) / battles : 0;
    RoleMap roles;
    decltype(BattleArray::StarSkillMap) skills;
    // A saved troop gives roles and skills, a BattleId gives roles alone; with neither, the rival
    // is shown with no roles.
    if (reply.TroopSaveData) {
      roles = createRolesBySaveData(*reply.TroopSaveData);
      skills = reply.TroopSaveData->PlanetSkillMap;
    } else if (reply.BattleId) {
      roles = TEAM::CreateRolesById(BATTLE::GetBattleTeamId(*reply.BattleId, -1));
    }
    const auto rival = showEnemyInfoWindow(nullptr, rank, std::move(roles), info.Name, winRate, info.Level, info.Combat,
                                           info.HeadId.value_or(1));
    rival->SetSkillMap(skills);
    // Read again, since the player may have switched lists while the reply was on its way. With no
    // own rank the rival can be looked at but not challenged.
    const std::optional<int> selfRank = window->GetSelfRank();
    const bool canChallenge = selfRank && *selfRank > rank;
    if (canChallenge) {
      rival->SetPkCb([window, rank](TIANTI_ENEMY_INFO::clsWindow& shown) {
        // The rival's window can outlast the ladder's, so the button tests it once more.
        if (IsAlive(window)) challenge(*window, rank, shown);
      });
    }
    rival->EnablePk(canChallenge);
  });
}

// The order of the tests matters. The own planet comes first, so that its rewards open even with
// no challenges left or during a cooldown. Challenges are tested before the cooldown, so that
// nobody is offered a paid reset that would still leave no fight.
void onPlanetClick(clsWindow& window, PLANET::clsWidget& planet, int countDown, int challengesLeft) {
  const int rank = planet.GetRank();
  const std::optional<int> own = window.GetSelfRank();
  if (own && rank == *own) return openOwnWindow(rank);
  if (challengesLeft <= 0) return MSG_BOX::CreateTips("挑战次数已用完！"), void();
  if (countDown != 0) return clearCooldown(window);
  viewRival(window, rank);
}

// The flag and the label change at once, before the reply, and the label names what the next press
// will do. The ranks change when the reply arrives.
void toggleTopList(clsWindow& window, engine::Widget& button, bool& isTop) {
  auto& label = button.Get<engine::Widget>("text");
  if (!isTop) {
    isTop = true;
    label.SetText(std::string(kBackText));
    NETWORK::Send(RequestTopRankInfo{}, [window = Ref(&window)](const RequestTopRankInfo::Reply& reply) {
      if (!IsAlive(window)) return;
      window->UpdateRankInfo(reply.RankInfoMap);
      // The top list has no own rank, which also switches off challenges in viewRival.
      window->SetSelfRank(std::nullopt);
      // Plays from rank 1 to the last rank received: 50 entries give 1 to 50.
      window->PlayEnterAnimate(kEnterDelay, kEnterSeconds, 1, static_cast<int>(reply.RankInfoMap.size()));
    });
    return;
  }
  isTop = false;
  label.SetText(std::string(kTopListText));
  NETWORK::Send(RequestRankInfo{}, [window = Ref(&window)](const RequestRankInfo::Reply& reply) {
    if (!IsAlive(window)) return;
    window->UpdateRankInfo(reply.RankInfoMap);
    window->SetSelfRank(reply.SelfRank);
    window->PlayEnterAnimate(kEnterDelay, kEnterSeconds, reply.SelfRank);
  });
}

// Runs once the window has loaded its data, and arms the controls that the loading phase left
// without a callback.
void applyFirstReply(clsWindow& window, const RequestRankInfo::Reply& reply, const std::function<void()>& backCb) {
  window.UpdateRankInfo(reply.RankInfoMap);
  window.SetSelfRank(reply.SelfRank);
  window.SetResetTimes(reply.resetTimes);
  showCooldown(window, reply.countdown);
  showFightTimes(window, reply.fightTimes, reply.resetTimes);
  window.SetPlanetClickCb([window = Ref(&window)](PLANET::clsWidget& planet, int countDown, int left) {
    onPlanetClick(*window, planet, countDown, left);
  });
  window.SetTroopSettingCb(setOwnTroop);
  window.PlayEnterAnimate(kEnterDelay, kEnterSeconds);
  // Replaces the callback from LoadUI, which also had a loading layer to drop.
  window.SetBackCb(backCb);
  MAIN_PANEL::UpdateStatus({.b = true});
  // Shared, so that the flag lives on between presses and copies of the callback see the same one.
  auto isTop = std::make_shared<bool>(false);
  window.SetRankBtnCb(
      [window = Ref(&window), isTop](engine::Widget& button) { toggleTopList(*window, button, *isTop); });
}

// The stored defence becomes the guard tag's first plan, and the team set-up opens on it in guard mode.
void loadOwnTroop(const GetTroop::Reply& reply) {
  // A player without a stored defence gets the panel with the plans as they are.
  if (reply.Troop) {
    BattleArrayMap plans = ACCOUNT::GetBattleArrayMap();
    plans[1] = *reply.Troop;
    ACCOUNT::SetBattleArrayMap(std::move(plans), kGuardTag);
  }
  const auto panel = TEAM_PANEL::Create(kGuardTag);
  panel->SetShowMode(TEAM_PANEL::SHOW_MODE_GUARD);
  EVENT::AddEventListener(nullptr, *panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [](const TeamConfirmData& team) {
    // A defence is only stored: its troop fights nobody here.
    if (team.Troop) team.Troop->Release();
    NETWORK::Send(SetTroop{team.BattleArray, team.StarSkillMap}, [](const SetTroop::Reply& saved) {
      // Success is told to the player, a refusal goes to the log.
      if (saved.ok) return MSG_BOX::CreateTips(TROOP_SAVE_SUCCESS_TIPS), void();
      GPWarn("set team troop failed!");
    });
  });
  panel->Show(kFadeSeconds);
}

}  // namespace

// Progress on the loading bar comes first from a timer, then from the planets as they are built.
// The bar has one step per planet, and both sources count in the same variable.
void LoadUI(SCENE::clsScene& scene, std::function<void()> backCb) {
  const auto window = TIAN_TI_WINDOW::Create(scene);
  MAIN_PANEL::SetPanelEnabled("btn_directory", false);

  const int steps = TIAN_TI_WINDOW::GetPlanetCount();
  const auto loading = COMMON_LOADING::Create(steps, TIAN_TI_WINDOW::GetBackgroundImg(), std::string(kLoadingText));
  loading->AddTo(scene.GetCProto());
  auto given = std::make_shared<int>(0);
  // Shared, because the timer's callback needs its own key to stop itself, and the key exists once
  // the timer has been made.
  auto waiting = std::make_shared<TIMER::TimerKey>();
  *waiting = TIMER::ObjCallFre(loading.get(), kWaitStepSeconds, [loading = loading.get(), given, waiting, steps] {
    // Waiting may fill a tenth of the bar, rounded down: of 40 steps the timer gives 4, and its
    // next tick removes it.
    if (*given >= steps / 10) return TIMER::ObjRemoveTimer(loading, *waiting);
    ++*given;
    loading->AddProgress();
  });
  // Once: the last planet drops it, and so does the close button.
  const auto dropLoading = [loading, dropped = std::make_shared<bool>(false)] {
    // exchange returns the old value, so the second caller leaves here.
    if (std::exchange(*dropped, true)) return;
    loading->GetCProto().RemoveFromParent();
    // Taken off the screen at once but released on a timer, outside the event that dropped it; the
    // captured pointer holds the layer until then.
    TIMER::CallOnce(0, [loading] { loading->Release(); });
  };
  // The close button is armed before the window is ready: the last planet drops the loading layer a frame before the
  // reply is applied. A tap then takes the player back as well, rather than releasing a window that would stay on the
  // screen with every timer stopped.
  window->SetBackCb([dropLoading, backCb] {
    dropLoading();
    if (backCb) backCb();
  });

  const auto onReply = [window, loading, given, waiting, dropLoading, backCb, steps,
                        scene = Ref(&scene)](const RequestRankInfo::Reply& reply) {
    // Stopped before the planets are built, so that from here they alone move the bar.
    TIMER::ObjRemoveTimer(loading.get(), *waiting);
    // The player may have left while the reply was on its way. That ends like a refusal, and
    // dropLoading does nothing the second time.
    if (!reply.ok || !IsAlive(window)) {
      // The mode cannot be shown: the player is taken back at once.
      dropLoading();
      if (backCb) backCb();
      return;
    }
    // Both listeners must stand before LoadData, or events raised during it would go unheard.
    scene->AddEventListener(*window, TIAN_TI_WINDOW::EVENT_CREATE_PLANET,
                            [loading, given, dropLoading, steps](const TIAN_TI_WINDOW::PlanetCreated& created) {
                              // The waiting steps count towards the total: after 4 of them, the
                              // last 4 of 40 planets add nothing.
                              if (*given < steps) {
                                ++*given;
                                loading->AddProgress();
                              }
                              if (created.Index == created.Total) dropLoading();
                            });
    // The reply is copied for later use. The window is held as a plain pointer, since a shared one
    // inside its own listener would keep it alive for good.
    window->AddEventListener(*window, TIAN_TI_WINDOW::EVENT_LOAD_DATA_SUCC,
                             [window = window.get(), reply, backCb] { applyFirstReply(*window, reply, backCb); });
    window->LoadData();
  };
  // A failed request ends like a refused one: the layer goes and the player is taken back.
  NETWORK::Send(RequestRankInfo{}, onReply, [dropLoading, backCb] {
    dropLoading();
    if (backCb) backCb();
  });
}

std::shared_ptr<clsWindow> GetInstance() { return clsWindow::FindInstance(); }

const std::string& GetStarIconByRank(int rank) { return table().ResourceOf(rank).IconPath; }

// Asks for the stored defence first; the set-up panel opens when the reply comes.
void setOwnTroop() { NETWORK::Send(GetTroop{}, loadOwnTroop); }

// Makes the mode known to the feature registry; no screen or request is made until the mode is
// opened.
void Init() {
  FEATURES::Register(FEATURES::Mode{"TIAN_TI"},
                     [](SCENE::clsScene& scene, FEATURES::BackCb backCb) { LoadUI(scene, std::move(backCb)); });
}

}  // namespace tormelix::TIAN_TI
