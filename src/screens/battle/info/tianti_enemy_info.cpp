/*
 * Shows a ladder rival's card, fleet and active formations, and passes a challenge to the callback
 * set by the opener. Init feeds the stored holder through the public setters, which write each
 * value back and redraw its label. Star skills are not part of the holder, so the opener supplies
 * them through SetSkillMap.
 */
#include "screens/battle/info/tianti_enemy_info.h"

#include "battle/skill/skill.h"
#include "content/messages/level_guide.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "net/network.h"
#include "screens/common/guide_targets.h"

namespace tormelix::TIANTI_ENEMY_INFO {

clsWindow::clsWindow(OCI holder)
    : clsFormationWindow(GUIDE_TARGETS::LayoutPath(kLayout), kInfoPanel), holder_(std::move(holder)) {}

void clsWindow::Init() {
  clsFormationWindow::Init();
  SetIsBucketBottom(false);
  SetBtnClickedCB(InfoPath("btn_fight"), [this] { onFight(); });
  // Without a rank or grade the label stays as the layout has it, whereas a missing name gets a
  // fallback text.
  if (holder_.Rank) SetRank(*holder_.Rank);
  if (holder_.Grade) SetGrade(*holder_.Grade);
  SetName(holder_.Name);
  SetCombat(holder_.Combat);
  SetWinRate(holder_.WinRate);
  ShowPortrait(holder_.HeadId);
  // This passes a copy, so holder_ keeps its team. ListFormations needs the team that is stored
  // here.
  ShowTeam(holder_.RoleMap, CONST::CAMP_DEFEND);
  ListFormations(Listing::ActiveOnly);
}

void clsWindow::OnRelease() {
  clsFormationWindow::OnRelease();
  pkCb_ = nullptr;
}

void clsWindow::afterOpen() {
  clsFormationWindow::afterOpen();
  HOOK::DoStep(GUIDE_STEP::StartTianTi_5);
}

void clsWindow::SetRank(int rank) {
  holder_.Rank = rank;
  SetLabelText(InfoPath("rank.value"), "{}", rank);
}

void clsWindow::SetName(std::optional<std::string> name) {
  holder_.Name = std::move(name);
  SetLabelText(InfoPath("name"), holder_.Name.value_or("神秘的家伙"));
}

void clsWindow::SetGrade(int grade) {
  holder_.Grade = grade;
  SetLabelText(InfoPath("level.value"), "{}", grade);
}

void clsWindow::SetCombat(int64_t combat) {
  holder_.Combat = combat;
  SetLabelText(InfoPath("combat.value"), "{}", combat);
}

void clsWindow::SetWinRate(double rate) {
  holder_.WinRate = rate;
  // A rate of 0.256 is shown as "25.6%".
  SetLabelText(InfoPath("win_rate.value"), "{:.1f}%", rate * 100);
}

void clsWindow::SetSkillMap(const decltype(BattleArray::StarSkillMap)& skills) {
  for (int slot = 1; slot <= STAR_SKILL_COUNT; ++slot) {
    const std::string path = InfoPath(fmt::format("skill{}", slot));
    const auto entry = skills.find(slot);
    // An entry holds the skill's type and then its level. An empty slot and a type without a row
    // end alike: the level is hidden and the icon is left as it was.
    const SkillRow* skill = entry == skills.end() ? nullptr : SKILL::GetInfoByType(entry->second.first);
    SetVisible(path + ".level", skill != nullptr);
    if (!skill) continue;
    SetImage(path + ".icon", skill->IconPath);
    SetLabelText(path + ".level", "{}", entry->second.second);
  }
}

void clsWindow::EnablePk(bool enabled) { SetUsable(InfoPath("btn_fight"), enabled); }

void clsWindow::onFight() {
  // The copy outlives a callback that closes the window, which clears pkCb_. The guide message
  // follows every tap, even when no callback is set.
  if (const PkCb action = pkCb_) action(*this);
  NETWORK::Send(msg::level_guide::FinishedLevelGuide{std::string{HOOK::HookType::StartTianTi.name}});
}

std::shared_ptr<clsWindow> Create(clsWindow::OCI holder) { return WINDOW_BASE::Create<clsWindow>(std::move(holder)); }

}  // namespace tormelix::TIANTI_ENEMY_INFO
