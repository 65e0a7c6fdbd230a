// What the ruins' map is made with: the grid that places the fog, the bounds of the map's offset, and a layer that
// follows one finger and measures its fling on the frame clock.
#pragma once

#include <functional>
#include <memory>

#include "engine/geometry.h"
#include "screens/common/make_grid.h"
#include "ui/proto.h"
#include "ui/widget/drag_fling.h"

namespace tormelix::engine {
struct Touch;
struct TouchListener;
}  // namespace tormelix::engine

namespace tormelix::UTILS {

// The grid that places the fog.
using MAKE_GRID::clsMakeGrid;
using MAKE_GRID::CreateMakeGrid;

// `inside`: neither coordinate was moved; one that lies on an edge counts as moved.
using DRAG_FLING::Clamped;
// Keeps an offset of a map of `map` size, seen through `visible`, where the map still covers the screen.
Clamped PosInRegion(engine::Vec2 position, engine::Size visible, engine::Size map);

// The speed of a finger that left the screen `distance` from its last point, `seconds` after it: per axis, at most
// 4000 points a second, then a quarter of that, signed as the distance. No time gives no speed.
engine::Vec2 FlingSpeed(engine::Vec2 distance, double seconds);

// Follows a finger from the moment it is down until it lifts or is cancelled. It swallows nothing, so the buttons
// beneath see every touch too.
class clsCTouchLayer : public PROTO::clsProto {
 public:
  using BeganCb = std::function<void(engine::Vec2 point)>;
  using MovedCb = std::function<void(double dx, double dy)>;
  // The end point, its distance from the previous point, and the fling speed.
  using EndedCb = std::function<void(engine::Vec2 point, engine::Vec2 distance, engine::Vec2 speed)>;

  clsCTouchLayer(BeganCb began, MovedCb moved, EndedCb ended);

  bool IsTracking() const { return tracking_; }

 private:
  void Init() override;
  void OnRelease() override;

  bool onBegan(engine::Touch& touch);
  void onMoved(engine::Touch& touch);
  void onEnded(engine::Touch& touch);

  BeganCb began_;
  MovedCb moved_;
  EndedCb ended_;
  bool tracking_ = false;
  DRAG_FLING::clsFingerTrack finger_;
};

std::shared_ptr<clsCTouchLayer> CreateCTouchLayer(clsCTouchLayer::BeganCb began, clsCTouchLayer::MovedCb moved,
                                                  clsCTouchLayer::EndedCb ended);

}  // namespace tormelix::UTILS
