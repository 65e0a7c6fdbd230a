/*
 * Fills a box with a role's data and stands it to the left of the button it belongs to. Init loads
 * the data while the box is hidden, and a timer without delay then places and shows it. Hide also
 * cancels that timer, so it works before and after the box has appeared.
 */
#include "screens/battle/setup/role_tip_panel.h"

#include <algorithm>

#include "core/const.h"
#include "core/timer.h"
#include "core/util.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/battle/setup/drag_widgets.h"
#include "screens/battle/setup/team_panel.h"

namespace tormelix::TEAM_PANEL {
namespace {

constexpr int kZOrder = 1;
constexpr double kMargin = 10;

}  // namespace

clsRoleTipPanel::clsRoleTipPanel(clsTeamConfigPanel& configPanel, const clsSoldierInfoButton& infoButton)
    : clsUIBase({.jsonPath = "publish/ui_fight_hero_tips.json"}), configPanel_(configPanel), infoButton_(infoButton) {}

void clsRoleTipPanel::Init() {
  clsUIBase::Init();
  loadData();
  SetVisible(false);
  AddTo(configPanel_.GetCProto(), kZOrder);
  TIMER::ObjCallOnce(this, 0, [this] {
    UpdatePosition();
    SetVisible(true);
  });
}

void clsRoleTipPanel::OnRelease() {
  clsUIBase::OnRelease();
  RemoveFromParent();
}

void clsRoleTipPanel::Hide() {
  // Without this, a call still pending from Init would make the box visible again.
  TIMER::ObjRemoveAllTimers(this);
  SetVisible(false);
}

void clsRoleTipPanel::UpdatePosition() {
  const engine::Rect button = infoButton_.GetCProto().GetWorldBounds();
  const engine::Size size = GetSize();
  // Keeps a margin above and below: with a visible height of 640 and a box 200 high, y stays
  // within 10 to 430, so a button at 500 gives 430. std::clamp needs its bounds in order, so here
  // the box may be at most 620 high.
  const double y = std::clamp(button.y, kMargin, CONST::VISIBLE_HEIGHT() - size.height - kMargin);
  SetPosition(configPanel_.convertToNodeSpace({button.x - size.width - kMargin, y}));
}

void clsRoleTipPanel::loadData() {
  const auto role = USER::GetPlayer().FindRole(infoButton_.GetRoleTypeId());
  const RoleRow& row = role->GetConfig();

  const QualityViewRow* quality = role->GetQualityViewData();
  SetLabelText("tips_panel.name", quality && quality->ExtraText ? row.Name + " " + *quality->ExtraText : row.Name);
  if (quality) SetColor("tips_panel.name", UTIL::IntToC3b(std::stoul(quality->ColorValue, nullptr, 16)));

  const auto head = AddChildByPath("tips_panel.head_icon", New<clsSoldierInfoButton>(configPanel_, role->GetTypeId()));
  // Fits the button to the placeholder by width alone: 60 over 120 gives a scale of 0.5.
  head->SetScale(Child("tips_panel.head_icon").GetSize().width / head->GetSize().width);
  for (int stars = 1; stars <= ROLE_STAR_MAX; ++stars) {
    // One picture stands for the whole count: at three stars only star_3 shows.
    SetVisible(fmt::format("tips_panel.star.star_{}", stars), stars == role->GetStar());
  }

  SetLabelText("tips_panel.grade", "{}", role->GetLevel());
  SetLabelText("tips_panel.combat", "{}", role->GetCombat());
  SetLabelText("tips_panel.cost", "{:g}", role->GetAttr(Attribute::Cost).value_or(0));
  SetLabelText("tips_panel.volume", "{}×{}", row.InitCapacity.columns, row.InitCapacity.rows);
  SetLabelText("tips_panel.range", "{}", row.AttRange);
  SetLabelText("tips_panel.scope", row.LandAir);
  SetLabelText("tips_panel.desc", row.Desc);
}

}  // namespace tormelix::TEAM_PANEL
