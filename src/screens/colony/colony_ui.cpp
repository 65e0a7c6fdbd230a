/*
 * Runs the colony map, from loading its data to leaving it. LoadUI fetches the model's data, then
 * builds the view and the panel over it, and starts a loop of syncs with the server. Finger, glide
 * and MoveTo all write one view point in scroll_. A refresh timer, which runs only while something
 * moves, has layout() turn that point into places and scales for the planets and the background,
 * and then place the names anew. Server news goes to the model first and to the planets after it.
 */
#include "screens/colony/colony_ui.h"
#include "screens/common/guide_targets.h"

#include <cmath>
#include <numbers>

#include "battle/fight/troop.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "core/time.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/resources.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/widgets/label.h"
#include "player/user.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/colony/colony_model.h"
#include "screens/colony/colony_planet.h"
#include "screens/colony/colony_window.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/main_panel.h"
#include "screens/common/shared_features.h"
#include "ui/scene.h"
#include "ui/widget/auto_scroll_bg.h"

namespace tormelix::COLONY_UI {
namespace {

using CONST_DATA::CONTROL_DIRECT;

constexpr double kMoveSeconds = 0.5;
// How far a view looks round itself for a better stand, in that many ways: in steps of so much near it, and farther
// off in steps of that share of the distance.
constexpr double kFarthestView = 480;
constexpr double kViewStep = 6;
// The step stays at 6 up to a distance of 48, where an eighth of the distance is 6 too, and grows
// from there: 48, 54, 60.75 and so on.
constexpr double kViewStepShare = 0.125;
constexpr int kViewTurns = 8;
// A name keeps this far from the open pop-up, as the pop-up leaves room round what it keeps whole.
constexpr double kPopupMargin = 6;
constexpr engine::Vec2 kBackdropVelocity{35, -10};
// Less than 1 on both axes, so that the background lags behind the planets and seems farther off.
constexpr engine::Vec2 kBackgroundShare{0.92, 0.9};
// Tiles along each side. buildBackground counts columns and rows from -1 to 1, which centres the
// square for three a side only.
constexpr int kTiles = 3;

// How far the view point may go from the universe's centre on each axis before the screen would
// show past the edge. A universe 2000 wide on a screen 1200 wide gives 400. On an axis where the
// screen is the larger, 0 pins the view to the centre.
engine::Vec2 halfRange() {
  const engine::Size visible = GetDirector().GetVisibleSize();
  return {std::max((CONST_DATA::UNIVERSE_WIDTH - visible.width) / 2, 0.0),
          std::max((CONST_DATA::UNIVERSE_HEIGHT - visible.height) / 2, 0.0)};
}

}  // namespace

// Clamps each axis by itself, so a drag along one edge still moves the view on the other axis.
// With a range of 400 by 300, (450, -100) gives (400, -100) and true.
std::pair<engine::Vec2, bool> clsScroll::viewInRegion(engine::Vec2 point) const {
  bool outside = false;
  const auto clampAxis = [&outside](double value, double range) {
    if (std::abs(value) <= range) return value;
    outside = true;
    return std::copysign(range, value);
  };
  const engine::Vec2 clamped{clampAxis(point.x, halfRange_.x), clampAxis(point.y, halfRange_.y)};
  return {clamped, outside};
}

void clsScroll::Begin(engine::Vec2 point, double time) {
  // A glide left running would go on moving the view under the finger.
  glide_.Cancel();
  finger_.Begin(point, time);
}

void clsScroll::Move(engine::Vec2 point, double time) {
  // The clamped point is what is stored, so a drag past the edge leaves nothing over, and turning
  // back moves the view at once.
  viewPoint_ = viewInRegion(viewPoint_ + finger_.Move(point, time) * CONTROL_DIRECT).first;
}

void clsScroll::End(engine::Vec2 point, double time) {
  const DRAG_FLING::Sample& previous = finger_.Previous();
  // The same factor as in Move turns the finger's way into the view's, so the glide carries on in
  // the direction of the drag.
  const engine::Vec2 speed = DRAG_FLING::FlingSpeed((point - previous.point) * CONTROL_DIRECT, time - previous.time,
                                                    DRAG_FLING::kQuarterThrow);
  // A still release leaves the view where it is.
  if (speed.x != 0 || speed.y != 0) {
    glide_.Start(speed);
  } else {
    glide_.Cancel();
  }
}

// Tells whether the glide goes on after this step. The step that ends it also returns false
// although it may have moved the view, so the caller has to lay out in either case.
bool clsScroll::Glide(double dt) {
  if (!glide_.IsGliding()) return false;
  viewPoint_ = glide_.Step(viewPoint_, dt, [this](engine::Vec2 point) {
    const auto [clamped, outside] = viewInRegion(point);
    return DRAG_FLING::Clamped{.inside = !outside, .position = clamped};
  });
  return glide_.IsGliding();
}

void clsColonyUI::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  GetCProto().SetLayoutName("colony_map");
  sheet_ = GetDirector().GetResources().LoadSheet(fmt::format("{}jd.plist", CONST_DATA::RESOURCE_DIR));
  // The scroll, the perspective factor and the background must be there before buildPlanets, which
  // ends in a layout() that uses all three.
  scroll_ = clsScroll(halfRange());
  scroll_.SetViewPoint(COLONY_MODEL::GetMainPos());
  perspK_ = GEOMETRY::FigureK(CONST_DATA::PERSP_PARAMS_THETA, CONST_DATA::PERSP_PARAMS_PHI);
  buildBackground();
  buildPlanets();
  buildTouchLayer();
  EnableNodeEvent(true);
  // Under a pushed scene nothing moves; the sync goes on.
  SetExitHook("stopRefresh", [this] {
    // Left set, it would keep the next refresh from ever ending by itself.
    touching_ = false;
    scroll_.Cancel();
    stopMove();
    stopRefresh();
  });
}

