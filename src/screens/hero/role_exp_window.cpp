/*
 * Feeds experience items to a hero and keeps the result as a local preview until the window
 * closes. A press runs through onPress to use, which moves items from left to used, adds the
 * experience to the hero and stores the running total in used_. A listener on the hero's update
 * event moves the bar. Closing runs beforeClose and then useItem, which passes the total to Expup
 * and, if that returns false, restores the level and experience saved in Init. Cell and timer
 * callbacks hold a type id and look it up in kinds_, so entries have to stay there while the
 * window is in use.
 */
#include "screens/hero/role_exp_window.h"

#include <cmath>

#include "core/const.h"
#include "core/step_hook.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/item_grid.h"
#include "screens/common/role_head.h"
#include "ui/window/msg_box.h"

namespace tormelix::ROLE_EXP_WINDOW {
namespace {

constexpr int kMaxStep = 16;
constexpr double kHoldDelay = 1;
constexpr double kRepeatInterval = 0.1;

// True when the hero's level has reached the player's and its experience is within one point of
// the limit. A limit of 500.7 is floored to 500, so 499 already counts as full. A level without a
// limit gives false.
bool atCap(const ROLE::clsRole& role) {
  const auto limit = role.GetExpLimit(role.GetLevel());
  return limit && role.GetLevel() >= USER::GetPlayer().GetLevel() &&
         role.GetExp() >= static_cast<int64_t>(std::floor(*limit)) - 1;
}

}  // namespace

clsRoleExp::clsRoleExp(std::shared_ptr<ROLE::clsRole> role)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::HeroExp::kLayout),
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      role_(std::move(role)) {}

void clsRoleExp::Init() {
  clsWindowBase::Init();
  // Saved before any item can be used; useItem returns the hero to this pair when the hand-in
  // fails.
  startLevel_ = role_->GetLevel();
  startExp_ = role_->GetExp();
  GUIDE_ANCHORS::Register(*this);
  loadData();
}

void clsRoleExp::loadData() {
  const auto head = ROLE_HEAD::Create({.TypeId = role_->GetTypeId(),
                                       .Level = role_->GetLevel(),
                                       .Star = role_->GetStar(),
                                       .Quality = role_->GetQuality(),
                                       .scale = Child("panel.head").GetSize().width});
  head->SetEventListener();
  AddChildByPath("panel.head", head);
  if (const RoleRow* row = ROLE::GetRoleData(role_->GetTypeId())) SetLabelText("panel.name", row->Name);
  bar_ = LOADINGBAR::Create(&Child<engine::ProgressBar>("panel.progressbar_bg.progressbar"));
  updateExpBar();
  AddEventListener(*role_, ROLE::EVENT_ROLE_UPDATE, [this](const ROLE::RoleUpdate& update) {
    if (update.key != "Level" && update.key != "Exp") return;
    // After a level change the bar runs from empty, because the old experience belonged to the
    // previous limit. Within one level it runs on from the last shown value, for instance from 80
    // to 120.
    const double before = update.key == "Level" ? 0 : static_cast<double>(shownExp_);
    playExpBar(before, static_cast<double>(role_->GetExp()));
  });

  std::vector<const ItemRow*> rows;
  std::vector<int> ids;
  for (const auto& [typeId, row] : ITEM::GetItemDatas()) {
    if (row.Type == ItemType::TYPE_ROLE_EXP) ids.push_back(typeId);
  }
  for (size_t k = 0; k < ids.size(); ++k) {
    const std::string slot = fmt::format("panel.item_{}", k + 1);
    // Slots count from 1. The first slot that the layout lacks ends the loop, so item kinds beyond
    // it get no cell.
    if (!GetChildByPath(slot)) break;
    const int typeId = ids[k];
    const ItemRow& row = ITEM::GetItemDatas().At(typeId);
    const auto panel = AddChildByPath(slot, New<clsRoleExpItemPanel>());
    panel->SetLabelText("number", "+{}", row.Effect.value_or(0));
    Kind& kind = kinds_[typeId];
    kind.typeId = typeId;
    kind.effect = row.Effect.value_or(0);
    kind.left = ITEM::GetAmountByTypeId(typeId);
    ITEM_WINDOW::clsItemGrid::OCI info = ITEM_WINDOW::GridInfoOf(typeId, kind.left, 96);
    // A kind with none left gets no touch callbacks, and further down it is greyed and retired.
    if (kind.left > 0) {
      info.TouchBeginCallback = [this, typeId] { onPress(kinds_.at(typeId)); };
      info.Callback = [this, typeId] { onRelease(kinds_.at(typeId), true); };
      // A cancelled touch stops the feeding like a normal release, but passes false so that the
      // guide step is not reported.
      info.TouchCancelCallback = [this, typeId] { onRelease(kinds_.at(typeId), false); };
    }
    kind.cell = panel->AddChildByPath("item", New<ITEM_WINDOW::clsItemGrid>(info));
    if (kind.left <= 0) {
      kind.cell->SetGray(true);
      kind.retired = true;
    }
  }
  SetTouchCb("panel.btn_close", engine::TouchPhase::Ended, [this](const auto&) {
    Close();
    HOOK::DoStep(GUIDE_STEP::HeroSkillUp_4);
  });
}

