#include "screens/main/universe/guide_star_map.h"

#include "screens/main/universe/planet_title.h"
#include "screens/main/universe/universe.h"

namespace tormelix::UNIVERSE {
namespace {

class GuideStarMap : public GUIDE_TARGETS::StarMap {
 public:
  explicit GuideStarMap(std::weak_ptr<clsUniverse> universe) : universe_(std::move(universe)) {}

  std::vector<int> GetNebularIds() const override {
    std::vector<int> ids;
    if (const auto universe = live()) {
      for (const auto& nebular : universe->GetNebularList()) ids.push_back(nebular->GetNebularId());
    }
    return ids;
  }
  int GetCurNebularIdx() const override {
    const auto universe = live();
    return universe ? universe->GetCurNebularIdx() : 0;
  }
  bool IsAboveLTLine(engine::Vec2 world) const override {
    const auto universe = live();
    return universe && universe->GetShowArea().IsAboveLTLine(world);
  }
  bool IsBelowRBLine(engine::Vec2 world) const override {
    const auto universe = live();
    return universe && universe->GetShowArea().IsBelowRBLine(world);
  }
  engine::Node* FindNebularNode(int nebularId) const override {
    const auto universe = live();
    if (!universe) return nullptr;
    const auto found = universe->GetNebularMap().find(nebularId);
    return found == universe->GetNebularMap().end() ? nullptr : &found->second->GetCProto();
  }
  engine::Node* FindPlanetNode(int planetId) const override {
    const clsPlanet* planet = planetOf(planetId);
    return planet ? &planet->GetCProto() : nullptr;
  }
  clsObject* FindPlanet(int planetId) const override { return planetOf(planetId); }
  engine::Size GetPlanetSize(int planetId) const override {
    const clsPlanet* planet = planetOf(planetId);
    return planet ? planet->GetSize() : engine::Size{};
  }
  void MoveToPlanet(int planetId, std::function<void()> callback) override {
    if (clsNebular* nebular = front(); nebular && planetOf(planetId))
      nebular->MoveToPlanet(planetId, std::move(callback));
  }
  void SetNebularTouchEnabled(bool enabled) override {
    if (clsNebular* nebular = front()) nebular->SetTouchEnabled(enabled);
  }
  void SetPlanetTouchEnabled(int planetId, bool enabled) override {
    if (clsPlanet* planet = planetOf(planetId)) planet->SetTouchEnabled(enabled);
  }
  void SetMoveEnabled(bool enabled) override {
    if (const auto universe = live()) {
      for (const auto& nebular : universe->GetNebularList()) nebular->SetMoveEnabled(enabled);
    }
  }
  std::vector<engine::Rect> GetPlateBounds() const override {
    std::vector<engine::Rect> plates;
    if (const auto universe = live()) universe->ArrangeTurnedTitles();
    const clsNebular* nebular = front();
    if (!nebular) return plates;
    const auto keep = [&plates](const engine::Rect& plate) {
      if (plate.width > 0 && plate.height > 0) plates.push_back(plate);
    };
    for (const auto& [planetId, planet] : nebular->GetPlanetMap()) keep(planet->GetTitle().GetNameBounds());
    if (nebular->GetStar()) keep(nebular->GetStar()->GetTitleBounds());
    return plates;
  }

 private:
  std::shared_ptr<clsUniverse> live() const {
    auto universe = universe_.lock();
    return IsAlive(universe) ? universe : nullptr;
  }
  clsNebular* front() const {
    const auto universe = live();
    if (!universe) return nullptr;
    const auto& list = universe->GetNebularList();
    const int index = universe->GetCurNebularIdx();
    return index >= 1 && index <= static_cast<int>(list.size()) ? list[index - 1].get() : nullptr;
  }
  clsPlanet* planetOf(int planetId) const {
    clsNebular* nebular = front();
    if (!nebular) return nullptr;
    const auto found = nebular->GetPlanetMap().find(planetId);
    return found == nebular->GetPlanetMap().end() ? nullptr : found->second.get();
  }

  std::weak_ptr<clsUniverse> universe_;
};

}  // namespace

std::shared_ptr<GUIDE_TARGETS::StarMap> MakeGuideStarMap(std::weak_ptr<clsUniverse> universe) {
  return std::make_shared<GuideStarMap>(std::move(universe));
}

}  // namespace tormelix::UNIVERSE