void clsColonyUI::OnRelease() {
  stopRefresh();
  TIMER::ObjRemoveTimer(this, syncTimer_);
  stopMove();
  // The planets hold a plain reference to this view, so they go before it does.
  for (auto& [planetId, planet] : planetMap_) ReleaseAndReset(planet);
  planetMap_.clear();
  ReleaseAndReset(mainPlanet_);
  // Only this view's hold on the model is dropped. Whoever closes the mode releases the model
  // itself.
  model_.reset();
  clsProto::OnRelease();
  RemoveFromParent();
}

void clsColonyUI::buildBackground() {
  background_ = GetDirector().Make();
  for (int n = 1; n <= kTiles * kTiles; ++n) {
    const auto tile = GetDirector().Make<engine::Sprite>(fmt::format("{}bg_{}.png", CONST_DATA::RESOURCE_DIR, n));
    // The tiles are numbered row by row from the top left: 1 stands at column -1, row 1; 5 in the
    // middle; 9 at column 1, row -1.
    const int column = (n - 1) % kTiles - 1;
    const int row = 1 - (n - 1) / kTiles;
    tile->SetPosition({column * tile->GetSize().width, row * tile->GetSize().height});
    background_->AddChild(tile);
  }
  AddChild(background_, CONST_DATA::COLONY_BACKGROUND_LAYER_Z);
}

void clsColonyUI::buildPlanets() {
  planetLayer_ = GetDirector().Make();
  planetLayer_->SetName("planets");
  AddChild(planetLayer_, CONST_DATA::COLONY_UNIVERSE_LAYER_Z);
  const engine::Vec2 centre{CONST_DATA::UNIVERSE_WIDTH / 2, CONST_DATA::UNIVERSE_HEIGHT / 2};
  // Grid centres are measured from the universe's corner, planet positions from its centre as the
  // view point is, hence the subtraction. Each planet starts as unexplored; RefreshColonyUI later
  // marks those that have an enemy or an owner.
  for (const auto& [planetId, grid] : COLONY_MODEL::GetPlanetGridMap()) {
    const auto planet =
        COLONY_PLANET::Create(planetId, makeGrid_.GetCenterPositionByGridId(grid.GridId) - centre, *this);
    planet->GetCProto().SetName(fmt::format("planet_{}", planetId));
    planet->AddTo(*planetLayer_);
    planet->SetAsUnexploredPlanet();
    planetMap_[planetId] = planet;
  }
  mainPlanet_ = New<COLONY_PLANET::clsMainPlanet>(*this);
  mainPlanet_->GetCProto().SetName("main");
  mainPlanet_->AddTo(*planetLayer_);
  layout();
}

