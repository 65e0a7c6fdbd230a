#include "screens/main/universe/universe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "content/tables/universe_table.h"
#include "core/const.h"
#include "core/import.h"
#include "engine/director.h"
#include "screens/main/hud/main_panel.h"
#include "screens/main/universe/planet_title.h"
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

// How much wider and how much higher the visible screen is than the design's.
engine::Vec2 stretch() {
  return {CONST::VISIBLE_WIDTH() / CONST::SCREEN_WIDTH(), CONST::VISIBLE_HEIGHT() / CONST::SCREEN_HEIGHT()};
}

// The nebulae are drawn for the design screen. A wider screen draws them as much smaller as it is lower, so that
// none runs under the bars at its top and bottom; a taller one draws them by its width, and larger by half of the
// height that it has beyond the design's, which the carousel's upright ellipses fill. At the design's shape it is 1.
double fitScale() {
  const auto [across, up] = stretch();
  return up <= across ? up : across * (1 + std::max(0.0, up - 1) / 2);
}

// The carousel's long half-axis. Where the nebulae are drawn larger than the area's diagonal grows, as on a taller
// screen, the ends of the ellipse lie as much further out, so that the front nebula's planets pass clear of the suns in
// the corners.
double radiusA(const MapArea& area) {
  const auto [across, up] = stretch();
  const double designDiagonal = std::hypot(area.width / across, area.height / up);
  return kRadiusAShare * std::max(std::hypot(area.width, area.height), designDiagonal * fitScale());
}

// Between two plates that had to make way, and between the front planets and the HUD's buttons above them, in design
// units.
constexpr double kPlateGap = 2;
constexpr double kRowGap = 4;

// How far apart two boxes stand; 0 where they touch or overlap.
double gap(const engine::Rect& a, const engine::Rect& b) {
  return std::hypot(std::max({0.0, a.x - b.Right(), b.x - a.Right()}), std::max({0.0, a.y - b.Top(), b.y - a.Top()}));
}

