/*
 * Carries a role from the list to the grid, and from one place on the grid to another. A touch on
 * a list button or on a unit creates a pointer picture, each move shifts it and has the panel test
 * the cells below, and letting go acts on the last answer. That answer is a cell index, blocked,
 * outside, or nothing when no move was ever tested. A unit that changes place is released and made
 * anew, and the pictures last no longer than their touch.
 */
#include "screens/battle/setup/drag_widgets.h"

#include <algorithm>

#include "core/timer.h"
#include "engine/action.h"
#include "engine/director.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/battle/setup/grid_view.h"
#include "screens/battle/setup/guide_steps.h"
#include "screens/battle/setup/role_tip_panel.h"
#include "screens/battle/setup/team_panel.h"
#include "ui/window/msg_box.h"

namespace tormelix::TEAM_PANEL {
namespace {

using engine::TouchPhase;

constexpr int kUnitZOrder = 1;
constexpr int kPointerZOrder = 2;
// Lets the tints of the cells show through.
constexpr int kPointerOpacity = 170;
// The corners of a quality frame, which keep their shape on a card.
constexpr double kFrameCorner = 18;

// A unit that was put down settles onto its cells.
void place(clsTeamConfigPanel& panel, int baseIndex, int roleTypeId) {
  clsMoveButton& unit = panel.CreateMoveButton(baseIndex, roleTypeId);
  panel.OnMoveButtonVisible(unit, true);
  // The unit starts larger than its cells and shrinks from 1.12 to 0.96 in 0.12 seconds.
  unit.SetScale(1.12);
  unit.Run(engine::act::ScaleTo(0.12, GRID_SCALE, engine::act::EaseOut()));
}

// A unit let go over cells that cannot take it: where it would fit lights up, or a tip says that it fits nowhere.
void showRoom(clsTeamConfigPanel& panel, const Footprint& size) {
  // The call itself lights the cells; its result only decides whether the tip is needed.
  if (!panel.GetGridView().ShowRoomFor(size)) MSG_BOX::CreateTips("没有合适的位置");
}

}  // namespace

clsRoleFace::clsRoleFace(clsTeamConfigPanel& configPanel, int roleTypeId)
    : clsUIBase({.jsonPath = "publish/soldier_info_panel.json"}), configPanel_(configPanel), roleTypeId_(roleTypeId) {}

void clsRoleFace::Init() {
  clsUIBase::Init();
  const auto role = USER::GetPlayer().FindRole(roleTypeId_);
  // A face reads quality, stars and level from the player's own role, so it can only be made for a
  // role that the player has.
  Assert(role != nullptr, "the player lacks the role");
  SetImage("btn_hero.picture", GetRow().ThumbnailPath);
  SetImage("btn_hero.quality_panel", fmt::format("publish/ui/hero/pj_{}.png", role->GetQuality()));
  SetImage("btn_hero.star_panel", fmt::format("publish/ui/hero/star_{}.png", role->GetStar()));
  SetLabelText("btn_hero.grade", "Lv.{}", role->GetLevel());
  for (const auto path : {"btn_hero.quality_panel", "btn_hero.star_panel", "btn_hero.grade"}) SetVisible(path, true);
}

void clsRoleFace::OnRelease() {
  clsUIBase::OnRelease();
  RemoveFromParent();
}

const RoleRow& clsRoleFace::GetRow() const { return *ROLE::GetRoleData(roleTypeId_); }

void clsRoleFace::ShowCard() {
  // The anchor is set before the early return, because callers place the widget by its middle even
  // when there is no card and the thumbnail stays.
  GetCProto().SetAnchor({0.5, 0.5});
  const std::string card = fmt::format("publish/icons/image/{}.png", roleTypeId_);
  if (!GetDirector().GetResources().Exists(card)) return;

  SetVisible("btn_hero.back", false);
  SetImage("btn_hero.picture", card);
  // Read after the card has been set, so that the widget, button and frame all take the card's
  // size.
  const engine::Size size = Child("btn_hero.picture").GetImageSize();
  GetCProto().SetSize(size);
  Child("btn_hero").SetSize(size);
  Child("btn_hero.quality_panel").SetSlice(engine::Insets::All(kFrameCorner));
  for (const auto path : {"btn_hero.picture", "btn_hero.quality_panel"}) {
    Child(path).SetSize(size);
    Child(path).SetPosition(size.Center());
  }
  engine::Widget& stars = Child("btn_hero.star_panel");
  stars.SetPosition(size.Center().x, stars.GetPosition().y);
}

void clsRoleFace::Listen(bool swallows) {
  engine::Widget& picture = Child("btn_hero");
  // A touch can outlast the widget, so a phase that arrives after the release is dropped.
  const auto hear = IfAlive(this, [this](const engine::Touch& touch) { OnTouch(touch); });
  picture.AddTouchListener({
      .covers = [&picture](engine::Vec2 world) { return picture.HitTest(world); },
      .began =
          [hear](engine::Touch& touch) {
            hear(touch);
            // Claims the touch, so that its later phases come here too.
            return true;
          },
      .moved = hear,
      .ended = hear,
      .cancelled = hear,
      .swallows = swallows,
  });
}

engine::Vec2 clsRoleFace::PointOfPicture(engine::Vec2 world) const {
  const engine::Rect box = Child("btn_hero").GetWorldBounds();
  // An empty box would mean dividing by zero, so the middle is answered. Otherwise a touch at x
  // 150 on a box from 100, 200 wide, gives 0.25.
  if (box.width <= 0 || box.height <= 0) return {0.5, 0.5};
  return {std::clamp((world.x - box.x) / box.width, 0.0, 1.0), std::clamp((world.y - box.y) / box.height, 0.0, 1.0)};
}

void clsPointerImage::Init() {
  clsRoleFace::Init();
  // Must follow the base Init, which sets the thumbnail that the card replaces.
  ShowCard();
  SetVisible(false);
  GetCProto().SetOpacity(kPointerOpacity);
  AddTo(GetConfigPanel().GetCProto(), kPointerZOrder);
}

void clsPointerImage::MoveTo(engine::Vec2 finger) {
  clsTeamConfigPanel& panel = GetConfigPanel();
  // The widget's position is the picture's middle.
  const engine::Rect box = GetCProto().GetWorldBounds();
  // A lit landing wins over the finger. Otherwise the middle is set off from the finger by the
  // point held: with 0.25 held on a picture 200 wide, it lies 50 to the right.
  const engine::Vec2 middle =
      panel.LitLanding(finger, GetCapacity())
          .value_or(finger + engine::Vec2{(0.5 - held_.x) * box.width, (0.5 - held_.y) * box.height});
  SetPosition(panel.convertToNodeSpace(middle));
}

void clsPointerImage::OnMove() {
  // Tests where the widget now stands, so MoveTo has to come first.
  gridIndex_ = GetConfigPanel().CheckHover(GetConfigPanel().convertToWorldSpace(GetPosition()), GetCapacity());
}

void clsSoldierInfoButton::OnRelease() {
  ReleaseAndReset(pointerImage_);
  ReleaseAndReset(roleTipPanel_);
  clsRoleFace::OnRelease();
}

void clsSoldierInfoButton::SetTouchEnabled(bool enabled, std::string tip) {
  // A disabled button goes on hearing touches; `press` reads this flag and shows the tip in place
  // of a pointer.
  touchEnabled_ = enabled;
  disabledMessage_ = std::move(tip);
  for (const auto path : {"btn_hero.picture", "btn_hero.quality_panel", "btn_hero.star_panel"}) {
    UI_BASE::SetCNodeGray(Child(path), !enabled);
  }
}

std::optional<int> clsSoldierInfoButton::GetLanding() const {
  const std::optional<int> target = pointerImage_ ? pointerImage_->GetGridIndex() : std::nullopt;
  // Cell indices start at 1, so the test for above zero keeps the hover codes from being taken for
  // a cell.
  return target.value_or(kHoverOutside) > 0 ? target : std::nullopt;
}

void clsSoldierInfoButton::OnTouch(const engine::Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began: return press(touch.position);
    case TouchPhase::Moved: return drag(touch.position);
    case TouchPhase::Ended: {
      // The drop is judged while the pointer still exists. The room is shown only after endPress,
      // which would otherwise clear the tints just lit.
      const bool refused = pointerImage_ && !drop();
      endPress();
      if (refused) showRoom(GetConfigPanel(), GetCapacity());
      return;
    }
    case TouchPhase::Cancelled: return endPress();
  }
}

