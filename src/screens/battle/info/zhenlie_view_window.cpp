/*
 * Lists the formations of the attacking troop as "own" and those of the defending troop as
 * "enemy", one row each with a name and an effect. Both lists are filled once, in Init, from the
 * troops as they stand at that moment, and nothing here refreshes them later.
 */
#include "screens/battle/info/zhenlie_view_window.h"

#include <algorithm>

#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "engine/widgets/scroll_view.h"
#include "screens/battle/info/zhenlie_button.h"
#include "screens/common/guide_anchors.h"

namespace tormelix::ZHENLIE_VIEW_WINDOW {

// The side picks the layout: "own" loads publish/ui_fight_zhenlie_list_own.json. It is not stored,
// since nothing needs it after that.
clsZhenlieViewWidget::clsZhenlieViewWidget(std::string_view side, int zhenlieTypeId)
    : clsUIBase({.jsonPath = fmt::format("publish/ui_fight_zhenlie_list_{}.json", side)}),
      zhenlieTypeId_(zhenlieTypeId) {}

void clsZhenlieViewWidget::Init() {
  clsUIBase::Init();
  ZHENLIE_WINDOW::ShowZhenlieName(Child("title"), zhenlieTypeId_);
  SetLabelText("value", ZHENLIE_WINDOW::GetZhenlieEffect(zhenlieTypeId_));
}

clsZhenlieViewInBattleWindow::clsZhenlieViewInBattleWindow(BATTLE::clsBattle& battle)
    : clsWindowBase({.jsonPath = "publish/ui_fight_zhenlie_view.json", .MaskDisabled = true}), battle_(Ref(&battle)) {}

void clsZhenlieViewInBattleWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetBtnClickedCB("panel.btn_close", [this] { Close(); });
  listSide("own", battle_->GetAttackTroop());
  listSide("enemy", battle_->GetDefendTroop());
}

void clsZhenlieViewInBattleWindow::listSide(std::string_view side, const TROOP::clsTroop& troop) {
  // The sort works on a copy, so the troop's own list keeps its order.
  std::vector<int> ids(troop.GetZhenlieTypeList().begin(), troop.GetZhenlieTypeList().end());
  std::ranges::sort(ids, ZHENLIE::CompareDesc);
  const std::string path = fmt::format("panel.scrollview_{}", side);
  for (const int id : ids) AddChildByPath(path, New<clsZhenlieViewWidget>(side, id));
  // Comes after the rows are in, so that the list starts at its beginning however many there are.
  Child<engine::ScrollView>(path).JumpToPercent(0);
  // The note for an empty side shows just when the side got no rows.
  SetVisible(fmt::format("panel.none_{}", side), ids.empty());
}

std::shared_ptr<clsZhenlieViewInBattleWindow> Create(BATTLE::clsBattle& battle) {
  return WINDOW_BASE::Create<clsZhenlieViewInBattleWindow>(battle);
}

void Open(BATTLE::clsBattle& battle) { Create(battle)->Open(); }

std::shared_ptr<clsZhenlieViewInBattleWindow> GetInstance() { return clsZhenlieViewInBattleWindow::FindInstance(); }

}  // namespace tormelix::ZHENLIE_VIEW_WINDOW
