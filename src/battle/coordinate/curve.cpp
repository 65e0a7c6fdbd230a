/*
 * Drives a curve by frames. The ends are resolved once at construction, and Run then places frame
 * 0 and starts a timer that calls the subclass's Place with a rising frame number. Place reports
 * through Hit and Reach, and Reach also stops the timer. Listeners may release the curve during an
 * event, so it checks for that before going on.
 */
#include "battle/coordinate/curve.h"

#include "battle/coordinate/position.h"
#include "battle/fight/battle_entity.h"
#include "battle/fight/team.h"
#include "battle/frame_timer.h"

namespace tormelix::CURVE {
namespace {

// A point on the team's middle row, `depth` of the way from its front line to its back line.
Point3 teamPoint(const TEAM::clsTeam& team, double depth) {
  const GRID::Placement placement = team.GetPlacement();
  // With the front line at 1 and the back line at 4, a depth of 0.5 gives column 2.5.
  const double column = team.GetFrontLine() + (team.GetBackLine() - team.GetFrontLine()) * depth;
  return {GRID::RearSign(placement.camp) * (column - placement.runOffset), GRID::kMiddleRow, 0};
}

}  // namespace

// Members are initialised in the order of their declaration, and resolve reads entity_, so entity_
// must stay declared above from_ and to_.
clsBase::clsBase(const CurveParams& params, Entity& entity, const NamedPositions& positions)
    : params_(params), entity_(entity), from_(resolve(params.from, positions)), to_(resolve(params.to, positions)) {}

void clsBase::Run(std::string_view timerTag) {
  frameIndex_ = 0;
  Place(0);
  // Frame 0 may already have reached the end, and a timer started after that would run on with
  // nobody to stop it.
  if (!stopped_ && !IsReleased()) timer_ = CallEachFrame(this, timerTag, [this] { step(); });
}

void clsBase::step() {
  if (frameEventEnabled_) DispatchEvent(EVENT_FRAME);
  if (!IsReleased()) Place(++frameIndex_);
}

void clsBase::Hit() { DispatchEvent(EVENT_HIT); }

void clsBase::Reach() {
  // The hit may have ended the stage, and the curve with it.
  if (IsReleased()) return;
  DispatchEvent(EVENT_REACH);
  Stop();
}

// Raised for both kinds of ending, where EVENT_REACH tells of an arrival only.
void clsBase::Stop() {
  stopped_ = true;
  TIMER::ObjRemoveTimer(this, timer_);
  DispatchEvent(EVENT_STOP);
}

// Team lines and the screen centre are fixed as points here. Only the positions passed in can
// follow an entity.
NamedPosition clsBase::resolve(const std::optional<CurveEnd>& end, const NamedPositions& positions) const {
  if (!end) return {};
  switch (end->at) {
    case CurveAnchor::Self: return positions.self;
    case CurveAnchor::Target: return positions.target;
    case CurveAnchor::Caster: return positions.caster;
    case CurveAnchor::ScreenCenter: return {POSITION::GetScreenCenterPoint()};
    case CurveAnchor::OwnTeamFront: return {teamPoint(entity_.GetTeam(), 0)};
    case CurveAnchor::OwnTeamCenter: return {teamPoint(entity_.GetTeam(), 0.5)};
    case CurveAnchor::OwnTeamBack: return {teamPoint(entity_.GetTeam(), 1)};
    case CurveAnchor::OppoTeamFront: return {teamPoint(*entity_.GetTeam().GetEnemyTeam(), 0)};
    case CurveAnchor::OppoTeamCenter: return {teamPoint(*entity_.GetTeam().GetEnemyTeam(), 0.5)};
    case CurveAnchor::OppoTeamBack: return {teamPoint(*entity_.GetTeam().GetEnemyTeam(), 1)};
  }
  return {};
}

// A followed entity is read afresh on each call, so the end moves with it. The x offset is
// mirrored by camp, and a positive one points to the entity's rear.
std::optional<Point3> clsBase::read(const NamedPosition& position, const std::optional<CurveEnd>& end) const {
  if (!end) return std::nullopt;
  const Point3 point = position.follows ? position.follows->GetSmittenPosition() : position.point;
  return point + Vector3{GRID::RearSign(entity_.GetCamp()) * end->x, end->y, end->z};
}

}  // namespace tormelix::CURVE
