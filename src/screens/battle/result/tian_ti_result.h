// The two results of a ladder battle: the rank gained, or the rank kept. They open over whatever window is showing.
#pragma once

#include <optional>

#include "battle/fight/battle_result.h"
#include "ui/window/window_base.h"

namespace tormelix {

class LadderResultWindow : public WINDOW_BASE::clsWindowBase {
 public:
  void SetDamageDataBtnEnabled(const std::optional<DamageInfoMap>& damageInfoMap);

 protected:
  explicit LadderResultWindow(std::string jsonPath);

  void Init() override;
};

namespace TIAN_TI_WIN {

class clsWindow : public LadderResultWindow {
 public:
  clsWindow() : LadderResultWindow("publish/ui_tian_ti_result_win.json") {}

  void SetRank(int rank) { SetLabelText("panel.ranking_new", "{}", rank); }
  void SetOldRank(int rank) { SetLabelText("panel.ranking", "{}", rank); }
};

std::shared_ptr<clsWindow> Create(std::optional<int> rank, std::optional<int> oldRank);

}  // namespace TIAN_TI_WIN

namespace TIAN_TI_FAIL {

class clsWindow : public LadderResultWindow {
 public:
  clsWindow() : LadderResultWindow("publish/ui_tian_ti_result_fail.json") {}

  void SetRank(int rank) { SetLabelText("panel.ranking", "{}", rank); }
};

std::shared_ptr<clsWindow> Create(std::optional<int> rank);

}  // namespace TIAN_TI_FAIL
}  // namespace tormelix
