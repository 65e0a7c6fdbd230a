#include "screens/lottery/lottery.h"

#include <cmath>

#include "content/messages/newbie.h"
#include "core/const.h"
#include "core/event.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "core/time.h"
#include "core/timer.h"
#include "net/network.h"
#include "player/item.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/common/main_panel.h"
#include "screens/lottery/lottery_model.h"
#include "screens/lottery/lottery_window.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/widget/countdown.h"

namespace tormelix::LOTTERY {
namespace {

constexpr std::string_view kSpecialPath = "panel.btn_npc";
constexpr std::string_view kShowcase = "panel.btn_npc.npc_panel";
constexpr int kDescZOrder = 1000;
constexpr double kShowcaseGlowScale = 0.8;
constexpr int kDrawLockTag = 100013;
// Of the figures in the room that the layout leaves for them: one canister or crystal, a heap of them, the portal.
constexpr double kSingleFigureScale = 0.95;
constexpr double kTenFigureScale = 0.6;
constexpr double kSpecialFigureScale = 1;

std::vector<LotteryButton> drawButtons() {
  const auto button = [](std::string_view path, int lotteryId, DrawKind kind, std::string_view armature) {
    return LotteryButton{.path = std::string(path),
                         .lotteryId = lotteryId,
                         .kind = kind,
                         .mode = kind == DrawKind::Ten ? LOTTERY_MODE_TEN_TIME : LOTTERY_MODE_NORMAL,
                         .idleArmature = std::string(armature),
                         .openArmature = std::string(armature) + "_open"};
  };
  return {button("panel.btn_gold_1", kGasLotteryId, DrawKind::Single, "lottery_gold_1"),
          button("panel.btn_gold_10", kGasLotteryId, DrawKind::Ten, "lottery_gold_2"),
          button("panel.btn_money_1", kSparLotteryId, DrawKind::Single, "lottery_money_1"),
          button("panel.btn_money_10", kSparLotteryId, DrawKind::Ten, "lottery_money_2"),
          button(kSpecialPath, kSpecialLotteryId, DrawKind::Single, "lottery_npc")};
}

// A second that has begun still counts, so the text reaches 0:00:00 only at the end.
std::string clockText(const COUNTDOWN::TimeObj& time) {
  const auto seconds = static_cast<int64_t>(std::ceil(time.hour * 3600.0 + time.min * 60.0 + time.sec - 1e-6));
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The first instant of the day after the one that holds `instant`, on the server's clock. An hour more than a day on
// from the start of a day always lands in the next one, whatever the clocks are set to that night.
int64_t nextDayBegin(int64_t instant) {
  return TIME::GetDayBeginTime(TIME::GetDayBeginTime(instant) + kSecondsPerDay + kSecondsPerHour);
}

// A reply that never comes, or one of a day that is over, is asked again after this long.
constexpr int64_t kAskAgainSeconds = 10;

// Counts that the server has not reset belong to the day of the last free draw; records without any are of the day
// that the reply has just set the clock to. Records whose day is already over are asked again shortly.
int64_t recordsEndOf(const std::map<int, LotteryRecord>& records, int64_t now) {
  std::optional<int64_t> counted;
  for (const auto& [lotteryId, record] : records) {
    if (record.freeDrawCount > 0) counted = std::max(counted.value_or(record.freeDrawTime), record.freeDrawTime);
  }
  const int64_t end = nextDayBegin(counted.value_or(now));
  return end > now ? end : now + kAskAgainSeconds;
}

std::set<int> ownedHeroes() {
  std::set<int> owned;
  for (const auto& [typeId, role] : USER::GetPlayer().GetRoleList()) owned.insert(typeId);
  return owned;
}

}  // namespace

clsLotteryUI::clsLotteryUI(SCENE::clsScene& scene, FEATURES::BackCb backCb)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Lottery::kLayout), .parent = &scene.GetCProto()}),
      scene_(scene),
      backCb_(std::move(backCb)),
      model_(New<LOTTERY_MODEL::clsLotteryModel>()),
      buttons_(drawButtons()) {}

