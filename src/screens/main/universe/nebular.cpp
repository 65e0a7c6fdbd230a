/*
 * Turns planets round an ellipse, projects them in perspective and shares each touch among the
 * bodies that overlap. A timer that runs while the node is on stage, a drag, a fling and the
 * steering in MoveToPlanet all set or use one angular speed, and placePlanets turns it into
 * angles, positions, scales and drawing order. stopWhirl_ holds the timer's turning, and
 * isAutoAcc_ lets the speed ease back to the default. Init must run first, since it reads the
 * radii and makes the bodies and the drag listener on which the other methods rely.
 */
#include "screens/main/universe/nebular.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "content/tables/universe_table.h"
#include "core/import.h"
#include "core/time.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "player/user.h"
#include "screens/common/names_above.h"
#include "screens/main/universe/planet_title.h"
#include "ui/widget/manual_btn.h"

namespace tormelix::UNIVERSE {
namespace {

using StarKind::STAR_TYPE_SINGLE;

// The seconds from rest up to the default speed, and from the top speed down to it; and what that makes in a frame.
constexpr double AddAccTime = 0.2;
constexpr double SubAccTime = 1.5;
constexpr double FrameCnt = 60;
// The default speed is 3 degrees a second, reached in 0.2 * 60 = 12 frames, so a frame adds 0.25.
// Slowing from 120 to 3 in 90 frames takes off 1.3 a frame.
constexpr double AddAngularV = DefaultAngularV / (AddAccTime * FrameCnt);
constexpr double SubAngularV = (MaxAngularV - DefaultAngularV) / (SubAccTime * FrameCnt);

constexpr double kMinFlingDistance = 2;
constexpr double kFlingDamping = 4;
// This is 240 degrees a second, above the 120 from which SubAccTime is reckoned, so the hardest
// fling needs about three seconds, (240 - 3) / 1.3 = 182 frames, to settle.
constexpr double kTopFlingSpeed = 2 * MaxAngularV;
constexpr double kSteeringSpeed = 40 * DefaultAngularV;
// This is 11.25 degrees to either side of the front. At the steering speed of 120 degrees a second
// a sixtieth of a second turns 2 degrees, so a planet cannot jump over the window between two
// frames.
constexpr double kFrontTolerance = kHalfTurn / 16;
// Where a planet's reach is looked at, round its orbit: every three degrees.
constexpr int kReachSamples = 120;

// One frame nearer to the default speed, in the same direction.
double eased(double speed) {
  const double sign = speed > 0 ? 1 : -1;
  const double excess = std::abs(speed) - DefaultAngularV;
  // The clamp lets the last step be a smaller one, so the speed lands on the default and does not
  // swing about it: from 3.5 degrees a second the excess of 0.5 is taken off whole. A speed of
  // zero counts as backward.
  return sign * (std::abs(speed) - std::clamp(excess, -AddAngularV, SubAngularV));
}

}  // namespace

void clsNebular::Init() {
  clsProto::Init();
  const UniverseNebularRow& row = GImport<UniverseTable>().Nebular.At(nebularId_);
  perspParams_ = {GEOMETRY::FigureK(row.Theta, row.Phi), row.ScreenDist, row.EyeDist};
  radiusA_ = row.RadiusA;
  radiusB_ = row.RadiusB;

  // The names of its sun and planets are drawn over all of them, whichever passes in front.
  const auto layer = GetDirector().Make<NAMES_ABOVE::Layer>();
  SetCProto(layer);
  GetCProto().SetName(fmt::format("nebular_{}", nebularId_));
  // Each body is turned back by the row's Rotation in addBodies, so the two add up to minus the
  // tilt for every nebula, whatever its own rotation.
  GetCProto().SetRotation(row.Rotation - kCarouselTilt);
  addDragLayer();
  addBodies(row);
  shareTouches();
  for (const auto& [id, planet] : planetMap_) layer->Lift(planet->GetTitle().GetCProto().shared_from_this());
  if (star_) layer->Lift(star_->GetTitle().GetCProto().shared_from_this());

  EnableNodeEvent(true);
  SetEnterHook("StartWhirl", [this] {
    // Places the planets before the first tick, as addBodies gives them only an angle.
    RefreshPlanetPos();
    whirlTimer_ = TIMER::ObjCallFre(this, 0, [this] { whirl(); });
  });
  SetExitHook("StopWhirl", [this] { TIMER::ObjRemoveTimer(this, whirlTimer_); });
  AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
    if (update.key == "Level") UpdateFuncOpen();
  });
}

void clsNebular::addDragLayer() {
  const auto layer = GetDirector().Make();
  AddChild(layer);
  dragListener_ = layer->AddTouchListener({
      .covers = [area = area_](engine::Vec2 point) { return !area.InMoveRange(point); },
      .began =
          [this](engine::Touch& touch) {
            onDragBegan(touch.position.x);
            return true;
          },
      .moved = [this](engine::Touch& touch) { onDragMoved(touch.position.x); },
      .ended = [this](engine::Touch& touch) { onDragEnded(touch.position.x); },
      .swallows = true,
  });
}

