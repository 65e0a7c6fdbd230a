/*
 * Runs free buttons from a touch listener on a child layer. A touch that begins, drifts off or
 * ends changes the status, and updateTouchEffect passes it to the virtual updateButtonStatus,
 * which tells the observers and lets the subclass change its look. A click is reported only when
 * the press was still held and the touch ended where the button is hit. Subclasses call the base
 * Init first, since their pictures hang on the node that it makes, and they set the hit box from
 * what they show.
 */
#include "ui/widget/manual_btn.h"

#include <algorithm>
#include <utility>

#include "core/timer.h"
#include "core/util.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "ui/armature.h"
#include "ui/ui_helpers.h"

namespace tormelix::MANUAL_BTN {
namespace {

using enum STATUS_MAP;

// How far a touch may wander and still be a click. A drift of {6, 8} is exactly 10 and is kept,
// while {6, 9} gives the press up.
constexpr double kMaxDrift = 10;
constexpr int kSpriteTag = 2;
// The least opacity, of full, that counts as part of an armature's body: its glow and halo stay fainter than this
// beyond its edge, and what it is made of is drawn more opaque.
constexpr double kBodyLeastOpacity = 0.5;

// Taking out the old picture by its tag keeps a single one under the button. On the first call
// there is none to remove.
engine::Sprite& replaceSprite(engine::Node& button, std::string_view image) {
  button.RemoveChildByTag(kSpriteTag);
  const auto sprite = GetDirector().Make<engine::Sprite>(image);
  button.AddChild(sprite, 0, kSpriteTag);
  return *sprite;
}

}  // namespace

void clsButton::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  // Comes before the hooks and AddTo, because setTouchEnabled uses listener_ and joining the
  // parent may already bring the button onto the stage.
  registerEventFunc();
  SetExitHook("disableTouch", [this] { setTouchEnabled(false); });
  SetEnterHook("enableTouch", [this] { setTouchEnabled(true); });
  if (oci_.parent) AddTo(*oci_.parent);
}

void clsButton::OnRelease() {
  // Turned off first, so that leaving the stage during the release does not run the exit hook and
  // change the status of a button being taken down.
  EnableNodeEvent(false);
  if (listener_) listener_->enabled = false;
  onClickCb_ = nullptr;
  eventCbMap_.clear();
  clsProto::OnRelease();
}

void clsButton::registerEventFunc() {
  const auto layer = GetDirector().Make();
  GetCProto().AddChild(layer, 0, UTIL::StrToHashVal("button_layer"));
  // Acts only while a press is held, so further moves after the drift, or a late cancel, change
  // nothing.
  const auto giveUp = [this] {
    if (std::exchange(pressStart_, std::nullopt)) changeStatus(UNTOUCH);
  };
  listener_ = layer->AddTouchListener({
      .covers = [this](engine::Vec2 point) { return testHit(point); },
      .began =
          [this](engine::Touch& touch) {
            pressStart_ = touch.position;
            changeStatus(TOUCHED);
            return true;
          },
      .moved = IfAlive(this,
                       [this, giveUp](engine::Touch& touch) {
                         if (pressStart_ && (touch.position - *pressStart_).Length() > kMaxDrift) giveUp();
                       }),
      .ended = IfAlive(this, [this](engine::Touch& touch) { onTouchEnded(touch); }),
      .cancelled = IfAlive(this, [giveUp](engine::Touch&) { giveUp(); }),
  });
}

void clsButton::onTouchEnded(engine::Touch& touch) {
  if (!autoLock()) return;
  // Empty when the press was given up by drifting. The touch then ends without a click, even if it
  // came back over the button.
  const bool stayed = std::exchange(pressStart_, std::nullopt).has_value();
  changeStatus(UNTOUCH);
  // A copy, since the callback may release the button.
  if (const ClickCb callback = onClickCb_; callback && stayed && testHit(touch.position)) {
    touch.Stop();
    callback(*this, touch.position);
  }
}

// The first caller finds the lock free and takes it. Later ones are refused until the timer, set
// with no delay, opens it again.
bool clsButton::autoLock() {
  if (std::exchange(locked_, true)) return false;
  TIMER::ObjCallOnce(this, 0, [this] { locked_ = false; });
  return true;
}

void clsButton::changeStatus(STATUS_MAP status) {
  SetStatus(status);
  updateTouchEffect();
}

void clsButton::updateButtonStatus(STATUS_MAP status) {
  // Walks a copy, so an observer may register or replace handlers without upsetting the loop.
  for (const auto& [key, observer] : std::map(eventCbMap_)) observer(*this, status);
}

// Overwrites whatever status the owner had set, SELECTED included. A released button gets the
// status, but its listener stays off.
void clsButton::setTouchEnabled(bool enabled) {
  changeStatus(enabled ? UNTOUCH : DISABLED);
  listener_->enabled = enabled && !IsReleased();
}

