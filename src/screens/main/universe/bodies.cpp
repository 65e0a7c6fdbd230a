/*
 * Builds the planets and the star of the map from their table rows: an animated button, a title
 * and, for the star, optional lightning and a badge. In both Init methods the node comes first,
 * then the button, then the title, because each is parented to or measured from what precedes it.
 * A tap on a planet enters its gameplay scene, while one on the star opens the window named in its
 * row.
 */
#include "screens/main/universe/bodies.h"

#include "content/tables/universe_table.h"
#include "core/import.h"
#include "engine/director.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "screens/main/universe/planet_title.h"
#include "ui/armature.h"
#include "ui/widget/manual_btn.h"

namespace tormelix::UNIVERSE {
namespace {

constexpr char kAnimation[] = "play1";
constexpr engine::Vec2 kLightningPosition{0, -130};

const UniversePlanetRow& planetRow(int planetId) { return GImport<UniverseTable>().Planet.At(planetId); }
const UniverseStarRow& starRow(int starId) { return GImport<UniverseTable>().Star.At(starId); }

template <class Title>
std::shared_ptr<Title> addTitle(engine::Node& body, const UniverseBodyRow& row) {
  // Reaching the requirement is enough: with a requirement of 10, level 10 gives an open title and
  // level 9 a closed one.
  return New<Title>({.parent = &body,
                     .isCanOpen = USER::GetPlayer().GetLevel() >= row.LevelRequirement,
                     .openPath = row.OpenIconPath,
                     .closePath = row.CloseIconPath});
}

}  // namespace

void clsPlanet::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  GetCProto().SetName(fmt::format("planet_{}", planetId_));
  const UniversePlanetRow& row = planetRow(planetId_);
  button_ = New<MANUAL_BTN::clsArmatureButton>({.parent = &GetCProto(),
                                                .ArmatureName = row.ArmatureName,
                                                .animateName = kAnimation,
                                                .rotation = row.Rotation,
                                                .scale = row.Scale});
  title_ = addTitle<PLANET_TITLE::clsPlanetTitle>(GetCProto(), row);
  // Half the button's height is passed on, so the button must exist by now.
  title_->SetPlanetCenterPos(button_->GetHeight() / 2);
  bindTap(EntryOrder::PushFirst);
}

engine::Size clsPlanet::GetSize() const { return {button_->GetWidth(), button_->GetHeight()}; }

engine::Rect clsPlanet::GetBodyBounds() const { return GetCProto().IsShown() ? GetPlacedBounds() : engine::Rect{}; }

// Asks only whether the node itself is visible, whereas GetBodyBounds wants it shown as well. Both
// give an empty rectangle otherwise, which callers must be ready for. The button's size is laid
// around the node's origin and then carried into world coordinates, so the planet's scale is
// included.
engine::Rect clsPlanet::GetPlacedBounds() const {
  const engine::Node& node = GetCProto();
  return node.IsVisible() ? node.GetTransformToWorld().Bounds(engine::Rect::Around({}, GetSize())) : engine::Rect{};
}

void clsPlanet::SetTouchEnabled(bool enabled) { button_->setTouchEnabled(enabled); }

void clsPlanet::UpdateScale(double scale) {
  SetScale(scale);
  // The title is updated after the scale is set, so that it works from the new one.
  title_->onUpdate();
}

// Binds the tap again, now with BuildFirst in place of the PushFirst from Init, and passes the
// title the level it has to compare with.
void clsPlanet::UpdatePlanetOpenFunc() {
  bindTap(EntryOrder::BuildFirst);
  title_->UpdateWhenLevelChange(planetRow(planetId_).LevelRequirement);
}

void clsPlanet::bindTap(EntryOrder order) {
  button_->SetOnClickCb(IfAlive(this, [this, order](MANUAL_BTN::clsButton&, engine::Vec2) {
    // Listeners hear of the tap before the gameplay scene is entered.
    DispatchEvent(EVENT_TYPE_TOUCH_PLANET);
    EnterGameplayScene(planetRow(planetId_), {}, order);
  }));
}

void clsStar::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  GetCProto().SetName("star");
  const UniverseStarRow& row = starRow(starId_);
  button_ = New<MANUAL_BTN::clsArmatureButton>(
      {.parent = &GetCProto(), .ArmatureName = row.ArmatureName, .animateName = kAnimation});
  button_->SetOnClickCb(IfAlive(this, [this](MANUAL_BTN::clsButton&, engine::Vec2) { onTap(); }));
  const engine::Size size{button_->GetWidth(), button_->GetHeight()};

  title_ = addTitle<PLANET_TITLE::clsStarTitle>(GetCProto(), row);
  // The corner is given in fractions of the star's size: 400 by 200 yields {-150, 50}.
  title_->SetStarCornerPos(size.At({-0.375, 0.25}));
  // Lightning and badge are optional columns; a row without them gives a plain star.
  if (row.LightningName) addLightning(*row.LightningName, row.LightningScale);
  if (row.RedDotModule) addRedDot(*row.RedDotModule, size);
}

void clsStar::SetTouchEnabled(bool enabled) { button_->setTouchEnabled(enabled); }

void clsStar::UpdateTitle() {
  // The title goes back to its home place before it updates, so the update doesn't start from
  // wherever it was last moved.
  title_->ReturnHome();
  title_->onUpdate();
}

engine::Rect clsStar::GetTitleBounds() const { return title_->GetNameBounds(); }

engine::Rect clsStar::GetBodyBounds() const {
  const engine::Node& node = GetCProto();
  const engine::Size size{button_->GetWidth(), button_->GetHeight()};
  return node.IsShown() ? node.GetTransformToWorld().Bounds(engine::Rect::Around({}, size)) : engine::Rect{};
}

void clsStar::addLightning(const std::string& armatureName, double scale) {
  const auto lightning = ARMATURE::Create(armatureName);
  lightning->SetPosition(kLightningPosition);
  lightning->GetNode()->SetScale(scale);
  lightning->AddTo(GetCProto());
  lightning->Play({.name = kAnimation});
  lightning_ = lightning;
}

// The module that the row names draws the badge, if it offers its RedDotActive as a feature.
void clsStar::addRedDot(const std::string& module, engine::Size size) {
  const auto layer = GetDirector().Make();
  layer->SetSize(size);
  // Centred, so that the layer covers the star evenly around its origin, as GetBodyBounds does.
  layer->SetAnchor({0.5, 0.5});
  AddChild(layer);
  const std::string name = module + ".RedDotActive";
  // A module that has registered no such feature leaves the layer empty instead of failing.
  if (FEATURES::IsRegistered(name)) FEATURES::Open(FEATURES::Feature<engine::Node&>{name}, *layer);
}

void clsStar::onTap() const {
  const UniverseStarRow& row = starRow(starId_);
  // A row that names no window answers the tap with a tip.
  if (!row.DoTouch) return ShowUnavailableTip();
  FEATURES::Open(FEATURES::Window{*row.DoTouch});
}

}  // namespace tormelix::UNIVERSE
