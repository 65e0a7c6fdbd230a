/*
 * Presents a stage before the attack and hands taps on its buttons to callbacks set by the opener.
 * The constructor only stores the enemies and the stage; Init then pushes each value through the
 * same Update methods that callers use later, so the labels and stage_ stay in step. Stars also
 * decide whether sweeping is enabled. The enemies are drawn as defenders, without a formation
 * list.
 */
#include "screens/battle/info/pve_enemy_info_window.h"

#include "battle/fight/battle.h"
#include "battle/fight/team.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "player/reward.h"
#include "screens/battle/sweep/sweep_costs.h"
#include "screens/common/guide_targets.h"

namespace tormelix::PVE_ENEMY_INFO_WINDOW {
namespace {

// Relative to the information panel: InfoPath turns this into
// "panel.info_pve_panel.sweep_panel.btn_sweep_once".
constexpr std::string_view kSweepOnce = "sweep_panel.btn_sweep_once";
constexpr std::string_view kSweepRepeated = "sweep_panel.btn_sweep_rep";

// It takes a copy, since an action may close the window and so drop itself.
template <class Action, class... Arguments>
void run(Action action, Arguments&... arguments) {
  if (action) action(arguments...);
}

}  // namespace

clsEnemyCampInfoWindow::clsEnemyCampInfoWindow(RoleMap enemies, StageInfo stage)
    : clsFormationWindow(GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::CampaignEnemyInfo::kLayout), "info_pve_panel"),
      enemies_(std::move(enemies)),
      stage_(std::move(stage)) {}

void clsEnemyCampInfoWindow::Init() {
  clsFormationWindow::Init();
  SetOpenType(WINDOW_BASE::OPEN_SCALE);
  config();
  if (stage_.RewardId) UpdateRewardByRewardId(*stage_.RewardId);
  UpdateEnergy(stage_.Energy);
  UpdateLeftCnt(stage_.LeftCnt);
  UpdateStars(stage_.Stars);
  // The parameter is taken by value, so passing the window's own field copies it before the method
  // moves it back into the same field.
  UpdateTitle(stage_.Title);
  UpdateDesc(stage_.Desc);
  UpdataMopUpCardNum();
  // The line above fills in the first count; this callback refreshes it later.
  SWEEP::WatchCards(*this, [this] { UpdataMopUpCardNum(); });
  // The team moves on to the base class here, so enemies_ must not be read afterwards; GetRoleMap
  // has it from now on.
  ShowTeam(std::move(enemies_), CONST::CAMP_DEFEND);
}

void clsEnemyCampInfoWindow::OnRelease() {
  clsFormationWindow::OnRelease();
  attackCb_ = nullptr;
  mopUpOnceCb_ = mopUpRepCb_ = nullptr;
}

void clsEnemyCampInfoWindow::afterOpen() {
  clsFormationWindow::afterOpen();
  // All ten steps are reported at each opening, with no check here of which guide is running.
  for (const GuideStepName step :
       {GUIDE_STEP::StartFB_4, GUIDE_STEP::SecondBattle_4, GUIDE_STEP::ArrangeJujishou_4, GUIDE_STEP::SetStarSkill_4,
        GUIDE_STEP::ArrangeNewYiLiaoJi_4, GUIDE_STEP::StartShiLian_6, GUIDE_STEP::ArrangeFuwen_4,
        GUIDE_STEP::ThirdBattle_5, GUIDE_STEP::FourthBattle_5, GUIDE_STEP::FifthBattle_5}) {
    HOOK::DoStep(step);
  }
}

void clsEnemyCampInfoWindow::config() {
  // The handlers read the callback members at the moment of the tap, so an opener may set or
  // replace them after Init.
  SetBtnClickedCB(InfoPath("btn_fight"), [this] { run(attackCb_, *this); });
  SetBtnClickedCB(InfoPath(kSweepOnce), [this] {
    // The lock is taken before the callback runs, and this class does not lift it itself.
    UI_BASE::SetGlobalLock();
    run(mopUpOnceCb_);
  });
  SetBtnClickedCB(InfoPath(kSweepRepeated), [this] {
    UI_BASE::SetGlobalLock();
    run(mopUpRepCb_);
  });
}

