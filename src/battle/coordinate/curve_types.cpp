// The paths that a curve can take.
#include "battle/coordinate/curve.h"
#include "battle/coordinate/position.h"
#include "battle/fight/battle_entity.h"
#include "core/const.h"
#include "engine/skeleton.h"
#include "ui/armature.h"

namespace tormelix::CURVE {
namespace {

// For the paths that cannot be worked out without this end.
Point3 required(const std::optional<Point3>& end) {
  Assert(end, "the curve lacks one of its ends");
  return *end;
}

void show(Entity& entity, const Point3& position, const Vector3& direction) {
  entity.SetPosition(position);
  entity.SetDirection(direction);
  entity.UpdateScreenStatus();
}

// Jumps to the end on frame 0 but hits only on frame 1, so the entity stands there for a frame
// first.
class clsBlink : public clsBase {
 public:
  using clsBase::clsBase;

 private:
  void Place(int frame) override {
    GetEntity().SetPosition(required(GetTo()));
    GetEntity().UpdateScreenStatus();
    if (frame == 0) return;
    Hit();
    Reach();
  }
};

// A straight way between two ends, or from or to one end along an angle.
class clsStraight : public clsBase {
 public:
  using clsBase::clsBase;

 protected:
  // The start is read once and stays, while FollowEnd keeps the end up to date. With only one end
  // named, direction and length come from the parameters.
  void Init() override {
    clsBase::Init();
    start_ = GetFrom();
    end_ = GetTo();
    way_ = start_ && end_ ? VECTOR::Normalize(*end_ - *start_) : wayAlongAngle();
  }

  // Answers whether the end has moved since the last frame.
  bool FollowEnd() {
    // Two missing ends compare equal, so a path without an end never counts as moved. Without a
    // start the way keeps its angle and length, and the whole path shifts with the end.
    const std::optional<Point3> end = GetTo();
    if (end == end_) return false;
    end_ = end;
    if (start_) way_ = VECTOR::Normalize(*end_ - *start_);
    return true;
  }

  const VECTOR::Way& GetWay() const { return way_; }
  // Speed is per second and the step per frame: a speed of ten times FRAME_RATE gives a step of
  // 10.
  double GetStep() const { return GetParams().speed.value_or(0) / CONST::FRAME_RATE; }
  // Without a start it measures back from the end: with the end at x = 10, a length of 8 along x
  // and 3 covered, the point is at 10 - 5 = 5.
  Point3 PointAt(double covered) const {
    return start_ ? *start_ + way_.direction * covered : required(end_) - way_.direction * (way_.length - covered);
  }

 private:
  // An angle of 0 points forward for the camp and 90 straight up. The way stays in its row, as y
  // is 0.
  VECTOR::Way wayAlongAngle() const {
    const double angle = GetParams().angle.value_or(0) * CONST::ANGLE_TO_RAD;
    const double forward = -GRID::RearSign(GetEntity().GetCamp());
    return {{forward * std::cos(angle), 0, std::sin(angle)}, GetParams().length.value_or(0)};
  }

  std::optional<Point3> start_;
  std::optional<Point3> end_;
  VECTOR::Way way_;
};

class clsLine : public clsStraight {
 public:
  using clsStraight::clsStraight;

 private:
  // Arrival is judged by the distance covered since frame 0: a length of 10 in steps of 4 counts
  // 4, 8, 10 and hits on frame 3. A length of 0 hits on frame 0.
  void Place(int frame) override {
    const bool endMoved = FollowEnd();
    const auto [direction, length] = GetWay();
    const double covered = std::min(GetStep() * frame, length);
    const bool afresh = frame == 0 || endMoved;
    // Normally one step is added to wherever the entity is now, which keeps a shift given to it
    // from elsewhere. Frame 0 and a moved end place it afresh by the distance covered.
    show(GetEntity(), afresh ? PointAt(covered) : GetEntity().GetPosition() + direction * GetStep(), direction);
    if (covered < length) return;
    Hit();
    Reach();
  }
};

// Out and back: it hits at the far end.
class clsForback : public clsStraight {
 public:
  using clsStraight::clsStraight;

 private:
  // Progress runs from 0 to 1 on the way out and on to 2 on the way back. With a length of 10 and
  // steps of 4, frame 2 stands at 8, frame 3 has a progress of 1.2 and is at 8 again, now
  // returning, and frame 5 is back at the start. Without any length, hit and arrival both fall on
  // frame 0.
  void Place(int frame) override {
    FollowEnd();
    const auto [direction, length] = GetWay();
    const double progress = length > 0 ? std::min(GetStep() * frame / length, 2.0) : 2;
    const bool outward = progress <= 1;
    show(GetEntity(), PointAt(length * (outward ? progress : 2 - progress)), outward ? direction : -direction);
    // Progress stays at 1 or more all the way back, and can cross 1 again if the end moves, so the
    // flag holds it to one hit.
    if (progress >= 1 && !std::exchange(hasHit_, true)) Hit();
    if (progress >= 2) Reach();
  }

