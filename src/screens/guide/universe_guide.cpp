#include "screens/guide/universe_guide.h"

#include <algorithm>

#include "core/const.h"
#include "core/event.h"
#include "core/hook.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/skeleton.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/main_panel.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/prompt_widget.h"
#include "screens/guide/step_runner.h"
#include "ui/armature.h"

namespace tormelix::UNIVERSE_GUIDE {
namespace {

constexpr int kBubbleZ = 13, kSwallowZ = 100, kArrowZ = 12;
constexpr double kHoleSize = 150, kHoleOffset = 100;
constexpr double kSlideScale = 1.5;
// The press ring at rest stands a third wider than the planet that it marks.
constexpr double kPressScale = 1.16;

// Where the planet is drawn just now: its place, at the scale of it and all that holds it.
std::optional<engine::Rect> drawnPlanet(int planetId, engine::Size size) {
  const GUIDE_TARGETS::StarMap* map = GetStarMap();
  const engine::Node* node = map ? map->FindPlanetNode(planetId) : nullptr;
  if (!node || !node->GetParent()) return std::nullopt;
  double scale = 1;
  for (const engine::Node* up = node; up; up = up->GetParent()) scale *= up->GetScale().x;
  return engine::Rect::Around(node->GetParent()->ToWorld(node->GetPosition()),
                              {size.width * scale, size.height * scale});
}

// Moves an effect on the guide canvas by as much as its figure reaches past an edge of the screen.
void keepWholeOnScreen(engine::Node& effect) {
  const auto* armature = effect.FindAttached<std::shared_ptr<ARMATURE::clsArmature>>();
  if (!armature || !*armature) return;
  const engine::Rect figure = effect.GetTransformToWorld().Bounds((*armature)->GetSkeleton().GetBox());
  const double w = CONST::VISIBLE_WIDTH(), h = CONST::VISIBLE_HEIGHT();
  const double dx = figure.x < 0 ? -figure.x : std::min(0.0, w - figure.Right());
  const double dy = figure.y < 0 ? -figure.y : std::min(0.0, h - figure.Top());
  effect.SetPosition(effect.GetPosition().x + dx, effect.GetPosition().y + dy);
}

engine::NodePtr swallowLayer(std::function<bool(engine::Vec2)> passes, std::shared_ptr<engine::TouchListener>& keeper) {
  auto layer = MASK_WIDGET::ScreenLayer();
  // A touch that passes is not claimed, and goes on to the star map; every other one is kept from everything.
  keeper = layer->AddTouchListener(
      {.covers = [passes = std::move(passes)](engine::Vec2 point) { return !passes(point); }, .swallows = true});
  return layer;
}

// One guide on the map at a time: two would each keep the touches that the other asks for.
struct State {
  std::weak_ptr<clsUniverseGuide> running;
};
std::weak_ptr<clsUniverseGuide>& running() { return ModuleState<State>().running; }

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
  while (node && node != ancestor) node = node->GetParent();
  return ancestor && node;
}

const engine::Node* universeView(const engine::Node* inside) {
  while (inside && inside->GetLayoutName() != "universe") inside = inside->GetParent();
  return inside;
}

// Whether the first that would hear a touch at the point, past the guide's own pieces, lies outside the star map.
bool isHeardOffTheMap(engine::Vec2 point, const engine::Node* view) {
  const engine::Node& guide = MASK_WIDGET::GuideCanvas();
  for (const engine::Node* hearer : GetDirector().GetInput().NodesAt(point)) {
    if (isWithin(hearer, &guide)) continue;
    return !isWithin(hearer, view);
  }
  return false;
}

// A point well inside the corner where a swipe towards the nebula must begin; none when the map is there already.
std::optional<engine::Vec2> swipeCorner(const GUIDE_TARGETS::StarMap& map, int nebularId) {
  const std::vector<int> ids = map.GetNebularIds();
  const int target = static_cast<int>(std::ranges::find(ids, nebularId) - ids.begin()) + 1;
  if (target > static_cast<int>(ids.size()) || target == map.GetCurNebularIdx()) return std::nullopt;
  const double w = CONST::VISIBLE_WIDTH(), h = CONST::VISIBLE_HEIGHT();
  return FindOrient(map.GetCurNebularIdx(), target, static_cast<int>(ids.size())) == 1
             ? engine::Vec2{0.05 * w, 0.95 * h}
             : engine::Vec2{0.95 * w, 0.05 * h};
}

}  // namespace

