/*
 * Shows up to four skills of a hero, requests upgrades for gold and skill points, and counts down
 * to the next point. Init sorts the skills and so fixes the numbering the rest relies on: cell i
 * shows skills_[i - 1]. drawCell decides whether a cell is locked, capped or open and stores its
 * price in prices_, which onUpgrade reads, so a cell has to be drawn before its button is used. A
 * ticker runs each second and asks the server for points when the countdown has run out. Replies
 * come later, so they check that the tab or the user still exists.
 */
#include "screens/hero/skill_tab.h"

#include <algorithm>

#include "base/lookup.h"
#include "content/messages/role.h"
#include "content/messages/user_skillpoint.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "core/time.h"
#include "net/network.h"
#include "player/role.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/common/hero_skill_tips.h"
#include "screens/hero/skillpoint_buy.h"
#include "ui/armature.h"
#include "ui/shader.h"
#include "ui/window/msg_box.h"

namespace tormelix::HERO_ROLE_SKILL_TAB_WIDGET {
namespace {

constexpr int kCells = 4;
constexpr int kBuyMargin = 10;
constexpr std::string_view kForegroundKey = "techPointRefresh";

// Cells count from 1: index 2 with child money gives panel.skill_2.money, and without a child the
// cell itself.
std::string cellPath(int index, std::string_view child = {}) {
  return child.empty() ? fmt::format("panel.skill_{}", index) : fmt::format("panel.skill_{}.{}", index, child);
}

}  // namespace

// 75 seconds give (01:15). Negative values show as zero, and whole hours are dropped: 3700 seconds
// give (01:40).
std::string FormatCountDown(int seconds) {
  const int clamped = std::max(seconds, 0);
  return fmt::format("({:02}:{:02})", clamped / 60 % 60, clamped % 60);
}

void clsWidget::Init() {
  clsTabPanel::Init();
  USER::clsUser& player = USER::GetPlayer();
  player.GetSkillPointInitInfo();

  std::vector<std::pair<int, int>> byQuality(tab_.RoleData->GetCondition.begin(), tab_.RoleData->GetCondition.end());
  // Skills that open at a lower quality come first, and the stable sort keeps the given order
  // among equals. Pairs 11 to 2, 12 to 1 and 13 to 1 give cells 12, 13, 11. With more than four
  // skills, those that open last get no cell.
  std::ranges::stable_sort(byQuality, {}, &std::pair<int, int>::second);
  for (const auto& [skill, quality] : byQuality) {
    if (static_cast<int>(skills_.size()) == kCells) break;
    skills_.push_back(skill);
    openingQuality_[skill] = quality;
  }

  showPoints();
  SetBtnClickedCB("panel.skill_point.btn_buy", [this] { openPurchase(); });
  startCountDown();
  Refresh();
  AddEventListener(player, USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
    // Just the points line follows the player here; the cells are redrawn by Refresh or by the
    // reply to an upgrade.
    if (update.key == "SkillPoint") showPoints();
  });
  armEntry(HERO_ROLE_WINDOW::SKILL_TAB_ENTER);
  // OnRelease deletes the hook by this same key, and IfAlive guards the call in case the tab has
  // gone.
  HOOK::AddHook(HOOK::HookType::AppWillEnterForeground, kForegroundKey, IfAlive(this, [this] { Refresh(); }));

  for (int i = 1; i <= kCells; ++i) {
    SetHoldCb(
        cellPath(i, "skill_bg"),
        [this, i] {
          // A tip that is already up stays, and a cell beyond the hero's skills has nothing to
          // show. Below, a skill without a grade entry gets no tip either.
          if (tip_ || i > static_cast<int>(skills_.size())) return;
          const int skill = skills_[i - 1];
          if (!tab_.RoleObj->GetSkillGrades().contains(skill)) return;
          tip_ = New<HERO_SKILL_TIPS::clsWidget>(
              {.SkillId = skill, .ShowType = HERO_SKILL_TIPS::SkillKind::RoleSkill, .Role = tab_.RoleObj});
          engine::Node& holder = tab_.Parent->Child<engine::Node>("btn_left");
          tip_->AddTo(holder, 100);
          // The tip hangs on a node of the parent, not on the cell, so the cell's world position
          // is converted into that node's space. The tip then goes one width of its own to the
          // left: x 300 with a width of 220 gives 80.
          const engine::Rect cell = Child<engine::Node>(cellPath(i)).GetWorldBounds();
          const engine::Vec2 place = holder.ToLocal({cell.x, cell.y});
          tip_->SetPosition({place.x - tip_->GetSize().width, place.y});
        },
        [this] { ReleaseAndReset(tip_); });
  }
}

void clsWidget::OnRelease() {
  ReleaseAndReset(levelUpEffect_);
  ReleaseAndReset(tip_);
  HOOK::DelHook(HOOK::HookType::AppWillEnterForeground, kForegroundKey);
  clsTabPanel::OnRelease();
}

