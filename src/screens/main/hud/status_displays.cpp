/*
 * Keeps the HUD's labels, images and effects in step with the player's data. Init runs the bind
 * methods, which mostly write the present value first and then listen for the matching user event,
 * whose handler calls the same Update method again. The Update methods read afresh from the
 * player, so they can be called at any time once Init is done. Both achievement effects go through
 * setEffect, which uses a tag to tell whether one is already there.
 */
#include "screens/main/hud/status_displays.h"

#include "player/user.h"
#include "screens/common/shared_features.h"
#include "screens/main/hud/energy_desc.h"
#include "screens/main/hud/main_panel.h"
#include "ui/armature.h"
#include "ui/reddot.h"
#include "ui/widget/image_text.h"

namespace tormelix::MAIN_PANEL {
namespace {

constexpr std::string_view kEnergyButton = "money_panel.btn_dongli";
constexpr std::string_view kEnergyTips = "money_panel.energy_tips";
constexpr engine::Color kFullEnergyColor{0, 255, 0};
constexpr int kEffectZOrder = 11;

// The window is captured by value, because the returned function runs long after the argument is
// gone.
std::function<void()> opener(FEATURES::Window feature) {
  return [feature] { FEATURES::Open(feature); };
}

}  // namespace

void StatusDisplays::Init() {
  clsObject::Init();
  bindResources();
  bindEnergy();
  SetBtnClickedCB(hud_.Child("activity_panel.btn_attendance"), opener({"USER_DAILYSIGNIN_WINDOW"}));
  bindHeadPanel();
  bindSignals();
}

// The nodes are not named after what they hold: "jingkuang" is gas, and "ranqi" is spar.
void StatusDisplays::bindResources() {
  UpdateResource(mRESOURCE_TYPE_GAS);
  UpdateResource(mRESOURCE_TYPE_SPAR);
  hud_.SetBtnClickedCB("money_panel.btn_jingkuang", opener(FEATURES::kBuyGold));
  hud_.SetBtnClickedCB("money_panel.btn_ranqi", opener(FEATURES::kStore));
  AddEventListener(USER::GetPlayer(), USER::EVENT_RESOURCE_UPDATE,
                   [this](const USER::ResourceUpdate& update) { UpdateResource(update.key); });
}

void StatusDisplays::bindEnergy() {
  UpdateEnergy();
  // The holder stays visible throughout; what comes and goes is the description inside it, added
  // on hold and removed on release.
  hud_.SetVisible(kEnergyTips, true);
  const auto show = [this] { hud_.AddChildByPath(kEnergyTips, New<clsEnergyDesc>()); };
  hud_.SetHoldCb(kEnergyButton, show, [this] { hud_.RemoveChildByPath(kEnergyTips); });
  hud_.SetBtnClickedCB("money_panel.btn_dongli.btn_add", opener(FEATURES::kBuyEnergy));
  AddEventListener(USER::GetPlayer(), USER::EVENT_ENERGY_UPDATE, [this] { UpdateEnergy(); });
}

void StatusDisplays::bindHeadPanel() {
  hud_.SetBtnClickedCB("head_panel.btn_head", opener({"USER_INFO_WINDOW"}));
  // Must exist before UpdateHeadPanel, which writes the VIP level into it.
  vipText_ = hud_.AddChildByPath("head_panel.vip_panel.vip_lv", IMAGE_TEXT::Create("", IMAGE_TEXT::kVipDigits));
  UpdateHeadPanel();
  AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
    const std::string_view key = update.key;
    // Changes to other user fields are ignored, as the head panel shows none of them.
    if (key == "NickName" || key == "Level" || key == "VipLevel" || key == "HeadId") UpdateHeadPanel();
  });
}

void StatusDisplays::bindSignals() {
  USER::clsUser& user = USER::GetPlayer();
  REDDOT::SetActive("dailyreward_login", !user.IsTodaySignIn());
  // The dot stays lit until every reward of this kind has been received, hence the negation.
  REDDOT::SetActive("dailyreward_continue", !user.IsContinueLoginAllRewardReceive());
  REDDOT::SetActive("task", user.IsDailyTaskCanReceive());
  AddEventListener(user, USER::EVENT_ACHIEVEMENT_UPDATE, [this](bool canReceive) {
    SetFlexButtonArmatureEnable(canReceive);
    SetAchievementButtonArmatureEnable(canReceive);
  });
  // Comes after the listener above, so that an achievement update sent out by this call reaches
  // the two effects.
  user.RefreshAchievementSignals();
}

// Any other resource type matches neither test and changes nothing, so the event handler can pass
// on every key.
void StatusDisplays::UpdateResource(ResourceType resourceType) {
  const USER::clsUser& user = USER::GetPlayer();
  if (resourceType == mRESOURCE_TYPE_GAS)
    hud_.SetLabelText("money_panel.btn_jingkuang.jingkuang", "{}", user.GetGold());
  if (resourceType == mRESOURCE_TYPE_SPAR) hud_.SetLabelText("money_panel.btn_ranqi.ranqi", "{}", user.GetCash());
}

void StatusDisplays::UpdateEnergy() {
  constexpr std::string_view kLabel = "money_panel.btn_dongli.dongli";
  const USER::clsUser& user = USER::GetPlayer();
  hud_.SetLabelText(kLabel, "{}/{}", user.GetEnergy(), user.GetEnergyLimit());
  // Energy at or above the limit turns green: 100/100 and 120/100 are green, 99/100 is white.
  hud_.SetColor(kLabel, user.GetEnergy() >= user.GetEnergyLimit() ? kFullEnergyColor : engine::kWhite);
}

void StatusDisplays::UpdateHeadPanel() {
  const USER::clsUser& user = USER::GetPlayer();
  hud_.SetLabelText("head_panel.name", user.GetNickName());
  hud_.SetLabelText("head_panel.grade", "{}", user.GetLevel());
  vipText_->SetText(std::to_string(user.GetVipLevel()));
  hud_.SetImage("head_panel.btn_head.head_icon", user.GetHeadIconPath());
}

void StatusDisplays::SetFlexButtonArmatureEnable(bool flag) {
  // The place comes from a child of the flex button, so it is already in the coordinates of the
  // effect's parent.
  setEffect("btn_panel.btn_flex", BIG_ACHIEVEMNET_CAN_RECEIVE_ARMATURE_TAG, flag, 1.2,
            hud_.Child("btn_panel.btn_flex.img_effect_cj").GetPosition());
}

void StatusDisplays::SetAchievementButtonArmatureEnable(bool flag) {
  constexpr std::string_view kButton = "btn_panel.right_panel.btn_achievement";
  setEffect(kButton, ACHIEVEMNET_CAN_RECEIVE_ARMATURE_TAG, flag, 1, hud_.Child(kButton).GetSize().Center());
}

// Can be called repeatedly with the same flag: when the effect is already in the wanted state
// nothing happens, so a running animation isn't restarted and no second one is stacked on top. The
// tag must be the one the effect was added with, or the lookup misses it.
void StatusDisplays::setEffect(std::string_view buttonPath, int tag, bool flag, double scale, engine::Vec2 place) {
  const bool shown = hud_.Child(buttonPath).FindChildByTag(tag) != nullptr;
  if (flag == shown) return;
  if (!flag) return hud_.RemoveChildByPath(buttonPath);
  const auto effect = hud_.AddChildByPath(buttonPath, ARMATURE::Create("getreward_achievement"), kEffectZOrder, tag);
  effect->GetNode()->SetScale(scale);
  effect->SetPosition(place);
  effect->Play({.name = "Animation1"});
}

}  // namespace tormelix::MAIN_PANEL
