/*
 * Opens and closes two drawers of buttons together with the flex button's animation.
 * DisplayPalette takes touch away, starts both slides and the animation, and gives touch back when
 * the animation ends. An opening also counts its three parts down and fires the guide steps after
 * the last, in whichever order they finish. Reset skips all movement and puts everything in the
 * closed state.
 */
#include "screens/main/hud/palette.h"

#include <utility>

#include "core/hook.h"
#include "core/step_hook.h"
#include "engine/action.h"
#include "ui/armature.h"

namespace tormelix::MAIN_PANEL {
namespace {

namespace act = engine::act;

constexpr double kSlideSeconds = 0.2;
constexpr int kPartsOfAnOpening = 3;

// These steps point at the palette's buttons, and so wait until it stands still.
void fireGuideSteps() {
  HOOK::DoStep(GUIDE_STEP::UseEquip_2);
  for (const GuideStepName step : {GUIDE_STEP::NewJujishou_2, GUIDE_STEP::NewStarSkill_2, GUIDE_STEP::HeroEvolve_2,
                                   GUIDE_STEP::HeroUPStar_2, GUIDE_STEP::HeroUpGrade_2, GUIDE_STEP::HeroSkillUp_2,
                                   GUIDE_STEP::GetReward_1, GUIDE_STEP::StarskillUpGrade_1}) {
    HOOK::DoStep(step);
  }
}

}  // namespace

// The layout's position counts as closed, so the panel must not have moved yet. A panel 600 wide
// at x 900 with direction {-1, 0} opens at x 300. closedPlace has to be declared before openPlace,
// which is computed from it.
Palette::Drawer::Drawer(engine::Widget& widget, engine::Vec2 direction)
    : panel(widget), closedPlace(widget.GetPosition()), openPlace(closedPlace + widget.GetSize().At(direction)) {}

Palette::Palette(UI_BASE::clsUIBase& hud)
    : hud_(hud),
      flexButton_(hud.Child("btn_panel.btn_flex")),
      bottom_(hud.Child("btn_panel.bottom_panel"), {-1, 0}),
      right_(hud.Child("btn_panel.right_panel"), {0, 1}) {}

void Palette::Init() {
  clsObject::Init();
  hud_.SetBtnClickedCB("btn_panel.btn_flex", [this] { DisplayPalette(!funcOpened_); });
  constexpr std::string_view kHolder = "btn_panel.btn_flex.img_effect";
  flexArmature_ = hud_.AddChildByPath(kHolder, ARMATURE::Create("ani_mainui_openpanel"));
  flexArmature_->SetPosition(hud_.Child(kHolder).GetSize().Center());
  // Needs flexArmature_, so it comes after the armature is made.
  Reset();
}

void Palette::DisplayPalette(bool flag, bool btnFlag) {
  funcOpened_ = flag;
  moving_ = true;
  // A closing sets zero, so the ends of its slides count for nothing and fire no guide steps.
  pendingCount_ = flag ? kPartsOfAnOpening : 0;
  SetPaletteEnabled(false);
  if (flag) ShowFuncPanel(true);
  openFuncPanel(flag, btnFlag);
  openFlexButton(flag, [this, flag] {
    moving_ = false;
    if (!flag) return onClosed();
    // Touch returns before the count, so the buttons already respond if this part is the last and
    // the guide steps fire.
    SetPaletteEnabled(true);
    countDown();
  });
}

void Palette::Reset() {
  funcOpened_ = false;
  pendingCount_ = 0;
  flexArmature_->Play({.name = "openpanel", .restart = true, .loop = 1});
  // Pausing right after the restart holds the opening animation at its start, which is the closed
  // look.
  flexArmature_->Pause();
  openFuncPanel(false, true);
  ShowFuncPanel(false);
  // The animation that was cut short would have given the button its touch back.
  if (std::exchange(moving_, false)) SetFlexButtonEnabled(true);
}

void Palette::ShowFuncPanel(bool visible) {
  bottom_.panel.SetVisible(visible);
  right_.panel.SetVisible(visible);
}

engine::Rect Palette::Drawer::OpenBounds() const {
  // The shift from the present place to the open one is taken in world coordinates and added to
  // the present bounds, so the answer also holds in the middle of a slide. With a shift of -600,
  // bounds at x 880 are reported at x 280. The panel must have a parent.
  const engine::Node& parent = *panel.GetParent();
  const engine::Vec2 shift = parent.ToWorld(openPlace) - parent.ToWorld(panel.GetPosition());
  const engine::Rect bounds = panel.GetWorldBounds();
  return {bounds.x + shift.x, bounds.y + shift.y, bounds.width, bounds.height};
}

void Palette::SetPaletteEnabled(bool flag) {
  SetFlexButtonEnabled(flag);
  SetBottomEnabled(flag);
  SetRightEnabled(flag);
}

void Palette::openFuncPanel(bool flag, bool btnFlag) {
  for (Drawer* drawer : {&bottom_, &right_}) {
    const engine::Vec2 place = flag ? drawer->openPlace : drawer->closedPlace;
    // A stopped slide never reaches its countDown, so it can't count towards a later opening.
    drawer->panel.StopAllActions();
    if (btnFlag) drawer->panel.SetPosition(place);
    drawer->panel.Run(act::Sequence({act::MoveTo(btnFlag ? 0 : kSlideSeconds, place, act::EaseOut()),
                                     act::Call(IfAlive(this, [this] { countDown(); }))}));
  }
}

void Palette::openFlexButton(bool flag, std::function<void()> callFunc) {
  flexArmature_->Play(
      {.name = flag ? "openpanel" : "closepanel", .restart = true, .onEnd = IfAlive(this, std::move(callFunc))});
}

// Only the flex button gets its touch back; the two drawers stay disabled until the next opening
// ends. The jump to the closed places also stops a slide that is still running.
void Palette::onClosed() {
  SetFlexButtonEnabled(true);
  openFuncPanel(false, true);
  ShowFuncPanel(false);
}

void Palette::countDown() {
  // The check for zero keeps closings and resets, whose moves end here too, from taking the count
  // below it.
  if (pendingCount_ > 0 && --pendingCount_ == 0) fireGuideSteps();
}

}  // namespace tormelix::MAIN_PANEL