bool IsStarMapCovered(std::optional<int> planetId, std::optional<int> nebularId) {
  const auto hud = GUIDE_ANCHORS::Find(GUIDE_TARGETS::MainPanel::kLayout);
  if (GUIDE_STEPS::IsCovered(GUIDE_STEPS::Target{.screen = hud})) return true;
  for (const std::string_view layout : GUIDE_TARGETS::kOverStarMap) {
    const auto screen = GUIDE_ANCHORS::Find(layout);
    if (screen && screen->GetCProto().IsShown()) return true;
  }
  const GUIDE_TARGETS::StarMap* map = GetStarMap();
  if (!map) return false;
  // A mode's own scene, over the main one, leaves the map off the stage.
  const std::vector<int> ids = map->GetNebularIds();
  const engine::Node* anyNebula = ids.empty() ? nullptr : map->FindNebularNode(ids.front());
  if (anyNebula && !anyNebula->IsOnStage()) return true;
  if (planetId) {
    const engine::Node* planet = map->FindPlanetNode(*planetId);
    if (!planet || !planet->GetParent()) return false;
    return isHeardOffTheMap(planet->GetParent()->ToWorld(planet->GetPosition()), universeView(planet));
  }
  if (!nebularId) return false;
  const std::optional<engine::Vec2> corner = swipeCorner(*map, *nebularId);
  if (!corner) return false;
  return isHeardOffTheMap(*corner, universeView(map->FindNebularNode(*nebularId)));
}

void StopRunning() {
  if (const auto guide = running().lock()) guide->Stop();
}

std::shared_ptr<clsUniverseGuide> GetRunning() { return running().lock(); }

GUIDE_TARGETS::StarMap* GetStarMap() { return Service<GUIDE_TARGETS::StarMap>().get(); }

int FindOrient(int currentIdx, int targetIdx, int count) {
  const int forward = currentIdx < targetIdx ? targetIdx - currentIdx : targetIdx + count - currentIdx;
  const int backward = currentIdx < targetIdx ? currentIdx + count - targetIdx : currentIdx - targetIdx;
  return forward <= backward ? -1 : 1;
}

void clsUniverseGuide::Init() {
  nebularGuide_ = New<clsNebularGuide>(Ref(this));
  planetGuide_ = New<clsPlanetGuide>(Ref(this));
}

engine::Node* clsUniverseGuide::GetNebularObj(std::optional<int> nebularId) const {
  const GUIDE_TARGETS::StarMap* map = GetStarMap();
  if (!map) return nullptr;
  if (!nebularId) {
    const std::vector<int> ids = map->GetNebularIds();
    const int current = map->GetCurNebularIdx();
    if (current < 1 || current > static_cast<int>(ids.size())) return nullptr;
    nebularId = ids[current - 1];
  }
  return map->FindNebularNode(*nebularId);
}

engine::Node* clsUniverseGuide::GetPlanetObj(int planetId) const {
  const GUIDE_TARGETS::StarMap* map = GetStarMap();
  return map ? map->FindPlanetNode(planetId) : nullptr;
}

std::optional<engine::Vec2> clsUniverseGuide::GetWorldPosByNebularId(int nebularId) const {
  const engine::Node* node = GetNebularObj(nebularId);
  if (!node || !node->GetParent()) return std::nullopt;
  return node->GetParent()->ToWorld(node->GetPosition());
}

