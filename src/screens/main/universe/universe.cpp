#include "screens/main/universe/universe.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/tables/universe_table.h"
#include "core/const.h"
#include "core/import.h"
#include "engine/director.h"
#include "ui/scene.h"

namespace tormelix::UNIVERSE {
namespace {

// The carousel's ellipse: its long half-axis as a share of the area's diagonal, and its short one.
constexpr double kRadiusAShare = 0.4;
constexpr int kRadiusB = 5;

// The share of the area's width that a whole swipe takes.
constexpr double kSwipeShare = 2.0 / 7;
constexpr double kTurningPoint = 0.5;
constexpr double kSettleSeconds = 0.2;

// The nebulae are drawn for the design screen. A wider screen draws them as much smaller as it is lower, so that
// none runs under the bars at its top and bottom; a taller one draws them by its width, and larger by half of the
// height that it has beyond the design's, which the carousel's upright ellipses fill. At the design's shape it is 1.
double fitScale() {
  const double across = CONST::VISIBLE_WIDTH() / CONST::SCREEN_WIDTH();
  const double up = CONST::VISIBLE_HEIGHT() / CONST::SCREEN_HEIGHT();
  return up <= across ? up : across * (1 + std::max(0.0, up - 1) / 2);
}

}  // namespace

void clsUniverse::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  GetCProto().SetLayoutName("universe");
  const auto root = GetDirector().Make();
  root->SetName("root");
  root->SetRotation(kCarouselTilt);
  AddChild(root);
  for (const int nebularId : GImport<UniverseTable>().Universe.At(universeId_).NebularList) {
    nebularList_.push_back(nebularMap_[nebularId] = New<clsNebular>(nebularId, showArea_));
    nebularList_.back()->AddTo(*root);
  }

  // It lies just behind the front nebula, and keeps the corners' touches from the others.
  const auto blocker = GetDirector().Make();
  blocker->AddTouchListener(
      {.covers = [area = showArea_](engine::Vec2 point) { return area.InMoveRange(point); }, .swallows = true});
  root->AddChild(blocker, 2 * kRadiusB - 1);

  addSwipeLayer();
  EnableNodeEvent(true);
  SetExitHook("StopSettle", [this] { finishSettle(); });
  layOut({});
}

void clsUniverse::addSwipeLayer() {
  const auto layer = GetDirector().Make();
  AddChild(layer, 1);
  layer->AddTouchListener({
      .covers = [area = showArea_](engine::Vec2 point) { return area.InMoveRange(point); },
      .moved = [this](engine::Touch& touch) { onSwipeMoved(touch); },
      .ended = [this](engine::Touch&) { settle(); },
      .cancelled = [this](engine::Touch&) { settle(); },
  });
}

void clsUniverse::onSwipeMoved(const engine::Touch& touch) {
  const int orient = touch.start.x < showArea_.Center().x ? UNIVERSE_ORIENT_RB : UNIVERSE_ORIENT_LT;
  const double distance = (touch.position.x - touch.start.x) * orient;
  if (distance < 0) return;
  swipe_ = {orient, std::min(1.0, distance / (kSwipeShare * showArea_.width))};
  layOut(*swipe_);
}

void clsUniverse::settle() {
  if (!swipe_ || settleTimer_) return;
  if (!GetCProto().IsOnStage()) return finishSettle();
  const double goal = swipe_->progress < kTurningPoint ? 0 : 1;
  const double step = (goal - swipe_->progress) / kSettleSeconds * engine::kStepSeconds;
  blockingLayer_ = BlockMapTouches();
  settleTimer_ = TIMER::ObjCallFre(this, 0, [this, goal, step] {
    swipe_->progress = std::clamp(swipe_->progress + step, 0.0, 1.0);
    layOut(*swipe_);
    if (std::abs(goal - swipe_->progress) <= std::abs(step) / 2) finishSettle();
  });
}

// Also when the scene is left in mid-swipe, so that the map is at rest when the player returns.
void clsUniverse::finishSettle() {
  if (!swipe_) return;
  TIMER::ObjRemoveTimer(this, settleTimer_);
  if (blockingLayer_) std::exchange(blockingLayer_, nullptr)->RemoveFromParent();
  if (swipe_->progress >= kTurningPoint) curNebularIdx_ = wrapped(curNebularIdx_ - swipe_->orient);
  swipe_.reset();
  layOut({});
}

void clsUniverse::layOut(const Swipe& swipe) {
  for (const NebularRef& nebular : nebularList_) nebular->SetVisible(false);
  const int front = curNebularIdx_;
  const int orient = swipe.orient;
  const double angle = orient * swipe.progress * kQuarterTurn - kQuarterTurn;
  if (wrapped(front - 2 * orient) == wrapped(front + orient)) {
    // Of three nebulae, the one that leaves a corner hurries round the back to the other.
    place(front + orient, orient == UNIVERSE_ORIENT_RB ? 2 * angle - kHalfTurn : 2 * angle);
  } else {
    place(front - 2 * orient, angle - orient * kHalfTurn);
    place(front + orient, angle + orient * kQuarterTurn);
  }
  place(front - orient, angle - orient * kQuarterTurn);
  place(front, angle);
}

void clsUniverse::place(int index, double angle) {
  clsNebular& nebular = *nebularList_[wrapped(index) - 1];
  const double radiusA = kRadiusAShare * std::hypot(showArea_.width, showArea_.height);
  const engine::Vec2 position{radiusA * std::cos(angle), kRadiusB * std::sin(angle)};
  nebular.SetPosition(position);
  nebular.GetCProto().SetZOrder(static_cast<int>(std::lround(kRadiusB - position.y)));
  nebular.SetScale(std::pow((2 - std::sin(angle)) * 0.35, 3) * fitScale());
  nebular.SetVisible(std::abs(Reduced(angle) - kQuarterTurn) >= kQuarterTurn / 2);
  // The name plates follow the new size even while the nebula stands still.
  nebular.RefreshPlanetPos();
}

int clsUniverse::wrapped(int index) const {
  const int count = static_cast<int>(nebularList_.size());
  return ((index - 1) % count + count) % count + 1;
}

std::shared_ptr<clsUniverse> CreateUniverse(SCENE::clsScene& scene, int universeId) {
  const auto [x, y, width, height] = GImport<UniverseTable>().Universe.At(universeId).ShowArea;
  const double across = CONST::VISIBLE_WIDTH() / CONST::SCREEN_WIDTH();
  const double up = CONST::VISIBLE_HEIGHT() / CONST::SCREEN_HEIGHT();
  const MapArea area{{x * across, y * up, width * across, height * up}};
  auto universe = New<clsUniverse>(universeId, area);
  universe->SetPosition(area.Center());
  universe->AddTo(scene.GetCProto());
  return universe;
}

}  // namespace tormelix::UNIVERSE