void clsNebular::addBodies(const UniverseNebularRow& row) {
  const auto addUpright = [&](clsProto& body, int zOrder) {
    body.GetCProto().SetRotation(-row.Rotation);
    body.AddTo(GetCProto(), zOrder);
  };
  const int middle = static_cast<int>(radiusB_);
  const double spacing = kFullTurn / static_cast<double>(row.PlanetList.size());
  int number = 0;
  for (const int planetId : row.PlanetList) {
    // Numbers start at one: four planets stand at 90, 180, 270 and 360 degrees, so the first
    // begins at the front.
    addUpright(*(planetMap_[planetId] = New<clsPlanet>(planetId, spacing * ++number)), 0);
  }
  // Other star types leave star_ null, which is why each use of it is checked. A single star needs
  // at least one entry in StarList.
  if (row.StarType == STAR_TYPE_SINGLE) addUpright(*(star_ = New<clsStar>(row.StarList.front())), middle);
  if (row.Pathway) {
    AddChild(GetDirector().Make<engine::Sprite>(row.Pathway->front()), 0);
    AddChild(GetDirector().Make<engine::Sprite>(row.Pathway->back()), middle);
  }
}

void clsNebular::shareTouches() {
  const auto share = [this](const clsProto& body, MANUAL_BTN::clsArmatureButton& button) {
    buttons_[&body.GetCProto()] = &button;
    // Each button asks the nebula which one body owns the point, so overlapping buttons cannot
    // both answer. The weak pointer makes the answer no once the nebula is gone.
    button.SetHitTest([nebular = Weak(this), &button](engine::Vec2 world) {
      const auto alive = nebular.lock();
      return alive && alive->bodyAt(world) == &button;
    });
  };
  for (const auto& [id, planet] : planetMap_) share(*planet, planet->GetButton());
  if (star_) share(*star_, star_->GetButton());
}