void clsColonyUI::buildTouchLayer() {
  const engine::NodePtr layer = GetDirector().Make();
  // It shares every touch with the planets beneath.
  layer->AddTouchListener({
      .began =
          [this](engine::Touch& touch) {
            // The touch only changes state here and in the handlers below. The refresh timer draws
            // the result once a frame, however many moves come in, and stops by itself when the
            // finger is up and the glide is over.
            touching_ = true;
            // A running move writes the view point as well and would pull against the finger.
            stopMove();
            scroll_.Begin(touch.position, TIMER::GetFrameTime());
            startRefresh();
            return true;
          },
      .moved = [this](engine::Touch& touch) { scroll_.Move(touch.position, TIMER::GetFrameTime()); },
      .ended =
          [this](engine::Touch& touch) {
            touching_ = false;
            scroll_.End(touch.position, TIMER::GetFrameTime());
          },
      // A cancelled touch ends where it is, without a glide.
      .cancelled = [this](engine::Touch&) { touching_ = false; },
  });
  AddChild(layer, CONST_DATA::COLONY_TOUCH_LAYER_Z);
}

// The view moves by shifting everything the other way: a planet at 300 seen from a view point of
// 100 stands at 200. The perspective changes only a planet's scale, not its place.
void clsColonyUI::layout() {
  const engine::Vec2 viewPoint = scroll_.GetViewPoint();
  const auto scaleAt = [this](engine::Vec2 offset) {
    const GEOMETRY::Projection seen = GEOMETRY::PerspTransform(perspK_, CONST_DATA::PERSP_PARAMS_D,
                                                               CONST_DATA::PERSP_PARAMS_R, offset.x, offset.y, 0);
    // A point that the projection cannot show keeps its plain size.
    return seen.visible ? seen.scale : 1.0;
  };
  for (const auto& [planetId, planet] : planetMap_) {
    const engine::Vec2 offset = planet->GetPosition() - viewPoint;
    planet->GetCProto().SetPosition(offset);
    planet->SetScale(scaleAt(offset));
  }
  if (mainPlanet_) {
    const engine::Vec2 offset = mainPlanet_->GetPosition() - viewPoint;
    mainPlanet_->GetCProto().SetPosition(offset);
    mainPlanet_->SetScale(scaleAt(offset));
  }
  background_->SetPosition({-viewPoint.x * kBackgroundShare.x, -viewPoint.y * kBackgroundShare.y});
  // Comes last, because names are placed by where the planets now stand on the screen.
  PlaceNames();
}

// Works in two passes: first all names are placed clear of the controls, then those near the open
// pop-up step aside. The second pass compares names with each other, so it needs all of them
// placed. The covers gathered here are kept for IsUnderControls and SightsBesides, which see the
// state of the last placing.
void clsColonyUI::PlaceNames() {
  covers_.clear();
  if (const std::shared_ptr<clsMainPanel> panel = clsMainPanel::FindInstance()) {
    for (const std::string_view path : {"title_panel", "btn_close", "panel"}) {
      covers_.push_back(panel->Child(path).GetWorldBounds());
    }
  }
  if (const std::optional<engine::Rect> palette = MAIN_PANEL::GetPanelBounds("btn_panel")) covers_.push_back(*palette);
  const engine::Rect screen = engine::Rect::Of(GetDirector().GetVisibleSize());
  for (const auto& [planetId, planet] : planetMap_) planet->PlaceName(screen, covers_);
  if (!popupBox_) return;
  for (const auto& [planetId, planet] : planetMap_) {
    const std::optional<engine::Rect> name = planet->GetNameBounds();
    // The negative allowance widens the test: a name 4 away from the pop-up counts as touching,
    // one 10 away does not.
    if (!name || !name->Overlaps(*popupBox_, -kPopupMargin)) continue;
    // A name that is merely near may stay if it finds no better stand; one that is truly under the
    // box is hidden.
    const bool under = name->Overlaps(*popupBox_);
    planet->StepNameAside(
        [&](const engine::Rect& stand) {
          return !stand.Overlaps(*popupBox_, -kPopupMargin) && isRoomForName(stand, *planet);
        },
        under);
  }
}

