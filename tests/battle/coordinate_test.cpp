/*
 * Checks how cells become field positions, how those become screen positions, and how curves move
 * an entity between them. The first two are plain calculations compared with fixed numbers. The
 * curves need a running battle, as the mover belongs to a troop and is carried along frame by
 * frame. Each curve is judged by where it starts and ends and by the frames on which it reports
 * its hit and its arrival.
 */
#include "battle/battle_test.h"
#include "battle/coordinate/curve.h"

namespace tormelix {
namespace {

// Prints the actual coordinates when a match fails. The tolerance is a distance over all three
// numbers, so a screen scale passed as z is held to 0.01 as well.
MATCHER_P(IsNear, point, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return POINT::GetDistance(arg, point) < 0.01;
}

using CoordinateTest = UiTest;

TEST_F(CoordinateTest, CellsLieMirroredAboutTheCentreLine) {
  const GRID::Placement attack{Camp::CAMP_ATTACK};
  // The 1 moves the team one column toward the centre: cell 6 of size 2 by 2 has its middle at
  // column 2.5 and lands at x = -1.5.
  const GRID::Placement closedUp{Camp::CAMP_DEFEND, 1};
  EXPECT_EQ(GRID::CreateByIndex(1, {1, 1}).GenPosition(attack), (Point3{1, 0.5, 0}));
  // Cells count five rows to a column and 25 to a layer, so 26 is the first cell of the air, and
  // 50 the fifth row of its fifth column.
  EXPECT_EQ(GRID::CreateByIndex(26, {1, 1}).GenPosition(attack), (Point3{2, 0.5, 4.5}));
  EXPECT_EQ(GRID::CreateByIndex(50, {1, 1}).GenPosition(closedUp), (Point3{-5, 4.5, 4.5}));
  EXPECT_EQ(GRID::CreateByIndex(6, {2, 2}).GenPosition(closedUp), (Point3{-1.5, 1, 0}));
  EXPECT_EQ(GRID::CreateByPosition({-3, 2, 4.5}, {1, 1}, Camp::CAMP_DEFEND).GenPosition(closedUp),
            (Point3{-2, 2, 4.5}));

  // Two rows high at 4.5, it would reach to 5.5, beyond the field's edge at 5, so its middle moves
  // to 4.
  GRID::clsGrid stray = GRID::Create(-2, 4.5, 0, {1, 2});
  stray.FixColumn();
  stray.FixRow();
  EXPECT_EQ(stray.GetColumn(), -0.5);
  EXPECT_EQ(stray.GetRow(), 4);
}

TEST_F(CoordinateTest, ProjectsPointsAndDirections) {
  const POSITION::ScreenPosition flyer = POSITION::GenScreenPosition({2, 0.5, 4.5});
  EXPECT_THAT((Point3{flyer.point.x, flyer.point.y, flyer.scale}), IsNear(Point3{492.31, 483.51, 0.769}));
  EXPECT_GT(POSITION::GenScreenPosition({-5, 1.5, 0}).zOrder, flyer.zOrder);
  EXPECT_THAT(POSITION::GetScreenCenterPoint(), IsNear(Point3{0, 2.5, 3.345}));

  // Facing left is the unturned picture, and right is its mirror image. A direction of zero length
  // counts as left. The diagonal gives 39.8 degrees, not 45, as height is shortened on the screen.
  const std::tuple<Vector3, double, double> turns[] = {
      {{-1, 0, 0}, 1, 0}, {{1, 0, 0}, -1, 0}, {{0, 0, -1}, 1, 270}, {{-1, 0, -1}, 1, 39.8}, {{}, 1, 0}};
  for (const auto& [direction, scaleX, rotation] : turns) {
    EXPECT_EQ(POSITION::GenScreenDirection(direction).scaleX, scaleX);
    EXPECT_NEAR(POSITION::GenScreenDirection(direction).rotation, rotation, 0.1);
  }
}

using CurveTest = BattleTest;

TEST_F(CurveTest, EachTypeHitsAndArrivesOnItsFrame) {
  Stand({{3, Dummy{}}}, {{3, Dummy{}}, {13, Dummy{}}});
  const CurveEnd self{CurveAnchor::Self};
  const CurveEnd target{CurveAnchor::Target};
  const auto params = [](std::optional<CurveEnd> from, std::optional<CurveEnd> to, double speed, double angle = 0) {
    // The 8 is the length used when an end is missing: at speed 12 Forback needs 8 / 12 of a
    // second, 40 frames, each way.
    return CurveParams{from, to, angle, 8, speed, 20};
  };
  const struct {
    CurveType type;
    CurveParams params;
    Point3 start;
    int hit, reach;
    Point3 end;
  } cases[] = {
      {CurveType::Line, params(self, target, 12), {0, 2, 0}, 30, 30, {6, 2, 0}},
      {CurveType::Line, params({}, target, 8, -90), {6, 2, 8}, 60, 60, {6, 2, 0}},
      {CurveType::Line, params(self, self, 8), {0, 2, 0}, 0, 0, {0, 2, 0}},
      {CurveType::Forback, params(self, {}, 12), {0, 2, 0}, 40, 80, {0, 2, 0}},
      {CurveType::Parabola, params(self, target, 7), {0, 2, 0}, 52, 52, {6, 2, 0}},
      {CurveType::Parabola, params(self, self, 7), {0, 2, 0}, 0, 0, {0, 2, 0}},
      // For a defender a negative offset is toward positive x; the middle of its team is column 1.
      {CurveType::Blink, params({}, CurveEnd{CurveAnchor::OwnTeamCenter, -3}, 0), {2, 2.5, 0}, 1, 1, {2, 2.5, 0}},
  };
  for (int index = 0; const auto& each : cases) {
    SCOPED_TRACE(index++);
    const auto mover = New<Entity>();
    // Blink takes its team's centre from this troop.
    mover->SetTroop(battle->GetDefendTroop());
    const auto curve = CURVE::Create(each.type, each.params, *mover, {.self = {{0, 2, 0}}, .target = {{6, 2, 0}}});
    // Stays 0 during Run, so a curve without any way to go reports 0. Both listeners write to one
    // list, which therefore also shows their order and that each fired once.
    int frame = 0;
    std::vector<int> events;
    mover->AddEventListener(*curve, CURVE::EVENT_HIT, [&] { events.push_back(frame); });
    mover->AddEventListener(*curve, CURVE::EVENT_REACH, [&] { events.push_back(frame); });
    curve->Run();
    EXPECT_THAT(mover->GetPosition(), IsNear(each.start));
    // The 99 frames outlast the longest curve, which arrives on frame 80.
    for (frame = 1; frame < 100; ++frame) Frames(1);
    EXPECT_THAT(events, testing::ElementsAre(each.hit, each.reach));
    EXPECT_THAT(mover->GetPosition(), IsNear(each.end));
    mover->Release();
  }
}

}  // namespace
}  // namespace tormelix
