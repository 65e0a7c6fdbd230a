/*
 * Shows the player what the colony earns and what enemies did to it, drawing both from the model
 * behind the shared colony view. Opening the main window builds the log rows once, then a timer
 * refreshes the income labels and the age on each row until the window closes. A claim sends the
 * total counted at the tap to the model, and its answer opens the reward window and refreshes the
 * labels. The windows and rows hold the view by shared pointer, check that it is alive before they
 * use it, and drop it on release.
 */
#include "screens/colony/colony_window.h"

#include "core/time.h"
#include "engine/widgets/scroll_view.h"
#include "player/user.h"
#include "screens/colony/colony_model.h"
#include "screens/colony/colony_ui.h"
#include "screens/colony/const_data.h"
#include "screens/common/change_head_window.h"
#include "screens/common/common_rule_window.h"
#include "ui/ui_helpers.h"
#include "ui/widget/image_text.h"
#include "ui/window/msg_box.h"

namespace tormelix::COLONY_WINDOW {
namespace {

constexpr std::string_view kLog = "panel.log.ScrollView";
constexpr std::string_view kClaim = "panel.reward.btn_get_reward";
constexpr engine::Color kGrey{128, 128, 128};

}  // namespace

// Integer division drops the remainder, so an age reads in whole units of the largest one that
// fits: 59 gives 59秒前, 3599 gives 59分钟前 and 86400 gives 1天前.
std::string TimeAgoText(int64_t age) {
  if (age < 60) return fmt::format("{}秒前", age);
  if (age < 3600) return fmt::format("{}分钟前", age / 60);
  if (age < 86400) return fmt::format("{}小时前", age / 3600);
  return fmt::format("{}天前", age / 86400);
}

void OpenRuleWindow() { COMMON_RULE_WINDOW::OpenByTagName("ColonyDefender"); }

clsInfoListItem::clsInfoListItem(std::shared_ptr<COLONY_UI::clsColonyUI> colonyUI, ColonyInfoData infoData)
    : clsUIBase({.jsonPath = "publish/ui_colonize_list_log.json"}),
      colonyUI_(std::move(colonyUI)),
      infoData_(std::move(infoData)) {}

void clsInfoListItem::Init() {
  clsUIBase::Init();
  // A record without a type counts as an attack on the base, which also decides the result marks
  // and the description below.
  const ColonyInfoType type = infoData_.infoType.value_or(CONST_DATA::INFO_TYPE_MAIN_ATTACK);
  SetBtnClickedCB("panel", [this] {
    if (IsAlive(colonyUI_)) colonyUI_->MoveToPlanet(infoData_.planetId);
  });
  SetVisible("panel.btn_video", false);
  if (infoData_.lossGold) SetLabelText("panel.loss", "损失燃气{}", *infoData_.lossGold);

  std::optional<int> headId = infoData_.headId;
  std::string name = infoData_.name.value_or("");
  int level = infoData_.level.value_or(0);
  // An NPC's record is shown from the table, found by its enemy id, and not from the record's own
  // name, level and head. An id that the table lacks gives an empty name, level 0 and, through the
  // fallback below, head 1.
  if (type == CONST_DATA::INFO_TYPE_ENEMY_NPC) {
    const ColonyNpcRow* npc = COLONY_MODEL::GetNPCInfoMap().Find(static_cast<int>(infoData_.enemyId.value_or(0)));
    headId = npc ? npc->HeadId : std::nullopt;
    name = npc ? npc->Name : "";
    level = npc ? npc->Level : 0;
  }
  const auto photo =
      USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(headId.value_or(1), USER_CHANGEHEAD_WINDOW::PHOTO_RECT);
  const engine::Size slot = Child<engine::Node>("panel.headicon").GetSize();
  const engine::Size size = photo->GetSize();
  // Each axis is scaled on its own so that the photo fills the slot: a 100 by 80 photo in a 50 by
  // 60 slot gets 0.5 and 0.75. The test keeps an empty photo from dividing by zero.
  if (size.width > 0 && size.height > 0) {
    photo->GetCProto().SetScale(slot.width / size.width, slot.height / size.height);
  }
  AddChildByPath("panel.headicon", photo);
  SetLabelText("panel.name", "{}({})", name, level);

  const bool isMainAttack = type == CONST_DATA::INFO_TYPE_MAIN_ATTACK;
  // Only an attack on the base has a result to show; for a lost planet both marks stay hidden. An
  // attack without a recorded result shows as a fail.
  SetVisible("panel.win", isMainAttack && infoData_.win.value_or(false));
  SetVisible("panel.fail", isMainAttack && !infoData_.win.value_or(false));
  description_ = isMainAttack ? "掠夺了你的主星球" : "占领了你的资源星球";
  // Must follow the description, which the label joins to the age, as in 5分钟前掠夺了你的主星球.
  RefreshTimeDesc();
}

void clsInfoListItem::OnRelease() {
  colonyUI_.reset();
  clsUIBase::OnRelease();
}

void clsInfoListItem::RefreshTimeDesc() {
  SetLabelText("panel.time", "{}{}", TimeAgoText(TIME::GetTimeNow() - infoData_.takeTime), description_);
}

clsMainInfoWindow::clsMainInfoWindow(std::shared_ptr<COLONY_UI::clsColonyUI> colonyUI)
    : clsWindowBase(
          {.jsonPath = "publish/ui_colonize_statistic.json", .OpenType = WINDOW_BASE::OPEN_SCALE, .AutoClose = true}),
      colonyUI_(std::move(colonyUI)) {}

void clsMainInfoWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  SetBtnClickedCB("panel.btn_arrange", [this] {
    if (IsAlive(colonyUI_)) colonyUI_->SetDefence();
  });
  SetBtnClickedCB("panel.btn_rule", [] { OpenRuleWindow(); });
  SetBtnClickedCB(kClaim, [this] { claim(); });
  vipText_ = IMAGE_TEXT::Create(std::to_string(USER::GetPlayer().GetVipLevel()), IMAGE_TEXT::kVipDigits);
  engine::Node& vipSlot = Child<engine::Node>("panel.reward.vip_reward.vip_panel.vip_lv");
  // The digits stand on the middle of their slot's height, as on every badge.
  vipText_->GetCProto().SetPosition({0, vipSlot.GetSize().height / 2});
  vipText_->AddTo(vipSlot);
}