bool clsColonyUI::IsUnderControls(engine::Vec2 point) const {
  return std::ranges::any_of(covers_, [&](const engine::Rect& cover) { return cover.Contains(point); });
}

void clsColonyUI::SetPopupBox(std::optional<engine::Rect> box) {
  popupBox_ = box;
  // Placed at once, since no refresh need be running. With the box gone, names that had stepped
  // aside or hidden are placed afresh.
  PlaceNames();
}

// Looks only at the base and at the other planets' pictures and names. The screen's edge and the
// controls are not tested, as the stands come from PlaceName, which is given both.
bool clsColonyUI::isRoomForName(const engine::Rect& stand, const COLONY_PLANET::clsPlanet& planet) const {
  if (mainPlanet_ && stand.Overlaps(mainPlanet_->getSpriteNode().GetWorldBounds())) return false;
  for (const auto& [planetId, other] : planetMap_) {
    if (other.get() == &planet) continue;
    if (std::ranges::any_of(other->GetPictureBounds(),
                            [&](const engine::Rect& picture) { return stand.Overlaps(picture); }))
      return false;
    if (const std::optional<engine::Rect> name = other->GetNameBounds(); name && stand.Overlaps(*name)) return false;
  }
  return true;
}

// What a pop-up of this planet should leave visible: controls, base and other planets' pictures in
// full, and for each name shown at least one of its possible stands. The planet's own picture and
// name are left out.
DIALOG::Beside clsColonyUI::SightsBesides(const COLONY_PLANET::clsPlanet& planet) const {
  DIALOG::Beside sights{.keep = covers_};
  if (mainPlanet_) sights.keep.push_back(mainPlanet_->getSpriteNode().GetWorldBounds());
  for (const auto& [planetId, other] : planetMap_) {
    if (other.get() == &planet) continue;
    std::ranges::copy(other->GetPictureBounds(), std::back_inserter(sights.keep));
    const std::optional<engine::Rect> name = other->GetNameBounds();
    if (!name) continue;
    // A name may step aside where it would stand clear of the others, as it does once the pop-up is open.
    std::vector<engine::Rect>& stands = sights.keepOneOf.emplace_back(1, *name);
    // The present stand heads the list already, so only a different one with room is added.
    for (const engine::Rect& stand : other->GetNameStands()) {
      if (stand != *name && isRoomForName(stand, *other)) stands.push_back(stand);
    }
  }
  return sights;
}

void clsColonyUI::startRefresh() {
  // A touch and a MoveTo may both ask for the refresh; one timer serves them.
  if (refreshing_) return;
  refreshing_ = true;
  refreshTimer_ = TIMER::ObjCallFre(this, 0, [this] {
    bool goesOn = touching_;
    // The node's actions have run before this frame's timers, so a glide to a point has moved the view already.
    if (isMoving()) {
      goesOn = true;
    } else if (scroll_.Glide(engine::kStepSeconds)) {
      goesOn = true;
    }
    // Laid out even on the last frame, because a glide that has just ended may still have moved
    // the view.
    layout();
    if (!goesOn) stopRefresh();
  });
}

void clsColonyUI::stopRefresh() {
  refreshing_ = false;
  TIMER::ObjRemoveTimer(this, refreshTimer_);
}

// move_ is not cleared when a move runs out, so the node is asked whether it still runs.
bool clsColonyUI::isMoving() const { return move_ && GetCProto().IsRunning(*move_); }

void clsColonyUI::stopMove() {
  if (const auto move = std::exchange(move_, std::nullopt)) GetCProto().Stop(*move);
}