  bool hasHit_ = false;
};

class clsParabola : public clsBase {
 public:
  using clsBase::clsBase;

 private:
  // Both ends are read on each frame and the arc worked out anew from the time flown, so it bends
  // toward an end that moves.
  void Place(int frame) override {
    const Point3 from = required(GetFrom());
    const Point3 to = required(GetTo());
    // An empty optional compares as less than any number, so a missing speed becomes 1, just as a
    // zero or negative one does.
    const double speed = GetParams().speed > 0 ? *GetParams().speed : 1;
    const double gravity = GetParams().gravity.value_or(1);
    // Speed and range are measured along the ground. Height is worked out apart from them.
    const auto [heading, range] = VECTOR::Normalize({to.x - from.x, to.y - from.y, 0});
    const double flightTime = range / speed;
    const double time = std::min(static_cast<double>(frame) / CONST::FRAME_RATE, flightTime);

    if (range > 0) {
      // The launch speed is chosen so that the height at flightTime equals the difference between
      // the ends. With level ends, a range of 10, a speed of 5 and a gravity of 2, the flight
      // takes 2 seconds and the launch speed is 2: the height is 2 - 1 = 1 after one second and 4
      // - 4 = 0 after two.
      const double launchSpeed = speed * (to.z - from.z) / range + gravity * range / (2 * speed);
      const double height = launchSpeed * time - gravity * time * time / 2;
      const Vector3 velocity = heading * speed + Vector3{0, 0, launchSpeed - gravity * time};
      show(GetEntity(), from + heading * (speed * time) + Vector3{0, 0, height}, VECTOR::Normalize(velocity).direction);
    } else {
      // With no range there is no heading and nothing to divide by. The flight time is 0 as well,
      // so the curve ends on this frame.
      GetEntity().SetPosition(to);
      GetEntity().UpdateScreenStatus();
    }
    if (time < flightTime) return;
    Hit();
    Reach();
  }
};

// Stands for as long as the entity's animation takes to play once.
class clsStanding : public clsBase {
 public:
  using clsBase::clsBase;

 protected:
  // For an animation of 30 frames, frames 0 to 29 stand and frame 30 ends. Without an armature it
  // ends on frame 0.
  void EndWithAnimation(int frame) {
    const ARMATURE::clsArmature* armature = GetEntity().GetArmature();
    if (armature && frame < armature->GetCurrentAnimationDuration()) return;
    Hit();
    Reach();
  }
};

class clsPoint : public clsStanding {
 public:
  using clsStanding::clsStanding;

 private:
  void Place(int frame) override {
    // A hair nearer the viewer, so that it is drawn over its target.
    GetEntity().SetPosition(required(GetTo()) + Vector3{0, 0.01, 0});
    GetEntity().UpdateScreenStatus();
    EndWithAnimation(frame);
  }
};

// A beam.
class clsRotate : public clsStanding {
 public:
  using clsStanding::clsStanding;

 private:
  // The beam stays at its start, and is turned and stretched again on each frame, so both of its
  // ends may move.
  void Place(int frame) override {
    const Point3 from = required(GetFrom());
    const Point3 to = required(GetTo());
    show(GetEntity(), from, VECTOR::Normalize(to - from).direction);
    if (ARMATURE::clsArmature* armature = GetEntity().GetArmature()) {
      engine::Node& beam = armature->GetSkeleton();
      // The node around the beam is scaled for its row, which must not shorten it.
      const double rowScale = POSITION::GenScreenPosition(from).scale;
      // For a distance of twice kLineArtLength in a row scaled by 0.8, the beam gets 2 / 0.8 =
      // 2.5, which the node around it brings back to 2. Its thickness is left as it was.
      beam.SetScale(POSITION::GetScreenDistance(from, to) / POSITION::kLineArtLength / rowScale, beam.GetScale().y);
    }
    EndWithAnimation(frame);
  }
};

}  // namespace

std::shared_ptr<clsBase> Create(CurveType type, const CurveParams& params, Entity& entity,
                                const NamedPositions& positions) {
  switch (type) {
    case CurveType::Blink: return New<clsBlink>(params, entity, positions);
    case CurveType::Line: return New<clsLine>(params, entity, positions);
    case CurveType::Forback: return New<clsForback>(params, entity, positions);
    case CurveType::Parabola: return New<clsParabola>(params, entity, positions);
    case CurveType::Point: return New<clsPoint>(params, entity, positions);
    case CurveType::Rotate: return New<clsRotate>(params, entity, positions);
  }
  // The switch has no default, so a value outside the known types fails here instead of yielding a
  // null curve.
  Fail("unknown curve type");
}

}  // namespace tormelix::CURVE