void clsMainInfoWindow::OnRelease() {
  // The timer's callback holds a bare pointer to this window, so it is removed here too, for a
  // release that comes without a close.
  TIMER::ObjRemoveTimer(this, refreshTimer_);
  infoItemList_.clear();
  ReleaseAndReset(vipText_);
  colonyUI_.reset();
  clsWindowBase::OnRelease();
}

void clsMainInfoWindow::beforeOpen() {
  clsWindowBase::beforeOpen();
  buildLog();
  refresh();
  refreshTimer_ = TIMER::ObjCallFre(this, 1, [this] { refresh(); });
}

void clsMainInfoWindow::afterClose() {
  TIMER::ObjRemoveTimer(this, refreshTimer_);
  clsWindowBase::afterClose();
}

void clsMainInfoWindow::buildLog() {
  // The old rows leave the panel and the list together, so opening again does not double the log.
  RemoveChildByPath(kLog);
  infoItemList_.clear();
  if (!IsAlive(colonyUI_)) return;
  // The row is a copy, so moving it into its item leaves the model's list intact.
  for (ColonyInfoData row : colonyUI_->GetModel().GetTotalInfoList()) {
    infoItemList_.push_back(AddChildByPath(kLog, New<clsInfoListItem>(colonyUI_, std::move(row))));
  }
  UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>(kLog));
}

void clsMainInfoWindow::refresh() {
  if (!IsAlive(colonyUI_)) return;
  const COLONY_RULES::ColonyRewardData reward = colonyUI_->GetModel().CountRewardData();
  SetLabelText("panel.reward.number", "{}", reward.ownedNum);
  SetLabelText("panel.reward.avg", "{}/小时", reward.totalRate);
  SetLabelText("panel.reward.reward_gold", "{}", reward.baseGold);
  SetLabelText("panel.reward.vip_reward.reward_vip", "{}", reward.vipGold);
  // Grey, but a tap still says that there is nothing.
  SetColor(kClaim, reward.totalGold == 0 ? kGrey : engine::kWhite);
  for (const auto& row : infoItemList_) row->RefreshTimeDesc();
}

void clsMainInfoWindow::claim() {
  if (claiming_ || !IsAlive(colonyUI_)) return;
  const COLONY_RULES::ColonyRewardData reward = colonyUI_->GetModel().CountRewardData();
  // Uses the same test as the button's grey, but on a fresh count, since the one on screen dates
  // from the last refresh.
  if (reward.totalGold == 0) {
    if (const auto box = MSG_BOX::CreateModelessMsgBox("当前没有任何奖励可领取！")) box->Show();
    return;
  }
  // A claim that fails leaves the button asleep until the window opens again.
  claiming_ = true;
  Child(kClaim).SetTouchable(false);
  // The callback runs only if the window still lives. It shows the amount that the answer carries,
  // which need not be the one sent.
  colonyUI_->GetModel().GainReward(reward.totalGold, IfAlive(this, [this](int64_t gainGold) {
                                     claiming_ = false;
                                     Child(kClaim).SetTouchable(true);
                                     WINDOW_BASE::Open<clsRewardMsgWindow>(gainGold);
                                     refresh();
                                   }));
}

clsRewardMsgWindow::clsRewardMsgWindow(int64_t gainGold)
    : clsWindowBase({.jsonPath = "publish/ui_colonize_msg.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      gainGold_(gainGold) {}

void clsRewardMsgWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("get_reward_panel.btn_close");
  SetLabelText("get_reward_panel.money", "{}", gainGold_);
}

}  // namespace tormelix::COLONY_WINDOW
