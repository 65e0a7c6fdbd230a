/*
 * Four copies of one picture sit on a moving node whose offset is wrapped by the picture's size,
 * so the jump back by a whole picture does not show. Entering the stage starts a timer that runs
 * drift, and leaving it stops that timer. Tilt readings, when enabled, change the velocity that
 * drift applies.
 */
#include "ui/widget/auto_scroll_bg.h"

#include <cmath>

#include "core/event.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace tormelix::AUTO_SCROLL_BG {
namespace {

constexpr int kMoveNodeTag = 1;
constexpr double kAccelerationPerTilt = 5;

// Into [-period, 0], by whole periods.
double wrapped(double offset, double period) {
  if (period <= 0) return 0;
  // With a period of 100, an offset of 30 becomes -70; below the range, -250 becomes -50.
  if (offset > 0) return offset - std::ceil(offset / period) * period;
  if (offset < -period) return offset + std::ceil(-offset / period - 1) * period;
  return offset;
}

}  // namespace

void clsAutoScrollBg::Init() {
  clsProto::Init();
  Assert(!imgPath_.empty(), "imgPath required in OCI");
  SetCProto(GetDirector().Make());
  GetCProto().AddChild(GetDirector().Make(), 0, kMoveNodeTag);
  for (const engine::Vec2 corner : {engine::Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    const auto tile = GetDirector().Make<engine::Sprite>(imgPath_);
    // The tile's size is also the period that SetMoveNodePosition wraps by.
    spriteSize_ = tile->GetSize();
    tile->SetPosition(spriteSize_.At(corner));
    moveNode().AddChild(tile);
  }
  SetEnterHook("StartAutoScroll", [this] { EnableAutoScroll(true); });
  SetExitHook("StopAutoScroll", [this] { EnableAutoScroll(false); });
  EnableNodeEvent(true);
}

engine::Node& clsAutoScrollBg::moveNode() const { return *GetCProto().FindChildByTag(kMoveNodeTag); }

engine::Vec2 clsAutoScrollBg::GetMoveNodePosition() const { return moveNode().GetPosition(); }

void clsAutoScrollBg::SetMoveNodePosition(engine::Vec2 offset) {
  moveNode().SetPosition(wrapped(offset.x, spriteSize_.width), wrapped(offset.y, spriteSize_.height));
}

void clsAutoScrollBg::EnableAutoScroll(bool enabled) {
  if (!enabled) return TIMER::ObjRemoveTimer(this, timerId_);
  // The check on timerId_ keeps a second call from adding a second timer, which would double the
  // drift.
  if (!timerId_ && !IsReleased()) timerId_ = TIMER::ObjCallFre(this, 0, [this] { drift(); });
}

void clsAutoScrollBg::EnableAcc(bool enabled) {
  // Dropping the old listener first leaves at most one, however often this is called. Speed
  // already gained from tilting stays in velocity_.
  ReleaseAndReset(accListener_);
  acceleration_ = {};
  if (!enabled) return;
  accListener_ = AddEventListener(EVENT::GetGlobalTarget(), EVENT_ACCELERATION,
                                  [this](const engine::Vec2& tilt) { acceleration_ = tilt * kAccelerationPerTilt; });
}

void clsAutoScrollBg::OnRelease() {
  EnableAcc(false);
  clsProto::OnRelease();
}

void clsAutoScrollBg::drift() {
  // The velocity changes before the move, so a tilt already counts in this step.
  velocity_ = velocity_ + acceleration_ * engine::kStepSeconds;
  SetMoveNodePosition(GetMoveNodePosition() + velocity_ * engine::kStepSeconds);
}

std::shared_ptr<clsAutoScrollBg> Create(std::string imagePath) {
  return New<clsAutoScrollBg>({.imgPath = std::move(imagePath)});
}

}  // namespace tormelix::AUTO_SCROLL_BG
