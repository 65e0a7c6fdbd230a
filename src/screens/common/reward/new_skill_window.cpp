/*
 * Shows a skill's icon and name between two looping or one-shot parts of one armature, and reports
 * a guide step on opening and another after closing.
 */
#include "screens/common/reward/new_skill_window.h"

#include "content/tables/skill_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "screens/common/guide_anchors.h"
#include "ui/armature.h"

namespace tormelix::NEW_SKILL_WINDOW {

clsNewSkillWindow::clsNewSkillWindow(OCI oci)
    : clsWindowBase({.jsonPath = "publish/ui_hero_new_skill.json", .AutoClose = true}), skillTypeId_(oci.SkillTypeId) {}

void clsNewSkillWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  // Both effects come from the same armature and differ in the animation played: "play1" at the
  // title, "play2" at the icon.
  AddChildByPath("panel.effect_title", ARMATURE::Create("new_starskill"))->Play({.name = "play1"});
  AddChildByPath("panel.effect_icon", ARMATURE::Create("new_starskill"))->Play({.name = "play2"});
  const SkillRow& skill = GImport<SkillTable>().Skill.At(skillTypeId_);
  SetImage("panel.skill_icon.icon", skill.IconPath);
  SetLabelText("panel.name", skill.Name);
  // Registered during Init so that the listener is in place when the window reports that it has
  // opened.
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_OPENED, [] { HOOK::DoStep(GUIDE_STEP::NewStarSkill_6); });
}

void clsNewSkillWindow::afterClose() {
  clsWindowBase::afterClose();
  HOOK::DoStep(GUIDE_STEP::NewStarSkill_7);
}

}  // namespace tormelix::NEW_SKILL_WINDOW