// Glides the view to the point, or as near to it as the region allows. The tween only sets the
// view point; the refresh started at the end does the drawing.
void clsColonyUI::MoveTo(engine::Vec2 point, std::function<void()> arrived) {
  using namespace engine::act;
  // An older glide or move would write the view point too.
  scroll_.Cancel();
  stopMove();
  const engine::Vec2 from = scroll_.GetViewPoint();
  const engine::Vec2 to = scroll_.viewInRegion(point).first;
  // Each frame is worked out from the fixed start: from (0, 0) to (200, 100), a share of 0.5 gives
  // (100, 50).
  move_ = GetCProto().Run(Sequence(
      {Tween(kMoveSeconds,
             [this, from, to](engine::Node&, double share) { scroll_.SetViewPoint(from + (to - from) * share); }),
       Call([this, arrived = std::move(arrived)] {
         // The last frame of the glide is laid out before the caller looks at it.
         layout();
         if (arrived) arrived();
       })}));
  startRefresh();
}

// Finds the nearest view where `cover` gives less than now, by trying views for real: it moves the
// view, lays out and measures, in rings of eight directions round the start. A result of 0 ends
// the search. Returns false, without calling `arrived`, when nothing beats the present view.
bool clsColonyUI::GlideToClearestView(const std::function<double()>& cover, std::function<void()> arrived) {
  const engine::Vec2 from = scroll_.GetViewPoint();
  double least = cover();
  std::optional<engine::Vec2> best;
  for (double distance = kViewStep; least > 0 && distance <= kFarthestView;
       distance += std::max(kViewStep, distance * kViewStepShare)) {
    for (int turn = 0; least > 0 && turn < kViewTurns; ++turn) {
      const double angle = 2 * std::numbers::pi * turn / kViewTurns;
      scroll_.SetViewPoint(from + engine::Vec2{std::cos(angle), std::sin(angle)} * distance);
      // The view did not move, so there is nothing new to measure.
      if (scroll_.GetViewPoint() == from) continue;
      layout();
      // Only a strictly smaller value wins, so of equal views the one tried first, and so the
      // nearest, is kept.
      if (const double covered = cover(); covered < least) {
        least = covered;
        best = scroll_.GetViewPoint();
      }
    }
  }
  // Back to the start before anything else: MoveTo glides from the current view point, and when
  // there is no better view the map must look as it did.
  scroll_.SetViewPoint(from);
  layout();
  if (!best) return false;
  MoveTo(*best, std::move(arrived));
  return true;
}

// Without an id, or with one that is not on the map, the view goes to the player's base.
void clsColonyUI::MoveToPlanet(std::optional<int> planetId) {
  if (planetId) {
    if (const COLONY_PLANET::clsPlanet* planet = GetPlanet(*planetId)) return MoveTo(planet->GetPosition());
  }
  MoveTo(mainPlanet_ ? mainPlanet_->GetPosition() : COLONY_MODEL::GetMainPos());
}

COLONY_PLANET::clsPlanet* clsColonyUI::GetPlanet(int planetId) const {
  const auto found = planetMap_.find(planetId);
  return found == planetMap_.end() ? nullptr : found->second.get();
}

void clsColonyUI::markEnemy(int planetId, const ColonyEnemyData& enemy, bool isNew) {
  COLONY_PLANET::clsPlanet* planet = GetPlanet(planetId);
  // An id that has no planet on this map is passed over.
  if (!planet) return;
  if (enemy.enemyType == CONST_DATA::ENEMY_TYPE_NPC) {
    planet->SetAsNPCPlanet(static_cast<int>(enemy.enemyId), isNew);
  } else {
    planet->SetAsUserPlanet(enemy, isNew);
  }
}

// For the first marking, `data` is ignored and the model's whole maps are shown without the look
// of something new. For the other types only the planets in `data` change, and null changes
// nothing.
void clsColonyUI::RefreshColonyUI(CONST_DATA::DataType dataType, const std::map<int, ColonyEnemyData>* data) {
  if (dataType == CONST_DATA::DATA_TYPE_INIT) {
    for (const auto& [planetId, enemy] : model_->GetEnemyMap()) markEnemy(planetId, enemy, false);
    // Owned planets come second, so a planet found in both maps ends up as owned.
    for (const auto& [planetId, owned] : model_->GetOwnedMap()) {
      if (COLONY_PLANET::clsPlanet* planet = GetPlanet(planetId)) planet->SetAsOwnedPlanet(false);
    }
    return;
  }
  if (!data) return;
  for (const auto& [planetId, enemy] : *data) markEnemy(planetId, enemy, true);
}

