/*
 * Builds the ladder's two result windows on one shared base, which wires the close and damage
 * buttons, while each Create fills in the ranks that it is given.
 */
#include "screens/battle/result/tian_ti_result.h"

#include "screens/battle/result/damage_info_window.h"
#include "screens/common/guide_anchors.h"

namespace tormelix {

LadderResultWindow::LadderResultWindow(std::string jsonPath)
    : clsWindowBase({.jsonPath = std::move(jsonPath), .OpenType = WINDOW_BASE::OPEN_SCALE, .IsBucketBottom = false}) {}

void LadderResultWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  // The empty value hides the data button until a caller hands over a damage list.
  SetDamageDataBtnEnabled({});
}

void LadderResultWindow::SetDamageDataBtnEnabled(const std::optional<DamageInfoMap>& damageInfoMap) {
  BATTLE_DAMAGEINFO_WINDOW::WireButton(*this, "panel.btn_data", damageInfoMap);
  // Only presence counts here: a list with no entries still shows the button.
  SetVisible("panel.btn_data", damageInfoMap.has_value());
}

std::shared_ptr<TIAN_TI_WIN::clsWindow> TIAN_TI_WIN::Create(std::optional<int> rank, std::optional<int> oldRank) {
  auto window = WINDOW_BASE::Create<clsWindow>();
  // Without a rank the label keeps the text of its layout.
  if (rank) window->SetRank(*rank);
  if (oldRank) window->SetOldRank(*oldRank);
  return window;
}

std::shared_ptr<TIAN_TI_FAIL::clsWindow> TIAN_TI_FAIL::Create(std::optional<int> rank) {
  auto window = WINDOW_BASE::Create<clsWindow>();
  if (rank) window->SetRank(*rank);
  return window;
}

}  // namespace tormelix
