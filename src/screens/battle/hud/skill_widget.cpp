/*
 * Draws the button of one skill and turns a tap on it into a cast. The caster decides both look
 * and path: a warrior shows its picture, quality and star and casts through ManualCast, while
 * another caster shows the skill's icon and grade and casts the skill directly. SetMp and
 * SetEnabled each refresh the glow that marks a skill as ready.
 */
#include "screens/battle/hud/skill_widget.h"

#include "battle/fight/troop.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "ui/armature.h"
#include "ui/widget/loading_bar.h"

namespace tormelix::UI_BATTLE {
namespace {

constexpr double kMpSlideSeconds = 0.2;

}  // namespace

clsSkillWidget::clsSkillWidget(SKILL::clsBaseSkill& skill)
    : clsUIBase({.jsonPath = "publish/ui_fight_skill_button.json"}), skill_(Ref(&skill)) {}

void clsSkillWidget::Init() {
  clsUIBase::Init();
  mpBar_ = LOADINGBAR::Create(&Child<engine::ProgressBar>("panel.progressbar_bg.skill_progressbar"));
  // The cost is the divider, so a full bar means enough for one cast: 50 points of a cost of 100
  // fill half.
  mpBar_->SetDivider(skill_->GetCostMp());
  mpBar_->UpdateProgress(skill_->GetMp());

  effectArmature_ = AddChildByPath("panel.btn_use_skill", ARMATURE::Create("foco_energia_full"));
  effectArmature_->SetPosition(Child("panel.btn_use_skill").GetSize().Center());

  if (const WARRIOR::clsWarrior* hero = skill_->GetCaster().AsWarrior()) {
    showHero(*hero);
  } else {
    showStarSkill();
  }
  SetTouchCb("panel.btn_use_skill", engine::TouchPhase::Ended, [this](const engine::Touch&) { onTap(); });
  UpdateEffect();
}

void clsSkillWidget::OnRelease() {
  ReleaseAndReset(mpBar_);
  clsUIBase::OnRelease();
}

void clsSkillWidget::showHero(const WARRIOR::clsWarrior& hero) {
  const BattleRole& role = hero.GetRole();
  SetImage("panel.btn_use_skill.skill_icon", role.row->ThumbnailPath);
  SetImage("panel.btn_use_skill.quality", fmt::format("publish/ui/fight/pj_{}.png", role.rank.quality));
  SetImage("panel.btn_use_skill.star", fmt::format("publish/ui/fight/level_{}.png", role.rank.star));
  SetVisible("panel.btn_use_skill.grade", false);
}

void clsSkillWidget::showStarSkill() {
  SetImage("panel.btn_use_skill.skill_icon", skill_->GetRow().IconPath);
  SetVisible("panel.btn_use_skill.quality", false);
  SetVisible("panel.btn_use_skill.star", false);
  SetLabelText("panel.btn_use_skill.grade", "{}", skill_->GetGrade());
}

void clsSkillWidget::onTap() {
  Entity& caster = skill_->GetCaster();
  if (!enabled_ || caster.GetTroop().GetAutoFight()) return;
  if (WARRIOR::clsWarrior* hero = caster.AsWarrior()) {
    hero->ManualCast();
  } else if (skill_->CheckMp()) {
    skill_->Cast(true);
  }
}

void clsSkillWidget::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateEffect();
}

void clsSkillWidget::SetMp(double value) {
  // Release resets the bar, so a late call has to stop here.
  if (IsReleased()) return;
  mpBar_->Play(kMpSlideSeconds, value);
  // The glow asks the skill and not the value passed in, so the skill's own points must be up to
  // date before this call.
  UpdateEffect();
}

void clsSkillWidget::UpdateEffect() {
  if (!IsReleased()) ShowEffect(enabled_ && skill_->CheckCast() && skill_->CheckMp());
}

void clsSkillWidget::ShowEffect(bool shown) {
  effectArmature_->SetVisible(shown);
  // Starts the animation only when the glow goes from hidden to shown; otherwise each refresh
  // would start it again.
  if (shown && !effectShown_) effectArmature_->Play({.name = "play1"});
  effectShown_ = shown;
}

}  // namespace tormelix::UI_BATTLE
