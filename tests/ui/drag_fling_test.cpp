#include "ui/widget/drag_fling.h"

#include <gtest/gtest.h>

namespace tormelix {
namespace {

using DRAG_FLING::clsGlide;
using engine::Vec2;

constexpr double kStep = 1.0 / 60;

DRAG_FLING::Clamped anywhere(Vec2 point) { return {.inside = true, .position = point}; }

// Frames until the glide stops, and where it left the point.
std::pair<int, Vec2> glideOut(clsGlide::Stop stop, Vec2 speed, const DRAG_FLING::Clamp& clamp = anywhere) {
  clsGlide glide(stop);
  glide.Start(speed);
  Vec2 point;
  int frames = 0;
  while (glide.IsGliding() && frames < 1000) {
    point = glide.Step(point, kStep, clamp);
    ++frames;
  }
  return {frames, point};
}

TEST(DragFlingTest, AThrowIsCappedSharedAndSignedAndNoTimeGivesNothing) {
  const DRAG_FLING::Throw quarter{.cap = 4000, .share = 0.25};
  struct Case {
    Vec2 distance;
    double seconds;
    Vec2 speed;
  };
  for (const auto& [distance, seconds, speed] : {Case{{80, -80}, 0.01, {1000, -1000}}, Case{{10, 0}, 0.05, {50, -0.0}},
                                                 Case{{-30, 60}, 0.1, {-75, 150}}, Case{{50, 50}, 0, {0, 0}}}) {
    const Vec2 thrown = DRAG_FLING::FlingSpeed(distance, seconds, quarter);
    EXPECT_EQ(thrown.x, speed.x) << distance.x << " in " << seconds;
    EXPECT_EQ(thrown.y, speed.y) << distance.y << " in " << seconds;
  }
}

TEST(DragFlingTest, AGlideRestsWithinASecondAndStopsAtAnEdge) {
  // A speed that reaches nothing on the last frame of the second stops there, or only on the frame after it.
  const auto [atRest, atRestPoint] = glideOut(clsGlide::Stop::AtRest, {600, -600});
  const auto [pastRest, pastRestPoint] = glideOut(clsGlide::Stop::PastRest, {600, -600});
  EXPECT_LE(atRest, 61);
  EXPECT_EQ(pastRest, atRest + 1);
  EXPECT_NEAR(pastRestPoint.x, 305, 1);
  EXPECT_EQ(pastRestPoint.x, -pastRestPoint.y) << "each axis glides apart, by its own sign";

  // One axis at rest from the start ends the glide at once, unless only a speed past rest does.
  EXPECT_EQ(glideOut(clsGlide::Stop::AtRest, {600, 0}).first, 1);
  EXPECT_EQ(glideOut(clsGlide::Stop::PastRest, {600, 0}).first, pastRest);

  const auto wall = [](Vec2 point) {
    return point.x > 100 ? DRAG_FLING::Clamped{.inside = false, .position = {100, point.y}} : anywhere(point);
  };
  const auto [frames, point] = glideOut(clsGlide::Stop::PastRest, {600, 0}, wall);
  EXPECT_EQ(point.x, 100);
  EXPECT_LT(frames, 20);
}

}  // namespace
}  // namespace tormelix