std::optional<engine::Vec2> clsUniverseGuide::GetWorldPosByPlanetId(int planetId) const {
  const engine::Node* node = GetPlanetObj(planetId);
  if (!node || !node->GetParent()) return std::nullopt;
  return node->GetParent()->ToWorld(node->GetPosition());
}

std::optional<engine::Rect> clsUniverseGuide::GetWorldSizeByNebularId(int nebularId) const {
  const auto at = GetWorldPosByNebularId(nebularId);
  if (!at) return std::nullopt;
  return engine::Rect{at->x - kHoleOffset, at->y - kHoleOffset, kHoleSize, kHoleSize};
}

std::optional<engine::Rect> clsUniverseGuide::GetWorldSizeByPlanetId(int planetId) const {
  const auto at = GetWorldPosByPlanetId(planetId);
  if (!at) return std::nullopt;
  return engine::Rect{at->x - kHoleOffset, at->y - kHoleOffset, kHoleSize, kHoleSize};
}

void clsUniverseGuide::showBubble(std::string content, int guiderId) {
  const auto bubble = NEWBIE_PROMPT_WIDGET::Create(std::move(content), guiderId);
  engine::Node& node = bubble->GetCProto();
  node.SetAnchor({0, 0});
  node.SetPosition(CONST::VISIBLE_WIDTH() / 2 - node.GetSize().width / 2,
                   CONST::VISIBLE_HEIGHT() / 2 - node.GetSize().height / 2);
  MASK_WIDGET::GuideCanvas().AddChild(engine::Share(node), kBubbleZ);
  bubble_ = bubble;
  placeBubble({});
}

void clsUniverseGuide::SetBubbleShown(bool shown) {
  standingAside_ = !shown;
  if (bubble_ && bubble_->IsValid()) bubble_->GetCProto().SetVisible(shown);
}

void clsUniverseGuide::finish(std::span<const GuideStepName> steps) {
  if (bubble_) ReleaseAndReset(bubble_);
  DispatchEvent(EVENT_TYPE_GUIDE_FINISH);
  for (const GuideStepName step : steps) HOOK::DoStep(step);
}

void clsUniverseGuide::lead(std::string content, int guiderId, std::span<const GuideStepName> after, Pieces pieces,
                            const std::function<void(std::function<void()>)>& way) {
  takeOver();
  showBubble(std::move(content), guiderId);
  way(IfAlive(this, [this, after, pieces] {
    done_ = true;
    finish(after);
    if (pieces == Pieces::TakeDown) MASK_WIDGET::RemovePieces();
    Release();
  }));
}

void clsUniverseGuide::GuideToNebular(int nebularId, std::string content, int guiderId) {
  if (!GetStarMap()) {
    GPWarnf("guide: no star map for nebula {}", nebularId);
    return Release();
  }
  const std::vector<int> ids = GetStarMap()->GetNebularIds();
  if (std::ranges::find(ids, nebularId) == ids.end()) {
    GPWarnf("guide: the star map has no nebula {}", nebularId);
    return Release();
  }
  lead(std::move(content), guiderId, kAfterNebula, Pieces::Leave,
       [this, nebularId](auto arrived) { nebularGuide_->GuideToNebular(nebularId, std::move(arrived)); });
}

void clsUniverseGuide::GuideToPlanet(int planetId, std::string content, int guiderId) {
  GUIDE_TARGETS::StarMap* map = GetStarMap();
  if (!map || !map->FindPlanet(planetId)) {
    GPWarnf("guide: the nebula in front has no planet {}", planetId);
    return Release();
  }
  lead(std::move(content), guiderId, kAfterPlanet, Pieces::TakeDown,
       [this, planetId](auto arrived) { planetGuide_->GuideToPlanet(planetId, std::move(arrived)); });
}