void clsRoleExp::afterOpen() {
  clsWindowBase::afterOpen();
  HOOK::DoStep(GUIDE_STEP::HeroUpGrade_6);
}

void clsRoleExp::updateExpBar() {
  shownExp_ = role_->GetExp();
  // The divider falls back to 1 when the level has no experience limit.
  bar_->SetDivider(role_->GetExpLimit(role_->GetLevel()).value_or(1));
  bar_->UpdateProgress(static_cast<double>(shownExp_));
}

void clsRoleExp::playExpBar(double from, double to) {
  shownExp_ = static_cast<int64_t>(to);
  bar_->SetDivider(role_->GetExpLimit(role_->GetLevel()).value_or(1));
  bar_->Play(0.1, to, from);
}

// Called on release, at the cap, when a kind runs out and on closing, so often no timer is
// running. Both keys are cleared so that a removed timer is not referred to again.
void clsRoleExp::removeAllTimer() {
  TIMER::ObjRemoveTimer(this, pressTimer_);
  TIMER::ObjRemoveTimer(this, repeatTimer_);
  pressTimer_ = {};
  repeatTimer_ = {};
}

void clsRoleExp::use(Kind& kind, int count) {
  if (kind.retired) return;
  if (atCap(*role_)) {
    MSG_BOX::CreateTips("角色已达到目前最高等级！");
    removeAllTimer();
    return;
  }
  // The step can exceed what is left: a step of 16 with 5 items left takes 5. With an effect of
  // 100 each, the hero then gains 500, the timers stop and the cell turns grey.
  const int taken = std::min(count, kind.left);
  kind.used += taken;
  kind.left -= taken;
  if (kind.left <= 0) {
    kind.left = 0;
    removeAllTimer();
    kind.cell->SetGray(true);
    kind.cell->UpdateAmount(0);
  } else {
    kind.cell->UpdateAmount(kind.left);
  }
  // Created on the first real use, so an absent used_ tells useItem that there is nothing to hand
  // in. The entry is overwritten with the kind's total, not added to.
  if (!used_) used_.emplace();
  (*used_)[kind.typeId] = kind.used;
  // The cast comes before the product, so a large effect times the count is worked out in 64 bits.
  role_->AddExp(static_cast<int64_t>(kind.effect) * taken);
}

// The press itself uses one item. After a second the repeat starts, every tenth of a second, with
// steps 2, 3 and so on up to 16, so the press and the first 15 ticks take 136 items if the stock
// lasts. While held_ is set, a press on another cell does nothing.
void clsRoleExp::onPress(Kind& kind) {
  if (held_) return;
  held_ = kind.typeId;
  use(kind, step_);
  const int typeId = kind.typeId;
  pressTimer_ = TIMER::ObjCallOnce(this, kHoldDelay, [this, typeId] {
    // The first use may have emptied the kind. Its removeAllTimer ran before this timer was set,
    // so the stock is checked again here.
    if (kinds_.at(typeId).left <= 0) return;
    repeatTimer_ = TIMER::ObjCallFre(
        this, kRepeatInterval,
        [this, typeId] {
          if (step_ < kMaxStep) ++step_;
          use(kinds_.at(typeId), step_);
        },
        TIMER::COUNT_DOWN_TAG, TIMER::TYPE_FRAME);
  });
}

void clsRoleExp::onRelease(Kind& kind, bool ended) {
  removeAllTimer();
  if (held_ != kind.typeId) return;
  held_.reset();
  step_ = 1;
  // A kind emptied during the hold is retired when the finger lifts; from then on use returns at
  // once for it.
  if (kind.left == 0) kind.retired = true;
  if (ended) HOOK::DoStep(GUIDE_STEP::HeroUpGrade_7);
}

void clsRoleExp::useItem() {
  // committed_ lets the hand-in happen once, even if this is called again after closing has begun.
  if (committed_ || !used_) return;
  committed_ = true;
  // The preview stands only if the bag still holds what it used: otherwise the hero goes back to what it had, so
  // that it does not fight at a level that the server never granted.
  if (!role_->Expup(*used_, {.level = startLevel_, .exp = startExp_})) {
    role_->SetLevel(startLevel_);
    role_->SetExp(startExp_);
  }
}

void clsRoleExp::beforeClose() {
  // The timers go first, so that no further tick uses items after the total has been handed in.
  removeAllTimer();
  useItem();
}

void clsRoleExp::OnRelease() {
  removeAllTimer();
  ReleaseAndReset(bar_);
  // kinds_ shares ownership of the cells, so the pointers are dropped before the base class
  // releases the window.
  for (auto& [typeId, kind] : kinds_) kind.cell = nullptr;
  clsWindowBase::OnRelease();
}

std::shared_ptr<clsRoleExp> Create(std::shared_ptr<ROLE::clsRole> role, clsObject* /*parentWindow*/) {
  return WINDOW_BASE::Create<clsRoleExp>(std::move(role));
}

std::shared_ptr<clsRoleExp> Open(std::shared_ptr<ROLE::clsRole> role, clsObject* parentWindow) {
  auto window = Create(std::move(role), parentWindow);
  window->Open();
  return window;
}

}  // namespace tormelix::ROLE_EXP_WINDOW