void clsLotteryUI::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetBtnClickedCB("btn_close", [this] { close(); });
  for (LotteryButton& button : buttons_) {
    if (button.path == kSpecialPath) continue;
    setUpButton(button);
    SetUsable(button.path, false);
  }
  // It has no action until the records are here.
  SetUsable(kSpecialPath, false);
  for (int slot = 1; slot <= 3; ++slot) SetVisible(fmt::format("{}.item_secondary_{}", kShowcase, slot), false);
  SetVisible(std::string(kShowcase) + ".item_primary", false);
  updateFreeCounter();

  AddEventListener(EVENT::GetGlobalTarget(), CONST::EVENT_APP_WILL_ENTER_FOREGROUND,
                   [this] { refreshAfterForeground(); });
  askRecords([this] { UpdateLotteryStatus(); });
  TIMER::ObjCallFre(this, 0, [this] { followDay(); });
  TIMER::ObjCallOnce(this, 0, [] {
    for (const GuideStepName step : {GUIDE_STEP::LotteryGold_5, GUIDE_STEP::LotteryMoney_3}) HOOK::DoStep(step);
  });
}

void clsLotteryUI::OnRelease() {
  unlock();
  ReleaseAndReset(itemDesc_);
  for (LotteryButton& button : buttons_) {
    ReleaseAndReset(button.countdown);
    ReleaseAndReset(button.armature);
  }
  ReleaseAndReset(model_);
  backCb_ = nullptr;
  clsUIBase::OnRelease();
}

LotteryButton* clsLotteryUI::FindButton(std::string_view path) {
  const auto found = std::ranges::find(buttons_, path, &LotteryButton::path);
  return found == buttons_.end() ? nullptr : &*found;
}

void clsLotteryUI::setUpButton(LotteryButton& button) {
  playIdle(button);
  const LotteryPrice price = model_->GetLotteryResource(button.lotteryId, button.mode);
  SetLabelText(button.path + ".img_price.price", price.Shown());
  SetBtnClickedCB(button.path, [this, &button] {
    button.lotteryId == kSpecialLotteryId ? onSpecialBtnTouched(button) : onDrawBtnTouched(button);
  });
}

void clsLotteryUI::playIdle(LotteryButton& button) {
  placeFigure(button, button.idleArmature);
  button.armature->Play({.name = "play1", .loop = 0});
}

void clsLotteryUI::placeFigure(LotteryButton& button, const std::string& armature) {
  ReleaseAndReset(button.armature);
  engine::Widget& face = Child(button.path);
  const engine::Widget& room = Child(button.path + ".figure");
  button.armature = ARMATURE::Create(armature);
  button.armature->AddTo(face, -1);
  button.armature->SetPosition(room.GetBounds().Center());
  const double scale = button.lotteryId == kSpecialLotteryId ? kSpecialFigureScale
                       : button.kind == DrawKind::Ten        ? kTenFigureScale
                                                             : kSingleFigureScale;
  button.armature->GetNode()->SetScale(scale);
}

void clsLotteryUI::UpdateLotteryStatus() {
  recordsEnd_ = recordsEndOf(model_->GetLotteryMap(), TIME::GetTimeNow());
  for (LotteryButton& button : buttons_) {
    if (button.path == kSpecialPath) continue;
    RefreshBtnStatus(button);
    SetUsable(button.path, true);
  }
  setUpSpecial();
}

void clsLotteryUI::RefreshBtnStatus(LotteryButton& button) {
  if (button.kind == DrawKind::Ten) {
    button.mode = LOTTERY_MODE_TEN_TIME;
    return updateFreeCounter();
  }
  const LotteryFreeness free = model_->IsLotteryFree(button.lotteryId);
  SetVisible(button.path + ".img_price", !free.isFree);
  SetVisible(button.path + ".text_free", free.isFree);
  SetVisible(button.path + ".countdown_panel", false);
  if (free.isFree) {
    button.mode = LOTTERY_MODE_FREE;
    ReleaseAndReset(button.countdown);
  } else {
    button.mode = LOTTERY_MODE_NORMAL;
    if (free.secondsLeft) {
      SetVisible(button.path + ".countdown_panel", true);
      if (!button.countdown) {
        button.countdown = COUNTDOWN::Create(Child(button.path + ".countdown_panel.countdown"),
                                             {.formatter = clockText, .onEnd = [this, &button] {
                                                ReleaseAndReset(button.countdown);
                                                RefreshBtnStatus(button);
                                              }});
        button.countdown->Start(static_cast<double>(*free.secondsLeft));
        SetLabelText(button.path + ".countdown_panel.countdown", clockText(COUNTDOWN::GetTimeObj(*free.secondsLeft)));
      }
    }
  }
  updateFreeCounter();
}