void clsColonyUI::UpdateColonyUI(const msg::colony::ColonySyncData& syncData) {
  if (syncData.newEnemyMap) RefreshColonyUI(CONST_DATA::DATA_TYPE_NEW_ENEMY, &*syncData.newEnemyMap);
  if (syncData.newPlanetMap) RefreshColonyUI(CONST_DATA::DATA_TYPE_OPEN_PLANET, &*syncData.newPlanetMap);
}

// The panel opens with the stored defence. The model changes only when the panel confirms a team.
void clsColonyUI::SetDefence() {
  const auto panel = TEAM_PANEL::Create(CONST_DATA::GamePlayTagNameGuard);
  panel->SetShowMode(TEAM_PANEL::SHOW_MODE_GUARD);
  panel->UpdateBattleArray(model_->GetDefence());
  AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [this](const TeamConfirmData& team) {
    // A defence is only stored: its troop fights nobody here.
    if (team.Troop) team.Troop->Release();
    model_->SetTroop(COLONY_MODEL::BattleArrayToTroopData(team.BattleArray));
  });
  panel->Show(CONST_DATA::TRANSITION_DURATION);
}

void clsColonyUI::StartSyncColonyData() {
  // Drops the wait left by an earlier round before a new one starts.
  TIMER::ObjRemoveTimer(this, syncTimer_);
  sync();
}

void clsColonyUI::sync() {
  // A failed sync runs no callback, and so ends the loop for this visit.
  model_->SyncColonyData(IfAlive(this, [this](const msg::colony::ColonySyncData& reply) {
    UpdateColonyUI(reply);
    const int64_t due = model_->GetNextInvadeTime();
    // When the next invasion is already due, the next round goes through a timer instead of a
    // direct call. Due at 1000 with the clock at 1005, it syncs again at once; due at 1060 with
    // the clock at 1000, it checks every second until 1060.
    if (due <= TIME::GetTimeNow()) {
      syncTimer_ = TIMER::ObjCallOnce(this, 0, [this] { sync(); });
      return;
    }
    // Watched on the server's clock, which goes on while the game is away or asleep.
    syncTimer_ = TIMER::ObjCallFre(this, 1, [this, due] {
      if (TIME::GetTimeNow() < due) return;
      // The timer repeats, so without this it would start another sync every second.
      TIMER::ObjRemoveTimer(this, syncTimer_);
      sync();
    });
  }));
}

// The lower left corner and the size of the planet's picture on the screen, without its marks or
// name.
std::optional<std::pair<engine::Vec2, engine::Size>> clsColonyUI::GetPlanetPosAndCSize(int planetId) const {
  const COLONY_PLANET::clsPlanet* planet = GetPlanet(planetId);
  if (!planet) return std::nullopt;
  const engine::Node& node = planet->GetCProto();
  const engine::Vec2 centre = node.ToWorld({0, 0});
  // The length on the screen of one unit of the node, which takes in every scale above it. A
  // picture 80 wide at 0.5 comes out 40 wide.
  const double scale = (node.ToWorld({1, 0}) - centre).Length();
  const engine::Size size{planet->GetWidth() * scale, planet->GetHeight() * scale};
  return std::pair{centre - engine::Vec2{size.width / 2, size.height / 2}, size};
}

bool clsColonyUI::IsPlanetOccupied(int planetId) const { return model_->GetEnemyMap().contains(planetId); }