void clsWidget::showPoints() {
  const USER::clsUser& player = USER::GetPlayer();
  const int count = player.GetSkillPoint();
  const int limit = player.GetSkillPointLimit();
  SetLabelText("panel.skill_point.skill_point", "{}/{}", count, limit);
  // Buying is offered when at least ten points are missing: with a limit of 20 the button shows at
  // 10 points and is hidden at 11.
  const bool canBuy = count <= limit - kBuyMargin;
  SetVisible("panel.skill_point.btn_buy", canBuy);
  SetUsable("panel.skill_point.btn_buy", canBuy);
}

// With no time left to wait, no ticker is started; the countdown is set to a full unit and hidden.
// The reply to an upgrade starts the ticker in that case.
void clsWidget::startCountDown() {
  const USER::clsUser& player = USER::GetPlayer();
  countDown_ = player.GetSkillPointUpLeftTime();
  if (countDown_ != 0) {
    SetLabelText("panel.skill_point.count_down", FormatCountDown(countDown_));
    SetVisible("panel.skill_point.count_down", true);
    ticker_ = TIMER::ObjCallFre(this, 1, [this] { tick(); });
  } else {
    countDown_ = player.GetSkillPointAddTimeUnit();
    SetVisible("panel.skill_point.count_down", false);
  }
}

void clsWidget::tick() {
  USER::clsUser& player = USER::GetPlayer();
  // Read first, because the branch for full points below overwrites countDown_, while the test for
  // zero concerns the value that this tick began with.
  const int before = countDown_;
  const int unit = player.GetSkillPointAddTimeUnit();
  constexpr std::string_view kField = "panel.skill_point.count_down";
  if (player.GetSkillPoint() == player.GetSkillPointLimit()) {
    countDown_ = unit;
    SetVisible(kField, false);
  } else {
    SetVisible(kField, true);
  }
  // Zero is displayed for one tick before the request goes out: the tick that lowers 1 to 0 shows
  // (00:00), and the next one sends.
  if (before == 0) {
    const int64_t now = TIME::GetTimeNow();
    const int amount = player.GetSkillPointAddNumberUnit();
    NETWORK::Send(msg::user_skillpoint::SkillPointAdd{.points = amount, .time = now},
                  [amount, now](const msg::user_skillpoint::SkillPointAdd::Reply& reply) {
                    // The callback holds no pointer to the tab, so the points are credited even if
                    // the tab has closed. It does need the user, who may be gone by then.
                    if (!reply.changed || !USER::GetInstance()) return;
                    USER::clsUser& user = USER::GetPlayer();
                    user.AddSkillPoint(amount, true);
                    user.SetSkillPointTime(now);
                  });
    // The next countdown starts without waiting for the reply.
    countDown_ = unit;
    SetVisible(kField, player.GetSkillPoint() < player.GetSkillPointLimit());
  } else {
    countDown_ -= 1;
  }
  SetLabelText(kField, FormatCountDown(countDown_));
}

void clsWidget::Refresh() {
  for (int i = 1; i <= kCells; ++i) drawCell(i);
}

// Turns a skill back into its cell number: the third entry of skills_ gives the button of
// panel.skill_3. A skill without a cell gives null.
engine::Node* clsWidget::getItemWidgetBySkillId(int skillId) {
  const auto found = std::ranges::find(skills_, skillId);
  if (found == skills_.end()) return nullptr;
  return GetChildByPath(cellPath(static_cast<int>(found - skills_.begin()) + 1, "btn_up"));
}