void clsSoldierInfoButton::press(engine::Vec2 finger) {
  if (touchEnabled_) {
    pointerImage_ = New<clsPointerImage>(GetConfigPanel(), GetRoleTypeId());
    pointerImage_->Hold(PointOfPicture(finger));
    mayShowPointer_ = false;
    // The picture may show only once this timer has run, not within the touch that made it. The
    // timer belongs to the picture, so it ends with it.
    TIMER::ObjCallOnce(pointerImage_.get(), 0, [this] { mayShowPointer_ = true; });
  } else {
    disabledTip_.Show(disabledMessage_);
  }
  // Made for disabled buttons too, which is why `drag` uses it without a check.
  roleTipPanel_ = New<clsRoleTipPanel>(GetConfigPanel(), *this);
}

void clsSoldierInfoButton::drag(engine::Vec2 finger) {
  roleTipPanel_->UpdatePosition();
  if (!pointerImage_) return;

  pointerImage_->MoveTo(finger);
  // Only leaving sideways lifts the unit: for a button from x 100 to 180, a finger at 200 does,
  // while one moving up or down goes on scrolling the list. Coming back over the button doesn't
  // hide the picture again.
  if (const engine::Rect box = GetCProto().GetWorldBounds(); finger.x < box.x || finger.x > box.Right()) {
    pointerImage_->SetVisible(mayShowPointer_);
    GetConfigPanel().SetListScrollable(false);
    roleTipPanel_->Hide();
  }
  // Runs while the picture is still hidden as well, so any movement leaves an answer and the touch
  // no longer counts as a tap.
  pointerImage_->OnMove();
}

