// The team set-up outside any battle, in which the player prepares the plans that all modes share.
#pragma once

#include "screens/battle/setup/team_panel.h"

namespace tormelix::TEAM_PANEL_EDITOR {

// The first plan is hidden, and the guard button saves without leaving.
class clsTeamConfigPanelEditor : public TEAM_PANEL::clsTeamConfigPanel {
 public:
  using clsTeamConfigPanel::clsTeamConfigPanel;

 private:
  void Init() override;

  void hideFirstPlan();
  void save() const;
};

// It is not what TEAM_PANEL::GetInstance answers.
std::shared_ptr<clsTeamConfigPanelEditor> Create(std::string_view gameplayTag);
void Show(std::string_view gameplayTag, double transitionSeconds = TEAM_PANEL::TRANSITION_DURATION);

}  // namespace tormelix::TEAM_PANEL_EDITOR