void clsButton::SetHitBox(engine::Size size) {
  SetWidth(size.width);
  SetHeight(size.height);
}

bool clsButton::testHit(engine::Vec2 world) const { return hitTest_ ? hitTest_(world) : isInBox(world); }

// The box is kept unscaled and is scaled here to world size. One of 60 by 40 at a world scale of
// 0.5 covers 30 by 20 around the middle, and its GetWorldReach is 15.
bool clsButton::isInBox(engine::Vec2 world) const {
  const double scale = UI_BASE::GetWorldScale(GetCProto());
  return engine::Rect::Around(GetWorldMiddle(), {GetWidth() * scale, GetHeight() * scale}).Contains(world);
}

engine::Vec2 clsButton::GetWorldMiddle() const { return GetCProto().ToWorld({}); }

double clsButton::GetWorldReach() const {
  return std::max(GetWidth(), GetHeight()) / 2 * UI_BASE::GetWorldScale(GetCProto());
}

void clsArmatureButton::Init() {
  clsButton::Init();
  setArmatureByName(look_.ArmatureName, look_.rotation, look_.scale);
  Play(look_.animateName, look_.loop);
  updateTouchEffect();
}

// The armature goes before the base tears down the node that it hangs on. Play checks for its
// absence afterwards.
void clsArmatureButton::OnRelease() {
  ReleaseAndReset(armature_);
  clsButton::OnRelease();
}

// Replaces the armature but starts no animation; that takes a call of Play.
void clsArmatureButton::setArmatureByName(std::string_view name, double rotation, double scale) {
  ReleaseAndReset(armature_);
  armature_ = ARMATURE::Create(name);
  engine::Skeleton& figure = armature_->GetSkeleton();
  figure.SetPosition({});
  figure.SetScale(scale);
  figure.SetRotation(rotation);
  armature_->AddTo(GetCProto());
  // Measured after scale and rotation are set, so the box includes both. A figure of 100 by 50 at
  // scale 2 without rotation gives 200 by 100.
  const engine::Rect box = figure.GetTransformToParent().Bounds(figure.GetBox());
  SetHitBox({box.width, box.height});
}

bool clsArmatureButton::IsDrawnAt(engine::Vec2 world) const {
  // The box is tested first, so the figure's drawing is examined only for points inside it.
  return isInBox(world) && armature_->GetSkeleton().IsDrawnAt(world, kBodyLeastOpacity);
}

void clsArmatureButton::Play(std::string_view animateName, int loop, Callback stopCb, Callback beginCb,
                             Callback endCb) {
  if (!armature_) return;
  armature_->Play({.name = animateName,
                   .loop = loop,
                   .onBegin = std::move(beginCb),
                   .onStop = std::move(stopCb),
                   .onEnd = std::move(endCb)});
}

void clsSpriteFrameButton::Init() {
  Assert(!firstFrameName_.empty(), "spriteFrameName required");
  clsButton::Init();
  // Must come before updateTouchEffect, which tints the sprite and so needs it to exist.
  setSpriteWithFrameName(firstFrameName_);
  updateTouchEffect();
}

void clsSpriteFrameButton::setSpriteWithFrameName(std::string_view frameName) {
  SetHitBox(replaceSprite(GetCProto(), std::string(frameName) + ".png").GetSize());
}

// Relies on replaceSprite having put a Sprite under this tag, which holds once Init is through.
engine::Sprite& clsSpriteFrameButton::getSpriteNode() const {
  return static_cast<engine::Sprite&>(*GetCProto().FindChildByTag(kSpriteTag));
}

void clsSpriteFrameButton::updateButtonStatus(STATUS_MAP status) {
  clsButton::updateButtonStatus(status);
  // These two leave the tint as it is. Of the others, UNTOUCH shows full colour, TOUCHED 150 of
  // 255 and DISABLED 100.
  if (status == SELECTED || status == UNSELECT) return;
  const uint8_t level = status == UNTOUCH ? 255 : status == TOUCHED ? 150 : 100;
  getSpriteNode().SetColor({level, level, level});
}

void clsSpriteButton::Init() {
  // UNTOUCH is the fallback for a missing status, and without it the lookup by `at` would throw.
  Assert(imgPath_.contains(UNTOUCH), "status error!");
  clsButton::Init();
  updateTouchEffect();
}

void clsSpriteButton::updateButtonStatus(STATUS_MAP status) {
  clsButton::updateButtonStatus(status);
  // The hit box follows the picture, so pictures of different sizes change where the button can be
  // hit.
  SetHitBox(replaceSprite(GetCProto(), imgPath_.at(imgPath_.contains(status) ? status : UNTOUCH)).GetSize());
}

}  // namespace tormelix::MANUAL_BTN