// The bubble stands in the middle of the screen, where the planet may have come to rest: it makes way for the planet
// and for the arrow over it.
void clsUniverseGuide::ClearPlanet(int planetId, engine::Size size) {
  const std::optional<engine::Rect> box = drawnPlanet(planetId, size);
  if (!box) return;
  std::vector<engine::Rect> spots{*box};
  if (const engine::Node* arrow = GetArrow()) spots.push_back(MASK_WIDGET::EffectFigure(*arrow));
  const engine::Node* planet = GetPlanetObj(planetId);
  placeBubble(spots, planet ? universeView(planet) : nullptr);
}

void clsUniverseGuide::ShowTheWayFrom(const engine::Node& hand) {
  const engine::Rect figure = MASK_WIDGET::EffectFigure(hand);
  placeBubble({&figure, 1});
}

// Nor does the bubble hide the name of a feature: as a spotlight's bubble leaves what its line speaks of, it leaves
// every name plate of the nebula in front in sight where it finds room, by what the guide points at and with; and over
// the fewest of the map's other words.
void clsUniverseGuide::placeBubble(std::span<const engine::Rect> spots, const engine::Node* view) {
  const GUIDE_TARGETS::StarMap* map = GetStarMap();
  // The bubble goes with its scene, which may have been left meanwhile.
  if (!map || !bubble_ || !bubble_->IsValid()) return;
  engine::Node& node = bubble_->GetCProto();
  const std::vector<engine::Rect> plates = map->GetPlateBounds();
  MASK_WIDGET::PlacedBeside beside;
  for (const engine::Rect& plate : plates) beside.spoken.push_back({.name = "a name plate", .box = plate});
  const std::vector<engine::Rect> words =
      view && !spots.empty() ? MASK_WIDGET::WordsAndPicturesBeside(*view, spots.front()) : std::vector<engine::Rect>{};
  NEWBIE_PROMPT_WIDGET::Place(node, node.GetPosition(), spots, plates, {}, words);
  node.Attached<MASK_WIDGET::PlacedBeside>() = std::move(beside);
}

const engine::Node* clsUniverseGuide::GetArrow() const {
  if (planetGuide_ && planetGuide_->GetArrow()) return planetGuide_->GetArrow();
  return nebularGuide_ ? nebularGuide_->GetArrow() : nullptr;
}

engine::Node* clsUniverseGuide::GetBubble() const {
  return bubble_ && bubble_->IsValid() ? &bubble_->GetCProto() : nullptr;
}

std::optional<engine::Vec2> clsUniverseGuide::GetLitPoint() const {
  return planetGuide_ ? planetGuide_->GetLitPoint() : std::nullopt;
}

const engine::Node* clsUniverseGuide::GetRing() const { return planetGuide_ ? planetGuide_->GetRing() : nullptr; }

std::optional<engine::Rect> clsUniverseGuide::GetLitArea() const {
  return planetGuide_ ? planetGuide_->GetLitArea() : std::nullopt;
}

void clsUniverseGuide::takeOver() {
  if (const auto other = running().lock(); other && other.get() != this) other->Stop();
  running() = Ref(this);
}

void clsUniverseGuide::Stop() {
  if (std::exchange(done_, true) || IsReleased()) return;
  Release();
}

void clsUniverseGuide::OnRelease() {
  // A guide let go before its end, as when its engine shows another step, gives the screen back.
  ReleaseAndReset(planetGuide_);
  ReleaseAndReset(nebularGuide_);
  if (bubble_) ReleaseAndReset(bubble_);
  clsObject::OnRelease();
}

