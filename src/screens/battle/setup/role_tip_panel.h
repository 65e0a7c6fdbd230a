// A role's details, beside its button for as long as that is held.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::TEAM_PANEL {

class clsSoldierInfoButton;
class clsTeamConfigPanel;

// It adds itself to the screen, and shows a frame later. The button releases it, which takes it off again.
class clsRoleTipPanel : public UI_BASE::clsUIBase {
 public:
  clsRoleTipPanel(clsTeamConfigPanel& configPanel, const clsSoldierInfoButton& infoButton);

  void UpdatePosition();
  // For good, even before it has shown.
  void Hide();

 private:
  void Init() override;
  void OnRelease() override;

  void loadData();

  clsTeamConfigPanel& configPanel_;
  const clsSoldierInfoButton& infoButton_;
};

}  // namespace tormelix::TEAM_PANEL
