// Moves a bullet or a dashing warrior along a path, a frame at a time, and says when it hits and when it has arrived.
#pragma once

#include <functional>
#include <optional>

#include "battle/coordinate/point.h"
#include "battle/fwd.h"
#include "content/tables/skill_motion.h"
#include "core/object.h"
#include "core/timer.h"

namespace tormelix::CURVE {

// Before each frame's move, and only for a curve that has been asked for it.
inline constexpr EventType<> EVENT_FRAME{"EVENT_FRAME"};
inline constexpr EventType<> EVENT_HIT{"EVENT_HIT"};
inline constexpr EventType<> EVENT_REACH{"EVENT_REACH"};
inline constexpr EventType<> EVENT_STOP{"EVENT_STOP"};

// A fixed point, or the point at which an entity is hit, wherever it goes.
struct NamedPosition {
  Point3 point{};
  Entity* follows = nullptr;
};

struct NamedPositions {
  NamedPosition self{};
  NamedPosition target{};
  NamedPosition caster{};
};

class clsBase : public clsObject {
 public:
  clsBase(const CurveParams& params, Entity& entity, const NamedPositions& positions);

  // Places the entity for frame 0 at once, which may already end the curve. Its owner releases it.
  void Run(std::string_view timerTag = TIMER::WARRIOR_TAG);
  void Stop();
  void SetFrameEventEnabled(bool enabled) { frameEventEnabled_ = enabled; }

 protected:
  virtual void Place(int frame) = 0;

  void Hit();
  void Reach();

  const CurveParams& GetParams() const { return params_; }
  Entity& GetEntity() const { return entity_; }
  // The ends of the path as they lie now, if the parameters name them.
  std::optional<Point3> GetFrom() const { return read(from_, params_.from); }
  std::optional<Point3> GetTo() const { return read(to_, params_.to); }

 private:
  NamedPosition resolve(const std::optional<CurveEnd>& end, const NamedPositions& positions) const;
  std::optional<Point3> read(const NamedPosition& position, const std::optional<CurveEnd>& end) const;
  void step();

  const CurveParams& params_;
  Entity& entity_;
  NamedPosition from_;
  NamedPosition to_;
  TIMER::TimerKey timer_;
  int frameIndex_ = 0;
  bool frameEventEnabled_ = false;
  bool stopped_ = false;
};

// `params`, the entity and those that the positions follow must outlive the curve.
std::shared_ptr<clsBase> Create(CurveType type, const CurveParams& params, Entity& entity,
                                const NamedPositions& positions);

}  // namespace tormelix::CURVE