void clsNebularGuide::GuideToNebular(int nebularId, std::function<void()> callback) {
  const GUIDE_TARGETS::StarMap* found = GetStarMap();
  const std::vector<int> ids = found ? found->GetNebularIds() : std::vector<int>{};
  // Without its nebula on the map the guide has no target: it takes no touch that the player could never win back.
  const auto target = std::ranges::find(ids, nebularId);
  if (target == ids.end()) {
    GPWarnf("guide: the star map has no nebula {}", nebularId);
    return;
  }
  const GUIDE_TARGETS::StarMap& map = *found;
  targetIdx_ = static_cast<int>(target - ids.begin()) + 1;

  engine::Node& canvas = MASK_WIDGET::GuideCanvas();
  // The hand shows the shorter way, but any swipe that turns the map goes on to it: the other way round comes to the
  // nebula as well, and a swipe that the map would take and the guide kept would leave the player nothing to try.
  swallowLayer_ = swallowLayer(
      [](engine::Vec2 point) {
        const GUIDE_TARGETS::StarMap* map = GetStarMap();
        return map && (map->IsAboveLTLine(point) || map->IsBelowRBLine(point));
      },
      keeper_);
  canvas.AddChild(swallowLayer_, kSwallowZ);
  MAIN_PANEL::SetMainPanelTouchEnabled(false);
  arrow_ = MASK_WIDGET::Effect("newbie_slide", "play2");
  canvas.AddChild(arrow_, kArrowZ);
  showTheWay(map);

  arrival_ = TIMER::ObjCallFre(this, 0, [this, nebularId, callback = std::move(callback)] {
    const GUIDE_TARGETS::StarMap* map = GetStarMap();
    if (!map || map->GetCurNebularIdx() != targetIdx_) {
      // A swipe the longer way round has brought another nebula to the front: the way is shown from there.
      if (map && map->GetCurNebularIdx() != shownFrom_) showTheWay(*map);
      standAside(IsStarMapCovered({}, nebularId));
      return;
    }
    TIMER::ObjRemoveTimer(this, arrival_);
    StopGuide();
    callback();
  });
}

void clsNebularGuide::showTheWay(const GUIDE_TARGETS::StarMap& map) {
  shownFrom_ = map.GetCurNebularIdx();
  orient_ = FindOrient(shownFrom_, targetIdx_, static_cast<int>(map.GetNebularIds().size()));
  if (orient_ == 1) {
    // Its tip well inside the upper-left corner, from which alone the swipe counts, at every shape of screen, and
    // sliding right, as the swipe must go. Turned on its side, it would start below the corner and slide down.
    arrow_->SetPosition(0.1 * CONST::VISIBLE_WIDTH(), 0.93 * CONST::VISIBLE_HEIGHT());
  } else {
    arrow_->SetPosition(0.8 * CONST::VISIBLE_WIDTH(), 0.2 * CONST::VISIBLE_HEIGHT());
  }
  arrow_->SetScale(-kSlideScale * orient_, kSlideScale);
  keepWholeOnScreen(*arrow_);
  universeGuide_->ShowTheWayFrom(*arrow_);
}

void clsStarMapStep::standAside(bool aside) {
  keeper_->enabled = !aside;
  if (arrow_) arrow_->SetVisible(!aside);
  universeGuide_->SetBubbleShown(!aside);
}

void clsStarMapStep::takeDownOverlay() {
  MASK_WIDGET::TakeDown(swallowLayer_);
  MASK_WIDGET::TakeDown(arrow_);
  MAIN_PANEL::SetMainPanelTouchEnabled(true);
}

void clsStarMapStep::OnRelease() {
  StopGuide();
  clsObject::OnRelease();
}

void clsNebularGuide::StopGuide() {
  if (!swallowLayer_) return;
  TIMER::ObjRemoveTimer(this, arrival_);
  takeDownOverlay();
}

