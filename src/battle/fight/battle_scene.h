// The scene that a battle pushes: its background, its three layers, and the passing effects on them.
#pragma once

#include <map>
#include <set>
#include <string>

#include "battle/fwd.h"
#include "content/tables/battle_table.h"
#include "content/verb_words.h"
#include "ui/scene.h"

namespace tormelix::BATTLE {

class BattleScene {
 public:
  // Pushes the scene.
  BattleScene();

  SCENE::clsScene& GetScene() const { return *scene_; }
  engine::Node& GetBGLayer() const { return scene_->Canvas(SCENE::CANVAS_BG); }
  // From the back to the front.
  engine::Node& GetFightLayer() const { return *fightLayer_; }
  engine::Node& GetHpBarLayer() const { return *hpBarLayer_; }
  engine::Node& GetFloatLayer() const { return *floatLayer_; }

  // Also takes every cover off.
  void SetBackground(const std::string& path);
  // Lays a picture over the background. It stays until each who showed it has hidden it.
  void ShowCover(const std::string& path, CoverPosition position);
  void HideCover(const std::string& path);

  // Darkens all but what is in bullet time, and hides the numbers and bars.
  void SetDimmed(bool dimmed);
  void Shake(const ShakeSheet& steps);

  // Keeps something that releases itself when it is over, and releases it if the battle is over first.
  void Adopt(std::shared_ptr<clsObject> effect);
  // Keeps an asset loaded to the end: the caches would drop it between two uses, and read its file again.
  void Pin(const std::shared_ptr<const void>& asset) { pinned_.insert(asset); }

  // Releases what is on the scene, and pops it.
  void Close();

 private:
  struct Cover {
    engine::NodePtr sprite;
    int count = 0;
  };

  engine::NodePtr addFightLayer();

  std::shared_ptr<SCENE::clsScene> scene_;
  engine::NodePtr fightLayer_;
  engine::NodePtr hpBarLayer_;
  engine::NodePtr floatLayer_;
  engine::NodePtr blackMask_;
  std::map<std::string, Cover> covers_;
  std::vector<std::shared_ptr<clsObject>> effects_;
  std::set<std::shared_ptr<const void>> pinned_;
};

}  // namespace tormelix::BATTLE
