/*
 * Shows one star skill with its grade and price, and raises it through RaiseStarSkill, which can
 * also serve other owners. The button sends the request; an accepted reply raises the local grade
 * and plays the effect. Each user update refills the labels and sets the button again from
 * CanRaise.
 */
#include "screens/summon/user_skillup_window.h"

#include "battle/skill/skill.h"
#include "content/messages/optional_guide.h"
#include "content/messages/user_skill.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "net/network.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/summon/summon_counts.h"
#include "ui/armature.h"

namespace tormelix::USER_SKILLUP_WINDOW {
namespace {

constexpr std::string_view kButton = "panel.btn_up";
constexpr GuideStepName kGuideStep = UNWAITED_STEP::StarskillUpGrade_4;
constexpr int kLevelUpZOrder = 10;
constexpr int kLevelUpTag = 10101;

}  // namespace

clsUserSkillUp::clsUserSkillUp(int skillId)
    : clsWindowBase({.jsonPath = "publish/ui_hero_star_skill_up.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      skillId_(skillId) {}

void clsUserSkillUp::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  // Without a table row the icon and name stay as the layout has them.
  if (const SkillRow* row = SKILL::GetInfoByType(skillId_)) {
    if (!row->IconPath.empty()) SetImage("panel.skill_bg.icon", row->IconPath);
    SetLabelText("panel.name", row->Name);
  }
  fill();
  // At creation the button is only ever switched off; every refresh after applies the rule both ways.
  if (CanRaise()) Child(kButton).SetTouchable(true);
  SetBtnClickedCB(kButton, [this] { onUpgrade(); });
  AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this] {
    fill();
    // fill can only switch the button off, so this call is what switches it on again once the
    // player has enough points or levels.
    SetUsable(kButton, CanRaise());
  });
}

void clsUserSkillUp::OnRelease() {
  ReleaseAndReset(levelUp_);
  clsWindowBase::OnRelease();
}

int clsUserSkillUp::cost() const {
  // The row is looked up by the current grade and gives the price of the next step; a grade
  // without a row gives 0.
  const StarSkillUpRow* row = USER::GetStarSkillUpInfo(SUMMON_COUNTS::GradeOf(skillId_));
  return row ? row->SSPoint : 0;
}

// Exactly enough points will do, but the grade must be below the player's level. At level 5, grade
// 4 can still be raised to 5; at grade 5 no amount of points helps.
bool clsUserSkillUp::CanRaise() const {
  const USER::clsUser& player = USER::GetPlayer();
  return player.GetTechPoint() >= cost() && SUMMON_COUNTS::GradeOf(skillId_) < player.GetLevel();
}

void clsUserSkillUp::fill() {
  const int grade = SUMMON_COUNTS::GradeOf(skillId_);
  SetLabelText("panel.techpoint_panel.techpoint", "{}", USER::GetPlayer().GetTechPoint());
  SetLabelText("panel.grade", "{}", grade);
  SetLabelText("panel.cost", "消耗{}个科技点", cost());
  // A grade of 0 shows the description of grade 1.
  SetLabelText("panel.desc", SKILL::GetDesc(skillId_, std::max(grade, 1)));
  if (!CanRaise()) SetUsable(kButton, false);
}

void clsUserSkillUp::onUpgrade() { RaiseStarSkill(*this, skillId_, cost(), "panel.skill_bg", levelUp_); }

// A player who cannot raise the star skill leaves the optional guide that waits here finished.
void clsUserSkillUp::afterOpen() {
  clsWindowBase::afterOpen();
  if (!HOOK::IsStepAwaited(kGuideStep)) return;
  // Reads the state that Init gave the button, so this has to run after it.
  const engine::Widget& button = Child(kButton);
  if (button.IsVisible() && button.IsTouchable()) {
    HOOK::DoStep(kGuideStep);
    return;
  }
  // Dropping the step ends the wait on this side, and the message tells the server that the guide
  // is finished.
  HOOK::DropStep(kGuideStep);
  NETWORK::Send(msg::optional_guide::FinishedOptionalGuide{std::string{HOOK::HookType::StarskillUpGrade.name}});
}

// The reply arrives later and writes through both references. The guard covers the owner alone, so
// effect must live at least as long as the owner, as a member of it does. The holder's path is
// copied because the view may no longer be valid by then.
void RaiseStarSkill(UI_BASE::clsUIBase& owner, int skillId, int cost, std::string_view holder,
                    std::shared_ptr<ARMATURE::clsArmature>& effect) {
  SendUnlessRefused(
      msg::user_skill::StarSkillUp{.skillId = skillId, .cost = cost},
      IfAlive(&owner, [&owner, skillId, holder = std::string(holder), &effect](const msg::Verdict& reply) {
        if (!reply.ok) return;
        USER::GetPlayer().EditSaveData().StarSkillGrades[skillId] += 1;
        // An effect still playing from an earlier raise is removed first, so quick raises do not
        // stack.
        ReleaseAndReset(effect);
        engine::Node& place = owner.Child<engine::Node>(holder);
        effect = ARMATURE::Create("levelup_unfull");
        effect->SetPosition(place.GetSize().At({0.5, 0.5}));
        effect->AddTo(place, kLevelUpZOrder);
        effect->GetNode()->SetTag(kLevelUpTag);
        effect->Play({.name = "play1", .onEnd = IfAlive(&owner, [&effect] { ReleaseAndReset(effect); })});
      }));
}

std::shared_ptr<clsUserSkillUp> Create(int skillId, UI_BASE::clsUIBase*) {
  return WINDOW_BASE::Create<clsUserSkillUp>(skillId);
}

std::shared_ptr<clsUserSkillUp> Open(int skillId, UI_BASE::clsUIBase*) {
  return WINDOW_BASE::Open<clsUserSkillUp>(skillId);
}

}  // namespace tormelix::USER_SKILLUP_WINDOW
