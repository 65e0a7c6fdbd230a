// The still battlefield that a mode's own result stands on once the battle has gone: the last stage's picture on a
// scene of its own, pushed over the mode.
#pragma once

#include <memory>
#include <string>

namespace tormelix {

namespace SCENE {
class clsScene;
}

class ResultScene {
 public:
  // Pops the one shown before. With no background the scene stays bare.
  void Show(const std::string& background);
  // Only while it is the running scene: a scene pushed over it is left alone.
  void Pop();

  // Null while none is shown.
  SCENE::clsScene* Get() const { return scene_.get(); }

 private:
  std::shared_ptr<SCENE::clsScene> scene_;
};

}  // namespace tormelix