namespace {

// A planet's picture and what is drawn about it, its rings, its effect and its name, which reach beyond the picture.
engine::Rect withMarks(const engine::Node& planet, engine::Rect box) {
  const auto add = [&box](const engine::Rect& shown) {
    // An empty box has a place but nothing to show, and would stretch the result towards that
    // place.
    if (shown.width <= 0 || shown.height <= 0) return;
    // Taken before x and y change, since the box's right and top follow from them. A box from 10
    // to 30 joined with one from 5 to 20 becomes x 5, width 25.
    const double right = std::max(box.Right(), shown.Right()), top = std::max(box.Top(), shown.Top());
    box.x = std::min(box.x, shown.x);
    box.y = std::min(box.y, shown.y);
    box.width = right - box.x;
    box.height = top - box.y;
  };
  // The lambda is handed itself as `self` in order to recurse. A hidden node is skipped with all
  // beneath it, and only nodes that are no skeleton, label or sprite are searched further.
  const auto walk = [&](const auto& self, const engine::Node& node) -> void {
    for (const auto& piece : node.GetChildren()) {
      if (!piece->IsShown()) continue;
      if (const auto* figure = dynamic_cast<const engine::Skeleton*>(piece.get())) {
        add(figure->GetTransformToWorld().Bounds(figure->GetBox()));
      } else if (const auto* name = dynamic_cast<const engine::Label*>(piece.get())) {
        // Its letters may run past its box.
        add(name->GetWorldBounds());
        add(name->GetTransformToWorld().Bounds(name->GetInkBounds()));
      } else if (dynamic_cast<const engine::Sprite*>(piece.get())) {
        add(piece->GetWorldBounds());
      } else {
        self(self, *piece);
      }
    }
  };
  walk(walk, planet);
  return box;
}

}  // namespace

// The base is built first and reads oci.scene, so `oci` is moved into the member only after that.
clsMainPanel::clsMainPanel(OCI oci)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Colony::kLayout),
                 .parent = &oci.scene->Canvas(SCENE::CANVAS_UI)}),
      oci_(std::move(oci)) {}

std::optional<engine::Rect> clsMainPanel::GetPlanetPosAndCSize(int planetId) const {
  const auto place = oci_.colonyUI ? oci_.colonyUI->GetPlanetPosAndCSize(planetId) : std::nullopt;
  if (!place) return std::nullopt;
  return engine::Rect{place->first.x, place->first.y, place->second.width, place->second.height};
}

bool clsMainPanel::IsPlanetOccupied(int planetId) const {
  return oci_.colonyUI && oci_.colonyUI->IsPlanetOccupied(planetId);
}

std::optional<engine::Rect> clsMainPanel::GetHomePlanet() const {
  const COLONY_PLANET::clsMainPlanet* planet = oci_.colonyUI ? oci_.colonyUI->GetMainPlanet() : nullptr;
  if (!planet) return std::nullopt;
  // Its picture is drawn about its place, at its scale, as the other planets'.
  const engine::Node& node = planet->GetCProto();
  const engine::Vec2 centre = node.ToWorld({0, 0});
  const double scale = (node.ToWorld({1, 0}) - centre).Length();
  const engine::Size size{planet->GetWidth() * scale, planet->GetHeight() * scale};
  return withMarks(node, engine::Rect::Around(centre, size));
}

// The planet whose pop-up is on show, with its marks and name; nothing while no pop-up is shown.
std::optional<engine::Rect> clsMainPanel::GetChosenPlanet() const {
  const auto popup = COLONY_PLANET::GetInstance();
  const COLONY_PLANET::clsPlanet* planet =
      popup && popup->GetCProto().IsShown() && oci_.colonyUI ? oci_.colonyUI->GetPlanet(popup->GetPlanetId()) : nullptr;
  const std::optional<engine::Rect> picture = planet ? GetPlanetPosAndCSize(planet->GetPlanetId()) : std::nullopt;
  if (!picture) return std::nullopt;
  return withMarks(planet->GetCProto(), *picture);
}

void clsMainPanel::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetBtnClickedCB("btn_close", [this] { onClose(); });
  SetBtnClickedCB("panel.btn_arrange", [this] {
    if (IsAlive(oci_.colonyUI)) oci_.colonyUI->SetDefence();
  });
  SetBtnClickedCB("panel.btn_return", [this] {
    if (IsAlive(oci_.colonyUI)) oci_.colonyUI->MoveToPlanet();
  });
  SetBtnClickedCB("panel.btn_rule", [] { COLONY_WINDOW::OpenRuleWindow(); });
  // Waits for a timer so that the step runs after Init has returned, not in the middle of building
  // the panel.
  TIMER::ObjCallOnce(this, 0, [] { HOOK::DoStep(GUIDE_STEP::StartColony_3); });
}

