/*
 * Takes one chosen planet from its stage window through the team panel, the server's consent and
 * the battle to the result window, from which a replay returns to the team panel. The stage is
 * passed by value from callback to callback, so the road does not store which planet is being
 * fought. The server is asked before the battle and told the result after it; its reply is stored
 * before the win is announced. The battle's background stays up from the end of the fight until
 * the result is closed, refused or replayed, or the road is released.
 */
#include "screens/campaign/planet_road.h"

#include <algorithm>

#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "core/hook.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "net/network.h"
#include "player/item.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/battle/result/fight_fail_window.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/campaign/chart_progress.h"
#include "screens/campaign/guide_follow_up.h"
#include "screens/common/reward/common_reward_window.h"
#include "ui/window/msg_box.h"

namespace tormelix::CHART_NEBULAR_LAYER {
namespace {

using namespace msg::chart_task;

struct State {
  // A trip started through the feature has no nebula map to own it, so it is held here until the
  // next one replaces it.
  std::shared_ptr<clsPlanetRoad> trip;
};

// Sorts by quality, highest first, and counts an unknown item as 0. The sort is stable: qualities
// 2, 5, 2 become 5, 2, 2, with the two equal ones in their former order.
ItemPairList bestFirst(const ItemCounts& items) {
  ItemPairList pairs = COMMON_REWARD_WINDOW::ChangeRewardFormat(items);
  std::ranges::stable_sort(pairs, std::greater(), [](const auto& pair) {
    const ItemRow* item = ITEM::GetItemInfo(pair.first);
    return item ? item->Quality : 0;
  });
  return pairs;
}

void showHiddenReward(const SendFightResult::Reply& reply) {
  if (!reply.hideTaskRewardMap || !reply.rewardShow) return;
  const TypedRewardMap& reward = *reply.hideTaskRewardMap;
  const auto window = COMMON_REWARD_WINDOW::Create({.ItemAmountArray = bestFirst(reward.item),
                                                    .ResourceAmountMap = reward.resource,
                                                    .ExpAmount = reward.teamExp,
                                                    .EnergyAmount = reward.energy,
                                                    .Title = "新手的福音"});
  // By now the player has the prizes, so only the server can tell whether a hero among them is new.
  window->SetIsNpcShow(false);
  window->SetCurrentRoleMap(COMMON_REWARD_WINDOW::HeldRoleTypeIdsOf(reply.currentRoleMap));
  window->Open();
  if (reward.energy) USER::GetPlayer().AddEnergy(*reward.energy, false);
}

}  // namespace

void clsPlanetRoad::Init() { guideFollowUp_ = clsGuideFollowUp::Acquire(); }

void clsPlanetRoad::OnRelease() {
  // The image hangs on the scene's canvas and not on the road, so it would stay there if it were
  // not removed here.
  removeBackground();
  ReleaseAndReset(guideFollowUp_);
  clsObject::OnRelease();
}

// The Normal track opens the stage window at once, while Ace first asks the server, so that the
// window opens on fresh progress.
void clsPlanetRoad::CausePlanetClicked(int planetId, std::optional<MainItem> mainItem) {
  const auto open = IfAlive(this, [this, planetId, mainItem] {
    OpenStageWindow({tagType_, planetId}, mainItem, IfAlive(this, [this, planetId] { StartTeamConfig(planetId); }));
  });
  if (tagType_ == ChartTag::TAG_NORMAL) return open();
  NETWORK::Send(CheckAceLeftTimes{planetId}, [open](const auto& reply) {
    // Stored even if the road has been released meanwhile; the guard inside open covers the window
    // alone.
    CHART::ApplyProgress(reply.taskSaveData);
    open();
  });
}

void clsPlanetRoad::StartTeamConfig(int planetId) {
  const Stage stage{tagType_, planetId};
  // Checked before the panel is created, so a player short of energy does not pick a team in vain.
  if (!USER::GetPlayer().CheckEnergy(stage.Energy())) return;
  const auto panel = TEAM_PANEL::Create(TEAM_PANEL::kCampaignTag);
  AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [this, stage](const TeamConfirmData& team) {
    // Leaving the panel without a troop ends the trip here.
    if (team.Troop) askToFight(stage, team.Troop);
  });
  panel->Show();
}

// The troop must end up either in the battle or released. It is released when the server refuses,
// when the road is gone by the time of the reply, and when the request itself fails.
void clsPlanetRoad::askToFight(Stage stage, const TroopRef& troop) {
  const auto disband = [troop] { troop->Release(); };
  const auto onReply = [self = Ref(this), stage, troop, disband](const SendFightStart::Reply& reply) {
    if (reply.ok && IsAlive(self)) return self->fight(stage, troop);
    disband();
    // A consent that comes too late for the road passes without a message.
    if (!reply.ok && reply.msg) MSG_BOX::CreateTips(*reply.msg);
  };
  NETWORK::Send(SendFightStart{stage.tag, stage.planetId}, onReply, disband);
}

