#include "screens/main/universe/bodies.h"

#include <algorithm>

#include "content/tables/universe_table.h"
#include "core/import.h"
#include "engine/director.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "screens/main/hud/main_panel.h"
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
  title_->SetPlanetCenterPos(button_->GetHeight() / 2);
  bindTap(EntryOrder::PushFirst);
}

engine::Size clsPlanet::GetSize() const { return {button_->GetWidth(), button_->GetHeight()}; }

void clsPlanet::SetTouchEnabled(bool enabled) { button_->setTouchEnabled(enabled); }

void clsPlanet::UpdateScale(double scale) {
  SetScale(scale);
  title_->onUpdate();
}

void clsPlanet::UpdatePlanetOpenFunc() {
  bindTap(EntryOrder::BuildFirst);
  title_->UpdateWhenLevelChange(planetRow(planetId_).LevelRequirement);
}

void clsPlanet::bindTap(EntryOrder order) {
  button_->SetOnClickCb(IfAlive(this, [this, order](MANUAL_BTN::clsButton&, engine::Vec2) {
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
  engine::Node& title = title_->GetCProto();
  title.SetAnchor({1, 0});
  titlePosition_ = size.At({-0.375, 0.25});
  title.SetPosition(titlePosition_);
  if (row.LightningName) addLightning(*row.LightningName, row.LightningScale);
  if (row.RedDotModule) addRedDot(*row.RedDotModule, size);
}

void clsStar::SetTouchEnabled(bool enabled) { button_->setTouchEnabled(enabled); }

// An enlarged plate of a star in a corner could reach beyond the screen, and on a narrow screen one at the top could
// lie under the bar of resources, or one at the right under the palette's column once that opens; it is moved in,
// down, or to the left, just far enough.
void clsStar::UpdateTitle() {
  engine::Node& title = title_->GetCProto();
  title.SetPosition(titlePosition_);
  title_->onUpdate();
  const engine::Rect bounds = title_->GetNameBounds();
  const engine::Size screen = GetDirector().GetVisibleSize();
  double top = screen.height;
  if (const std::optional<engine::Rect> bar = MAIN_PANEL::GetResourceBarBounds();
      bar && bounds.x < bar->Right() && bounds.Right() > bar->x && bounds.Top() > bar->y) {
    top = bar->y;
  }
  double right = screen.width;
  if (const std::optional<engine::Rect> column = MAIN_PANEL::GetPaletteColumnBounds();
      column && bounds.y < column->Top() && bounds.Top() > column->y && bounds.Right() > column->x) {
    right = column->x;
  }
  const engine::Vec2 shift{std::max(0.0, -bounds.x) - std::max(0.0, bounds.Right() - right),
                           std::max(0.0, -bounds.y) - std::max(0.0, bounds.Top() - top)};
  if (shift == engine::Vec2{}) return;
  const engine::Node& parent = *title.GetParent();
  const engine::Vec2 corner{bounds.x, bounds.y};
  title.SetPosition(titlePosition_ + parent.ToLocal(corner + shift) - parent.ToLocal(corner));
}

engine::Rect clsStar::GetTitleBounds() const { return title_->GetNameBounds(); }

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
  layer->SetAnchor({0.5, 0.5});
  AddChild(layer);
  const std::string name = module + ".RedDotActive";
  if (FEATURES::IsRegistered(name)) FEATURES::Open(FEATURES::Feature<engine::Node&>{name}, *layer);
}

void clsStar::onTap() const {
  const UniverseStarRow& row = starRow(starId_);
  if (!row.DoTouch) return ShowUnavailableTip();
  FEATURES::Open(FEATURES::Window{*row.DoTouch});
}

}  // namespace tormelix::UNIVERSE
