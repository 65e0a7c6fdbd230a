/*
 * Keeps a label on the next campaign nebula and slides the strip in and out beside two HUD buttons
 * that the caller owns. Create works out the text and tap action, Init wires the touches, and each
 * tap on hide or show runs slide, which ends in rest. rest alone decides which of the two buttons
 * is visible, so the strip and its buttons agree whenever it stands still.
 */
#include "screens/main/hud/main_task_widget.h"

#include "content/tables/chart_table.h"
#include "content/tables/universe_table.h"
#include "core/import.h"
#include "engine/action.h"
#include "player/chart_task.h"
#include "screens/common/gameplay_entry.h"

namespace tormelix::MAIN_TASK_WIDGET {
namespace {

namespace act = engine::act;

constexpr double kSlideSeconds = 0.25;
constexpr double kHiddenMargin = 50;

std::string_view nextNebularName() {
  // No id for the current progress gives an empty name, and the label is then built without one.
  const ChartTable& chart = GImport<ChartTable>();
  const std::optional<int> nebularId = chart.GetNebularIdByProgress(CHART_TASK::GetNormalProgress());
  return nebularId ? chart.GetNebularNameById(*nebularId) : std::string_view();
}

void enterCampaign() { UNIVERSE::EnterGameplayScene(GImport<UniverseTable>().Planet.At(kCampaignPlanetId)); }

}  // namespace

void clsMainTaskWidget::Init() {
  clsUIBase::Init();
  SetTouchCb("btn_goto", engine::TouchPhase::Ended, [this](const auto&) { oci_.Callback(); });
  UI_BASE::SetTouchCb(oci_.c_BtnHide, engine::TouchPhase::Ended, IfAlive(this, [this](const auto&) { slide(false); }));
  UI_BASE::SetTouchCb(oci_.c_BtnShow, engine::TouchPhase::Ended, IfAlive(this, [this](const auto&) { slide(true); }));
  rest(true);
  SetLabelText("btn_goto.desc", oci_.Text);
  Child("btn_goto.glow").Run(act::Forever(act::Sequence({act::FadeTo(0.9, 40), act::FadeTo(0.9, 255)})));
}

void clsMainTaskWidget::Refresh() { SetLabelText("btn_goto.desc", "{}【普通】通关", nextNebularName()); }

// Touch goes off for the tapped button and btn_goto until rest gives it back, so a second tap
// can't start another slide midway. The strip is made visible first because rest(false) had hidden
// it.
void clsMainTaskWidget::slide(bool in) {
  (in ? oci_.c_BtnShow : oci_.c_BtnHide).SetTouchable(false);
  Child("btn_goto").SetTouchable(false);
  SetVisible(true);
  // Hidden means one own width plus the margin to the left: with the parent at x 0 and a width of
  // 300, the target is -350.
  const double x = oci_.Parent.GetPosition().x - (in ? 0 : GetSize().width + kHiddenMargin);
  Run(act::Sequence({act::MoveTo(kSlideSeconds, {x, 0}), act::Call(IfAlive(this, [this, in] { rest(in); }))}));
}

void clsMainTaskWidget::rest(bool shown) {
  oci_.c_BtnShow.SetVisible(!shown);
  oci_.c_BtnShow.SetTouchable(!shown);
  oci_.c_BtnHide.SetVisible(shown);
  oci_.c_BtnHide.SetTouchable(shown);
  Child("btn_goto").SetTouchable(true);
  SetVisible(shown);
}

std::shared_ptr<clsMainTaskWidget> Create(engine::Node& parent, engine::Widget& c_btnShow, engine::Widget& c_btnHide) {
  return New<clsMainTaskWidget>({.Parent = parent,
                                 .c_BtnShow = c_btnShow,
                                 .c_BtnHide = c_btnHide,
                                 .Text = fmt::format("进击星球 {} 【普通】通关", nextNebularName()),
                                 .Callback = enterCampaign});
}

}  // namespace tormelix::MAIN_TASK_WIDGET
