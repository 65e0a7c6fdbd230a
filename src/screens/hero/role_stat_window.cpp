/*
 * Fills two scroll lists for one unit, its attributes and its formations. Both are drawn once in
 * Init from the role handed in, and no listener is added here to redraw them. The attributes are
 * left to the shared FillStats, while each formation gets a widget of its own and all are stacked
 * together at the end. The namespace's Init registers the window as a feature that other code can
 * open by key.
 */
#include "screens/hero/role_stat_window.h"

#include <algorithm>

#include "battle/fight/zhenlie.h"
#include "battle/skill/skill.h"
#include "engine/widgets/scroll_view.h"
#include "player/role.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/hero_window.h"

namespace tormelix::ROLE_STAT_WINDOW {
namespace {

constexpr std::string_view kStats = "panel.scrollview_stats";
constexpr std::string_view kFormations = "panel.scrollview_zhenlie";

}  // namespace

void clsZhenlieInfoWidget::Init() {
  clsUIBase::Init();
  // The id must have a detail entry, because the result is dereferenced at once. fillFormations
  // takes its ids from GetZhenLieIdList.
  const ZhenlieDetail& formation = *ZHENLIE::GetDetailInfoByType(zhenlieTypeId_);
  SetLabelText("frame.title", formation.Name);
  SetColor("frame.title", ZHENLIE::GetColorByLevel(formation.Level));
  SetLabelText("frame.value", SKILL::GetDesc(formation.SkillId, 1));
  SetLabelText("frame.desc", ZHENLIE::GetTextCondition(zhenlieTypeId_));
}

clsRoleStatWindow::clsRoleStatWindow(std::shared_ptr<ROLE::clsRole> unit)
    : clsWindowBase({.jsonPath = "publish/ui_hero_stats_panel.json", .AutoClose = true}), role_(std::move(unit)) {}

void clsRoleStatWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
  fillStats();
  fillFormations();
}

void clsRoleStatWindow::fillStats() {
  Child<engine::ScrollView>(kStats).SetBounce(true);
  HERO_ROLE_INFO_TAB_WIDGET::FillStats(*this, kStats, *role_, "publish/ui_hero_stats_text.json");
}

void clsRoleStatWindow::fillFormations() {
  auto& list = Child<engine::ScrollView>(kFormations);
  list.SetBounce(true);
  std::vector<int> formations = ZHENLIE::GetZhenLieIdList(role_->GetTypeId());
  // Sorted before the rows are made, because rows are collected in this order and handed to
  // StackFromTop in it.
  std::ranges::sort(formations, ZHENLIE::CompareAsc);
  std::vector<std::shared_ptr<UI_BASE::clsUIBase>> rows;
  rows.reserve(formations.size());
  for (const int formation : formations)
    rows.push_back(AddChildByPath(kFormations, New<clsZhenlieInfoWidget>(formation)));
  // Placed in one go after the loop, when every row exists; a unit without formations passes an
  // empty list.
  HERO_ROLE_INFO_TAB_WIDGET::StackFromTop(list, rows);
}

std::shared_ptr<clsRoleStatWindow> Create(std::shared_ptr<ROLE::clsRole> unit, clsObject* /*parentWindow*/) {
  return WINDOW_BASE::Create<clsRoleStatWindow>(std::move(unit));
}

std::shared_ptr<clsRoleStatWindow> Open(std::shared_ptr<ROLE::clsRole> unit, clsObject* parentWindow) {
  auto window = Create(std::move(unit), parentWindow);
  window->Open();
  return window;
}

void Init() {
  // The feature returns nothing: the window pointer that Open gives back is dropped here.
  FEATURES::Register(kRoleStat, [](std::shared_ptr<ROLE::clsRole> unit) { Open(std::move(unit)); });
}

}  // namespace tormelix::ROLE_STAT_WINDOW