engine::Rect moved(const engine::Rect& rect, engine::Vec2 shift) {
  return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

// What a plate keeps clear of besides the map: the edges of the screen, and the HUD's bar of resources and the
// palette's drawers where they stand while the map is arranged.
struct Surround {
  engine::Size screen;
  std::optional<engine::Rect> bar;
  std::optional<engine::Rect> column;
  std::optional<engine::Rect> row;
};

Surround surround() {
  return {GetDirector().GetVisibleSize(), MAIN_PANEL::GetResourceBarBounds(), MAIN_PANEL::GetPaletteColumnBounds(),
          MAIN_PANEL::GetPaletteRowBounds()};
}

// What brings a plate whole onto the screen: below the bar of resources if it would lie under it, and left of the
// palette's column and above its row once those open, just far enough.
engine::Vec2 intoTheOpen(const engine::Rect& bounds, const Surround& around) {
  double top = around.screen.height;
  if (const std::optional<engine::Rect>& bar = around.bar;
      bar && bounds.x < bar->Right() && bounds.Right() > bar->x && bounds.Top() > bar->y) {
    top = bar->y;
  }
  double right = around.screen.width;
  if (const std::optional<engine::Rect>& column = around.column;
      column && bounds.y < column->Top() && bounds.Top() > column->y && bounds.Right() > column->x) {
    right = column->x;
  }
  const double across = std::max(0.0, -bounds.x) - std::max(0.0, bounds.Right() - right);
  double bottom = 0;
  if (const std::optional<engine::Rect>& row = around.row;
      row && bounds.x + across < row->Right() && bounds.Right() + across > row->x && bounds.y < row->Top()) {
    bottom = row->Top();
  }
  return {across, std::max(0.0, bottom - bounds.y) - std::max(0.0, bounds.Top() - top)};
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
    nebularList_.back()->SetMovedCb(IfAlive(this, [this] {
      if (!layingOut_) ArrangeTitles();
    }));
    nebularList_.back()->SetTurnedCb(IfAlive(this, [this] { turned_ = true; }));
  }

  // It lies just behind the front nebula, and keeps the corners' touches from the others.
  const auto blocker = GetDirector().Make();
  blocker->AddTouchListener(
      {.covers = [area = showArea_](engine::Vec2 point) { return area.InMoveRange(point); }, .swallows = true});
  root->AddChild(blocker, 2 * kRadiusB - 1);

  addSwipeLayer();
  EnableNodeEvent(true);
  SetExitHook("StopSettle", [this] { finishSettle(); });
  // The nebulae turn on timers of their own; the plates are arranged once all have turned, after those timers.
  SetEnterHook("StartArranging", [this] {
    arrangeTimer_ = TIMER::ObjCallFre(
        this, 0, [this] { ArrangeTurnedTitles(); }, TIMER::DEFAULT_TAG, TIMER::TYPE_FRAME);
  });
  SetExitHook("StopArranging", [this] { TIMER::ObjRemoveTimer(this, arrangeTimer_); });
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
    const double next = std::clamp(swipe_->progress + step, 0.0, 1.0);
    // A step too small to change the progress, from a hair short of the goal, would leave it short for good.
    const bool arrived = next == swipe_->progress || std::abs(goal - next) <= std::abs(step) / 2;
    swipe_->progress = arrived ? goal : next;
    layOut(*swipe_);
    if (arrived) finishSettle();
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

// The plates are arranged once every nebula stands where it goes, rather than after each.
void clsUniverse::layOut(const Swipe& swipe) {
  layingOut_ = true;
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
  layingOut_ = false;
  ArrangeTitles();
}

void clsUniverse::place(int index, double angle) {
  clsNebular& nebular = *nebularList_[wrapped(index) - 1];
  const double radius = radiusA(showArea_);
  const engine::Vec2 onTheEllipse{radius * std::cos(angle), kRadiusB * std::sin(angle)};
  // The nebula in front stands lower by the whole drop, those at the ends of the ellipse where they were.
  nebular.SetPosition(onTheEllipse + frontDrop_ * std::max(0.0, -std::sin(angle)));
  nebular.GetCProto().SetZOrder(static_cast<int>(std::lround(kRadiusB - onTheEllipse.y)));
  nebular.SetScale(std::pow((2 - std::sin(angle)) * 0.35, 3) * fitScale());
  nebular.SetVisible(std::abs(Reduced(angle) - kQuarterTurn) >= kQuarterTurn / 2);
  // The name plates follow the new size even while the nebula stands still.
  nebular.RefreshPlanetPos();
}

void clsUniverse::StandBelow(const engine::Rect& row) {
  const int front = curNebularIdx_;
  double highest = -std::numeric_limits<double>::infinity();
  for (curNebularIdx_ = 1; curNebularIdx_ <= static_cast<int>(nebularList_.size()); ++curNebularIdx_) {
    layOut({});
    highest = std::max(highest, nebularList_[curNebularIdx_ - 1]->HighestPassBetween(row.x, row.Right()));
  }
  curNebularIdx_ = front;
  if (const double drop = highest + kRowGap - row.y; drop > 0) {
    const engine::Node& root = *GetCProto().FindChild("root");
    frontDrop_ = root.ToLocal({0, -drop}) - root.ToLocal({});
  }
  layOut({});
}

// The front nebula's plates keep their places, the nearest planet's first, and the plates of the nebulae in the
// corners make way for them. A plate lies on no body of the map but its own: a planet's hangs below it and may rise
// onto it, a sun's stands by its corner and leaves it where it moves. A plate in the way of a body, or of a plate
// placed before it, moves beside that one, to the nearest side where it is clear of all and whole on the screen, and
// still by its own body; where no such side is left, it steps back, rather than stand by a neighbour.
void clsUniverse::ArrangeTitles() { arrangeTitles(false); }

void clsUniverse::ArrangeFrontTitles() { arrangeTitles(true); }

void clsUniverse::arrangeTitles(bool frontOnly) {
  if (!frontOnly) turned_ = false;
  titles_.clear();
  placed_.clear();
  std::size_t frontTitles = 0;
  const auto addBody = [this](const engine::Rect& body) {
    placed_.push_back(body);
    return placed_.size() - 1;
  };
  for (int offset = 0; offset < static_cast<int>(nebularList_.size()); ++offset) {
    const clsNebular& nebular = *nebularList_[wrapped(curNebularIdx_ + offset) - 1];
    const std::size_t first = titles_.size();
    for (const auto& [id, planet] : nebular.GetPlanetMap()) {
      titles_.push_back(
          {planet->GetCProto().ToWorld({}).y, &planet->GetTitle(), addBody(planet->GetBodyBounds()), true});
    }
    std::sort(titles_.begin() + static_cast<std::ptrdiff_t>(first), titles_.end(),
              [](const Title& a, const Title& b) { return a.height < b.height; });
    if (const auto& star = nebular.GetStar())
      titles_.push_back({0, &star->GetTitle(), addBody(star->GetBodyBounds()), false});
    if (offset == 0) frontTitles = titles_.size();
  }
  const Surround around = surround();
  const std::size_t bodies = placed_.size();
  const auto place = [this, &around, bodies](const Title& title) {
    title.title->ReturnHome();
    const engine::Rect home = title.title->GetNameBounds();
    if (home.width == 0) return;
    // Read as the name of its own body: within a plate's height of it, and no other body nearer.
    const auto byItsBody = [&](const engine::Rect& rect) {
      const double own = gap(rect, placed_[title.body]);
      if (own > rect.height) return false;
      for (std::size_t i = 0; i < bodies; ++i) {
        if (i != title.body && placed_[i].width > 0 && gap(rect, placed_[i]) + kPlateGap < own) return false;
      }
      return true;
    };
    const auto clear = [&](const engine::Rect& rect, bool atHome) {
      for (std::size_t i = 0; i < placed_.size(); ++i) {
        if (!(i == title.body && (title.hangs || atHome)) && rect.Overlaps(placed_[i])) return false;
      }
      return byItsBody(rect);
    };
    const engine::Vec2 open = intoTheOpen(home, around);
    std::optional<engine::Vec2> best = open;
    if (!clear(moved(home, open), open == engine::Vec2{})) {
      best.reset();
      double bestDistance = -1;
      // Whether a place lies nearer than the best so far: it lies at least as far as it goes along either axis.
      const auto nearer = [&](const engine::Vec2 shift, double& distance) {
        if (bestDistance >= 0 && std::max(std::abs(shift.x), std::abs(shift.y)) >= bestDistance) return false;
        distance = shift.Length();
        return bestDistance < 0 || distance < bestDistance;
      };
      // Each side of that one, and from there each side of what is still in the way; the places of that last step
      // are looked at only if they are nearer.
      const auto beside = [&](const auto& self, const engine::Vec2 from, const engine::Rect& other,
                              bool further) -> void {
        const engine::Rect at = moved(home, from);
        const engine::Vec2 sides[] = {{0, other.Top() + kPlateGap - at.y},
                                      {0, other.y - kPlateGap - at.Top()},
                                      {other.Right() + kPlateGap - at.x, 0},
                                      {other.x - kPlateGap - at.Right(), 0}};
        for (const engine::Vec2 side : sides) {
          const engine::Vec2 shift = from + side + intoTheOpen(moved(at, side), around);
          double distance = 0;
          const bool wins = nearer(shift, distance);
          if (!wins && !further) continue;
          const engine::Rect there = moved(home, shift);
          if (clear(there, false)) {
            if (wins) best = shift, bestDistance = distance;
          } else if (further) {
            for (const engine::Rect& next : placed_) {
              if (there.Overlaps(next)) self(self, shift, next, false);
            }
          }
        }
      };
      for (const engine::Rect& other : placed_) {
        if (other.width > 0) beside(beside, open, other, true);
      }
    }
    // Where no place by its body is clear, the plate steps back until the map moves on.
    if (!best) return title.title->StepBack();
    if (*best != engine::Vec2{}) title.title->MoveOnScreen(*best);
    placed_.push_back(moved(home, *best));
  };
  for (std::size_t i = 0; i < (frontOnly ? frontTitles : titles_.size()); ++i) place(titles_[i]);
}

int clsUniverse::wrapped(int index) const {
  const int count = static_cast<int>(nebularList_.size());
  return ((index - 1) % count + count) % count + 1;
}

std::shared_ptr<clsUniverse> CreateUniverse(SCENE::clsScene& scene, int universeId) {
  const auto [x, y, width, height] = GImport<UniverseTable>().Universe.At(universeId).ShowArea;
  const auto [across, up] = stretch();
  const MapArea area{{x * across, y * up, width * across, height * up}};
  auto universe = New<clsUniverse>(universeId, area);
  universe->SetPosition(area.Center());
  universe->AddTo(scene.GetCProto());
  return universe;
}

}  // namespace tormelix::UNIVERSE