bool clsSoldierInfoButton::drop() {
  clsTeamConfigPanel& panel = GetConfigPanel();
  std::optional<int> target = pointerImage_->GetGridIndex();
  // Without an answer the finger has never moved.
  if (!target && panel.GetInfoButtonClickable()) {
    // A tap places the unit on a cell that the panel picks, if the panel allows clicking.
    target = panel.findFesibleGrid(GetCapacity());
    if (!target) MSG_BOX::CreateTips("没有合适的位置");
  }
  // Of the answers that place nothing, only blocked counts as refused. An empty target differs
  // from kHoverBlocked and gives true, so a tap that found no room isn't followed by a second tip.
  if (target.value_or(kHoverOutside) <= 0) return target != kHoverBlocked;
  place(panel, *target, GetRoleTypeId());
  GuideOnUnitPlaced();
  return true;
}

void clsSoldierInfoButton::endPress() {
  // Both an ended and a cancelled touch come through here, so the list scrolls again either way.
  GetConfigPanel().GetGridView().ClearTints();
  GetConfigPanel().SetListScrollable(true);
  disabledTip_.Close();
  ReleaseAndReset(pointerImage_);
  ReleaseAndReset(roleTipPanel_);
}

void clsMoveButton::Init() {
  clsRoleFace::Init();
  ShowCard();
  SetScale(GRID_SCALE);
  const clsGridView& grid = GetConfigPanel().GetGridView();
  // CenterOf answers in the table's space, which fits because the table becomes the parent below.
  SetPosition(grid.CenterOf(gridIndex_, GetCapacity()));
  AddTo(grid.GetTable(), kUnitZOrder);
  Listen(true);
}

void clsMoveButton::OnRelease() {
  ReleaseAndReset(pointerImage_);
  // The panel drops its record of the unit before the widget leaves the screen.
  GetConfigPanel().ForgetMoveButton(*this);
  clsRoleFace::OnRelease();
}

void clsMoveButton::OnTouch(const engine::Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began: return lift(touch.position);
    case TouchPhase::Moved: pointerImage_->MoveTo(touch.position); return pointerImage_->OnMove();
    // `lift` moves the picture without testing it, so a touch that never moved has no answer here
    // and the unit stays where it was.
    case TouchPhase::Ended: return putDown(pointerImage_->GetGridIndex());
    case TouchPhase::Cancelled: return putDown(std::nullopt);
  }
}

void clsMoveButton::lift(engine::Vec2 finger) {
  pointerImage_ = New<clsPointerImage>(GetConfigPanel(), GetRoleTypeId());
  pointerImage_->Hold(PointOfPicture(finger));
  pointerImage_->MoveTo(finger);
  TIMER::ObjCallOnce(pointerImage_.get(), 0, [image = pointerImage_.get()] { image->SetVisible(true); });
  // The unit is hidden while its picture is held; putDown shows it again, or releases it if it
  // leaves its cells.
  GetConfigPanel().OnMoveButtonVisible(*this, false);
}

void clsMoveButton::putDown(std::optional<int> hover) {
  ReleaseAndReset(pointerImage_);
  // No answer or a blocked one returns the unit to its old cells, and only the blocked one lights
  // up where it would fit.
  if (!hover || hover == kHoverBlocked) {
    GetConfigPanel().OnMoveButtonVisible(*this, true);
    if (hover) showRoom(GetConfigPanel(), GetCapacity());
    return;
  }
  // The old unit goes before the new one is made, so the panel has forgotten it by then. Let go
  // outside the grid, it leaves the team and nothing replaces it.
  Release();
  if (hover != kHoverOutside) place(GetConfigPanel(), *hover, GetRoleTypeId());
}

}  // namespace tormelix::TEAM_PANEL