void clsPlanetRoad::fight(Stage stage, TroopRef troop) {
  const auto battle = BATTLE::Create(stage.Battle(), BATTLE::BATTLE_CONFIG_CHART, std::move(troop));
  // Listens before the start, so that even an immediate end is noticed.
  AddEventListener(*battle, BATTLE::EVENT_BATTLE_END,
                   [this, stage](const BattleResult& result) { onBattleEnd(stage, result); });
  battle->Start();
  HOOK::DoHook(kPlanetBattleHook, stage.tag, stage.planetId, *battle);
}

void clsPlanetRoad::onBattleEnd(Stage stage, const BattleResult& result) {
  // A battle the player left is not sent to the server and shows no result.
  if (result.Outcome() == BattleOutcome::Left) return;
  showBackground(result.Background);
  // Has to come before the reply is applied: after a win at 10101 the progress may already be
  // 10102, and the wrong battle would be reported.
  ReportGuidedBattle();
  // The old stars are read now, because the reply overwrites them. With 0 before and 3 in the
  // reply the event marks a first win; with 2 before it does not.
  const auto onReply = [self = Ref(this), stage, result, oldStarCnt = stage.Stars()](const FightReply& reply) {
    CHART::ApplyProgress(reply.taskSaveData);
    if (reply.star > 0) {
      const int progress = CHART::GetProgress(stage.tag);
      // The follow-up reads this when the victory window closes, so it is noted before that window
      // opens.
      NoteWin(progress);
      self->DispatchEvent(EVENT_BATTLE_WIN, {stage.tag, progress, oldStarCnt == 0});
    }
    self->showResult(stage, reply, result);
  };
  // A result that the server refuses is neither a victory nor a defeat: the player learns why, and nothing opens.
  SendUnlessRefused<SendFightResult>(
      {stage.tag, stage.planetId, result.Outcome() == BattleOutcome::Won, result.AliveList, result.DeadList}, onReply,
      IfAlive(this, [this] { removeBackground(); }));
}

void clsPlanetRoad::showResult(Stage stage, const FightReply& reply, const BattleResult& result) {
  // The window may outlive the road, so both callbacks do nothing once it is released.
  const auto onClose = IfAlive(this, [this] { removeBackground(); });
  const auto onReplay = IfAlive(this, [this, stage] { replay(stage); });
  const auto open = [&](const auto& window) {
    window->SetDamageDataBtnEnabled(result.DamageInfoMap);
    window->Open();
  };
  if (!reply.win) return open(FIGHT_FAIL_WINDOW::Create(onClose, onReplay));

  const auto window = FIGHT_WIN_WINDOW::CreateByRewardMap(reply.star, reply.fightLost, reply.grade, reply.rewardMap,
                                                          onClose, onReplay, [reply] { showHiddenReward(reply); });
  // The next lesson is chosen by planet and track, and does not start if either is missing.
  window->SetPlanetId(stage.planetId);
  window->SetPlanetTag(stage.tag);
  if (reply.userExp) window->SetUserExp(*reply.userExp);
  if (reply.roleExp) window->SetRoleExp(*reply.roleExp);
  open(window);
}

// Goes straight to the team panel, past the stage window, so the day's limit is checked here.
void clsPlanetRoad::replay(Stage stage) {
  removeBackground();
  if (!stage.IsUsedUp()) return StartTeamConfig(stage.planetId);
  MSG_BOX::CreateTips("今日次数已用完！");
}

void clsPlanetRoad::showBackground(const std::string& image) {
  removeBackground();
  const engine::Size screen = GetDirector().GetVisibleSize();
  background_ = GetDirector().Make<engine::Sprite>(image);
  background_->SetPosition(screen.Center());
  SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_WINDOW_FRONT_MASK).AddChild(background_);
}

// Does nothing when no image is up, so the different ways out can each call it without asking.
void clsPlanetRoad::removeBackground() {
  if (const engine::NodePtr background = std::move(background_)) background->RemoveFromParent();
}

// Offers the same trip to callers without a nebula map. An earlier trip is released first, which
// silences its guarded callbacks, so no more than one started this way is alive at a time.
void Init() {
  FEATURES::Register(kCampaignTrip, [](ChartTag tag, int planetId, std::optional<MainItem> mainItem) {
    std::shared_ptr<clsPlanetRoad>& trip = ModuleState<State>().trip;
    ReleaseAndReset(trip);
    trip = New<clsPlanetRoad>(tag);
    trip->CausePlanetClicked(planetId, mainItem);
  });
}

}  // namespace tormelix::CHART_NEBULAR_LAYER
