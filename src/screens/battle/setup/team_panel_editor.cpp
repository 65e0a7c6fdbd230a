/*
 * Turns the battle set-up into a place to edit plans. The base Init builds the whole screen first,
 * and this one then switches the mode, hides the first plan's tab and gives the guard button its
 * own text and action.
 */
#include "screens/battle/setup/team_panel_editor.h"

#include "ui/window/msg_box.h"

namespace tormelix::TEAM_PANEL_EDITOR {
namespace {

constexpr double kFourTabsHeight = 256;

}  // namespace

void clsTeamConfigPanelEditor::Init() {
  clsTeamConfigPanel::Init();
  SetShowMode(TEAM_PANEL::SHOW_MODE_GUARD);
  // Plan 1 loses its tab below, so another has to be the current one.
  SelectPlanTab(2);
  hideFirstPlan();

  // Any plan may be saved, so the button has nothing to explain.
  SetLabelText(kGuardButton, "保 存");
  SetTouchCb(kGuardButton, engine::TouchPhase::Began, nullptr);
  SetBtnClickedCB(kGuardButton, [this] { save(); });
}

void clsTeamConfigPanelEditor::hideFirstPlan() {
  SetVisible("set_bg.grid_panel.btn_page1", false);
  engine::Widget& strip = Child("set_bg.grid_panel.page_bg");
  strip.SetSize({strip.GetSize().width, kFourTabsHeight});
}

void clsTeamConfigPanelEditor::save() const {
  // Saves without Release, so the player can go on editing.
  SavePlans();
  MSG_BOX::CreateTips("阵容配置已保存");
}

std::shared_ptr<clsTeamConfigPanelEditor> Create(std::string_view gameplayTag) {
  return New<clsTeamConfigPanelEditor>(gameplayTag);
}

void Show(std::string_view gameplayTag, double transitionSeconds) { Create(gameplayTag)->Show(transitionSeconds); }

}  // namespace tormelix::TEAM_PANEL_EDITOR
