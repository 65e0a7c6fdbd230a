/*
 * Opens the window of one planet on one track and ties its three buttons to checks that run at the
 * moment of the tap. OpenStageWindow fills the window with a snapshot of the stage and gives the
 * buttons copies of one StageActions, which reads stars and runs afresh through Stage. A sweep
 * passes the local checks, goes to the server, and has its reply applied to the chart's progress
 * before the count is refreshed and the result opens. The battle itself is left to the caller's
 * onAttack.
 */
#include "screens/campaign/stage.h"

#include "core/log.h"
#include "player/chart_task.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/battle/info/pve_enemy_info_window.h"
#include "screens/battle/sweep/ace_buy_time.h"
#include "screens/battle/sweep/sweep_costs.h"
#include "screens/campaign/chart_progress.h"
#include "ui/window/msg_box.h"

namespace tormelix::CHART_NEBULAR_LAYER {
namespace {

using msg::chart_task::MOPUP_ONCE;
using msg::chart_task::MOPUP_REP;
using msg::chart_task::MopUpType;
using msg::chart_task::SendMopUp;
using Window = PVE_ENEMY_INFO_WINDOW::clsEnemyCampInfoWindow;

// Stands in when the planet's row has no battle for the track, so that the window still gets an id
// to be built from.
constexpr int kFallbackBattleId = 1001;

// What the window's buttons do. Each looks at the progress when it is tapped, since sweeps and purchases change it
// while the window is open.
class StageActions {
 public:
  StageActions(Window& window, Stage stage, std::optional<MainItem> mainItem)
      : window_(Ref(&window)), stage_(stage), mainItem_(mainItem) {}

  void Attack(const std::function<void()>& onAttack) const {
    // The attempts come before the energy, so a player who lacks both is offered attempts first. A
    // purchase just refreshes the count; the attack needs another tap.
    if (stage_.IsUsedUp()) return sendBuyAceTimes();
    if (!USER::GetPlayer().CheckEnergy(stage_.Energy())) return;
    onAttack();
    window_->Close();
  }

  void Sweep(MopUpType type) const {
    if (stage_.Stars() != MOPUP_STARLEVEL) {
      MSG_BOX::CreateTips("本星球尚未达到满星评价！");
    } else if (stage_.IsUsedUp()) {
      sendBuyAceTimes();
    } else if (type == MOPUP_ONCE) {
      if (SWEEP::CheckOnce({.energy = stage_.Energy()})) sendMopUpRequest(1, type);
    } else {
      // The whole remainder goes out as one request: with 3 runs left, the server is asked once
      // for a count of 3.
      if (SWEEP::CheckRepeated({.energy = stage_.Energy()}, stage_.LeftCnt())) sendMopUpRequest(stage_.LeftCnt(), type);
    }
  }

 private:
  void showLeftCnt() const {
    // A purchase or a sweep is answered later, and the player may have closed the window by then.
    if (IsAlive(window_)) window_->UpdateLeftCnt(stage_.LeftCnt());
  }

  void sendBuyAceTimes() const {
    // The callback takes a copy of the whole object, so it does not depend on the button's lambda
    // still being there.
    BuyAceTimes(stage_.planetId, [*this] { showLeftCnt(); });
  }

  void sendMopUpRequest(int count, MopUpType type) const {
    SendUnlessRefused(SendMopUp{stage_.tag, stage_.planetId, count, type}, [*this, count](const auto& reply) {
      if (!reply.win) return;
      // The progress goes in before showLeftCnt, which reads the stored count and would otherwise
      // show the one from before the sweep.
      CHART::ApplyProgress(reply.taskSaveData);
      showLeftCnt();
      showMopUpResult(reply, count);
    });
  }

  void showMopUpResult(const SendMopUp::Reply& reply, int count) const {
    // The reply's experience covers the whole sweep and is shown per run; the cast keeps the
    // fraction, so 50 over 4 runs gives 12.5 and not 12. The count cannot be zero here, since a
    // used-up stage is turned away in Sweep.
    const auto result = MOP_UP_RESULT_WINDOW::CreateMopUpPanel(stage_.Title(), reply.rewardList, reply.rewardExMap,
                                                               static_cast<double>(reply.userExp) / count,
                                                               stage_.planetId, stage_.tag, stage_.Energy());
    if (mainItem_) result->SetMainItem(*mainItem_, [window = window_] { window->Close(); });
    // The player can go on sweeping in there.
    EVENT::AddEventListener(nullptr, *result, WINDOW_BASE::EVENT_WINDOW_CLOSED, [*this] { showLeftCnt(); });
    result->Open();
    result->StartToScroll();
  }

  std::shared_ptr<Window> window_;
  Stage stage_;
  std::optional<MainItem> mainItem_;
};

}  // namespace

const PlanetRow& Stage::Planet() const { return CHART::GetChart().Planet.At(planetId); }

const NebularRow& Stage::Nebula() const { return CHART::GetChart().Nebular.At(Planet().Nebular); }

std::string Stage::Title() const { return fmt::format("{}·{}", CHART::TitleOf(Nebula().Name, tag), Planet().Name); }

BattleId Stage::Battle() const {
  const std::optional<int> battleId = Planet().On(tag).BattleId;
  if (!battleId) GPWarnf("battleId not found! planet name={}-{}", Nebula().Name, Planet().Name);
  return battleId.value_or(kFallbackBattleId);
}

int Stage::Stars() const { return CHART::getAssessStarByPlanetId(planetId, tag); }

// On the Normal track the number is a constant that no sweep lowers. On the Ace track a planet
// without a stored count gets the full allowance.
int Stage::LeftCnt() const {
  if (tag == ChartTag::TAG_NORMAL) return MOPUP_NORMAL_MAX_CNT;
  return CHART_TASK::GetTask()->GetAceChartLeftTimes(planetId).value_or(MOPUP_ACE_MAX_CNT);
}

void OpenStageWindow(Stage stage, std::optional<MainItem> mainItem, std::function<void()> onAttack) {
  const bool isAce = stage.tag == ChartTag::TAG_ACE;
  // A fully starred Ace planet is expected to have a stored count. Without one this just logs, and
  // the window opens with the default from LeftCnt.
  if (isAce && stage.Stars() == MOPUP_STARLEVEL && !CHART_TASK::GetTask()->GetAceChartLeftTimes(stage.planetId)) {
    GPWarn("精英副本剩余次数数据出错！");
  }
  // These values are read once, at opening; of them StageActions later refreshes the count alone.
  // The description is the Normal track's hint on both tracks.
  const PVE_ENEMY_INFO_WINDOW::StageInfo info{.LeftCnt = stage.LeftCnt(),
                                              .Title = stage.Title(),
                                              .Energy = stage.Energy(),
                                              .Stars = stage.Stars(),
                                              .Desc = stage.Planet().Normal.Hint,
                                              .RewardId = stage.Planet().On(stage.tag).Reward};
  const auto window = PVE_ENEMY_INFO_WINDOW::CreateByBattleId(stage.Battle(), info);
  window->EnableLeftCnt(isAce);
  const StageActions actions(*window, stage, mainItem);
  window->SetAttackCb([actions, onAttack = std::move(onAttack)](Window&) { actions.Attack(onAttack); });
  window->SetMopUpOnceCb([actions] { actions.Sweep(MOPUP_ONCE); });
  window->SetMopUpRepCb([actions] { actions.Sweep(MOPUP_REP); });
  window->Open();
}

}  // namespace tormelix::CHART_NEBULAR_LAYER