void clsMainPanel::OnRelease() {
  oci_.backCb = nullptr;
  oci_.colonyUI.reset();
  oci_.scrollBg.reset();
  clsUIBase::OnRelease();
}

void clsMainPanel::onClose() {
  // The callback pops the mode's scene and gives the HUD back; then the mode goes.
  const auto self = Ref(this);
  // Called through a copy, because OnRelease clears the member, which could otherwise happen while
  // the callback runs.
  if (const auto back = oci_.backCb) back();
  if (const auto view = oci_.colonyUI) {
    // Taken before the view is released, as the view then lets go of its model.
    const auto model = view->GetModelRef();
    view->Release();
    if (model) model->Release();
  }
  if (oci_.scrollBg) oci_.scrollBg->Release();
  Release();
}

void LoadUI(SCENE::clsScene& scene, std::function<void()> callback) {
  MAIN_PANEL::SetPanelEnabled("btn_directory", false);
  MAIN_PANEL::UpdateStatus({.b = true});
  const auto backdrop = AUTO_SCROLL_BG::Create(std::string(GetBackgroundImg()));
  backdrop->SetVelocity(kBackdropVelocity.x, kBackdropVelocity.y);
  backdrop->AddTo(scene.Canvas(SCENE::CANVAS_BG));
  backdrop->SetPosition(GetDirector().GetVisibleSize().Center());

  const auto model = COLONY_MODEL::clsColonyModel::GetInstance();
  // Copies the callback, which the success handler below takes over by move; the copy has to be
  // made first.
  const auto leave = [backdrop, model, callback] {
    // Without its record the mode cannot be shown: the player is taken back at once.
    backdrop->Release();
    model->Release();
    if (callback) callback();
  };
  model->AsyncInitData(
      [model, backdrop, callback = std::move(callback), scene = Ref(&scene)] {
        // The scene may have closed while the data was being fetched.
        if (!IsAlive(scene)) return;
        const auto view = clsColonyUI::GetInstance(model);
        view->AddTo(scene->Canvas(SCENE::CANVAS_MAIN));
        view->SetPosition(GetDirector().GetVisibleSize().Center());
        view->RefreshColonyUI(CONST_DATA::DATA_TYPE_INIT);
        // Made before the view moves, so that the names placed from then on can keep clear of its
        // controls.
        clsMainPanel::GetInstance(clsMainPanel::OCI{callback, view, scene.get(), backdrop});
        view->MoveToPlanet();
        view->StartSyncColonyData();
      },
      leave);
}

std::shared_ptr<clsMainPanel> GetInstance() { return clsMainPanel::FindInstance(); }
std::shared_ptr<clsColonyUI> GetColonyInstance() { return clsColonyUI::FindInstance(); }
std::string_view GetBackgroundImg() { return "publish/map/main_bg.png"; }

// Three cases: an open map updates model and planets; a mode still loading updates only its model;
// otherwise a model is made just to take the news into the player's record.
void TakeNews(const msg::colony::ColonySyncData& syncData) {
  if (const auto view = GetColonyInstance()) {
    view->GetModel().UpdateColonyData(syncData);
    view->UpdateColonyUI(syncData);
    return;
  }
  // A record that the mode has not fetched yet comes whole, news and all, at its first entry.
  if (!USER::GetPlayer().GetColonyData()) return;
  // A mode still loading holds the model already, and keeps it.
  if (const auto loading = COLONY_MODEL::clsColonyModel::FindInstance()) return loading->UpdateColonyData(syncData);
  // Nobody else holds a model at this point, so it is released as soon as the news is in.
  const auto model = COLONY_MODEL::clsColonyModel::GetInstance();
  model->UpdateColonyData(syncData);
  model->Release();
}

void Init() {
  // Makes the mode and its news known by key, so that other screens reach them through FEATURES.
  FEATURES::Register(FEATURES::Mode{"COLONY_UI"},
                     [](SCENE::clsScene& scene, FEATURES::BackCb backCb) { LoadUI(scene, std::move(backCb)); });
  FEATURES::Register(FEATURES::kColonyNews, TakeNews);
}

}  // namespace tormelix::COLONY_UI
