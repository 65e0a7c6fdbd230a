#include "screens/main/universe/planet_title.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/sprite.h"
#include "player/user.h"

namespace tormelix::PLANET_TITLE {
namespace {

constexpr std::string_view kNameBackground = "text_bg";
constexpr std::string_view kNameHolder = "text_bg.text";
constexpr double kLegibleScale = 0.6;
// The names have two pixels to a unit, since the front planet is drawn enlarged.
constexpr double kNameScale = 0.5;
// Below this total scale the letters of a name, 44 of its 100 pixels high, would stand under 18 units.
constexpr double kReadableScale = 0.85;

}  // namespace

clsTitleBase::clsTitleBase(OCI oci, const char* defaultLayout, int nameTag)
    : clsUIBase({.jsonPath = oci.jsonPath.value_or(defaultLayout), .parent = oci.parent}),
      oci_(std::move(oci)),
      nameTag_(nameTag) {}

void clsTitleBase::Init() {
  clsUIBase::Init();
  ShowName(oci_.isCanOpen);
}

void clsTitleBase::ShowName(bool open) {
  engine::Node& holder = Child(kNameHolder);
  holder.RemoveChildByTag(nameTag_);
  const auto name = GetDirector().Make<engine::Sprite>(open ? oci_.openPath : oci_.closePath);
  name->SetName(open ? "open" : "closed");
  name->SetScale(kNameScale);
  name->SetPosition(holder.GetSize().Center());
  holder.AddChild(name, 0, nameTag_);
}

void clsPlanetTitle::SetPlanetCenterPos(double radius) {
  SetHome({-0.75 * GetSize().width, -radius - 0.5 * GetSize().height});
}

void clsStarTitle::SetStarCornerPos(engine::Vec2 position) {
  GetCProto().SetAnchor({1, 0});
  SetHome(position);
}

double clsTitleBase::placedScale() { return UI_BASE::GetWorldScale(Child(kNameHolder)) / GetCProto().GetScale().x; }

void clsTitleBase::KeepLegible() { SetScale(std::max(1.0, kReadableScale / placedScale())); }

// Whether it shows goes by the scale at which its planet draws it; what shows is never too small to read.
void clsPlanetTitle::onUpdate() {
  SetVisible(placedScale() > kLegibleScale);
  KeepLegible();
}

engine::Rect clsTitleBase::GetNameBounds() {
  const engine::Node* name = Child(kNameHolder).FindChildByTag(nameTag_);
  return name && name->IsShown() ? name->GetWorldBounds() : engine::Rect{};
}

void clsTitleBase::ReturnHome() {
  SetPosition(home_);
  Child(kNameBackground).SetVisible(true);
}

void clsTitleBase::StepBack() { Child(kNameBackground).SetVisible(false); }

void clsTitleBase::MoveOnScreen(engine::Vec2 shift) {
  const engine::Node& parent = *GetCProto().GetParent();
  const engine::Vec2 origin = parent.ToWorld(GetPosition());
  SetPosition(parent.ToLocal(origin + shift));
}

void clsPlanetTitle::UpdateWhenLevelChange(int levelRequirement) {
  ShowName(USER::GetPlayer().GetLevel() >= levelRequirement);
}

}  // namespace tormelix::PLANET_TITLE
