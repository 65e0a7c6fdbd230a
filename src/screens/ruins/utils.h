// What the ruins' map is made with: the grid that places the fog, the bounds of the map's offset, and a layer that
// follows one finger and measures its fling on the frame clock.
#pragma once

#include <functional>
#include <memory>

#include "engine/geometry.h"
#include "ui/proto.h"

namespace tormelix::engine {
struct Touch;
struct TouchListener;
}  // namespace tormelix::engine

namespace tormelix::UTILS {

// A grid over a width and a height. Cells count from 1: column `gx` from the left, row `gy` from the bottom, and a
// cell's id is gx * mask + gy, so a mask of 100 allows at most 99 rows.
class clsMakeGrid {
 public:
  clsMakeGrid(double width, double height, int columns, int rows, int mask = 100);

  // Left, bottom, width and height.
  engine::Rect GetGridRegion(int gx, int gy) const;
  engine::Rect GetGridRegionByGridId(int gridId) const;
  engine::Vec2 GetCenterPositionByGridId(int gridId) const;
  int GetMask() const { return mask_; }

 private:
  double cellWidth_;
  double cellHeight_;
  int mask_;
};

std::unique_ptr<clsMakeGrid> CreateMakeGrid(double width, double height, int columns, int rows, int mask = 100);

struct Clamped {
  bool inside = false;  // Neither coordinate was moved; one that lies on an edge counts as moved.
  engine::Vec2 position;
};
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
  engine::Vec2 newest_;
  engine::Vec2 previous_;
  double newestTime_ = 0;
  double previousTime_ = 0;
};

std::shared_ptr<clsCTouchLayer> CreateCTouchLayer(clsCTouchLayer::BeganCb began, clsCTouchLayer::MovedCb moved,
                                                  clsCTouchLayer::EndedCb ended);

}  // namespace tormelix::UTILS
