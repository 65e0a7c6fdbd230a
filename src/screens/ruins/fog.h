// The fog over the ruins that the player has not found: a few clouds on the cells of the grid that hide each ruin.
// Fog only lifts; it never comes back during a run.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/object.h"
#include "engine/node.h"
#include "screens/ruins/utils.h"

namespace tormelix::FOG {

class clsFog : public clsObject {
 public:
  clsFog(int ruinsId, int fogId);

  int GetRuinsId() const { return ruinsId_; }
  int GetFogId() const { return fogId_; }
  engine::Node& GetNode() const { return *sprite_; }

 private:
  void OnRelease() override;

  int ruinsId_;
  int fogId_;
  engine::NodePtr sprite_;
};

class clsFogManager : public clsObject, public Singleton<clsFogManager> {
 public:
  clsFogManager();

  engine::Node& GetCLayer() const { return *layer_; }
  const std::map<int, std::vector<std::shared_ptr<clsFog>>>& GetFogListMap() const { return fogListMap_; }

  // Clouds over every ruin that is still hidden.
  void InitFogListMap();
  // The ruin's clouds drift apart and fade, then go.
  void HideFogByRuinsId(int ruinsId);
  // Fog never comes back, and goes only by the ruin.
  void ShowFogByRuinsId(int) {}
  void ShowFogByFogId(int) {}
  void HideFogByFogId(int) {}

 private:
  void OnRelease() override;

  engine::NodePtr layer_;
  std::map<int, std::vector<std::shared_ptr<clsFog>>> fogListMap_;
  std::unique_ptr<UTILS::clsMakeGrid> grid_;
};

std::shared_ptr<clsFogManager> GetManagerInstance();

}  // namespace tormelix::FOG
