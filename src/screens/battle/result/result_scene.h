// The still battlefield that a mode's own result stands on once the battle has gone: the last stage's picture on a
// scene of its own, pushed over the mode.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tormelix {

class clsObject;
struct BattleResult;

namespace SCENE {
class clsScene;
}

class ResultScene {
 public:
  // Pops the one shown before. With no background the scene stays bare.
  void Show(const std::string& background);
  // Only while it is the running scene: a scene pushed over it is left alone.
  void Pop();
  // The defeat window, with the battle's damage list, over the scene shown. Closing it pops the scene; replaying pops
  // it and then calls `replay`. Neither runs once `owner`, which holds this scene, is released.
  void OfferReplay(clsObject& owner, const BattleResult& result, std::function<void()> replay);

  // Null while none is shown.
  SCENE::clsScene* Get() const { return scene_.get(); }

 private:
  std::shared_ptr<SCENE::clsScene> scene_;
};

}  // namespace tormelix