void clsEnemyCampInfoWindow::UpdateTitle(std::optional<std::string> title) {
  stage_.Title = std::move(title);
  SetLabelText("panel.title", stage_.Title.value_or("未知之境"));
}

void clsEnemyCampInfoWindow::UpdateDesc(std::optional<std::string> desc) {
  stage_.Desc = std::move(desc);
  SetLabelText(InfoPath("desc"), stage_.Desc.value_or("这是一个神奇的领域！"));
}

void clsEnemyCampInfoWindow::UpdateEnergy(int energy) {
  stage_.Energy = energy;
  SetLabelText(InfoPath("energy.value"), "{}", energy);
}

void clsEnemyCampInfoWindow::UpdateLeftCnt(int count) {
  stage_.LeftCnt = count;
  SetLabelText(InfoPath("left_cnt.value"), "{}", count);
  // The same number names the sweep button: a count of 5 gives "扫荡5次".
  SetLabelText(InfoPath(kSweepRepeated), "扫荡{}次", count);
}

void clsEnemyCampInfoWindow::EnableLeftCnt(bool shown) { SetVisible(InfoPath("left_cnt"), shown); }

void clsEnemyCampInfoWindow::UpdateStars(int stars) {
  stage_.Stars = stars;
  // With 2 stars, star1 and star2 show, star3 is hidden and sweeping is dimmed; 3 stars enable it.
  // Each call decides this anew, so a different choice through EnableMopUp must come after it.
  for (int star = 1; star <= STAR_MAX_CNT; ++star) {
    SetVisible(fmt::format("panel.star_panel.star{}", star), star <= stars);
  }
  EnableMopUp(stars >= STAR_MAX_CNT);
}

void clsEnemyCampInfoWindow::EnableMopUp(bool enabled) {
  // Dimming alone does not stop the taps, so a callback that cares can ask GetMopUp.
  mopUp_ = enabled;
  Child(InfoPath(kSweepOnce)).SetDimmed(!enabled);
  Child(InfoPath(kSweepRepeated)).SetDimmed(!enabled);
}

void clsEnemyCampInfoWindow::UpdataMopUpCardNum() {
  SetLabelText(InfoPath("sweep_panel.tickets.value"), "{}", SWEEP::CountCards());
}

void clsEnemyCampInfoWindow::UpdateRewardByRewardId(std::string_view rewardId) {
  ItemPairList items;
  // An id without a list gives a null pointer, and the strip is then replaced by an empty one. The
  // amount of 1 is only a filler, which UpdateReward hides.
  if (const std::vector<int>* typeIds = REWARD::GetItemListByRewardId(rewardId)) {
    for (const int typeId : *typeIds) items.emplace_back(typeId, 1);
  }
  UpdateReward(items);
}

void clsEnemyCampInfoWindow::UpdateReward(const ItemPairList& items) {
  const auto strip = ITEM_FLOAT_DESC_WIDGET::Create();
  strip->AddItems(items);
  strip->SetAmountVisible(false);
  RemoveChildByPath(InfoPath("rewards"));
  AddChildByPath(InfoPath("rewards"), strip);
}

void clsEnemyCampInfoWindow::UsedForTrial() {
  // A later UpdateStars changes the single stars and the dimming, but does not bring these panels
  // back.
  SetVisible("panel.star_panel", false);
  SetVisible(InfoPath("sweep_panel"), false);
}

std::shared_ptr<clsEnemyCampInfoWindow> CreateByBattleId(const BattleId& battleId, StageInfo stage) {
  return WINDOW_BASE::Create<clsEnemyCampInfoWindow>(TEAM::CreateRolesById(BATTLE::GetBattleTeamId(battleId)),
                                                     std::move(stage));
}

}  // namespace tormelix::PVE_ENEMY_INFO_WINDOW
