/*
 * Lays clouds over the ruins still unknown to the model and lifts them ruin by ruin. The manager
 * keeps the clouds by ruin id and puts their nodes on one layer, at the centres of the grid cells
 * that the table lists for the ruin.
 */
#include "screens/ruins/fog.h"

#include <fmt/format.h>
#include <utility>

#include "core/random.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/ruins/const_data.h"
#include "screens/ruins/model.h"

namespace tormelix::FOG {
namespace {

namespace act = engine::act;

constexpr double kLiftSeconds = 3;
// The furthest that a lifting cloud moves along either axis, to either side.
constexpr int kDrift = 100;
constexpr int kCloudFrames = 4;

}  // namespace

clsFog::clsFog(int ruinsId, int fogId)
    : ruinsId_(ruinsId),
      fogId_(fogId),
      sprite_(GetDirector().Make<engine::Sprite>(fmt::format("cloud_{}.png", RandomInt(1, kCloudFrames)))) {}

void clsFog::OnRelease() {
  sprite_->RemoveFromParent();
  clsObject::OnRelease();
}

clsFogManager::clsFogManager()
    : layer_(GetDirector().Make()),
      grid_(UTILS::CreateMakeGrid(CONST_DATA::MAP_WIDTH, CONST_DATA::MAP_HEIGHT, CONST_DATA::FOG_COLUMNS,
                                  CONST_DATA::FOG_ROWS)) {}

void clsFogManager::OnRelease() {
  grid_.reset();
  for (auto& [ruinsId, clouds] : std::exchange(fogListMap_, {})) {
    for (const auto& cloud : clouds) cloud->Release();
  }
  clsObject::OnRelease();
}

void clsFogManager::InitFogListMap() {
  for (const int ruinsId : MODEL::GetInstance()->GetUnknownRuinsIdMap()) {
    std::vector<std::shared_ptr<clsFog>> clouds;
    for (const int fogId : MODEL::GetTable().Ruins.At(ruinsId).FogList) {
      const auto cloud = New<clsFog>(ruinsId, fogId);
      cloud->GetNode().SetPosition(grid_->GetCenterPositionByGridId(fogId));
      layer_->AddChild(engine::Share(cloud->GetNode()));
      clouds.push_back(cloud);
    }
    // The new clouds take the entry and the earlier ones are released, so a second call replaces a
    // ruin's clouds instead of doubling them. On the first call the entry starts empty and nothing
    // is released.
    for (const auto& old : std::exchange(fogListMap_[ruinsId], std::move(clouds))) old->Release();
  }
}

void clsFogManager::HideFogByRuinsId(int ruinsId) {
  const auto found = fogListMap_.find(ruinsId);
  if (found == fogListMap_.end()) return;
  for (const auto& cloud : found->second) {
    const engine::Vec2 drift{static_cast<double>(RandomInt(-kDrift, kDrift)),
                             static_cast<double>(RandomInt(-kDrift, kDrift))};
    // The callback holds its own reference to the cloud, which keeps it alive after the entry
    // below is erased, until the fade is over and it is released.
    cloud->GetNode().Run(act::Sequence({act::Parallel({act::MoveBy(kLiftSeconds, drift), act::FadeOut(kLiftSeconds)}),
                                        act::Call([cloud] { cloud->Release(); })}));
  }
  // Erased at once, not after the fade, so that a second call for this ruin finds nothing and
  // starts no second animation.
  fogListMap_.erase(found);
}

std::shared_ptr<clsFogManager> GetManagerInstance() { return clsFogManager::GetInstance(); }

}  // namespace tormelix::FOG