// Sets every part that depends on the state, since the same cell is redrawn in place. The raised
// flag affects the printed grade alone: a stored 4 prints as 5.
void clsWidget::drawCell(int index, bool raised) {
  if (index > static_cast<int>(skills_.size())) {
    SetVisible(cellPath(index), false);
    return;
  }
  const int skill = skills_[index - 1];
  const ROLE::clsRole& hero = *tab_.RoleObj;
  const SkillRow* row = HERO_ROLE_WINDOW::GetSkillInfo(skill);
  auto& icon = Child("panel.skill_" + std::to_string(index) + ".skill_bg.skill_icon");
  if (row) {
    icon.SetImage(row->IconPath);
    SetLabelText(cellPath(index, "skill_name"), row->Name);
  }
  SetVisible(cellPath(index, "prompt_uplevel"), false);
  SetLabelText(cellPath(index, "prompt_uplevel"), "请先升级角色");

  const auto grade = Lookup(hero.GetSkillGrades(), skill);
  const int cap = grade.value_or(1);
  // A skill without an entry is priced at its first grade, which the hero is given when the skill opens.
  const int64_t price = hero.GetSkillGradeupRequirement(skill).value_or(0);
  // Kept so that onUpgrade checks and sends the same price that the cell shows.
  prices_[skill] = price;
  const bool hasGrade = grade.has_value();
  if (hasGrade) SetLabelText(cellPath(index, "skill_grade"), "{}", raised ? *grade + 1 : *grade);
  SetLabelText(cellPath(index, "money"), "{}", price);
  SetVisible(cellPath(index, "skill_grade"), hasGrade);
  SetVisible(cellPath(index, "money"), hasGrade);
  SetVisible(cellPath(index, "img_money"), hasGrade);

  const std::string button = cellPath(index, "btn_up");
  SetBtnClickedCB(button, [this, index] { onUpgrade(index); });
  // Below the opening quality the cell is grey, names the quality it needs and hides price and
  // grade. The early return keeps the level test further down from enabling the button again.
  if (hero.GetQuality() < openingQuality_[skill]) {
    SHADER::SetShaderProgram(icon, SHADER::TYPE_GRAY);
    icon.SetDimmed(true);
    SetVisible(cellPath(index, "prompt"), true);
    SetLabelText(cellPath(index, "prompt"),
                 "兵种进化到" + ROLE::GetQualityFullText(openingQuality_[skill]) + "后解锁技能");
    SetUsable(button, false);
    for (const char* part : {"money", "img_money", "text_grade", "skill_grade"}) {
      SetVisible(cellPath(index, part), false);
    }
    return;
  }
  // Undoes the locked look, which an earlier drawing may have left on this cell.
  SHADER::SetShaderProgram(icon, SHADER::TYPE_NORMAL);
  icon.SetDimmed(false);
  SetVisible(cellPath(index, "prompt"), false);
  SetVisible(cellPath(index, "text_grade"), true);
  SetVisible(cellPath(index, "skill_grade"), true);
  if (!hasGrade) SetVisible(cellPath(index, "skill_grade"), false);
  // A grade may rise while it is below the hero's level. Grade 9 at level 10 can be upgraded;
  // grade 10 at level 10 shows the prompt to raise the hero first and hides the price.
  if (cap < hero.GetLevel()) {
    SetUsable(button, true);
    SetVisible(button, true);
  } else {
    SetVisible(cellPath(index, "prompt_uplevel"), true);
    SetVisible(button, true);
    SetUsable(button, false);
    SetVisible(cellPath(index, "money"), false);
    SetVisible(cellPath(index, "img_money"), false);
  }
}

void clsWidget::openPurchase() {
  USER::clsUser& player = USER::GetPlayer();
  const int allowance = player.GetSkillPointBuyCountLimit();
  // Tested before the count, because an allowance of 0 with 0 bought would otherwise report that
  // today's purchases are used up. With an allowance of 3, the third purchase is the last.
  if (allowance == 0) {
    VIP::CreateDisabledTips(VIPFunc::SkillPointReload);
  } else if (player.GetSkillPointBuyActualCount() >= allowance) {
    MSG_BOX::CreateTips("今日购买次数已用完！");
  } else {
    SKILLPOINT_BUY_WINDOW::Open(this);
  }
}

void clsWidget::onUpgrade(int index) {
  HOOK::DoStep(GUIDE_STEP::HeroSkillUp_9);
  USER::clsUser& player = USER::GetPlayer();
  // Without points the press leads to the purchase instead, and no request is sent.
  if (player.GetSkillPoint() <= 0) {
    openPurchase();
    return;
  }
  const int skill = skills_[index - 1];
  const int64_t price = prices_[skill];
  if (!player.CheckGold(price)) return;
  NETWORK::Send(msg::role::SkillUp{.roleTypeId = tab_.RoleId, .skillTypeId = skill, .price = price},
                [self = Weak(this), index](const msg::role::SkillUp::Reply& reply) {
                  const auto tab = self.lock();
                  // The weak pointer covers a destroyed tab, and IsReleased one that is still
                  // referenced but already torn down.
                  if (!tab || tab->IsReleased()) return;
                  // The old ticker is removed first so that two do not count at once. Starting it
                  // here also covers a tab that opened with no countdown running.
                  TIMER::ObjRemoveTimer(tab.get(), tab->ticker_);
                  tab->ticker_ = TIMER::ObjCallFre(tab.get(), 1, [raw = tab.get()] { raw->tick(); });
                  HOOK::DoStep(UNWAITED_STEP::HeroSkillUp_8);
                  if (reply.ok) {
                    // Drops an effect still playing from the previous upgrade, since
                    // levelUpEffect_ holds one at a time.
                    ReleaseAndReset(tab->levelUpEffect_);
                    const std::string holder = cellPath(index, "skill_bg");
                    tab->levelUpEffect_ = tab->AddChildByPath(holder, ARMATURE::Create("levelup_unfull"), 100);
                    tab->levelUpEffect_->SetPosition(tab->Child(holder).GetSize().Center());
                    tab->levelUpEffect_->Play({.name = "play1", .loop = 1, .onEnd = [weak = self] {
                                                 if (const auto alive = weak.lock(); alive && !alive->IsReleased()) {
                                                   ReleaseAndReset(alive->levelUpEffect_);
                                                 }
                                               }});
                  } else {
                    MSG_BOX::CreateTips(reply.msg.empty() ? "技能升级失败！" : reply.msg);
                  }
                  // Redrawn after a failure too; the grade is raised when the reply is ok.
                  tab->drawCell(index, reply.ok);
                });
}

}  // namespace tormelix::HERO_ROLE_SKILL_TAB_WIDGET