// A touch goes to the topmost body that is drawn opaque at its point, and not to a glow over it. Where no body is, it
// goes to the body with the nearest middle whose reach, the disc that holds all of its drawing, holds the point.
const MANUAL_BTN::clsArmatureButton* clsNebular::bodyAt(engine::Vec2 world) const {
  const auto touchable = [&](const engine::NodePtr& child) -> const MANUAL_BTN::clsArmatureButton* {
    const auto found = buttons_.find(child.get());
    // A disabled or hidden body is passed over here, so it does not keep a touch from one behind
    // it.
    if (found == buttons_.end() || !child->IsShown() || !found->second->IsTouchEnabled()) return nullptr;
    return found->second;
  };
  const std::vector<engine::NodePtr>& children = GetCProto().GetChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (const auto* button = touchable(*child); button && button->IsDrawnAt(world)) return button;
  }
  const MANUAL_BTN::clsArmatureButton* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (const engine::NodePtr& child : children) {
    const auto* button = touchable(child);
    if (!button) continue;
    const double distance = (world - button->GetWorldMiddle()).Length();
    if (distance <= button->GetWorldReach() && distance < nearestDistance) {
      nearest = button;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void clsNebular::SetTouchEnabled(bool enabled) {
  if (star_) star_->SetTouchEnabled(enabled);
  for (const auto& [id, planet] : planetMap_) planet->SetTouchEnabled(enabled);
}

void clsNebular::UpdateFuncOpen() {
  for (const auto& [id, planet] : planetMap_) planet->UpdatePlanetOpenFunc();
}

void clsNebular::RefreshPlanetPos(double deltaT) { refresh(deltaT, movedCb_); }

// The callback comes last, so it sees the planets and the star's plate already in their new
// places.
void clsNebular::refresh(double deltaT, const std::function<void()>& moved) {
  placePlanets(deltaT);
  if (star_) star_->UpdateTitle();
  if (moved) moved();
}

double clsNebular::HighestPassBetween(double left, double right) {
  // Stays at minus infinity when no planet passes between the two edges, which a caller must allow
  // for. A body that merely touches an edge does not count.
  double highest = -std::numeric_limits<double>::infinity();
  LookRound(kReachSamples, [&] {
    for (const auto& [id, planet] : planetMap_) {
      const engine::Rect body = planet->GetPlacedBounds();
      if (body.width > 0 && body.x < right && body.Right() > left) highest = std::max(highest, body.Top());
    }
  });
  return highest;
}

void clsNebular::LookRound(int samples, const std::function<void()>& look) {
  std::vector<double> radians;
  for (const auto& [id, planet] : planetMap_) radians.push_back(planet->GetRadian());
  for (int sample = 0; sample < samples; ++sample) {
    auto radian = radians.begin();
    // Each look is reckoned from the saved angle and not from the last look, so rounding does not
    // build up. The moved callback is not called for these passing places.
    for (const auto& [id, planet] : planetMap_) planet->SetRadian(*radian++ + kFullTurn * sample / samples);
    placePlanets(0);
    look();
  }
  auto radian = radians.begin();
  for (const auto& [id, planet] : planetMap_) planet->SetRadian(*radian++);
  placePlanets(0);
}

void clsNebular::placePlanets(double deltaT) {
  const auto& [k, D, R] = perspParams_;
  for (const auto& [id, planet] : planetMap_) {
    const double angle = Reduced(planet->GetRadian() + angularV_ * deltaT);
    planet->SetRadian(angle);
    const auto seen = GEOMETRY::PerspTransform(k, D, R, radiusA_ * std::cos(angle), radiusB_ * std::sin(angle), 0);
    planet->SetVisible(seen.visible);
    // A planet out of sight still gets its new angle, but keeps its old position, scale and order
    // until it is seen again.
    if (!seen.visible) continue;
    planet->SetPosition(seen.position);
    // Squaring strengthens the depth: a scale of 0.8 draws the planet at 0.64.
    planet->UpdateScale(seen.scale * seen.scale);
    // Lower on the screen is nearer the viewer. With radiusB_ at 300 the star has order 300: a
    // planet at y 50 gets 250 and passes behind it, one at y -50 gets 350 and passes in front.
    planet->GetCProto().SetZOrder(static_cast<int>(std::floor(radiusB_ - seen.position.y)));
  }
}

void clsNebular::whirl() {
  if (stopWhirl_) return;
  if (isAutoAcc_) angularV_ = eased(angularV_);
  refresh(engine::kStepSeconds, turnedCb_ ? turnedCb_ : movedCb_);
}

void clsNebular::onDragBegan(double x) {
  stopWhirl_ = true;
  finger_.Begin({x, 0}, TIME::GetTimeOfDay());
}

void clsNebular::onDragMoved(double x) {
  // Several moves may arrive at one instant. The next that does not makes up for their distance.
  if (!finger_.MoveIfLater({x, 0}, TIME::GetTimeOfDay())) return;
  const DRAG_FLING::Sample& last = finger_.Last();
  const DRAG_FLING::Sample& previous = finger_.Previous();
  const double deltaT = last.time - previous.time;
  // Multiplied by the same deltaT in placePlanets, this turns the planets by the finger's distance
  // over radiusB_: 30 units at a radius of 300 make 0.1 radian. MoveIfLater has ruled out a deltaT
  // of zero.
  angularV_ = (last.point.x - previous.point.x) / deltaT / radiusB_;
  RefreshPlanetPos(deltaT);
}

void clsNebular::onDragEnded(double x) {
  const DRAG_FLING::Sample& previous = finger_.Previous();
  const double deltaX = x - previous.point.x;
  // Too short a last stretch is no fling: stopWhirl_ stays set from the start of the drag, and the
  // nebula rests where it was left.
  if (std::abs(deltaX) <= kMinFlingDistance) return;
  const double deltaT = TIME::GetTimeOfDay() - previous.time;
  // For example, 20 units in 0.05 seconds at a radius of 200 are 2 radians a second, damped to
  // 0.5. Without any time between the samples the speed cannot be reckoned, and the top one is
  // taken.
  const double speed = deltaT > 0 ? std::abs(deltaX) / deltaT / radiusB_ / kFlingDamping : kTopFlingSpeed;
  angularV_ = std::copysign(std::min(speed, kTopFlingSpeed), deltaX);
  stopWhirl_ = false;
}

void clsNebular::MoveToPlanet(int planetId, std::function<void()> callback) {
  const auto found = planetMap_.find(planetId);
  Assert(found != planetMap_.end(), "the planet is not in this nebula");
  const std::shared_ptr<clsPlanet> planet = found->second;
  const double pastFront = planet->GetRadian() - kQuarterTurn;
  // A planet at 120 degrees is 30 past the front and turns back; one at 300 is 210 past it and
  // goes on forward for 150.
  angularV_ = pastFront > 0 && pastFront < kHalfTurn ? -kSteeringSpeed : kSteeringSpeed;
  stopWhirl_ = false;
  // Otherwise whirl would ease the steering speed down to the default on the way.
  isAutoAcc_ = false;
  if (!blockingLayer_) blockingLayer_ = BlockMapTouches();

  // A new move replaces one still under way, whose callback is then never called; the blocking
  // layer is kept for the new one.
  TIMER::ObjRemoveTimer(this, arrivalTimer_);
  arrivalTimer_ = TIMER::ObjCallFre(this, 0, [this, planet, callback = std::move(callback)] {
    if (std::abs(kQuarterTurn - planet->GetRadian()) >= kFrontTolerance) return;
    TIMER::ObjRemoveTimer(this, arrivalTimer_);
    stopWhirl_ = true;
    isAutoAcc_ = true;
    std::exchange(blockingLayer_, nullptr)->RemoveFromParent();
    // Called after all the state is settled, so that it may start another move without having it
    // stopped by the lines above.
    if (callback) callback();
  });
}

}  // namespace tormelix::UNIVERSE
