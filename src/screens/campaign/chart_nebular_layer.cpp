/*
 * Surrounds one nebula's planet map with a title, two arrows, a close button and a reward panel.
 * Init wires the buttons and draws the reward before it adds the map as a child. A win reported by
 * the map first refreshes the reward, then goes on to this screen's own listeners. The arrows and
 * the close button change nothing themselves beyond dispatching events, calling the stored
 * callback or showing a tip. Stars and the claimed state are read from the saved progress at each
 * refresh, so that progress must be updated before SetRewardBtn runs.
 */
#include "screens/campaign/chart_nebular_layer.h"
#include "screens/common/guide_targets.h"

#include "content/messages/chart_task.h"
#include "content/rules/campaign.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "player/chart_task.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/campaign/chart_progress.h"
#include "screens/common/guide_anchors.h"
#include "ui/armature.h"
#include "ui/window/msg_box.h"

namespace tormelix::CHART_NEBULAR_LAYER {
namespace {

using CHART::GetChart;

constexpr std::string_view kClaimButton = "reward_panel.get_reward";

void fireIfAwaited(GuideStepName step) {
  if (HOOK::IsStepAwaited(step)) HOOK::DoStep(step);
}

}  // namespace

clsNebularLayer::clsNebularLayer(int nebularId, ChartTag tagType)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Constellation::kLayout)}),
      nebularId_(nebularId),
      tagType_(tagType) {}

void clsNebularLayer::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  config();
  CHART::ShowTitle(Child(GUIDE_TARGETS::Nebula::kTitle), GetChart().GetNebularNameById(nebularId_), tagType_);
  SetRewardBtn();

  nebularObj_ = AddChildByPath("panel", New<clsNebular>({.NebularId = nebularId_, .TagType = tagType_}));
  // The road stores the server's progress before it reports a win, so the stars counted here
  // already include it.
  AddEventListener(*nebularObj_, EVENT_BATTLE_WIN, [this](const BattleWin& win) {
    SetRewardBtn();
    DispatchEvent(EVENT_BATTLE_WIN, win);
  });
}

void clsNebularLayer::OnRelease() {
  backCb_ = nullptr;
  nebularObj_.reset();
  clsUIBase::OnRelease();
  RemoveFromParent();
}

void clsNebularLayer::config() {
  SetPrevBtnEnabled(false);
  SetNextBtnEnabled(false);
  SetBtnClickedCB("btn_left", [this] { DispatchEvent(EVENT_NEBULAR_LAYER_TO_PREV); });
  SetBtnClickedCB("btn_right", [this] { onNext(); });
  SetBtnClickedCB("btn_close", [this] { onClose(); });
  SetBtnClickedCB(kClaimButton, [this] { onClaim(); });
}

// An open neighbour is stepped to. Otherwise the Ace track shows its tip even at the last nebula,
// while the Normal track names the level for the next chapter and stays silent when there is no
// next nebula.
void clsNebularLayer::onNext() {
  const std::optional<int> next = GetChart().GetNextNebularId(nebularId_);
  if (next && CHART::IsNebularEnabled(tagType_, *next)) return DispatchEvent(EVENT_NEBULAR_LAYER_TO_NEXT);
  if (tagType_ == ChartTag::TAG_ACE) return CHART::ShowAceTip();
  if (next) CHART::ShowLevelTip(GetChart().GetChapterIdByNebularId(*next));
}

void clsNebularLayer::onClose() {
  DispatchEvent(EVENT_NEBULAR_CLOSING, this);
  // The callback is called through a copy, because it may release this screen, and OnRelease
  // empties backCb_.
  if (const auto backCb = backCb_) backCb();
  // Tied to the player and free of captures, since the screen may be gone when the timer fires.
  TIMER::ObjCallOnce(&USER::GetPlayer(), 0, [] { fireIfAwaited(GUIDE_STEP::StartHeroic_2); });
}

NebularStar clsNebularLayer::GetNebularStar() const {
  NebularStar stars;
  for (const int planetId : GetChart().PlanetsOf(nebularId_)) {
    stars.total += CHART::getAssessStarByPlanetId(planetId, tagType_);
    stars.maximum += kFullPlanetStars;
  }
  return stars;
}

void clsNebularLayer::SetRewardBtn() {
  // A missing answer counts as unclaimed, so the panel stays.
  if (CHART_TASK::GetTask()->CheckNebularReward(tagType_, nebularId_).value_or(false)) return hideReward();
  const NebularStar stars = GetNebularStar();
  SetLabelText("reward_panel.stats", "{}/{}", stars.total, stars.maximum);
  // This runs again after a win, so the old chest has to go before a new one is added.
  RemoveChildByPath(kClaimButton);
  const auto chest = AddChildByPath(kClaimButton, ARMATURE::Create("shu_jinengdian"));
  chest->SetPosition(Child(kClaimButton).GetSize().Center());
  chest->Play({.name = stars.IsFull() ? "play2" : "play1"});
}

void clsNebularLayer::hideReward() {
  SetVisible("reward_panel", false);
  RemoveChildByPath(kClaimButton);
}

void clsNebularLayer::onClaim() {
  if (!GetNebularStar().IsFull()) {
    MSG_BOX::CreateTips("您尚未彻底征服这个星座！");
    return;
  }
  // The reply may come after the screen has closed, so the callback holds a reference to it.
  SendUnlessRefused(msg::chart_task::GetNebularReward{tagType_, nebularId_}, [self = Ref(this)](const auto& reply) {
    MSG_BOX::CreateTips(fmt::format("恭喜您获得{}个科技点数！", reply.reward));
    // Stored before the check below, because the progress belongs to the player and must be kept
    // even if the screen was released meanwhile.
    CHART::ApplyProgress(reply.taskSaveData);
    if (self->IsReleased()) return;
    self->hideReward();
    self->DispatchEvent(EVENT_NEBULAR_REWARD_ENABLED);
    fireIfAwaited(GUIDE_STEP::StarskillUpGrade_7);
  });
}

std::shared_ptr<clsNebularLayer> Create(int nebularId, ChartTag tagType) {
  return clsNebularLayer::MakeInstance(nebularId, tagType);
}

std::shared_ptr<clsNebularLayer> GetInstance() { return clsNebularLayer::FindInstance(); }

std::shared_ptr<clsNebular> GetNebularInstance() {
  const auto screen = GetInstance();
  return screen ? screen->GetNebularObj() : nullptr;
}

}  // namespace tormelix::CHART_NEBULAR_LAYER
