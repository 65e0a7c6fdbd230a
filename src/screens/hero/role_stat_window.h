// The stats window: every attribute of one hero or enemy unit, its own value and what its equipment adds, under its
// description; beside them the formations that the unit takes part in.
#pragma once

#include "screens/hero/info_tab.h"
#include "ui/window/window_base.h"

namespace tormelix::ROLE_STAT_WINDOW {

using HERO_ROLE_INFO_TAB_WIDGET::clsStatsConst;
using HERO_ROLE_INFO_TAB_WIDGET::clsStatsInfoWidget;
using HERO_ROLE_INFO_TAB_WIDGET::clsStatsText;

// One formation: its name in the colour of its level, its skill at grade 1 and what it asks for.
class clsZhenlieInfoWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsZhenlieInfoWidget(int zhenlieTypeId)
      : clsUIBase({.jsonPath = "publish/ui_hero_zhenlie_info.json"}), zhenlieTypeId_(zhenlieTypeId) {}

 private:
  void Init() override;
  int zhenlieTypeId_;
};

class clsRoleStatWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsRoleStatWindow(std::shared_ptr<ROLE::clsRole> unit);

  const ROLE::clsRole& GetRole() const { return *role_; }

 protected:
  void Init() override;

 private:
  void fillStats();
  void fillFormations();

  std::shared_ptr<ROLE::clsRole> role_;
};

// A hero or an enemy unit. The parent is not used.
std::shared_ptr<clsRoleStatWindow> Create(std::shared_ptr<ROLE::clsRole> unit, clsObject* parentWindow = nullptr);
std::shared_ptr<clsRoleStatWindow> Open(std::shared_ptr<ROLE::clsRole> unit, clsObject* parentWindow = nullptr);

// Registers the stats window's feature.
void Init();

}  // namespace tormelix::ROLE_STAT_WINDOW