void clsLotteryUI::updateFreeCounter() {
  const LotteryRow& gas = model_->GetLotteryInfo(kGasLotteryId);
  const int most = gas.FreeNum.value_or(0);
  SetLabelText("free_panel.residue_gold", "{}/{}",
               std::max(most - model_->GetLotteryData(kGasLotteryId).freeDrawCount, 0), most);
}

// The countdowns count frames, which stop while the game is away: the clock says how long is truly left.
void clsLotteryUI::refreshAfterForeground() {
  if (model_->GetLotteryMap().empty()) return;
  restartCountdowns();
}

void clsLotteryUI::restartCountdowns() {
  for (LotteryButton& button : buttons_) {
    if (button.kind != DrawKind::Single || button.lotteryId == kSpecialLotteryId) continue;
    ReleaseAndReset(button.countdown);
    RefreshBtnStatus(button);
  }
}

// The server counts the free draws by the day and changes the showcase with it, so at midnight the records and the
// showcase are read again. A reply still of the old day leaves the day unturned, and it is asked again.
void clsLotteryUI::followDay() {
  if (TIME::GetTimeNow() < recordsEnd_) return;
  askRecords([this] {
    restartCountdowns();
    UpdateLotteryStatus();
    fillShowcase();
  });
}

void clsLotteryUI::askRecords(std::function<void()> onRecords) {
  recordsEnd_ = TIME::GetTimeNow() + kAskAgainSeconds;
  model_->InitData(IfAlive(this, std::move(onRecords)));
}

void clsLotteryUI::onDrawBtnTouched(LotteryButton& button) {
  if (!USER::GetPlayer().IsFinishedNewbie() && button.kind == DrawKind::Single) {
    NETWORK::Send(msg::newbie::FinishedSpecificEvent{std::string{
        (button.lotteryId == kGasLotteryId ? HOOK::HookType::LotteryGold : HOOK::HookType::LotteryMoney).name}});
  }
  OnLotteryBtnClick(button);
}

void clsLotteryUI::OnLotteryBtnClick(LotteryButton& button) {
  GPrintf("lotteryId = {}, lotteryMode = {}", button.lotteryId, static_cast<int>(button.mode));
  if (button.lotteryId == kSpecialLotteryId) return OnSpecialLotteryBtnClick(button);
  if (!model_->CheckResource(button.lotteryId, button.mode)) return;
  lock();
  model_->DrawLottery(button.lotteryId, button.mode, onDrawn(button), IfAlive(this, [this] { unlock(); }));
}

LOTTERY_MODEL::DrawCallback clsLotteryUI::onDrawn(LotteryButton& button) {
  return IfAlive(this, [this, &button](const TypedRewardMap& rewardMap,
                                       const std::optional<std::vector<TypedRewardMap>>& rewardList) {
    unlock();
    RefreshBtnStatus(button);
    showReward(button, rewardMap, rewardList);
  });
}

void clsLotteryUI::onSpecialBtnTouched(LotteryButton& button) {
  if (VIP::GetAttrByVipLevel(USER::GetPlayer().GetVipLevel(), VIPFunc::SpecialLottery).value_or(0) == 0) {
    return VIP::CreateDisabledTips(VIPFunc::SpecialLottery);
  }
  OnSpecialLotteryBtnClick(button);
}

void clsLotteryUI::OnSpecialLotteryBtnClick(LotteryButton& button) {
  GPrintf("lotteryId = {}, lotteryMode = {}", button.lotteryId, static_cast<int>(button.mode));
  if (!model_->CheckResource(button.lotteryId, button.mode)) return;
  lock();
  model_->SpecialLottery(kSpecialLotteryId, onDrawn(button), IfAlive(this, [this] { unlock(); }));
}

