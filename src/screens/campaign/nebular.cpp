/*
 * Shows one nebula's planets and keeps them in line with the track's progress. Init sets up the
 * marker, the planets and their lines, lights them through UpdateProgress, and then creates the
 * road that takes a click through to a battle. A win comes back from the road, updates the planets
 * and is passed on to this object's listeners. The planets recorded by configPlanet are the ones
 * that UpdateProgress and OnRelease go through, so they must be recorded first.
 */
#include "screens/campaign/nebular.h"

#include "core/random.h"
#include "screens/campaign/chart_progress.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "ui/armature.h"
#include "ui/widget/assess_star.h"
#include "ui/widget/ui_line.h"

namespace tormelix::CHART_NEBULAR_LAYER {
namespace {

using CHART::GetChart;

constexpr std::string_view kGalaxy = "galaxy_panel";
// The lines lie beneath all of these.
constexpr int kPlanetZ = 1, kMarkerZ = 2, kStarsZ = 3;
constexpr int kMarkerTag = 1;
constexpr double kEffectScale = 2;
constexpr engine::Vec2 kStarsOffset{0, -40};

}  // namespace

// The base needs the layout before oci_ is set, so the path is looked up from the parameter.
clsNebular::clsNebular(OCI oci) : clsUIBase({.jsonPath = GetChart().Nebular.At(oci.NebularId).JsonPath}), oci_(oci) {}

void clsNebular::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  // The guide's table names the open nebula, whichever it is, by the layout of any of them.
  for (const std::string_view anchor : GUIDE_TARGETS::Nebula::kLayouts) {
    // The nebula's own layout was registered just above, so it is left out here.
    if (anchor != GetCProto().GetLayoutName()) GUIDE_ANCHORS::Register(*this, anchor);
  }
  marker_ = addEffect("star_press1", kMarkerZ, kMarkerTag);
  marker_->Play({.name = "play1"});
  for (const int planetId : GetChart().PlanetsOf(oci_.NebularId)) configPlanet(planetId);
  for (const auto& [from, to] : GetChart().LinksOf(oci_.NebularId)) {
    UI_LINE::LineTo(Child(kGalaxy), buttonOf(from).GetPosition(), buttonOf(to).GetPosition());
  }
  UpdateProgress(CHART::GetProgress(oci_.TagType));

  road_ = New<clsPlanetRoad>(oci_.TagType);
  AddEventListener(*road_, EVENT_BATTLE_WIN, [this](const BattleWin& win) {
    // This is the progress after the win, so a planet that has just opened lights up at once.
    UpdateProgress(win.Progress);
    DispatchEvent(EVENT_BATTLE_WIN, win);
  });
}

void clsNebular::OnRelease() {
  ReleaseAndReset(road_);
  // The map is emptied before its stars are released, so no entry is left pointing at released
  // ones.
  for (const auto& [planetId, planet] : std::exchange(planets_, {})) planet.stars->Release();
  marker_.reset();
  clsUIBase::OnRelease();
  RemoveFromParent();
}

std::string_view clsNebular::GetNebularName() const { return GetChart().GetNebularNameById(oci_.NebularId); }

void clsNebular::configPlanet(int planetId) {
  const PlanetRow& row = GetChart().Planet.At(planetId);
  const engine::Vec2 place = buttonOf(planetId).GetPosition();
  Planet& planet = planets_[planetId];
  if (row.ArmatureName) {
    planet.effect = addEffect(*row.ArmatureName, kPlanetZ);
    planet.effect->SetPosition(place);
    // So that the planets do not pulse in step.
    TIMER::ObjCallOnce(planet.effect.get(), RandomReal(),
                       [&effect = *planet.effect] { effect.Play({.name = "play1"}); });
  }
  // Starts with no stars; UpdateProgress fills in the real count once the planets are set up.
  planet.stars = ASSESS_STAR::Create(0, Child(kGalaxy));
  planet.stars->GetCProto().SetAnchor({0.5, 0.5});
  planet.stars->GetCProto().SetZOrder(kStarsZ);
  // A planet at (300, 200) has its stars at (300, 160).
  planet.stars->SetPosition(place + kStarsOffset);
  // The road does not exist yet during Init, so the handler looks it up at the click.
  SetBtnClickedCB(row.UIName, [this, planetId] { road_->CausePlanetClicked(planetId); });
}

ArmatureRef clsNebular::addEffect(std::string_view name, int zOrder, int tag) {
  ArmatureRef effect = AddChildByPath(kGalaxy, ARMATURE::Create(name), zOrder, tag);
  effect->GetNode()->SetScale(kEffectScale);
  return effect;
}

// Planet ids must grow along the track. At 10103 the planets up to 10103 are lit, 10104 is dark
// and the marker stands on 10103. When the progress lies in another nebula the marker is hidden,
// and the planets are all lit or all dark, depending on which side it lies.
void clsNebular::UpdateProgress(int progress) {
  marker_->GetNode()->SetVisible(planets_.contains(progress));
  if (planets_.contains(progress)) marker_->SetPosition(buttonOf(progress).GetPosition());
  for (const auto& [planetId, planet] : planets_) {
    const bool reached = planetId <= progress;
    CHART::SetReached(buttonOf(planetId), reached);
    if (planet.effect) planet.effect->GetNode()->SetVisible(reached);
    // Read from the saved progress and not from the argument, so a reply has to be applied before
    // this call.
    planet.stars->UpdateStar(CHART::getAssessStarByPlanetId(planetId, oci_.TagType));
  }
}

engine::Widget& clsNebular::buttonOf(int planetId) const { return Child(GetChart().Planet.At(planetId).UIName); }

}  // namespace tormelix::CHART_NEBULAR_LAYER
