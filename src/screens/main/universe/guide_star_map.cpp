#include "screens/main/universe/guide_star_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "screens/main/universe/planet_title.h"
#include "screens/main/universe/universe.h"

namespace tormelix::UNIVERSE {
namespace {
// Where the plates pass is looked at every half degree of a turn.
constexpr int kSweptLooks = 720;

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
    if (const auto universe = live()) universe->ArrangeTurnedTitles();
    const clsNebular* nebular = front();
    std::vector<engine::Rect> plates = nebular ? plateBounds(*nebular) : std::vector<engine::Rect>{};
    std::erase_if(plates, [](const engine::Rect& plate) { return plate.width <= 0 || plate.height <= 0; });
    return plates;
  }
  std::vector<engine::Rect> GetSweptPlateBounds() const override {
    const auto universe = live();
    clsNebular* nebular = front();
    if (!nebular) return {};
    // Each plate's places in the order it passes them, a run of them at a time: a run grows while the box round it
    // stays within twice the plate's own size each way, and the next starts where it ends, so that few boxes follow
    // its path closely. Between two looks the bodies move on, and a plate that moves to another side of its body in
    // that time stands in neither look's place: every box reaches as far beyond as a body moves from one to the next.
    std::vector<std::optional<engine::Rect>> runs, last;
    std::vector<engine::Rect> swept;
    std::map<int, engine::Vec2> bodies;
    double step = 0;
    nebular->LookRound(kSweptLooks, [&] {
      universe->ArrangeFrontTitles();
      for (const auto& [planetId, planet] : nebular->GetPlanetMap()) {
        const engine::Rect body = planet->GetBodyBounds();
        if (body.width <= 0) {
          bodies.erase(planetId);
          continue;
        }
        const engine::Vec2 at = body.Center();
        if (const auto was = bodies.find(planetId); was != bodies.end()) {
          step = std::max(step, std::hypot(at.x - was->second.x, at.y - was->second.y));
        }
        bodies[planetId] = at;
      }
      const std::vector<engine::Rect> plates = plateBounds(*nebular);
      runs.resize(plates.size());
      last.resize(plates.size());
      for (std::size_t i = 0; i < plates.size(); ++i) {
        const engine::Rect& plate = plates[i];
        std::optional<engine::Rect>& run = runs[i];
        if (plate.width <= 0 || plate.height <= 0) {
          if (run) swept.push_back(*run);
          run.reset(), last[i].reset();
          continue;
        }
        const engine::Rect grown = run ? around(*run, plate) : plate;
        if (run && (grown.width > 2 * plate.width || grown.height > 2 * plate.height)) {
          swept.push_back(*run);
          run = around(*last[i], plate);
        } else {
          run = grown;
        }
        last[i] = plate;
      }
    });
    for (const std::optional<engine::Rect>& run : runs) {
      if (run) swept.push_back(*run);
    }
    universe->ArrangeTitles();
    for (engine::Rect& box : swept) box = {box.x - step, box.y - step, box.width + 2 * step, box.height + 2 * step};
    return swept;
  }

 private:
  // The name plates of the nebula's planets and of its star, in one order each time; one that steps back has no size.
  static std::vector<engine::Rect> plateBounds(const clsNebular& nebular) {
    std::vector<engine::Rect> plates;
    for (const auto& [planetId, planet] : nebular.GetPlanetMap()) plates.push_back(planet->GetTitle().GetNameBounds());
    if (nebular.GetStar()) plates.push_back(nebular.GetStar()->GetTitleBounds());
    return plates;
  }
  static engine::Rect around(const engine::Rect& a, const engine::Rect& b) {
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Top(), b.Top()) - y};
  }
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