void clsPlanetGuide::GuideToPlanet(int planetId, std::function<void()> callback) {
  engine::Node* const found = universeGuide_->GetPlanetObj(planetId);
  // Without its planet in the nebula in front the guide has no target, and leaves the map as it is.
  if (!found) {
    GPWarnf("guide: the nebula in front has no planet {}", planetId);
    return;
  }
  GUIDE_TARGETS::StarMap& map = *GetStarMap();
  planetId_ = planetId;
  map.SetNebularTouchEnabled(false);
  map.SetPlanetTouchEnabled(planetId, true);
  engine::Node& planet = *found;
  const engine::Size size = map.GetPlanetSize(planetId);
  press_ = MASK_WIDGET::Effect("newbie_press", "play1");
  const double full =
      kPressScale * size.height / std::max(1.0, press_->GetSize().height > 0 ? press_->GetSize().height : 100.0);
  press_->Attached<MASK_WIDGET::RingAtFull>() = {full};
  press_->SetScale(full);
  planet.AddChild(press_);
  arrow_ = MASK_WIDGET::Effect("newbie_arrow", "play1");
  arrow_->SetPosition(0, size.height / 2);
  planet.AddChild(arrow_);

  // The planet is tested where it stands at each touch, at the scale at which it is drawn, its edge left out.
  swallowLayer_ = swallowLayer(
      [planetId, size](engine::Vec2 point) {
        const std::optional<engine::Rect> box = drawnPlanet(planetId, size);
        return box && point.x > box->x && point.x < box->Right() && point.y > box->y && point.y < box->Top();
      },
      keeper_);
  MASK_WIDGET::GuideCanvas().AddChild(swallowLayer_, kSwallowZ);
  MAIN_PANEL::SetMainPanelTouchEnabled(false);
  map.SetMoveEnabled(false);
  keepRingClear();
  aside_ = TIMER::ObjCallFre(this, 0, [this] {
    standAsideWhileCovered();
    keepRingClear();
  });

  map.MoveToPlanet(planetId, IfAlive(this, [this, planetId, size, callback = std::move(callback)] {
                     clsObject* planet = GetStarMap() ? GetStarMap()->FindPlanet(planetId) : nullptr;
                     if (!planet) return StopGuide();
                     universeGuide_->ClearPlanet(planetId, size);
                     planetTap_ = AddEventListener(*planet, GUIDE_TARGETS::EVENT_TYPE_TOUCH_PLANET, [this, callback] {
                       EVENT::RemoveEventListener(planetTap_);
                       StopGuide();
                       callback();
                     });
                   }));
}

void clsPlanetGuide::standAsideWhileCovered() {
  const bool covered = IsStarMapCovered(planetId_, {});
  standAside(covered);
  press_->SetVisible(!covered);
}

// The ring leaves the name plates about the planet readable, as a spotlight's ring the words about its control: smaller
// where that clears them, else faint at the middle. It is placed again as the nebula turns the planet and its
// neighbours.
void clsPlanetGuide::keepRingClear() {
  const GUIDE_TARGETS::StarMap* map = GetStarMap();
  const std::optional<engine::Rect> hole = GetLitArea();
  const engine::Node* view = hole ? universeView(press_->GetParent()) : nullptr;
  if (!map || !view) return;
  MASK_WIDGET::RingSurroundings around = MASK_WIDGET::SurroundingsOf(*view, *hole);
  std::ranges::copy(map->GetPlateBounds(), std::back_inserter(around.words));
  if (*hole == ringHole_ && around.words == ringSaw_.words && around.inner == ringSaw_.inner) return;
  ringHole_ = *hole;
  ringSaw_ = around;
  MASK_WIDGET::PlaceRing(*press_, *hole, around);
}

std::optional<engine::Vec2> clsPlanetGuide::GetLitPoint() const {
  if (!press_ || !planetId_) return std::nullopt;
  return universeGuide_->GetWorldPosByPlanetId(*planetId_);
}

std::optional<engine::Rect> clsPlanetGuide::GetLitArea() const {
  const GUIDE_TARGETS::StarMap* map = GetStarMap();
  if (!press_ || !planetId_ || !map) return std::nullopt;
  return drawnPlanet(*planetId_, map->GetPlanetSize(*planetId_));
}

void clsPlanetGuide::StopGuide() {
  if (!press_) return;
  TIMER::ObjRemoveTimer(this, aside_);
  if (GUIDE_TARGETS::StarMap* map = GetStarMap()) {
    map->SetNebularTouchEnabled(true);
    map->SetMoveEnabled(true);
  }
  MASK_WIDGET::TakeDown(press_);
  takeDownOverlay();
}

}  // namespace tormelix::UNIVERSE_GUIDE