void clsLotteryUI::setUpSpecial() {
  if (std::exchange(specialReady_, true)) return;
  LotteryButton& special = *FindButton(kSpecialPath);
  setUpButton(special);
  RefreshBtnStatus(special);
  SetUsable(kSpecialPath, true);
  const std::string glowHolder = std::string(kShowcase) + ".item_primary.effect_icon";
  const auto glow = AddChildByPath(glowHolder, ARMATURE::Create("item_quality5"));
  glow->SetScale(kShowcaseGlowScale);
  glow->SetPosition(Child(glowHolder).GetSize().Center());
  glow->Play({.name = "play1", .loop = 0});
  fillShowcase();
}

void clsLotteryUI::fillShowcase() {
  const SpecialLotteryOffer& offer = model_->GetSpecialLottery();
  const std::string primary = std::string(kShowcase) + ".item_primary";
  if (const ItemRow* row = ITEM::GetItemInfo(offer.primary)) {
    SetVisible(primary, true);
    SetImage(primary + ".icon", row->IconPath());
    SetHoldCb(
        primary, [this, id = offer.primary] { showItemDesc(id); }, [this] { hideItemDesc(); });
  }
  for (const auto& [slot, typeId] : offer.secondary) {
    const ItemRow* row = ITEM::GetItemInfo(typeId);
    const std::string panel = fmt::format("{}.item_secondary_{}", kShowcase, slot);
    if (!row || !GetChildByPath(panel)) continue;
    SetVisible(panel, true);
    SetImage(panel + ".icon", row->IconPath());
    SetHoldCb(
        panel, [this, id = typeId] { showItemDesc(id); }, [this] { hideItemDesc(); });
  }
}

void clsLotteryUI::showItemDesc(int itemTypeId) {
  hideItemDesc();
  const auto desc = ITEM_FLOAT_DESC_WIDGET::CreateFloatDescWidgetByItemType(itemTypeId, 0);
  engine::Widget& holder = Child(kShowcase);
  desc->AddTo(holder, kDescZOrder);
  desc->GetCProto().SetAnchor({1, 0});
  desc->SetPosition({});
  itemDesc_ = desc;
}

void clsLotteryUI::hideItemDesc() { ReleaseAndReset(itemDesc_); }

void clsLotteryUI::showReward(LotteryButton& button, const TypedRewardMap& rewardMap,
                              const std::optional<std::vector<TypedRewardMap>>& rewardList) {
  // The reply comes before its update, so this is still the set from before the draw.
  std::set<int> owned = ownedHeroes();
  lock();
  placeFigure(button, button.openArmature);
  button.armature->Play({.name = "play1",
                         .loop = 1,
                         .onEnd = IfAlive(this, [this, &button, rewardMap, rewardList, owned = std::move(owned)] {
                           unlock();
                           playIdle(button);
                           LOTTERY_WINDOW::Open({.LotteryUI = Ref(this),
                                                 .CLotteryBtn = &button,
                                                 .RewardMap = rewardMap,
                                                 .RewardList = rewardList,
                                                 .HaveRoleMap = owned});
                         })});
}

void clsLotteryUI::lock() {
  unlock();
  lock_ = WINDOW_BASE::LockTouch(kDrawLockTag);
}

void clsLotteryUI::unlock() { WINDOW_BASE::UnlockTouch(std::exchange(lock_, {})); }

void clsLotteryUI::close() {
  const FEATURES::BackCb backCb = backCb_;
  Release();
  if (backCb) backCb();
  for (const GuideStepName step : {GUIDE_STEP::LotteryMoney_3, GUIDE_STEP::LotteryMoney_5, GUIDE_STEP::LotteryMoney_7})
    HOOK::DoStep(step);
}

void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb backCb) {
  clsLotteryUI::MakeInstance(scene, std::move(backCb));
  MAIN_PANEL::UpdateStatus({.b = true});
}

std::shared_ptr<clsLotteryUI> GetInstance() { return clsLotteryUI::FindInstance(); }

void Init() {
  LOTTERY_MODEL::Init();
  FEATURES::Register(FEATURES::Mode{"LOTTERY"},
                     [](SCENE::clsScene& scene, FEATURES::BackCb backCb) { LoadUI(scene, std::move(backCb)); });
}

}  // namespace tormelix::LOTTERY
